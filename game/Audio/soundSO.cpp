#include "game/Audio/soundSO.h"

#include <fmt/format.h>

#include "engine/audio/SoundLibrary.h"
#include "engine/platform/DataReader.h"

namespace Audio {
namespace {

using engine::DataReader;

// Each kind: its name in the file (and in FxType), its clips and its limit.
struct Kind {
    const char* name;
    std::vector<AudioUnit> soundSO::*units;
    int soundSO::*limit;
};

constexpr std::array<Kind, FxTypeCount> Kinds{{
    {"arrowHit", &soundSO::arrowHit, &soundSO::arrowHitMaxCount},
    {"bowOverlap", &soundSO::bowOverlap, &soundSO::bowOverlapMaxCount},
    {"bowShot", &soundSO::bowShot, &soundSO::bowShotMaxCount},
    {"bloodSplash", &soundSO::bloodSplash, &soundSO::bloodSplashMaxCount},
    {"victory", &soundSO::victory, &soundSO::victoryMaxCount},
    {"getCoins", &soundSO::getCoins, &soundSO::getCoinsMaxCount},
    {"buySoldier", &soundSO::buySoldier, &soundSO::buySoldierMaxCount},
    {"upgradeSoldier", &soundSO::upgradeSoldier, &soundSO::upgradeSoldierMaxCount},
    {"chooseSquare", &soundSO::chooseSquare, &soundSO::chooseSquareMaxCount},
    {"buttonClick", &soundSO::buttonClick, &soundSO::buttonClickMaxCount},
}};

void ReadUnits(const DataReader& file, std::string_view field, std::vector<AudioUnit>& out) {
    file.ReadObjects(field, [&out](const DataReader& entry) {
        entry.RejectUnknown({"clip", "volume"});
        std::string clip;
        float volume = 1.0f;
        entry.Read("clip", clip);
        entry.Read("volume", volume);
        engine::AudioClipRef found = engine::SoundLibrary::Get().Clip(clip);
        if (!found)
            return entry.Problem("clip", "expected a sound of the sound library, found \"" + clip + "\"");
        if (volume < 0.0f || volume > 1.0f) return entry.Problem("volume", "expected a volume from 0 to 1");
        out.push_back({std::move(found), volume});
    });
}

}  // namespace

std::span<const AudioUnit> soundSO::Units(FxType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= FxTypeCount) return {};
    return this->*Kinds[static_cast<size_t>(index)].units;
}

std::array<int, FxTypeCount> soundSO::Limits() const {
    std::array<int, FxTypeCount> limits{};
    for (size_t i = 0; i < Kinds.size(); ++i) limits[i] = this->*Kinds[i].limit;
    return limits;
}

std::shared_ptr<soundSO> soundSO::Read(const DataReader& file) {
    auto sounds = std::make_shared<soundSO>();
    ReadUnits(file, "musicUnit", sounds->musicUnit);
    ReadUnits(file, "bowLoad", sounds->bowLoad);
    for (const Kind& kind : Kinds) {
        ReadUnits(file, kind.name, (*sounds).*kind.units);
        const std::string limit = fmt::format("{}MaxCount", kind.name);
        file.Read(limit, (*sounds).*kind.limit);
        if ((*sounds).*kind.limit < 0) file.Problem(limit, "expected 0 or more sounds at once");
    }
    return sounds;
}

}  // namespace Audio
