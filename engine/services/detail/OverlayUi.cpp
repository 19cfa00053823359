#include "engine/services/detail/OverlayUi.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail::OverlayUi {

RectTransform& Canvas(std::string_view name, int sortingOrder) {
    RectTransform& root = RectTransform::Create(std::string(name));
    auto& canvas = root.GetGameObject().AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    root.GetGameObject().AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    DontDestroyOnLoad(root.GetGameObject());
    return root;
}

}  // namespace engine::detail::OverlayUi
