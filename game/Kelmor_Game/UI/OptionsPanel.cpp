#include "game/Kelmor_Game/UI/OptionsPanel.h"

#include <fmt/format.h>

#include <string>

#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/OptionChoice.h"
#include "game/Kelmor_Game/UI/OptionsWindow.h"
#include "game/Kelmor_Game/UI/TextSizeScaler.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/WindowShell.h"
#include "game/Localization/LocalizationManager.h"

namespace Kelmor_Game::UI::OptionsPanel {
namespace {

using engine::Color;
namespace Colors = engine::Colors;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
namespace UiKit = engine::UiKit;

using namespace engine::Anchors;
const Vector2 PanelSize{1060.0f, 1820.0f};
constexpr float RowWidth = 960.0f;
constexpr float RowHeight = 130.0f;
constexpr float RowStep = 135.0f;
constexpr float FirstRow = -215.0f;
// The room between a row's caption and its control.
constexpr float CaptionGap = 24.0f;
const Vector2 SliderSize{360.0f, 110.0f};
// Inset by half the handle, so the handle stays inside the row at both ends.
constexpr float SliderInset = 44.0f;
const Vector2 SwitchSize{200.0f, 104.0f};
// Wide enough for the longest word of the table at a readable size.
const Vector2 ChoiceSize{256.0f, 110.0f};
constexpr float ChoiceGap = 12.0f;
const Vector2 LanguageListSize{400.0f, 340.0f};
// A chosen option is filled dark with a white caption, the other light with a dark one; either
// keeps a contrast above 4.5:1 under the button's gloss.
const Color Chosen = Colors::FromHex("#2F4C8F");
const Color ChosenInk{1.0f};
const Color Other = Colors::FromHex("#DCE7FA");
const Color OtherInk = Colors::FromHex("#1F4E9E");
const Color SwitchOff = Colors::FromHex("#6B7385");
const Color PrivacyColor = Colors::FromHex("#1F4E9E");

engine::ToggleStyle SwitchLook() {
    return {.off = SwitchOff, .on = Colors::FromHex("#23804F")};
}

engine::SliderStyle SliderLook() {
    return {.track = Colors::FromHex("#C9CED8"), .fill = Colors::FromHex("#3C7BE0")};
}

float RowY(int index) {
    return FirstRow - RowStep * static_cast<float>(index);
}

/// A line of the panel: its caption on the left, on one line in what the control of
/// `controlWidth` on its right leaves; a longer language shrinks it a little.
RectTransform& Row(RectTransform& panel, std::string_view name, int index, std::string_view captionKey,
                   float controlWidth) {
    RectTransform& row =
        UiKit::Element(panel, fmt::format("{} Row", name), Top, {0.0f, RowY(index)}, {RowWidth, RowHeight});
    row.SetPivot({0.5f, 0.5f});
    UIBuild::Localize(
        UiKit::Label(row, "Caption", "", 52.0f, Left, {0.0f, 0.0f},
                     {RowWidth - controlWidth - CaptionGap, RowHeight},
                     Look::BodyText.WithColor(Look::PanelInk).WithAlignment(engine::TextAnchor::MiddleLeft)),
        captionKey)
        .wordWrap = false;
    return row;
}

engine::Toggle& SwitchRow(RectTransform& panel, std::string_view name, int index,
                          std::string_view captionKey) {
    RectTransform& row = Row(panel, name, index, captionKey, SwitchSize.x);
    return UiKit::Switch(row, fmt::format("{} Switch", name), Right, {0.0f, 0.0f}, SwitchSize, SwitchLook());
}

engine::Slider& SliderRow(RectTransform& panel, std::string_view name, int index,
                          std::string_view captionKey) {
    RectTransform& row = Row(panel, name, index, captionKey, SliderSize.x + SliderInset);
    return UiKit::ValueSlider(row, fmt::format("{} Slider", name), Right, {-SliderInset, 0.0f}, SliderSize,
                              SliderLook());
}

/// Two buttons of which one is chosen, each showing the text of its key.
OptionChoice& ChoiceRow(RectTransform& panel, std::string_view name, int index, std::string_view captionKey,
                        std::string_view first, std::string_view second) {
    RectTransform& row = Row(panel, name, index, captionKey, 2.0f * ChoiceSize.x + ChoiceGap);
    auto& choice = row.GetGameObject().AddComponent<OptionChoice>();
    choice.chosenColor = Chosen;
    choice.chosenInk = ChosenInk;
    choice.otherColor = Other;
    choice.otherInk = OtherInk;
    const std::string_view keys[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        engine::Button& button =
            UIBuild::PanelButton(row, fmt::format("{} {}", name, i), "", Other, Right,
                                 {-(ChoiceSize.x + ChoiceGap) * static_cast<float>(1 - i), 0.0f}, ChoiceSize);
        // Short words shrink rather than break in the middle; the caption is flat, as a dark rim
        // would smear a dark caption on the light option.
        engine::TextLabel& caption = UIBuild::Localize(UIBuild::ButtonLabel(button), keys[i]);
        caption.wordWrap = false;
        caption.outlineWidth = 0.0f;
        caption.shadowColor.w = 0.0f;
        choice.captions[static_cast<size_t>(i)] = &caption;
        RectTransform& rect = *dynamic_cast<RectTransform*>(&button.GetTransform());
        Image& badge = UiKit::Picture(rect, "Check", SpriteId::Circle, {1.0f, 1.0f}, {14.0f, 14.0f},
                                      {56.0f, 56.0f}, Colors::FromHex("#23804F"));
        badge.raycastTarget = false;
        UiKit::Picture(badge.GetRectTransform(), "Mark", SpriteId::Check, Centre, {0.0f, 0.0f},
                       {38.0f, 38.0f})
            .raycastTarget = false;
        choice.panels[static_cast<size_t>(i)] = button.GetGameObject().GetComponent<Image>();
        choice.marks[static_cast<size_t>(i)] = &badge;
        button.onClick.AddListener([&choice, i] { choice.Select(i, true); });
    }
    return choice;
}

/// One row per language of the text table, each in its own name, with a check mark on the one in use.
void AddLanguageRows(OptionsWindow& window, const Localization::Localizations& table) {
    engine::ScrollList* list = window.languages.Get();
    if (!list) return;
    engine::ButtonStyle style = Look::PanelButton;
    style.shadow.w = 0.0f;
    style.fontSize = 46.0f;
    // Clear of the check mark on the left, however large the text is drawn.
    style.captionInset = {190.0f, 10.0f};
    for (size_t i = 0; i < table.langs.size(); ++i) {
        engine::Button& language =
            UiKit::ListRow(*list, fmt::format("Language {}", i), table.langs[i], Chosen, style);
        // A name shrinks rather than break over two lines.
        UIBuild::ButtonLabel(language).wordWrap = false;
        RectTransform& rect = *dynamic_cast<RectTransform*>(&language.GetTransform());
        Image& mark = UiKit::Picture(rect, "Check", SpriteId::Check, Left, {24.0f, 0.0f}, {56.0f, 56.0f});
        mark.raycastTarget = false;
        window.languageMarks.emplace_back(&mark);
        const int chosen = static_cast<int>(i);
        language.onClick.AddListener([&window, chosen] { window.ChooseLanguage(chosen); });
    }
}

void LanguageList(RectTransform& panel, OptionsWindow& window, int index) {
    RectTransform& row = Row(panel, "Language", index, "language", LanguageListSize.x);
    window.languages =
        &UiKit::List(row, "Language List", {1.0f, 1.0f}, {0.0f, 0.0f}, LanguageListSize,
                     {.background = Color(0.18f, 0.3f, 0.56f, 0.12f), .rowHeight = 100.0f, .spacing = 10.0f});
    window.addLanguageRows = AddLanguageRows;
}

}  // namespace

OptionsWindow& Build(RectTransform& canvas) {
    const WindowShell::Shell shell =
        WindowShell::MakeShell(canvas, "Options Window", PanelSize, "options", Colors::FromHex("#3C7BE0"));
    auto& window = WindowShell::Attach<OptionsWindow>(shell);
    RectTransform& panel = *shell.panel;
    window.sound = &SwitchRow(panel, "Sound", 0, "sound");
    window.vibration = &SwitchRow(panel, "Vibration", 1, "vibration");
    window.music = &SliderRow(panel, "Music", 2, "music");
    window.effects = &SliderRow(panel, "Effects", 3, "effects");
    window.leftHanded = &SwitchRow(panel, "Left Handed", 4, "left_handed");
    window.reduceShake = &SwitchRow(panel, "Reduce Shake", 5, "reduce_shake");
    window.textSize = &ChoiceRow(panel, "Text", 6, "text_size", "text_normal", "text_large");
    window.frameRate = &ChoiceRow(panel, "Frame", 7, "frame_rate", "frame_rate_30", "frame_rate_60");
    LanguageList(panel, window, 8);
    // Wide enough for the longest language to stay near its size on one line.
    engine::Button& privacy = UIBuild::PanelButton(panel, "Options Privacy", "", PrivacyColor, Bottom,
                                                   {0.0f, 110.0f}, {700.0f, 140.0f});
    UIBuild::Localize(UIBuild::ButtonLabel(privacy), "privacy").wordWrap = false;
    privacy.onClick.AddListener([&window] { window.OpenPrivacy(); });
    WindowShell::AddCloseControls(shell, "Options Close", window);
    window.Bind();
    return window;
}

void AddTo(RectTransform& canvas) {
    // Built hidden, as the other windows are: its controls must not wake until it opens.
    Build(canvas).GetGameObject().SetActive(false);
    canvas.GetGameObject().AddComponent<TextSizeScaler>();
}

}  // namespace Kelmor_Game::UI::OptionsPanel
