#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The game's sounds, synthesised in code on worker threads, from Prepare or the first use
/// (at load, never in a frame). The same sounds come out on every run and platform.
class SoundLibrary {
public:
    static constexpr std::string_view BowDraw = "bowDraw";
    static constexpr std::string_view BowShot = "bowShot";
    static constexpr std::string_view ArrowHit = "arrowHit";
    static constexpr std::string_view BloodSplash = "bloodSplash";
    static constexpr std::string_view BowOverlap = "bowOverlap";
    static constexpr std::string_view BombBlast = "bombBlast";
    static constexpr std::string_view Victory = "victory";
    static constexpr std::string_view Coins = "coins";
    static constexpr std::string_view Buy = "buy";
    static constexpr std::string_view Upgrade = "upgrade";
    static constexpr std::string_view ChooseSquare = "chooseSquare";
    static constexpr std::string_view ButtonClick = "buttonClick";
    static constexpr std::string_view BattleMusic = "battleMusic";
    static constexpr std::string_view MenuMusic = "menuMusic";

    /// The shared catalogue; waits for its synthesis when that has not finished yet.
    static const SoundLibrary& Get();
    /// Starts synthesising the shared catalogue in the background, so that the first Get
    /// (when a level loads) finds it ready; where there are no threads (the browser), it
    /// synthesises it at once. Calling it again does nothing.
    static void Prepare();
    /// Synthesises every sound at `frequency` hertz, each on its own thread.
    explicit SoundLibrary(int frequency);

    /// The clip of that name; logs the known names and returns nullptr for another.
    AudioClipRef Clip(std::string_view name) const;
    /// The clip called `name`, or null without a message (for names from data files, whose
    /// reader reports the mistake as a data problem).
    AudioClipRef Find(std::string_view name) const;
    /// Every clip, in the order of the names above.
    const std::vector<AudioClipRef>& Clips() const { return clips; }

private:
    std::vector<AudioClipRef> clips;
};

}  // namespace engine
