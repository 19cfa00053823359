#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Scriptable/Prefs.h"

namespace Kelmor_Game::UI {

/// The player's three daily missions: each measures how far one statistics counter has grown
/// since the set was handed out. A new set comes with a new calendar day, or for a video once
/// the set is done; the sets come in the order of `questsPresets`.
class DailyMissions : public Template::Managers::InitObject {
public:
    /// One mission.
    struct Quest {
        /// The counter a mission measures; the name is the counter's store key.
        enum class QuestType : int {
            EnemyKilled = 0,
            HeadShotsCount = 1,
            BalloonsDead = 2,
            HorsesKilled = 3,
            BombUseCount = 4,
            MergeCount = 5,
            CompletedLevels = 6,
        };

        /// Text-table key of the title; its "{0}" shows the target.
        std::string questDisplayName;
        QuestType type = QuestType::EnemyKilled;
        /// The counter, derived from `type`.
        Template::Scriptable::Prefs prefs = Template::Scriptable::Prefs::EnemyKilled;
        /// The counter when the set was handed out.
        int startValue = 0;
        /// The target growth.
        int value = 1;
        /// Coins paid for it.
        int reward = 0;
        /// The target was reached, or skipped by a video.
        bool completed = false;
        /// The coins were paid.
        bool rewarded = false;
        /// The counter last shown to the player.
        int lastValue = 0;

        /// Starts the mission now: `prefs` from `type`, both start and shown value the counter's.
        void Init();
        /// The counter now.
        int Counter() const;
        /// Growth now over the target, unclamped.
        float Check() const;
        /// Growth last shown over the target, unclamped.
        float CheckOld() const;
    };

    /// One set of missions and its chest.
    struct QuestsHolder {
        std::vector<Quest> quests;
        /// Coins of the mission chest.
        int reward = 0;
        /// The chest has paid.
        bool moneyGetted = false;
        /// The preset the set came from.
        int last = 0;
    };

    /// Missions exist from this many completed levels on.
    static constexpr int FirstCompletedLevels = 3;

    /// Hands out the next set now, for a video.
    engine::Handle<engine::Button> _skipTimerButton;
    /// Fired after a video handed out a new set: the panel shows it.
    engine::UiEvent UpdateVisuals;
    /// Fired when a set is read or handed out: the panel builds its rows.
    engine::UiEvent InitQuests;
    /// The skip video granted its reward.
    bool reciveAd = false;
    /// The sets in hand-out order.
    std::vector<QuestsHolder> questsPresets;
    /// The current set; none before the missions begin.
    std::optional<QuestsHolder> quests;

    /// Follows the video offer, then Init.
    void StartObject() override;
    /// Reads the saved set, hands out a new one on a new day, and hides the panel.
    void Init();
    /// Hands out the next set and saves it.
    void CreateNewQuests();
    /// The next preset (after the last, the first again) becomes the current set.
    void GenerateQuests();
    /// Writes the set to the store and saves the store.
    void Save();
    /// Bound to `_skipTimerButton`.
    void Skip();
    /// `_skipTimerButton` takes taps exactly when a video is ready.
    void UpdateSkipTimerButton();
    /// Some mission reached its target and waits to be paid.
    bool HasUnpaidQuest() const;

    /// Adds `coins` to the balance and refreshes the coin counter and the purchase button; the
    /// caller saves, together with what it paid for.
    static void Pay(int coins);
    /// The store key a mission type counts with.
    static Template::Scriptable::Prefs CounterOf(Quest::QuestType type);
    /// The type's name, as data files and the store write it ("EnemyKilled").
    static std::string_view QuestTypeName(Quest::QuestType type);
    /// The type of this name, if any.
    static std::optional<Quest::QuestType> ParseQuestType(std::string_view name);

    /// The set as saved: compact JSON, keys in their fixed order.
    static std::string ToJson(const QuestsHolder& holder);
    /// A saved set; none, with a logged message, for a text that is not one.
    static std::optional<QuestsHolder> FromJson(std::string_view text);

private:
    void OnSkipHidden();
};

}  // namespace Kelmor_Game::UI
