#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace Kelmor_Game::UI {

/// A pick of one among two buttons of the options panel (text size, frame rate). The chosen
/// one is filled dark and carries a check mark, the other is light without, so colour is not
/// the only sign.
class OptionChoice : public engine::Behaviour {
public:
    /// Each option's button panel, its caption and its check mark.
    std::array<engine::Handle<engine::Image>, 2> panels;
    std::array<engine::Handle<engine::TextLabel>, 2> captions;
    std::array<engine::Handle<engine::Image>, 2> marks;
    /// The panel's and the caption's colours of the chosen option and of the other.
    engine::Color chosenColor{1.0f};
    engine::Color chosenInk{1.0f};
    engine::Color otherColor{1.0f};
    engine::Color otherInk{1.0f};
    /// Runs after a tap chose another option; listeners read Selected().
    engine::UiEvent onChanged;

    /// The chosen option, 0 or 1.
    int Selected() const { return selected; }
    /// Chooses option `index` (0 or 1), telling the listeners when `notify` and it changed.
    void Select(int index, bool notify);

private:
    int selected = 0;
};

}  // namespace Kelmor_Game::UI
