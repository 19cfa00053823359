#pragma once
#include "engine/audio/AudioClip.h"

namespace engine::detail {

/// A short brass fanfare with timpani and a cymbal swell.
AudioClipRef VictorySound(float rate);
/// A few coins clinking onto each other.
AudioClipRef CoinsSound(float rate);
/// A purchase: a clink of coins and a rising two-note chime.
AudioClipRef BuySound(float rate);
/// A unit grows stronger: a quick rising arpeggio with a swish and sparkles.
AudioClipRef UpgradeSound(float rate);
/// A square picked on the board: a soft wooden tap.
AudioClipRef ChooseSquareSound(float rate);
/// A button pressed: a small mechanical click.
AudioClipRef ButtonClickSound(float rate);

}  // namespace engine::detail
