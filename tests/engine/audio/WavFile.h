#pragma once
#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace enginetest {

/// Writes a clip as a 16-bit PCM WAV file, for listening to what the synthesiser made.
bool WriteWav(const engine::AudioClip& clip, const std::filesystem::path& file);

}  // namespace enginetest
