#include "engine/services/detail/MediationDebuggerOverlay.h"

#include "engine/core/Engine.h"
#include "engine/render/Colors.h"
#include "engine/services/detail/OverlayUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace engine::detail {
namespace {
// One more than the rewarded video's order of 1000, which places this screen above a running
// video.
constexpr int DebuggerOrder = 1001;
}

MediationDebuggerOverlay& MediationDebuggerOverlay::Create(std::string_view report) {
    RectTransform& root = OverlayUi::Canvas("Mediation Debugger", DebuggerOrder);
    auto& overlay = root.GetGameObject().AddComponent<MediationDebuggerOverlay>();
    UiKit::Fill(root, "Debugger Backdrop", Color(0.02f, 0.03f, 0.08f, 0.9f));
    RectTransform& panel = UiKit::Picture(root, "Debugger Panel", SpriteId::PanelOutlined, {0.5f, 0.5f},
                                          {0.0f, 0.0f}, {1100.0f, 1500.0f}, Colors::FromHex("#F4F6FB"))
                               .GetRectTransform();
    TextLabel& title =
        UiKit::Label(panel, "Debugger Title", UiSystem::Get().Text("debugger_title", "Mediation debugger"),
                     72.0f, {0.5f, 1.0f}, {0.0f, -90.0f}, {1000.0f, 110.0f}, OverlayUi::LabelLook);
    title.color = Colors::FromHex("#FF8A3D");
    TextLabel& body = UiKit::Label(panel, "Debugger Report", report, 44.0f, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {960.0f, 1050.0f}, OverlayUi::LabelLook);
    body.bold = false;
    body.outlineWidth = 0.0f;
    body.color = Colors::FromHex("#2A2F45");
    body.alignment = TextAnchor::UpperLeft;
    UiKit::TextButton(panel, "Debugger Close", UiSystem::Get().Text("close", "Close"),
                      Colors::FromHex("#3C7BE0"), {0.5f, 0.0f}, {0.0f, 120.0f}, {460.0f, 140.0f},
                      OverlayUi::ButtonLook)
        .onClick.AddListener([&overlay] { overlay.Close(); });
    return overlay;
}

void MediationDebuggerOverlay::Close() {
    engine::Destroy(GetGameObject());
}

}  // namespace engine::detail
