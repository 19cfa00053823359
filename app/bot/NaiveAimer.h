#pragma once
#include <algorithm>

namespace Bot {

/// What a player saw of one volley: how it passed the enemy, and whether it hurt.
struct VolleySight {
    /// Some arrow of the volley was seen in flight (a volley lost from view teaches nothing).
    bool landed = false;
    /// The enemy's health went down, or an enemy fell.
    bool hit = false;
    /// Screen pixels above the enemy the volley went by: positive over its head (beyond),
    /// negative short.
    float missPixels = 0.0f;
};

/// Finds the drag's elevation from how the volleys pass the enemy, as a player does with no
/// numbers: a first shot at a middling elevation, then steps until one volley falls short and
/// one goes over, then cuts between the two in proportion to how far each missed. It keeps to
/// the flat side of the arc, where a steeper drag carries further: a flat volley meets a
/// standing archer across the whole figure, while a steep one drops on it from above.
class NaiveAimer {
public:
    /// Elevations it tries, in degrees of the drag on screen above the horizontal. Above the
    /// steepest a drag no longer carries further; below about 20 degrees the volley scatters.
    static constexpr float FlattestDegrees = 22.0f;
    static constexpr float SteepestDegrees = 45.0f;
    static constexpr float FirstDegrees = 30.0f;
    /// How far it steps while every volley has missed to the same side.
    static constexpr float StepDegrees = 8.0f;
    /// ... and after a guess read off the screen.
    static constexpr float GuessedStepDegrees = 3.0f;
    /// A bracket narrower than this that still misses on both sides was not the elevation's
    /// doing (the crew changed, or one volley strayed): it is given up for short steps again.
    static constexpr float NarrowestDegrees = 0.3f;
    static constexpr float RestepDegrees = 2.0f;

    /// The elevation for the next volley.
    float Degrees() const { return next; }
    /// No volley of this battle has missed yet.
    bool Fresh() const { return !over.seen && !shortOf.seen; }
    /// Takes `degrees` (kept within the tried elevations) for the next volley, as long as
    /// nothing has been learnt from misses in this battle; a guess is near, so the steps
    /// from it are short.
    void Guess(float degrees) {
        if (!Fresh()) return;
        next = std::clamp(degrees, FlattestDegrees, SteepestDegrees);
        step = GuessedStepDegrees;
    }
    /// Learns from the volley shot at Degrees().
    void Saw(const VolleySight& sight);
    /// A new battle: the enemy may stand elsewhere, so the misses seen are forgotten; the
    /// first volley goes where the last one was aimed.
    void NewBattle() {
        over = {};
        shortOf = {};
        step = StepDegrees;
        lastWentOver = false;
    }

private:
    struct Miss {
        float degrees = 0.0f;
        float pixels = 0.0f;
        bool seen = false;
    };

    Miss over;
    Miss shortOf;
    float next = FirstDegrees;
    float step = StepDegrees;
    bool lastWentOver = false;
};

}  // namespace Bot
