#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {
class WindowAnimations;
}

namespace Kelmor_Game::UI::Skins {

class UISkinsDawer;

/// The picture studio: one tower of every skin on a turning stand, far from the level, and a
/// camera that draws one of them into a render texture when asked.
class SkinsViewer : public Template::Managers::InitObject {
public:
    /// The studio of the current scene.
    static SkinsViewer* GetInstance() { return instance.Get(); }

    /// Parent of the studio towers; it turns.
    engine::Handle<engine::Transform> holder;
    /// One tower per skin, in skin order.
    std::vector<engine::Handle<engine::Transform>> towers;
    /// The studio camera; it stays disabled and draws only when asked.
    engine::Handle<engine::Camera> camera;
    /// Degrees per second the stand turns.
    float rotateSpeed = 1.0f;
    /// The studio.
    engine::Handle<engine::GameObject> skinsPreview;
    bool inited = false;
    /// The skins window's list and the window; the stand turns only while the window is open.
    engine::Handle<UISkinsDawer> drawer;
    engine::Handle<WindowAnimations> window;

    /// Builds the towers once, then draws every skin's picture, one per frame.
    void Init();
    /// Turns the stand by this frame's share of rotateSpeed.
    void Rotate();
    /// Draws skin `i`'s tower into `texture`; the picture is taken in the coming frame, so the
    /// tower stays up until another one is asked for.
    void RenderImage(int i, const std::shared_ptr<engine::RenderTexture>& texture);
    /// Turns the stand while the skins window is open.
    void UpdateObject() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildTowers();
    engine::Routine RenderAll();

    static engine::Handle<SkinsViewer> instance;
    engine::RoutineHandle renderSkins;
    int shown = -1;
};

}  // namespace Kelmor_Game::UI::Skins
