// What a save costs the player: writing the whole preference table to Save.json (atomically)
// and reading it back at start-up, with a store the size of a late game (army, quests, map).
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace {

using Template::Scriptable::Prefs;
using Template::Scriptable::SavesDataObjectJson;

// A late-game store: a full army on the board and long JSON texts in the text keys.
struct LateGameStore {
    LateGameStore() {
        spdlog::set_level(spdlog::level::err);  // the store reports every load
        folder = std::filesystem::temp_directory_path() / "tolvenar_save_bench";
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        SavesDataObjectJson::SetPath();
        store.Init();
        std::string army = R"({"saves":[)";
        for (int cell = 0; cell < 16; ++cell) {
            if (cell > 0) army += ',';
            army += R"({"id":)" + std::to_string(cell) + R"(,"level":)" + std::to_string(1 + cell % 10) + "}";
        }
        army += "]}";
        store.SetPref(Prefs::Saves, army);
        store.SetPref(Prefs::QuestsSave, std::string(1500, 'q'));
        store.SetPref(Prefs::Points, 123456789);
        store.Save();
    }
    ~LateGameStore() {
        std::filesystem::remove_all(folder);
        engine::DataFolder::Set({});
    }
    std::filesystem::path folder;
    SavesDataObjectJson store;
};

void BM_Save(benchmark::State& state) {
    LateGameStore game;
    int points = 0;
    for (auto _ : state) {
        game.store.SetPref(Prefs::Points, ++points);
        game.store.Save();
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(SavesDataObjectJson::Path));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_LoadAtStartUp(benchmark::State& state) {
    LateGameStore game;
    for (auto _ : state) {
        SavesDataObjectJson fresh;
        fresh.Init();
        benchmark::DoNotOptimize(fresh.prefsData.data());
    }
}
BENCHMARK(BM_LoadAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
