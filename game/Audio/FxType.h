#pragma once

namespace Audio {

/// The kinds of sound effect the audio manager plays, each with its own limit.
enum class FxType : int {
    arrowHit = 0,
    bowOverlap = 1,
    bowShot = 2,
    bloodSplash = 3,
    victory = 4,
    getCoins = 5,
    buySoldier = 6,
    upgradeSoldier = 7,
    chooseSquare = 8,
    buttonClick = 9,
    bombBlast = 10,
};

/// Number of FxType values.
inline constexpr int FxTypeCount = 11;

}  // namespace Audio
