#include "game/Audio/soundSO.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/platform/DataField.h"

namespace Audio {
namespace {

using engine::DataField;
using engine::DataReader;

// Each kind: its name in the file (and in FxType), its clips, its limit and the limit's name.
struct Kind {
    const char* name;
    std::vector<AudioUnit> soundSO::*units;
    int soundSO::*limit;
    const char* limitName;
};

constexpr std::array<Kind, FxTypeCount> Kinds{{
    {"arrowHit", &soundSO::arrowHit, &soundSO::arrowHitMaxCount, "arrowHitMaxCount"},
    {"bowOverlap", &soundSO::bowOverlap, &soundSO::bowOverlapMaxCount, "bowOverlapMaxCount"},
    {"bowShot", &soundSO::bowShot, &soundSO::bowShotMaxCount, "bowShotMaxCount"},
    {"bloodSplash", &soundSO::bloodSplash, &soundSO::bloodSplashMaxCount, "bloodSplashMaxCount"},
    {"victory", &soundSO::victory, &soundSO::victoryMaxCount, "victoryMaxCount"},
    {"getCoins", &soundSO::getCoins, &soundSO::getCoinsMaxCount, "getCoinsMaxCount"},
    {"buySoldier", &soundSO::buySoldier, &soundSO::buySoldierMaxCount, "buySoldierMaxCount"},
    {"upgradeSoldier", &soundSO::upgradeSoldier, &soundSO::upgradeSoldierMaxCount, "upgradeSoldierMaxCount"},
    {"chooseSquare", &soundSO::chooseSquare, &soundSO::chooseSquareMaxCount, "chooseSquareMaxCount"},
    {"buttonClick", &soundSO::buttonClick, &soundSO::buttonClickMaxCount, "buttonClickMaxCount"},
    {"bombBlast", &soundSO::bombBlast, &soundSO::bombBlastMaxCount, "bombBlastMaxCount"},
}};

void ReadUnits(const DataReader& file, std::string_view field, std::vector<AudioUnit>& out) {
    file.ReadObjects(field, [&out](const DataReader& entry) {
        entry.RejectUnknown({"clip", "volume"});
        std::string clip;
        float volume = 1.0f;
        entry.Read("clip", clip);
        entry.Read("volume", volume);
        engine::AudioClipRef found = engine::SoundLibrary::Get().Find(clip);
        if (!found)
            return entry.Problem("clip", "expected a sound of the sound library, found \"" + clip + "\"");
        if (volume < 0.0f || volume > 1.0f) return entry.Problem("volume", "expected a volume from 0 to 1");
        out.push_back({std::move(found), volume});
    });
}

}  // namespace

std::span<const AudioUnit> soundSO::Units(FxType type) const {
    const int index = static_cast<int>(type);
    // The enum is cast to an index, so a value outside the table gives an empty span instead of a
    // read past its end.
    if (index < 0 || index >= FxTypeCount) return {};
    return this->*Kinds[static_cast<size_t>(index)].units;
}

std::array<int, FxTypeCount> soundSO::Limits() const {
    std::array<int, FxTypeCount> limits{};
    for (size_t i = 0; i < Kinds.size(); ++i) limits[i] = this->*Kinds[i].limit;
    return limits;
}

std::vector<DataField<soundSO>> soundSO::Fields() {
    const auto clips = [](std::vector<AudioUnit> soundSO::*units) {
        return [units](const DataReader& file, std::string_view field, soundSO& sounds) {
            ReadUnits(file, field, sounds.*units);
        };
    };
    std::vector<DataField<soundSO>> fields{{"musicUnit", clips(&soundSO::musicUnit)},
                                           {"bowLoad", clips(&soundSO::bowLoad)}};
    for (const Kind& kind : Kinds) {
        fields.emplace_back(kind.name, clips(kind.units));
        fields.emplace_back(
            kind.limitName, kind.limit, [](int limit) { return limit >= 0; },
            "expected 0 or more sounds at once");
    }
    return fields;
}

}  // namespace Audio
