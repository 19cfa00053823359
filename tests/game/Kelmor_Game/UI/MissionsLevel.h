#pragma once
// The shipped merge screen with the missions panel, a set of missions saved as chosen, a clock
// that reads a chosen local time, and the ads stand-in ready to show a video.
#include <string>
#include <vector>

#include "engine/services/ScriptedAdsService.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"
#include "game/Kelmor_Game/UI/UIDailyMissions.h"
#include "game/Kelmor_Game/UI/UIMissionItem.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace missiontest {

using Kelmor_Game::UI::DailyMissions;
using Quest = DailyMissions::Quest;
using QuestType = Quest::QuestType;

/// The day of the month the clock reads unless a test turns it (in January 2027).
inline constexpr int Today = 10;
/// How the store keeps the date of day `day` of that month.
constexpr int StoredDate(int day, int month = 1) {
    return 20270000 + month * 100 + day;
}

/// A mission of the saved set: its type, target, reward, growth last shown and state.
Quest Mission(QuestType type, int value, int reward, int shown = 0, bool paid = false);

class MissionsLevel : public mergetest::MergeLevel {
protected:
    MissionsLevel();
    ~MissionsLevel() override;

    /// Saves `quests` (with a chest of `chest` coins) as handed out today from preset `last`;
    /// every counter starts at 100.
    void SaveSet(std::vector<Quest> quests, int chest = 300, int last = 0, bool chestPaid = false);
    /// Opens the level with `completed` completed levels and the ads manager ready to show videos.
    void OpenLevel(int completed = 4);
    /// Sets the clock to `day` of the month at the time of day given.
    static void SetClock(int day, int hour = 12, int minute = 0, int second = 0);

    DailyMissions& Missions();
    Kelmor_Game::UI::UIDailyMissions& Panel();
    Kelmor_Game::UI::WindowAnimations& Window();
    Kelmor_Game::UI::UIMissionItem& Row(int index);
    /// Taps the missions button and lets the panel open.
    void TapMissionsButton();
    /// The set as the store holds it.
    DailyMissions::QuestsHolder SavedSet();
    void SetCounter(QuestType type, int value);

    engine::ScriptedAdsService ads;
};

}  // namespace missiontest
