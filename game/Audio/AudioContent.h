#pragma once
#include "engine/platform/DataProblem.h"

namespace Audio {

class audioManager;

/// The shipped sound settings, sounds.json in the content folder: the pool size
/// "audioSourceCount" and the clips and limits of every kind (soundSO).
class AudioContent {
public:
    /// Adds the scene's audio manager, with the shipped settings, and its haptics manager.
    static audioManager& AddManagers();
    /// Gives a scene's audio manager the shipped settings; problems in the file are logged.
    static void ApplyTo(audioManager& manager);
    /// The problems of the file.
    static engine::DataProblems Check();

    /// What the file holds.
    struct Settings;

private:
    static Settings Read(engine::DataProblems& problems);
};

}  // namespace Audio
