#include "engine/ui/RectTransformUtility.h"

#include <spdlog/spdlog.h>

#include "engine/core/Misuse.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const Canvas* CanvasOf(const RectTransform& rect) {
    const Canvas* canvas = Canvas::Of(rect);
    if (!canvas)
        ReportMisuse({"RectTransform", rect.Name()}, "put it under a Canvas", "it is under no canvas");
    return canvas;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              Vector3& world) {
    const Canvas* canvas = CanvasOf(rect);
    return canvas && canvas->ScreenPointToWorld(screen, rect, world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              Vector2& local) {
    Vector3 world;
    // On failure `local` keeps the caller's value, so it is meaningful only after a true result.
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    local = rect.WorldToLocalPoint(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    // Testing in the element's own space lets the plain rectangle check hold for rotated and
    // scaled elements too. The conversion must come first, as it fills `local`.
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::ElementToScreenPoint(const RectTransform& rect, Vector2 local) {
    const Canvas* canvas = CanvasOf(rect);
    return canvas ? canvas->WorldToScreenPoint(rect.TransformPoint(Vector3(local, 0.0f))) : Vector2(0.0f);
}

Vector2 RectTransformUtility::ElementToScreenPoint(const RectTransform& rect) {
    return ElementToScreenPoint(rect, rect.GetRect().Center());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    const Camera* seen = camera ? camera : Camera::Main();
    if (!seen) {
        spdlog::warn(
            "RectTransformUtility: no camera to see a world point through: tag one camera \"MainCamera\"");
        return Vector2(0.0f);
    }
    return Vector2(seen->WorldToScreenPoint(world));
}

}  // namespace engine
