/*
 * Starts the requested animation if set; calling an empty std::function would throw.
 */
#include "game/Template/Tweaks/UIAnimate.h"

namespace Template::Tweaks {

void UIAnimate::PlayForward() {
    if (forward) forward();
}

void UIAnimate::PlayBackward() {
    if (backward) backward();
}

}  // namespace Template::Tweaks
