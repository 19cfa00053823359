#pragma once
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/Audio/AudioUnit.h"
#include "game/Audio/FxType.h"
#include "game/Template/Scriptable/DataProblem.h"

namespace Template::Scriptable {
class DataReader;
}

namespace Audio {

/// The clips, volumes and simultaneous-play limits of every sound kind, read from
/// sounds.json in the content folder (clips are named from the engine's sound library).
class soundSO {
public:
    /// The content file.
    static constexpr std::string_view File = "sounds.json";

    std::vector<AudioUnit> musicUnit;
    std::vector<AudioUnit> arrowHit;
    int arrowHitMaxCount = 0;
    std::vector<AudioUnit> bowOverlap;
    int bowOverlapMaxCount = 0;
    std::vector<AudioUnit> bowShot;
    int bowShotMaxCount = 0;
    std::vector<AudioUnit> bloodSplash;
    int bloodSplashMaxCount = 0;
    /// The bow-drawing sound; it has no limit.
    std::vector<AudioUnit> bowLoad;
    std::vector<AudioUnit> victory;
    int victoryMaxCount = 0;
    std::vector<AudioUnit> getCoins;
    int getCoinsMaxCount = 0;
    std::vector<AudioUnit> buySoldier;
    int buySoldierMaxCount = 0;
    std::vector<AudioUnit> upgradeSoldier;
    int upgradeSoldierMaxCount = 0;
    std::vector<AudioUnit> chooseSquare;
    int chooseSquareMaxCount = 0;
    std::vector<AudioUnit> buttonClick;
    int buttonClickMaxCount = 0;

    /// The clips of an effect kind.
    std::span<const AudioUnit> Units(FxType type) const;
    /// The ten limits in FxType order.
    std::array<int, FxTypeCount> Limits() const;
    /// Reads the fields of `file`; mistakes are told through it and the field left empty.
    static std::shared_ptr<soundSO> Read(const Template::Scriptable::DataReader& file);
};

}  // namespace Audio
