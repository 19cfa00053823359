#include "game/Kelmor_Game/UI/PopupWindows.h"

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/InternetCheker.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/OptionIcons.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Kelmor_Game/UI/RateUsWindow.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UILanguageButton.h"
#include "game/Kelmor_Game/UI/UIOnOffOption.h"
#include "game/Kelmor_Game/UI/WindowShell.h"
#include "game/Localization/LocalizedText.h"
#include "game/Template/Managers/Initer.h"

namespace Kelmor_Game::UI {
namespace {

using engine::Color;
namespace Colors = engine::Colors;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
namespace UiKit = engine::UiKit;

using namespace engine::Anchors;
using WindowShell::Attach;
using WindowShell::BackdropAlpha;
using WindowShell::MakeShell;
using WindowShell::Shell;

/// A round option button with an icon, and the caption under it.
struct Option {
    engine::Button* button = nullptr;
    Image* icon = nullptr;
    engine::TextLabel* caption = nullptr;
};

Option OptionButton(RectTransform& parent, std::string_view name, Vector2 position, SpriteId icon,
                    std::string_view captionKey) {
    Image& disc = UiKit::Picture(parent, name, SpriteId::Circle, Centre, position, {190.0f, 190.0f},
                                 Colors::FromHex("#2F4C8F"));
    Option option;
    option.icon =
        &UiKit::Picture(disc.GetRectTransform(), "Icon", icon, Centre, {0.0f, 0.0f}, {140.0f, 140.0f});
    option.icon->raycastTarget = false;
    option.caption = &UiKit::Label(parent, fmt::format("{} Caption", name), "", 40.0f, Centre,
                                   position + Vector2(0.0f, -140.0f), {300.0f, 60.0f},
                                   Look::BodyText.WithColor(Look::PanelInk));
    if (!captionKey.empty()) UIBuild::Localize(*option.caption, captionKey);
    option.button = &disc.GetGameObject().AddComponent<engine::Button>();
    return option;
}

void AddOnOffOption(RectTransform& parent, std::string_view name, Vector2 position, SpriteId icon,
                    std::string_view captionKey, Template::Scriptable::Prefs pref) {
    const Option made = OptionButton(parent, name, position, icon, captionKey);
    auto& option = made.button->GetGameObject().AddComponent<UIOnOffOption>();
    option.onSprite = OptionIcons::On(icon);
    option.offSprite = OptionIcons::Off(icon);
    option.icon = made.icon;
    option.pref = pref;
    // The same call serves sound and vibration; `pref` is what tells the two options apart. The
    // lambda refers to the component, not to a local, so it stays usable after this function
    // returns. The component sits on the button's own object and so goes away together with it.
    made.button->onClick.AddListener([&option] { option.ChangeVibro(); });
}

void AddLanguageOption(RectTransform& parent, Vector2 position) {
    // The caption under the globe is the language's own name.
    const Option made = OptionButton(parent, "Language", position, GameSprite::Language, "");
    auto& language = made.button->GetGameObject().AddComponent<UILanguageButton>();
    language.text = made.caption;
    made.button->onClick.AddListener([&language] { language.NextLang(); });
}

}  // namespace

PrivacyWindowAnimations& PopupWindows::BuildPrivacyWindow(RectTransform& canvas) {
    const Shell shell =
        MakeShell(canvas, "Privacy Window", {1000.0f, 1500.0f}, "privacy_title", Colors::FromHex("#3C7BE0"));
    RectTransform& panel = *shell.panel;
    UiKit::Picture(panel, "Glow", SpriteId::Circle, Top, {0.0f, -140.0f}, {280.0f, 280.0f},
                   Color(0.24f, 0.48f, 0.88f, 0.18f))
        .raycastTarget = false;
    UiKit::Picture(panel, "Shield", GameSprite::Lock, Top, {0.0f, -170.0f}, {220.0f, 220.0f}).raycastTarget =
        false;
    UIBuild::Localize(UiKit::Label(panel, "Text", "", 48.0f, Top, {0.0f, -440.0f}, {860.0f, 220.0f},
                                   Look::BodyText.WithColor(Look::PanelInk)),
                      "privacy_text");
    // The link is a pill, so it reads as something to tap without relying on its colour.
    Image& pill = UiKit::Picture(panel, "Policy Link", SpriteId::Panel, Top, {0.0f, -680.0f},
                                 {860.0f, 120.0f}, Colors::FromHex("#DCE7FA"));
    engine::TextLabel& link = UIBuild::Localize(
        UiKit::Label(pill.GetRectTransform(), "Label", "", 48.0f, Centre, {0.0f, 0.0f}, {800.0f, 100.0f},
                     Look::BodyText.WithColor(Colors::FromHex("#1F4E9E"))),
        "privacy_policy");
    link.bold = true;
    link.wordWrap = false;
    auto& window = Attach<PrivacyWindowAnimations>(shell);
    pill.GetGameObject().AddComponent<engine::Button>().onClick.AddListener([&window] { window.OpenURL(); });
    // The notice covers the link for a moment, where the finger just was.
    Image& notice = UiKit::Picture(panel, "Browser Notice", SpriteId::Panel, Top, {0.0f, -680.0f},
                                   {860.0f, 120.0f}, Colors::FromHex("#2A2F45"));
    notice.raycastTarget = false;
    UIBuild::Localize(UiKit::Label(notice.GetRectTransform(), "Text", "", 42.0f, Centre, {0.0f, 0.0f},
                                   {800.0f, 100.0f}, Look::BodyText),
                      "browser_failed");
    notice.GetGameObject().SetActive(false);
    window.browserFailed = &notice.GetGameObject();

    RectTransform& options = UiKit::Element(panel, "Options", Centre, {0.0f, -200.0f}, {900.0f, 300.0f});
    AddOnOffOption(options, "Sound", {-280.0f, 40.0f}, GameSprite::Sound, "sound",
                   Template::Scriptable::Prefs::IsSoundOff);
    AddOnOffOption(options, "Vibration", {0.0f, 40.0f}, GameSprite::Vibration, "vibration",
                   Template::Scriptable::Prefs::VibrationsIsOff);
    AddLanguageOption(options, {280.0f, 40.0f});

    engine::Button& accept = UIBuild::PanelButton(panel, "Accept", "", Colors::FromHex("#38C172"), Bottom,
                                                  {0.0f, 140.0f}, {560.0f, 160.0f});
    UIBuild::Localize(UIBuild::ButtonLabel(accept), "accept");
    std::vector<Localization::LocalizedText*> texts;
    shell.root->GetGameObject().GetComponentsInChildren(texts, true);
    for (Localization::LocalizedText* text : texts) window.texts.push_back(text);
    window.OnShow.AddListener([&window] { window.UpdateLocalization(); });
    accept.onClick.AddListener([&window] {
        if (Analytics::AnalyticsManager* manager = Analytics::AnalyticsManager::Instance()) {
            manager->AcceptButton();
        } else {
            window.HideWindow(true);
        }
    });
    return window;
}

RateUsWindow& PopupWindows::BuildRateUsWindow(RectTransform& canvas) {
    RectTransform& root = UiKit::Stretched(canvas, "Rate Us");
    auto& rate = root.GetGameObject().AddComponent<RateUsWindow>();
    RectTransform& blocker = UiKit::Stretched(root, "Rate Blocker");
    UiKit::AddImage(blocker, SpriteId::White, Color(0.02f, 0.03f, 0.08f, BackdropAlpha));
    blocker.GetGameObject().SetActive(false);
    rate.raycastBlocker = &blocker.GetGameObject();

    const Shell shell{&root, nullptr,
                      &UiKit::Element(root, "Rate Panel", Centre, {0.0f, 40.0f}, {1100.0f, 1050.0f})};
    RectTransform& panel = *shell.panel;
    Image& shadow = UiKit::Picture(panel, "Shadow", SpriteId::Shadow, Centre, {0.0f, -30.0f},
                                   {1260.0f, 1210.0f}, Color(1.0f, 1.0f, 1.0f, 0.7f));
    shadow.raycastTarget = false;
    shadow.pixelsPerUnitMultiplier = 0.5f;
    UiKit::AddImage(UiKit::Stretched(panel, "Body"), SpriteId::PanelOutlined, Look::Panel);
    UiKit::Picture(panel, "Ribbon", SpriteId::Panel, Top, {0.0f, 50.0f}, {800.0f, 150.0f},
                   Colors::FromHex("#FF8A3D"))
        .raycastTarget = false;
    UIBuild::Localize(
        UiKit::Label(panel, "Title", "", 76.0f, Top, {0.0f, 50.0f}, {740.0f, 130.0f}, Look::FittedLabel),
        "rate_title")
        .wordWrap = false;
    UIBuild::Localize(UiKit::Label(panel, "Text", "", 52.0f, Top, {0.0f, -230.0f}, {860.0f, 120.0f},
                                   Look::BodyText.WithColor(Look::PanelInk)),
                      "rate_text");
    for (int i = 0; i < 5; ++i) {
        Image& star = UiKit::Picture(panel, fmt::format("Star {}", i + 1), GameSprite::Star, Centre,
                                     {-340.0f + 170.0f * static_cast<float>(i), 40.0f}, {165.0f, 165.0f},
                                     Color(0.42f, 0.42f, 0.5f, 1.0f));
        rate.starsImages[static_cast<size_t>(i)] = &star;
        star.GetGameObject().AddComponent<engine::Button>().onClick.AddListener(
            [&rate, i] { rate.StarWasPressed(i + 1); });
        if (i == 4) rate.star5Animation = &star.GetRectTransform();
    }
    // Dark red on the cream panel: the old yellow could not be read there.
    engine::TextLabel& tip =
        UIBuild::Localize(UiKit::Label(panel, "Tip", "", 48.0f, Centre, {0.0f, -110.0f}, {800.0f, 80.0f},
                                       Look::BodyText.WithColor(Colors::FromHex("#A8322A"))),
                          "rate_tip");
    tip.bold = true;
    tip.GetGameObject().SetActive(false);
    rate.tipGM = &tip.GetGameObject();
    engine::Button& rateButton = UIBuild::PanelButton(panel, "Rate", "", Colors::FromHex("#38C172"), Bottom,
                                                      {0.0f, 130.0f}, {520.0f, 160.0f});
    UIBuild::Localize(UIBuild::ButtonLabel(rateButton), "rate");
    rateButton.onClick.AddListener([&rate] { rate.RateUsButtonPressed(); });
    rate.rateButton = &rateButton;
    // Right of the ribbon, so the two never overlap.
    Image& close = UiKit::Picture(panel, "Rate Close", SpriteId::Close, {1.0f, 1.0f}, {-10.0f, -10.0f},
                                  {140.0f, 140.0f});
    auto& closeButton = close.GetGameObject().AddComponent<engine::Button>();
    closeButton.onClick.AddListener([&rate] { rate.CloseRateUsWindow(); });
    rate.closeButton = &closeButton;
    rate.windowAnimation = &panel;
    panel.GetGameObject().SetActive(false);
    return rate;
}

WindowAnimations& PopupWindows::BuildNoConnectionWindow(RectTransform& canvas) {
    const Shell shell = MakeShell(canvas, "No Connection Window", {960.0f, 900.0f}, "no_connection_title",
                                  Colors::FromHex("#E0533C"));
    RectTransform& panel = *shell.panel;
    Image& badge = UiKit::Picture(panel, "Badge", SpriteId::Circle, Top, {0.0f, -260.0f}, {230.0f, 230.0f},
                                  Colors::FromHex("#E0533C"));
    badge.raycastTarget = false;
    UiKit::Label(badge.GetRectTransform(), "Mark", "!", 170.0f, Centre, {0.0f, 6.0f}, {200.0f, 200.0f},
                 Look::FittedLabel);
    UIBuild::Localize(UiKit::Label(panel, "Text", "", 50.0f, Bottom, {0.0f, 220.0f}, {820.0f, 220.0f},
                                   Look::BodyText.WithColor(Look::PanelInk)),
                      "no_connection_text");
    return Attach<WindowAnimations>(shell);
}

// Call once per canvas, as each call adds a new set of panels. The order sets the stacking: the
// privacy panel is added last and lies over the rating panel, which lies over the offline notice.
void PopupWindows::AddTo(RectTransform& canvas) {
    WindowAnimations& offline = BuildNoConnectionWindow(canvas);
    BuildRateUsWindow(canvas);
    BuildPrivacyWindow(canvas);
    auto& checker = canvas.GetGameObject().AddComponent<InternetCheker>();
    // Set before the checker joins the initialiser's list, so it has its window by the time it is
    // started. If the scene has no Initer, the checker is still added but is not queued for a
    // start here.
    checker.window = &offline;
    // The check is started by the scene's initialiser, after the scene's own objects.
    if (auto* initer = engine::FindObjectOfType<Template::Managers::Initer>())
        initer->startablescustom.push_back(&checker);
}

}  // namespace Kelmor_Game::UI
