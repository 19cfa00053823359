#include "game/Kelmor_Game/SaveLoad.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game {

using Gameplay::ArrowmanData;
using Template::Scriptable::Prefs;

engine::Handle<SaveLoad> SaveLoad::instance;

namespace {

// "NULL" is what the store held before any army was saved.
bool NothingSaved(const std::string& text) {
    return text.empty() || text == "NULL";
}

// is_number_integer is false for floating-point numbers, so a value written as 1.0 is refused.
bool IsWhole(const nlohmann::json& value) {
    return value.is_number_integer();
}

std::optional<SaveLoad::Unit> ReadUnit(const nlohmann::json& entry) {
    // The keys are tested first because operator[] on a const JSON object requires the key to
    // exist.
    if (!entry.is_object() || !entry.contains("pos") || !entry.contains("level")) return std::nullopt;
    const nlohmann::json& pos = entry["pos"];
    if (!pos.is_object() || !pos.contains("x") || !pos.contains("y")) return std::nullopt;
    if (!IsWhole(pos["x"]) || !IsWhole(pos["y"]) || !IsWhole(entry["level"])) return std::nullopt;
    return SaveLoad::Unit{{pos["x"].get<int>(), pos["y"].get<int>()}, entry["level"].get<int>()};
}

bool HasEqualPair(const std::vector<SaveLoad::Unit>& units) {
    for (size_t i = 0; i < units.size(); ++i)
        for (size_t k = i + 1; k < units.size(); ++k)
            if (units[i].level == units[k].level) return true;
    return false;
}

}  // namespace

std::string SaveLoad::SaveData::ToJson() const {
    // Ordered keys: the stored text lists "pos" before "level", and x before y.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // With no units the loop adds nothing and the text is {"units":[]}; the list starts as an
    // array because FromJson would refuse a null value.
    for (const Unit& unit : units) {
        nlohmann::ordered_json entry;
        entry["pos"]["x"] = unit.pos.x;
        entry["pos"]["y"] = unit.pos.y;
        entry["level"] = unit.level;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["units"] = std::move(list);
    return root.dump();
}

std::optional<SaveLoad::SaveData> SaveLoad::SaveData::FromJson(std::string_view text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, tested
    // below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("units") || !root["units"].is_array())
        return std::nullopt;
    SaveData data;
    for (const nlohmann::json& entry : root["units"]) {
        const std::optional<Unit> unit = ReadUnit(entry);
        // One bad entry refuses the whole text, so LoadRoutine keeps it instead of restoring part
        // of an army.
        if (!unit) return std::nullopt;
        data.units.push_back(*unit);
    }
    return data;
}

void SaveLoad::StartObject() {
    instance = this;
    engine::Routines::Start(*this, LoadRoutine());
}

void SaveLoad::OnDestroy() {
    // Another SaveLoad may have published itself since; its handle must stay.
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void SaveLoad::OnApplicationPause(bool paused) {
    // No frame may follow a pause, so the army is written at once.
    if (paused && !holdStored) WriteArmy();
}

void SaveLoad::Save() {
    if (holdStored) {
        spdlog::debug("the stored army could not be read and stays in the store until the army changes");
        return;
    }
    // Further calls before the next frame join the write already scheduled.
    if (saving) return;
    saving = true;
    engine::Routines::Start(*this, SaveRoutine());
}

void SaveLoad::ArmyChanged() {
    holdStored = false;
    Save();
}

engine::Routine SaveLoad::SaveRoutine() {
    // Archers merged or destroyed this frame are gone by the next one.
    co_await engine::NextFrame();
    saving = false;
    WriteArmy();
}

void SaveLoad::WriteArmy() {
    detail::SetStored(Prefs::Saves, Collect().ToJson());
    detail::SaveStore();
}

SaveLoad::SaveData SaveLoad::Collect() const {
    std::vector<ArrowmanData*> found;
    GetGameObject().GetComponentsInChildren(found);
    SaveData data;
    // The fallen stay in: the army a battle interrupts is the army the player built, not its survivors.
    for (const ArrowmanData* unit : found) {
        if (unit->GetGameObject().IsDestroyPending()) continue;
        data.units.push_back({unit->pos, unit->level});
    }
    return data;
}

void SaveLoad::Clear() {
    std::vector<Gameplay::Arrowman*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    for (Gameplay::Arrowman* man : found) {
        // Destruction can stay pending for a while, as Collect allows for, so each archer is
        // disabled first.
        man->GetGameObject().SetActive(false);
        engine::Destroy(man->GetGameObject());
    }
}

engine::Routine SaveLoad::LoadRoutine() {
    const std::string text = detail::StoredText(Prefs::Saves);
    if (NothingSaved(text)) co_return;
    // Checked before Clear, so that a broken text leaves the level's own archers standing.
    if (!SaveData::FromJson(text)) {
        KeepBrokenSave(text);
        co_return;
    }
    Clear();
    // Gives the destroyed archers a frame to go before new ones are spawned.
    co_await engine::NextFrame();
    LoadFromFile(text);
}

void SaveLoad::KeepBrokenSave(const std::string& text) {
    holdStored = true;
    const std::filesystem::path copy = engine::DataFolder::Path() / BrokenSavesFile;
    const bool kept = engine::Files::WriteAllTextAtomic(copy, text);
    // Doubled braces are how fmt prints a single one.
    spdlog::error(
        "the saved army (store key Saves) is not an army text like "
        "{{\"units\":[{{\"pos\":{{\"x\":0,\"y\":0}},"
        "\"level\":1}}]}}; the level starts with its own army. The stored text is left untouched until the "
        "army changes{}",
        kept ? fmt::format(", and a copy is kept in {}", copy.string())
             : std::string(" (no copy could be written)"));
}

bool SaveLoad::LoadFromFile(std::string_view json) {
    Merger* board = merger.Get();
    const std::optional<SaveData> data = SaveData::FromJson(json);
    if (!board || !data) {
        spdlog::error("the army cannot be restored: {}",
                      board ? "the text is not an army text" : "the army save has no merge board set");
        return false;
    }
    board->Clear();
    for (const Unit& unit : data->units) {
        const std::string* unitTemplate = detail::UnitTemplate(unit.level);
        if (!unitTemplate) {
            spdlog::warn("a saved archer of level {} has no template in the game data's units list; left out",
                         unit.level);
            continue;
        }
        // The stored y is the cell's z: cell (1, 2) with a cellSize of 2 stands at (2, 0, 4) in
        // this object's frame.
        const engine::Vector3 at{static_cast<float>(unit.pos.x) * board->cellSize, 0.0f,
                                 static_cast<float>(unit.pos.y) * board->cellSize};
        board->CreateData(*unitTemplate, at, engine::math::Identity(), GetTransform(), unit.pos, true);
    }
    // Counted before InitTutorial, whose hint reads this number to decide whether to show itself.
    if (HasEqualPair(data->units)) detail::AddToStored(Prefs::MergeHint, 1);
    board->InitTutorial();
    return true;
}

}  // namespace Kelmor_Game
