#pragma once
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/DataProblem.h"
#include "game/Audio/AudioUnit.h"
#include "game/Audio/FxType.h"

namespace engine {
template <class Record>
class DataField;
}

namespace Audio {

/// The clips, volumes and simultaneous-play limits of every sound kind, read from
/// sounds.json in the content folder (clips are named from the engine's sound library).
class soundSO {
public:
    /// The content file.
    static constexpr std::string_view File = "sounds.json";

    /// Background music tracks, one chosen at random each time.
    std::vector<AudioUnit> musicUnit;
    /// An arrow striking something: its clips, and how many may sound at once.
    std::vector<AudioUnit> arrowHit;
    int arrowHitMaxCount = 0;
    /// A bow string: its clips, and how many may sound at once.
    std::vector<AudioUnit> bowOverlap;
    int bowOverlapMaxCount = 0;
    /// A volley's release: its clips, and how many may sound at once.
    std::vector<AudioUnit> bowShot;
    int bowShotMaxCount = 0;
    /// A head shot: its clips, and how many may sound at once.
    std::vector<AudioUnit> bloodSplash;
    int bloodSplashMaxCount = 0;
    /// The bow-drawing sound; it has no limit.
    std::vector<AudioUnit> bowLoad;
    /// The win screen: its clips, and how many may sound at once.
    std::vector<AudioUnit> victory;
    int victoryMaxCount = 0;
    /// Coins flying into the counter: its clips, and how many may sound at once.
    std::vector<AudioUnit> getCoins;
    int getCoinsMaxCount = 0;
    /// An archer bought onto the board: its clips, and how many may sound at once.
    std::vector<AudioUnit> buySoldier;
    int buySoldierMaxCount = 0;
    /// Two archers merging: its clips, and how many may sound at once.
    std::vector<AudioUnit> upgradeSoldier;
    int upgradeSoldierMaxCount = 0;
    /// An archer dragged over a cell: its clips, and how many may sound at once.
    std::vector<AudioUnit> chooseSquare;
    int chooseSquareMaxCount = 0;
    /// A button pressed: its clips, and how many may sound at once.
    std::vector<AudioUnit> buttonClick;
    int buttonClickMaxCount = 0;
    /// A bomb going off: its clips, and how many may sound at once.
    std::vector<AudioUnit> bombBlast;
    int bombBlastMaxCount = 0;

    /// The clips of an effect kind.
    std::span<const AudioUnit> Units(FxType type) const;
    /// The limits in FxType order.
    std::array<int, FxTypeCount> Limits() const;
    /// The fields of the sound settings: every kind's clips and limit; a mistake leaves the
    /// clip out or the limit as it was.
    static std::vector<engine::DataField<soundSO>> Fields();
};

}  // namespace Audio
