#include "game/Kelmor_Game/UI/Skins/SkinsRendererTextureResizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransformUtility.h"

namespace Kelmor_Game::UI::Skins {

void SkinsRendererTextureResizer::Start() {
    const engine::RectTransform* rect = previewRect.Get();
    engine::Camera* view = camera.Get();
    if (!rect || !view) return;
    const engine::Vector2 low = -rect->Pivot() * rect->Size();
    const engine::Vector2 high = low + rect->Size();
    const engine::Vector2 pixels = glm::abs(engine::RectTransformUtility::ElementToScreenPoint(*rect, high) -
                                            engine::RectTransformUtility::ElementToScreenPoint(*rect, low));
    const int width = std::max(1, static_cast<int>(std::lround(pixels.x)));
    const int height = std::max(1, static_cast<int>(std::lround(pixels.y)));
    auto texture = std::make_shared<engine::RenderTexture>(width, height);
    view->targetTexture = texture;
    if (engine::RawImage* shown = image.Get()) shown->texture = texture;
}

}  // namespace Kelmor_Game::UI::Skins
