#include "game/Kelmor_Game/UI/UIBuild.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Audio/ButtonClickSound.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Localization/LocalizedText.h"

namespace Kelmor_Game::UI::UIBuild {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {
/// Every button of the game clicks when pressed.
engine::Button& Clicking(engine::Button& button) {
    button.GetGameObject().AddComponent<Audio::ButtonClickSound>();
    return button;
}
}  // namespace

engine::Button& PanelButton(RectTransform& parent, std::string_view name, std::string_view text,
                            const Color& color, Vector2 anchor, Vector2 position, Vector2 size) {
    return Clicking(
        engine::UiKit::TextButton(parent, name, text, color, anchor, position, size, Look::PanelButton));
}

engine::Button& CanvasButton(RectTransform& parent, std::string_view name, std::string_view text,
                             const Color& color, Vector2 anchor, Vector2 position, Vector2 size,
                             float fontSize) {
    // The holder is the shadow's size, so the button stays where its holder is placed.
    RectTransform& holder = engine::UiKit::Element(parent, name, anchor, position, size + Vector2(40.0f));
    engine::ButtonStyle style = Look::CanvasButton;
    style.fontSize = fontSize;
    return Clicking(
        engine::UiKit::TextButton(holder, "Panel", text, color, {0.5f, 0.5f}, {0.0f, 0.0f}, size, style));
}

engine::Button& IconButton(RectTransform& parent, std::string_view name, engine::SpriteId icon,
                           const Color& color, Vector2 anchor, Vector2 position, float diameter) {
    return Clicking(engine::UiKit::IconButton(parent, name, icon, color, anchor, position, diameter));
}

engine::TextLabel& Localize(engine::TextLabel& label, std::string_view key) {
    // The label is laid out with its key, which the localized text keeps when it wakes.
    label.SetText(key);
    label.GetGameObject().AddComponent<Localization::LocalizedText>().text = &label;
    return label;
}

engine::TextLabel& ButtonLabel(engine::Button& button) {
    engine::TextLabel* label = button.GetGameObject().GetComponentInChildren<engine::TextLabel>(true);
    assert(label && "the UI kit makes every text button with a caption");
    return *label;
}

engine::Image& Passive(engine::Image& image) {
    image.raycastTarget = false;
    return image;
}

}  // namespace Kelmor_Game::UI::UIBuild
