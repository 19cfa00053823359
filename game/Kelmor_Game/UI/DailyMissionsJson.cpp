// The saved form of a set of daily missions (the store's QuestsSave).
#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "game/Kelmor_Game/UI/DailyMissions.h"

namespace Kelmor_Game::UI {

using Json = nlohmann::ordered_json;
using Quest = DailyMissions::Quest;

namespace {

Json QuestJson(const Quest& quest) {
    return Json{{"questDisplayName", quest.questDisplayName},
                {"type", static_cast<int>(quest.type)},
                {"prefs", static_cast<int>(quest.prefs)},
                {"startValue", quest.startValue},
                {"value", quest.value},
                {"reward", quest.reward},
                {"completed", quest.completed},
                {"rewarded", quest.rewarded},
                {"lastValue", quest.lastValue}};
}

Quest ReadQuest(const Json& object) {
    Quest quest;
    object.at("questDisplayName").get_to(quest.questDisplayName);
    const int type = object.at("type").get<int>();
    const std::string_view name = DailyMissions::QuestTypeName(static_cast<Quest::QuestType>(type));
    if (type < 0 || name.empty())
        throw std::out_of_range("type " + std::to_string(type) + " is no mission type");
    quest.type = static_cast<Quest::QuestType>(type);
    // The counter follows from the type, whatever the text says.
    quest.prefs = DailyMissions::CounterOf(quest.type);
    object.at("startValue").get_to(quest.startValue);
    object.at("value").get_to(quest.value);
    if (quest.value < 1) throw std::out_of_range("a target of " + std::to_string(quest.value));
    object.at("reward").get_to(quest.reward);
    object.at("completed").get_to(quest.completed);
    object.at("rewarded").get_to(quest.rewarded);
    object.at("lastValue").get_to(quest.lastValue);
    return quest;
}

}  // namespace

std::string DailyMissions::ToJson(const QuestsHolder& holder) {
    Json quests = Json::array();
    for (const Quest& quest : holder.quests) quests.push_back(QuestJson(quest));
    const Json saved{{"quests", std::move(quests)},
                     {"reward", holder.reward},
                     {"moneyGetted", holder.moneyGetted},
                     {"last", holder.last}};
    return saved.dump();
}

std::optional<DailyMissions::QuestsHolder> DailyMissions::FromJson(std::string_view text) {
    try {
        const Json saved = Json::parse(text);
        QuestsHolder holder;
        for (const Json& quest : saved.at("quests")) holder.quests.push_back(ReadQuest(quest));
        saved.at("reward").get_to(holder.reward);
        saved.at("moneyGetted").get_to(holder.moneyGetted);
        saved.at("last").get_to(holder.last);
        return holder;
    } catch (const std::exception& error) {
        spdlog::error("the saved daily missions cannot be read ({}); a new set is handed out", error.what());
        return std::nullopt;
    }
}

}  // namespace Kelmor_Game::UI
