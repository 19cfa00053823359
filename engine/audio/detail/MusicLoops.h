#pragma once
#include "engine/audio/AudioClip.h"

namespace engine::detail {

/// Four driving bars in A minor at 120 beats a minute (8 s) that loop without a seam.
AudioClipRef BattleMusicLoop(float rate);
/// Four calm bars in C major at 90 beats a minute (about 10.7 s) that loop without a seam.
AudioClipRef MenuMusicLoop(float rate);

}  // namespace engine::detail
