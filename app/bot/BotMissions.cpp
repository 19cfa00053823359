#include "app/bot/BotMissions.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"

namespace Bot {

namespace {

using Kelmor_Game::UI::DailyMissions;

// The panel grows in, then pays its rows one after another, each flying into the chest.
constexpr float OpenSeconds = 0.8f;
constexpr float PayingSeconds = 12.0f;
constexpr float CloseSeconds = 0.8f;

const DailyMissions* Missions() {
    return engine::FindObjectOfType<DailyMissions>(true);
}

int Paid() {
    const DailyMissions* missions = Missions();
    if (!missions || !missions->quests) return 0;
    int paid = 0;
    for (const DailyMissions::Quest& quest : missions->quests->quests) paid += quest.rewarded ? 1 : 0;
    return paid;
}

bool ChestPaid() {
    const DailyMissions* missions = Missions();
    return missions && missions->quests && missions->quests->moneyGetted;
}

/// A mission has reached its target and still waits for its coins, as the button's dot says.
bool Due() {
    const DailyMissions* missions = Missions();
    if (!missions || !missions->quests) return false;
    for (const DailyMissions::Quest& quest : missions->quests->quests)
        if (quest.Check() >= 1.0f && !quest.rewarded) return true;
    return false;
}

}  // namespace

void BotMissions::Collect(BotFinger& finger, LevelReport& report) {
    // Counted before the tap: the panel pays as it opens.
    const int before = Paid();
    const bool chestBefore = ChestPaid();
    if (!Due() || !finger.Tap("Missions Button")) return;
    finger.StepSeconds(OpenSeconds);
    finger.WaitUntil([] { return !Due(); }, PayingSeconds);
    // The last row flies into the chest, which then pays the set's bonus.
    finger.StepSeconds(CloseSeconds * 3.0f);
    report.missionsPaid = Paid() - before;
    report.missionChest = ChestPaid() && !chestBefore;
    finger.WaitUntil([&] { return finger.Tap("Missions Close"); }, PayingSeconds);
    finger.StepSeconds(CloseSeconds);
}

}  // namespace Bot
