#include "tests/game/Kelmor_Game/UI/MissionsLevel.h"

#include <ctime>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/UI/DailyMissionsClock.h"

namespace missiontest {

using Template::Scriptable::Prefs;
namespace Clock = Kelmor_Game::UI::DailyMissionsClock;

namespace {
constexpr int StartCounter = 100;
}  // namespace

Quest Mission(QuestType type, int value, int reward, int shown, bool paid) {
    Quest quest;
    quest.questDisplayName = "quest_kill";
    quest.type = type;
    quest.prefs = DailyMissions::CounterOf(type);
    quest.startValue = StartCounter;
    quest.value = value;
    quest.reward = reward;
    quest.lastValue = StartCounter + shown;
    quest.completed = quest.rewarded = paid;
    return quest;
}

MissionsLevel::MissionsLevel() {
    SetClock(Today);
    Analytics::ServicesSettings settings;
    settings.androidRewardedAdUnitId = "0123456789abcdef";
    Analytics::ServicesSettings::Set(settings);
    engine::Services::InstallAds(&ads);
}

MissionsLevel::~MissionsLevel() {
    // The ads manager leaves the stand-in as it goes, so it goes while `ads` lives.
    if (engine::GameObject* services = engine::GameObject::Find("Services")) {
        app.GetEngine().Destroy(*services);
        app.Step();
    }
    engine::Services::InstallAds(nullptr);
    Analytics::ServicesSettings::Reload();
    Clock::SetOverride(std::nullopt);
}

void MissionsLevel::SetClock(int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = 127;
    local.tm_mon = 0;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    Clock::SetOverride(local);
}

void MissionsLevel::SaveSet(std::vector<Quest> quests, int chest, int last, bool chestPaid) {
    DailyMissions::QuestsHolder set;
    for (const Quest& quest : quests) SetCounter(quest.type, StartCounter);
    set.quests = std::move(quests);
    set.reward = chest;
    set.last = last;
    set.moneyGetted = chestPaid;
    Store().SetPref(Prefs::QuestsSave, DailyMissions::ToJson(set));
    Store().SetPref(Prefs::LastDay, StoredDate(Today));
}

void MissionsLevel::OpenLevel(int completed) {
    Store().SetPref(Prefs::CompletedLevels, completed);
    if (!engine::GameObject::Find("Services")) {
        engine::GameObject::Create("Services").AddComponent<Analytics::AnalyticsManager>();
        app.Step();
        ads.ReportInitialized(engine::ConsentDialogState::DoesNotApply);
        app.StepSeconds(1.1f);
    }
    Open();
}

DailyMissions& MissionsLevel::Missions() {
    return *engine::FindObjectOfType<DailyMissions>(true);
}

Kelmor_Game::UI::UIDailyMissions& MissionsLevel::Panel() {
    return *Missions().GetGameObject().GetComponent<Kelmor_Game::UI::UIDailyMissions>();
}

Kelmor_Game::UI::WindowAnimations& MissionsLevel::Window() {
    return *Missions().GetGameObject().GetComponent<Kelmor_Game::UI::WindowAnimations>();
}

Kelmor_Game::UI::UIMissionItem& MissionsLevel::Row(int index) {
    return *Panel().items.at(static_cast<std::size_t>(index)).Get();
}

void MissionsLevel::TapMissionsButton() {
    ASSERT_TRUE(app.ClickButton("Missions Button"));
    app.Step();
}

DailyMissions::QuestsHolder MissionsLevel::SavedSet() {
    return DailyMissions::FromJson(Store().GetPref(Prefs::QuestsSave).AsString())
        .value_or(DailyMissions::QuestsHolder{});
}

void MissionsLevel::SetCounter(QuestType type, int value) {
    Store().SetPref(DailyMissions::CounterOf(type), value);
}

}  // namespace missiontest
