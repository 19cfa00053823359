#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Kelmor_Game::UI::Skins {

/// Gives the skins view's camera a picture exactly as many pixels as the window's preview
/// area, so the bastion is drawn sharp on any screen, and shows it there.
class SkinsRendererTextureResizer : public engine::Behaviour {
public:
    engine::Handle<engine::RectTransform> previewRect;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::RawImage> image;

protected:
    void Start() override;
};

}  // namespace Kelmor_Game::UI::Skins
