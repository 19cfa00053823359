#include "game/Kelmor_Game/UI/WindowShell.h"

#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"

namespace Kelmor_Game::UI::WindowShell {
namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
namespace UiKit = engine::UiKit;

using namespace engine::Anchors;

}  // namespace

Shell MakeShell(RectTransform& canvas, std::string_view name, Vector2 panelSize, std::string_view titleKey,
                const Color& ribbon) {
    Shell shell;
    shell.root = &UiKit::Stretched(canvas, name);
    shell.backdrop = &UiKit::AddImage(UiKit::Stretched(*shell.root, "Backdrop"), SpriteId::White,
                                      Color(0.02f, 0.03f, 0.08f, 1.0f));
    shell.panel = &UiKit::Element(*shell.root, "Panel", Centre, {0.0f, 40.0f}, panelSize);
    Image& shadow = UiKit::Picture(*shell.panel, "Shadow", SpriteId::Shadow, Centre, {0.0f, -30.0f},
                                   panelSize + Vector2(160.0f), Color(1.0f, 1.0f, 1.0f, 0.7f));
    shadow.raycastTarget = false;
    shadow.pixelsPerUnitMultiplier = 0.5f;
    UiKit::AddImage(UiKit::Stretched(*shell.panel, "Body"), SpriteId::PanelOutlined, Look::Panel);
    UiKit::Picture(*shell.panel, "Ribbon", SpriteId::Panel, Top, {0.0f, 50.0f}, {860.0f, 150.0f}, ribbon)
        .raycastTarget = false;
    // Titles shrink to stay on the ribbon's one line.
    UIBuild::Localize(UiKit::Label(*shell.panel, "Title", "", 80.0f, Top, {0.0f, 50.0f}, {780.0f, 130.0f},
                                   Look::FittedLabel),
                      titleKey)
        .wordWrap = false;
    return shell;
}

void AddCloseControls(const Shell& shell, std::string_view name, WindowAnimations& window) {
    Image& close =
        UiKit::Picture(*shell.panel, name, SpriteId::Close, {1.0f, 1.0f}, {-20.0f, -20.0f}, {130.0f, 130.0f});
    close.GetGameObject().AddComponent<engine::Button>().onClick.AddListener(
        [&window] { window.HideWindow(true); });
    // The backdrop keeps its dimness while pressed.
    auto& outside = shell.backdrop->GetGameObject().AddComponent<engine::Button>();
    outside.colors.highlightedColor = outside.colors.pressedColor = Color(1.0f);
    outside.pressedScale = 1.0f;
    outside.onClick.AddListener([&window] { window.HideWindow(true); });
}

}  // namespace Kelmor_Game::UI::WindowShell
