#include "game/Kelmor_Game/UI/DailyMissions.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/UI/DailyMissionsClock.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Kelmor_Game/UI/UIChest.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game::UI {

using Analytics::AnalyticsManager;
using Template::Scriptable::Prefs;
using Quest = DailyMissions::Quest;
using QuestType = Quest::QuestType;

namespace {

/// What the store holds before a text was ever written.
constexpr std::string_view NeverWritten = "NULL";

bool VideoReady() {
    const AnalyticsManager* ads = AnalyticsManager::Instance();
    return ads && ads->RewardedIsReady();
}

}  // namespace

void Quest::Init() {
    prefs = DailyMissions::CounterOf(type);
    startValue = lastValue = Counter();
}

int Quest::Counter() const {
    return detail::StoredInt(prefs);
}

float Quest::Check() const {
    return static_cast<float>(Counter() - startValue) / static_cast<float>(std::max(value, 1));
}

float Quest::CheckOld() const {
    return static_cast<float>(lastValue - startValue) / static_cast<float>(std::max(value, 1));
}

Prefs DailyMissions::CounterOf(QuestType type) {
    // A mission's counter is the store key named like its type.
    const std::optional<Prefs> key = Template::Scriptable::ParsePrefs(QuestTypeName(type));
    return key.value_or(Prefs::EnemyKilled);
}

std::string_view DailyMissions::QuestTypeName(QuestType type) {
    static constexpr std::array<std::string_view, 7> names{"EnemyKilled",    "HeadShotsCount", "BalloonsDead",
                                                           "HorsesKilled",   "BombUseCount",   "MergeCount",
                                                           "CompletedLevels"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<QuestType> DailyMissions::ParseQuestType(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(QuestType::CompletedLevels); ++i) {
        const auto type = static_cast<QuestType>(i);
        if (QuestTypeName(type) == name) return type;
    }
    return std::nullopt;
}

void DailyMissions::StartObject() {
    if (AnalyticsManager* ads = AnalyticsManager::Instance())
        ads->_onRewardedLoaded +=
            Template::Tweaks::Event<>::Listener::Bind<&DailyMissions::UpdateSkipTimerButton>(*this);
    UpdateSkipTimerButton();
    Init();
}

void DailyMissions::Init() {
    UIChest* chest = UIChest::Instance();
    if (detail::StoredInt(Prefs::CompletedLevels) < FirstCompletedLevels) {
        quests.reset();
        if (chest) chest->UpdateBar(*this);
        GetGameObject().SetActive(false);
        return;
    }
    const std::string saved = detail::StoredText(Prefs::QuestsSave);
    if (!saved.empty() && saved != NeverWritten) quests = FromJson(saved);
    // The whole date: compared by the day of the month alone, a set handed out a month ago to
    // the day would still count as today's.
    if (DailyMissionsClock::Date() != detail::StoredInt(Prefs::LastDay) || !quests) {
        CreateNewQuests();
    } else {
        InitQuests.Invoke();
        if (chest) chest->UpdateBar(*this);
    }
    GetGameObject().SetActive(false);
}

void DailyMissions::CreateNewQuests() {
    detail::SetStored(Prefs::LastDay, DailyMissionsClock::Date());
    GenerateQuests();
    InitQuests.Invoke();
    Save();
}

void DailyMissions::GenerateQuests() {
    if (questsPresets.empty()) {
        spdlog::error("daily missions have no sets to hand out; add presets to data/missions.json");
        quests.reset();
        return;
    }
    const int next = quests ? quests->last + 1 : 0;
    const int index = next >= 0 && next < static_cast<int>(questsPresets.size()) ? next : 0;
    QuestsHolder handed = questsPresets[static_cast<std::size_t>(index)];
    handed.moneyGetted = false;
    handed.last = index;
    for (Quest& quest : handed.quests) {
        quest.completed = quest.rewarded = false;
        quest.Init();
    }
    quests = std::move(handed);
}

void DailyMissions::Save() {
    if (quests) detail::SetStored(Prefs::QuestsSave, ToJson(*quests));
    detail::SaveStore();
}

void DailyMissions::Skip() {
    engine::Button* button = _skipTimerButton.Get();
    AnalyticsManager* ads = AnalyticsManager::Instance();
    if (!ads || !ads->RewardedIsReady()) return;
    if (button) button->SetInteractable(false);
    reciveAd = false;
    const engine::Handle<DailyMissions> self = this;
    ads->ShowRewardedAndInvokeCallbacks(
        "SKIP_QUESTS_TIMER",
        [self] {
            if (DailyMissions* missions = self.Get()) missions->reciveAd = true;
        },
        [self] {
            if (DailyMissions* missions = self.Get()) missions->OnSkipHidden();
        });
}

void DailyMissions::OnSkipHidden() {
    if (reciveAd) {
        CreateNewQuests();
        if (UIChest* chest = UIChest::Instance()) {
            chest->ResetAnimation();
            chest->UpdateBar(*this);
        }
        UpdateVisuals.Invoke();
        reciveAd = false;
    }
    UpdateSkipTimerButton();
}

void DailyMissions::UpdateSkipTimerButton() {
    if (engine::Button* button = _skipTimerButton.Get()) button->SetInteractable(VideoReady());
}

bool DailyMissions::HasUnpaidQuest() const {
    if (!quests) return false;
    return std::any_of(quests->quests.begin(), quests->quests.end(),
                       [](const Quest& quest) { return !quest.rewarded && quest.Check() >= 1.0f; });
}

void DailyMissions::Pay(int coins) {
    detail::AddToStored(Prefs::Points, coins);
    if (UIMoneyDisplay* counter = UIMoneyDisplay::Instance()) counter->UpdateText();
    if (UIBuyButton* buy = UIBuyButton::Instance()) buy->UpdateButton();
}

}  // namespace Kelmor_Game::UI
