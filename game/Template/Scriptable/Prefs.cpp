#include "game/Template/Scriptable/Prefs.h"

#include <algorithm>
#include <array>
#include <string>

namespace Template::Scriptable {
namespace {

struct KeyInfo {
    Prefs key;
    std::string_view name;
    PrefType type;
};

constexpr std::array<KeyInfo, 41> Keys{{
    {Prefs::Level, "Level", PrefType::Int},
    {Prefs::CompletedLevels, "CompletedLevels", PrefType::Int},
    {Prefs::Points, "Points", PrefType::Int},
    {Prefs::StartsCount, "StartsCount", PrefType::Int},
    {Prefs::Saves, "Saves", PrefType::String},
    {Prefs::MaxPit, "MaxPit", PrefType::Int},
    {Prefs::BuyCount, "BuyCount", PrefType::Int},
    {Prefs::TutorEnd, "TutorEnd", PrefType::Bool},
    {Prefs::TutorialLevelName, "TutorialLevelName", PrefType::String},
    {Prefs::EndedTutorial, "EndedTutorial", PrefType::String},
    {Prefs::GameCompleted, "GameCompleted", PrefType::Bool},
    {Prefs::HideRateUsWindow, "HideRateUsWindow", PrefType::Bool},
    {Prefs::RateUsWindowShowTimes, "RateUsWindowShowTimes", PrefType::Int},
    {Prefs::PreviousRateUsWindowShowTime, "PreviousRateUsWindowShowTime", PrefType::String},
    {Prefs::VibrationsIsOff, "VibrationsIsOff", PrefType::Bool},
    {Prefs::LastDay, "LastDay", PrefType::Int},
    {Prefs::EnemyKilled, "EnemyKilled", PrefType::Int},
    {Prefs::HeadShotsCount, "HeadShotsCount", PrefType::Int},
    {Prefs::BalloonsDead, "BalloonsDead", PrefType::Int},
    {Prefs::HorsesKilled, "HorsesKilled", PrefType::Int},
    {Prefs::BombUseCount, "BombUseCount", PrefType::Int},
    {Prefs::MergeCount, "MergeCount", PrefType::Int},
    {Prefs::QuestsSave, "QuestsSave", PrefType::String},
    {Prefs::Privacy, "Privacy", PrefType::Bool},
    {Prefs::KeysCount, "KeysCount", PrefType::Int},
    {Prefs::BastionSkin, "BastionSkin", PrefType::Int},
    {Prefs::OpenedSkins, "OpenedSkins", PrefType::String},
    {Prefs::IsSoundOff, "IsSoundOff", PrefType::Bool},
    {Prefs::LastLangDownload, "LastLangDownload", PrefType::String},
    {Prefs::CurrentLanguage, "CurrentLanguage", PrefType::Int},
    {Prefs::MapData, "MapData", PrefType::String},
    {Prefs::OpenedWeapons, "OpenedWeapons", PrefType::String},
    {Prefs::CurrentSuperWeapon, "CurrentSuperWeapon", PrefType::Int},
    {Prefs::MusicVolume, "MusicVolume", PrefType::Int},
    {Prefs::FXVolume, "FXVolume", PrefType::Int},
    {Prefs::LastGameLevelName, "LastGameLevelName", PrefType::Int},
    {Prefs::MergeHint, "MergeHint", PrefType::Int},
    {Prefs::LeftHanded, "LeftHanded", PrefType::Bool},
    {Prefs::TextSize, "TextSize", PrefType::Int},
    {Prefs::FrameRateCap, "FrameRateCap", PrefType::Int},
    {Prefs::ReduceShake, "ReduceShake", PrefType::Bool},
}};

constexpr std::array<Prefs, Keys.size()> All = [] {
    std::array<Prefs, Keys.size()> list{};
    for (size_t i = 0; i < Keys.size(); ++i) list[i] = Keys[i].key;
    return list;
}();

const KeyInfo* Info(Prefs key) {
    const auto found =
        std::find_if(Keys.begin(), Keys.end(), [key](const KeyInfo& info) { return info.key == key; });
    return found == Keys.end() ? nullptr : &*found;
}

}  // namespace

std::span<const Prefs> AllPrefs() {
    return All;
}

// Membership is decided by lookup rather than by a range, so gaps in the numbering are answered
// correctly.
bool IsPrefsKey(int number) {
    return Info(static_cast<Prefs>(number)) != nullptr;
}

// A key outside the table is written as its number, so it still has a printable form.
std::string PrefsName(Prefs key) {
    const KeyInfo* info = Info(key);
    return info ? std::string(info->name) : std::to_string(static_cast<int>(key));
}

std::optional<Prefs> ParsePrefs(std::string_view name) {
    for (const KeyInfo& info : Keys) {
        if (info.name == name) return info.key;
    }
    return std::nullopt;
}

// Keys without a row count as Int, so a caller that must tell them apart should ask IsPrefsKey
// first.
PrefType DeclaredType(Prefs key) {
    const KeyInfo* info = Info(key);
    return info ? info->type : PrefType::Int;
}

}  // namespace Template::Scriptable
