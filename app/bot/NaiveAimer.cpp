#include "app/bot/NaiveAimer.h"

#include <algorithm>

namespace Bot {

namespace {
// A cut never lands this close to either end of the bracket: the miss is not exactly
// proportional to the elevation, and a cut at the very end would teach nothing new.
constexpr float CutMargin = 0.1f;
}  // namespace

void NaiveAimer::Saw(const VolleySight& sight) {
    // A volley that hurt is shot again as it was; one lost from view is tried again.
    if (!sight.landed || sight.hit) return;
    Miss& side = sight.missPixels > 0.0f ? over : shortOf;
    side = {next, sight.missPixels, true};
    if (over.seen && shortOf.seen) {
        const float share = shortOf.pixels / (shortOf.pixels - over.pixels);
        next = shortOf.degrees +
               std::clamp(share, CutMargin, 1.0f - CutMargin) * (over.degrees - shortOf.degrees);
    } else if (over.seen) {
        next = std::max(next - StepDegrees, FlattestDegrees);
    } else {
        next = std::min(next + StepDegrees, SteepestDegrees);
    }
}

}  // namespace Bot
