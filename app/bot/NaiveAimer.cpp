#include "app/bot/NaiveAimer.h"

#include <algorithm>
#include <cmath>

namespace Bot {

namespace {
// A cut never lands this close to either end of the bracket: the miss is not exactly
// proportional to the elevation, and a cut at the very end would teach nothing new.
constexpr float CutMargin = 0.1f;
}  // namespace

void NaiveAimer::Saw(const VolleySight& sight) {
    // A volley that hurt is shot again as it was; one lost from view is tried again.
    if (!sight.landed || sight.hit) return;
    const bool wentOver = sight.missPixels > 0.0f;
    (wentOver ? over : shortOf) = {next, sight.missPixels, true};
    // Two misses in a row to one side: the far end of the bracket is trusted less, so that the
    // cuts do not creep towards it one small step at a time.
    if (wentOver == lastWentOver) (wentOver ? shortOf : over).pixels *= 0.5f;
    lastWentOver = wentOver;
    if (over.seen && shortOf.seen && std::abs(over.degrees - shortOf.degrees) < NarrowestDegrees) {
        (wentOver ? shortOf : over) = {};
        step = RestepDegrees;
    }
    if (over.seen && shortOf.seen) {
        const float share = shortOf.pixels / (shortOf.pixels - over.pixels);
        next = shortOf.degrees +
               std::clamp(share, CutMargin, 1.0f - CutMargin) * (over.degrees - shortOf.degrees);
    } else if (over.seen) {
        next = std::max(next - step, FlattestDegrees);
    } else {
        next = std::min(next + step, SteepestDegrees);
    }
}

}  // namespace Bot
