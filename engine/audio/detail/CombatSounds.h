#pragma once
#include "engine/audio/AudioClip.h"

namespace engine::detail {

/// The bow being drawn: wood and string creaking faster and higher as tension builds.
AudioClipRef BowDrawSound(float rate);
/// The bow released: the string's twang and the arrow's whoosh leaving it.
AudioClipRef BowShotSound(float rate);
/// An arrow striking home: a dull thud with a wooden knock.
AudioClipRef ArrowHitSound(float rate);
/// A wet hit: a squelch and scattering drops.
AudioClipRef BloodSplashSound(float rate);
/// An arrow flying close past: a whoosh crossing from left to right.
AudioClipRef BowOverlapSound(float rate);
/// A bomb going off: a sharp crack, a deep falling boom and a rumble of debris.
AudioClipRef BombBlastSound(float rate);

}  // namespace engine::detail
