/*
 * Builds UI objects in code under a given parent and returns the new component for further tuning.
 * Element creates and places a rect, Picture and Label put a component on such a rect, and
 * BodyText and PanelButton are composed from those. Nothing is kept between calls; the results
 * live in the object tree. Text and decoration sizes are derived from the arguments, so one call
 * scales as a whole.
 */
#include "game/Kelmor_Game/UI/UIBuild.h"

#include <cassert>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Colors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Audio/ButtonClickSound.h"
#include "game/Localization/LocalizedText.h"

namespace Kelmor_Game::UI {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

RectTransform& UIBuild::Element(RectTransform& parent, std::string_view name, Vector2 anchor,
                                Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.Place(anchor, position, size);
    return rect;
}

RectTransform& UIBuild::Stretched(RectTransform& parent, std::string_view name) {
    RectTransform& rect = RectTransform::Create(std::string(name), &parent);
    rect.Stretch();
    return rect;
}

engine::Image& UIBuild::Picture(RectTransform& parent, std::string_view name, engine::SpriteId sprite,
                                Vector2 anchor, Vector2 position, Vector2 size, const Color& color) {
    auto& image = Element(parent, name, anchor, position, size).GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.color = color;
    return image;
}

// Decoration is proportional to the font size: 40 gives a minimum of 20 for auto-sizing, an
// outline of 2.8 and a shadow 3.6 units below the text.
engine::TextLabel& UIBuild::Label(RectTransform& parent, std::string_view name, std::string_view text,
                                  float size, Vector2 anchor, Vector2 position, Vector2 box,
                                  engine::TextAnchor alignment) {
    auto& label =
        Element(parent, name, anchor, position, box).GetGameObject().AddComponent<engine::TextLabel>();
    label.SetText(text);
    label.fontSize = size;
    label.bold = true;
    label.alignment = alignment;
    label.enableAutoSizing = true;
    label.fontSizeMin = size * 0.5f;
    label.outlineWidth = size * 0.07f;
    label.outlineColor = Color(0.08f, 0.1f, 0.18f, 0.9f);
    label.shadowColor = Color(0.0f, 0.0f, 0.0f, 0.35f);
    label.shadowOffset = Vector2(0.0f, -size * 0.09f);
    // A label usually lies over something pressable, so it must not catch the touch meant for what
    // is beneath.
    label.raycastTarget = false;
    return label;
}

// Starts from Label and strips its decoration, so auto-sizing down to half the size, centred
// alignment and letting touches through all carry over. A change to those in Label reaches body
// text too.
engine::TextLabel& UIBuild::BodyText(RectTransform& parent, std::string_view name, std::string_view text,
                                     float size, Vector2 anchor, Vector2 position, Vector2 box,
                                     const Color& color) {
    engine::TextLabel& label = Label(parent, name, text, size, anchor, position, box);
    label.bold = false;
    label.outlineWidth = 0.0f;
    // Only the alpha is cleared, which makes the shadow invisible while its offset stays set.
    label.shadowColor.w = 0.0f;
    label.color = color;
    return label;
}

engine::Button& UIBuild::PanelButton(RectTransform& parent, std::string_view name, std::string_view text,
                                     const Color& color, Vector2 anchor, Vector2 position, Vector2 size) {
    // The shadow is a sibling of the button, not a child, so hiding or moving the button's object
    // alone leaves it behind. For a 400 by 100 button it is 440 by 140, set 12 lower, and ignores
    // touches so that the margin is not pressable.
    Picture(parent, std::string(name) + " Shadow", engine::SpriteId::Shadow, anchor,
            position + Vector2(0, -12), size + Vector2(40.0f), Color(1.0f, 1.0f, 1.0f, 0.5f))
        .raycastTarget = false;
    engine::Image& panel = Picture(parent, name, engine::SpriteId::Panel, anchor, position, size, color);
    RectTransform& rect = panel.GetRectTransform();
    // A lighter top half gives the button its bulge.
    engine::Image& gloss = Picture(rect, "Gloss", engine::SpriteId::Panel, {0.5f, 1.0f}, {0.0f, -8.0f},
                                   {size.x - 24.0f, size.y * 0.45f}, Color(1.0f, 1.0f, 1.0f, 0.22f));
    // The gloss covers the upper part of the panel and would otherwise take touches there.
    gloss.raycastTarget = false;
    gloss.pixelsPerUnitMultiplier = 1.6f;
    // The label must be a child of the button's object, because ButtonLabel searches there. A
    // height of 100 gives a font size of 42.
    Label(rect, "Label", text, size.y * 0.42f, {0.5f, 0.5f}, {0.0f, 4.0f}, size - Vector2(40.0f, 10.0f));
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    // Every panel button clicks when pressed.
    rect.GetGameObject().AddComponent<Audio::ButtonClickSound>();
    return button;
}

engine::TextLabel& UIBuild::Localize(engine::TextLabel& label, std::string_view key) {
    // The label is laid out with its key, which the localized text keeps when it wakes.
    label.SetText(key);
    label.GetGameObject().AddComponent<Localization::LocalizedText>().text = &label;
    return label;
}

// The button must have a label beneath it. The assert is absent when NDEBUG is defined, so callers
// have to keep this rule themselves.
engine::TextLabel& UIBuild::ButtonLabel(engine::Button& button) {
    engine::TextLabel* label = button.GetGameObject().GetComponentInChildren<engine::TextLabel>(true);
    assert(label && "PanelButton makes every button with a label");
    return *label;
}

Color UIBuild::Hex(const char* hex) {
    return engine::Colors::FromHex(hex);
}

}  // namespace Kelmor_Game::UI
