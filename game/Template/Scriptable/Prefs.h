#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/Template/Scriptable/PrefType.h"

namespace Template::Scriptable {

/// The keys of the preference store. The number is the key in the save file; the name is the
/// entry name of the platform-preferences backend. Number 15 belongs to no key.
enum class Prefs : int {
    Level = 0,
    CompletedLevels = 1,
    Points = 2,
    StartsCount = 3,
    Saves = 4,
    MaxPit = 5,
    BuyCount = 6,
    TutorEnd = 7,
    TutorialLevelName = 8,
    EndedTutorial = 9,
    GameCompleted = 10,
    HideRateUsWindow = 11,
    RateUsWindowShowTimes = 12,
    PreviousRateUsWindowShowTime = 13,
    VibrationsIsOff = 14,
    LastDay = 16,
    EnemyKilled = 17,
    HeadShotsCount = 18,
    BalloonsDead = 19,
    HorsesKilled = 20,
    BombUseCount = 21,
    MergeCount = 22,
    QuestsSave = 23,
    Privacy = 24,
    KeysCount = 25,
    BastionSkin = 26,
    OpenedSkins = 27,
    IsSoundOff = 28,
    LastLangDownload = 29,
    CurrentLanguage = 30,
    MapData = 31,
    OpenedWeapons = 32,
    CurrentSuperWeapon = 33,
    MusicVolume = 34,
    FXVolume = 35,
    LastGameLevelName = 36,
    MergeHint = 37,
    LeftHanded = 38,
    TextSize = 39,
    FrameRateCap = 40,
    ReduceShake = 41,
};

/// Every key of the enumeration, in ascending order.
std::span<const Prefs> AllPrefs();
/// True when `number` is one of the keys.
bool IsPrefsKey(int number);
/// The key's name ("Points"); the decimal number for a value outside the enumeration.
std::string PrefsName(Prefs key);
/// The key with this name, if any.
std::optional<Prefs> ParsePrefs(std::string_view name);
/// The type the game reads and writes each key with.
PrefType DeclaredType(Prefs key);

}  // namespace Template::Scriptable
