/*
 * Registers a scene that builds a battle level and plays one merge on it through the virtual
 * pointer. MergeDemo runs a coroutine that waits, looks up two archers of equal level on the
 * board, projects both to the screen, then presses, moves and releases. If there is no board or no
 * pair, it ends without touching the pointer.
 */
#include "game/Scenes/MergePreviewScene.h"

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Scenes/BattleLevelScene.h"
#include "game/Template/Managers/GameManager.h"

namespace Scenes {

namespace {

using Kelmor_Game::Gameplay::ArrowmanData;

constexpr float holdSeconds = 0.12f;
constexpr int dragFrames = 12;

// Falls back to the screen origin when there is no camera.
engine::Vector2 OnScreen(const engine::Vector3& world) {
    const engine::Camera* camera = Template::Managers::GameManager::Camera();
    const engine::Vector3 point = camera ? camera->WorldToScreenPoint(world) : engine::Vector3(0.0f);
    return {point.x, point.y};
}

/// The first two archers of one level on the board, or nothing.
bool FirstPair(const ArrowmanData*& from, const ArrowmanData*& to) {
    const Kelmor_Game::Merger* board = Kelmor_Game::Merger::Instance();
    if (!board) return false;
    std::map<int, const ArrowmanData*> seen;
    for (const auto& handle : board->unitPoses) {
        const ArrowmanData* unit = handle.Get();
        if (!unit) continue;
        // emplace keeps the entry that is already there, so `seen` holds the first archer of each
        // level. With levels 1, 2, 1 the third archer finds the first: the later one is dragged
        // and the earlier one is the target.
        const auto [entry, fresh] = seen.emplace(unit->level, unit);
        if (fresh) continue;
        from = unit;
        to = entry->second;
        return true;
    }
    return false;
}

/// Drags one archer of a pair onto the other, the way a finger does.
class MergeDemo : public engine::Behaviour {
protected:
    void Start() override { engine::Routines::Start(*this, Play()); }

private:
    engine::Routine Play() {
        co_await engine::WaitForSeconds(MergePreviewScene::PressAt);
        const ArrowmanData* from = nullptr;
        const ArrowmanData* to = nullptr;
        if (!FirstPair(from, to)) co_return;
        // Both points are taken once, before the press, so the path stays fixed while the archer
        // moves with the finger. The press aims one unit above the archer's position.
        const engine::Vector2 press =
            OnScreen(from->GetGameObject().GetTransform().Position() + engine::Vector3(0.0f, 1.0f, 0.0f));
        const engine::Vector2 drop = OnScreen(to->GetGameObject().GetTransform().Position());
        engine::VirtualInput::PointerDown(press);
        co_await engine::WaitForSeconds(holdSeconds);
        for (int i = 1; i <= dragFrames; ++i) {
            // Counting from 1 makes the first move 1/12 of the way and the last exactly `drop`.
            // The cast keeps the division from being an integer one, which would give 0 until the
            // last step.
            engine::VirtualInput::PointerMove(glm::mix(press, drop, static_cast<float>(i) / dragFrames));
            co_await engine::NextFrame();
        }
        engine::VirtualInput::PointerUp(drop);
    }
};

}  // namespace

void MergePreviewScene::Register(const std::string& levelScene,
                                 std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    // The values are captured by copy because the builder runs later, when the scene is opened.
    engine::SceneRegistry::Register(Name, [levelScene, gameData] {
        BattleLevelScene::Build(levelScene, gameData);
        engine::GameObject::Create("Merge Preview").AddComponent<MergeDemo>();
    });
}

}  // namespace Scenes
