// What refreshing the coin read-outs costs: the level's coin counter reading the balance, and the
// result screens' count-up label, each redrawn with balances it has shown before. The goal is no
// heap allocation per refresh; each case reports allocations per refresh next to its time.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace {

using Kelmor_Game::UI::UIMoneyDisplay;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

/// Balances from every range of the coin format.
constexpr std::array<int, 8> Balances{0, 40, 9999, 12345, 123400, 1230000, 123400000, -250};

/// A canvas with the coin counter and a count-up label, and a store behind the counter.
struct CounterScene {
    CounterScene() {
        auto data = std::make_shared<Template::Scriptable::GameDataObject>();
        data->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
        GameManager::GameData() = data;
        engine::RectTransform& root = engine::RectTransform::Create("Canvas");
        root.GetGameObject().AddComponent<engine::Canvas>();
        money = &Label(root, "Money Display").GetGameObject().AddComponent<UIMoneyDisplay>();
        money->counterT = money->GetGameObject().GetComponent<engine::TextLabel>();
        countUp = &Label(root, "Count Up");
        app.Step();
    }

    static engine::TextLabel& Label(engine::RectTransform& root, const char* name) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, &root);
        rect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f});
        auto& label = rect.GetGameObject().AddComponent<engine::TextLabel>();
        label.fontSize = 72.0f;
        return label;
    }
    /// Shows the balance and lays the label out, as the next drawn frame would.
    void RefreshCounter(int balance) {
        GameManager::GameData()->main.saves->SetPref(Prefs::Points, balance);
        money->UpdateText();
        money->counterT->Layout();
    }
    void RefreshCountUp(int value) {
        UIMoneyDisplay::ShowNumber(*countUp, value);
        countUp->Layout();
    }

    engine::TestApp app;
    UIMoneyDisplay* money = nullptr;
    engine::TextLabel* countUp = nullptr;
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/refresh"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}

void BM_CounterSameBalance(benchmark::State& state) {
    CounterScene scene;
    scene.RefreshCounter(12345);
    const long before = bench::allocations;
    for (auto _ : state) scene.RefreshCounter(12345);
    ReportAllocations(state, before);
}
BENCHMARK(BM_CounterSameBalance);

void BM_CounterShownBalances(benchmark::State& state) {
    CounterScene scene;
    for (int balance : Balances) scene.RefreshCounter(balance);
    std::size_t next = 0;
    const long before = bench::allocations;
    for (auto _ : state) {
        scene.RefreshCounter(Balances[next]);
        next = (next + 1) % Balances.size();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CounterShownBalances);

void BM_CountUpShownValues(benchmark::State& state) {
    CounterScene scene;
    // A burst of 26 coins from 1,000 counts through these, then shows the exact total.
    constexpr int Start = 1000, Coins = 26, Total = 1260;
    const auto burst = [&scene] {
        for (int coin = 1; coin <= Coins; ++coin) scene.RefreshCountUp(Start + coin * 5);
        scene.RefreshCountUp(Total);
    };
    burst();
    const long before = bench::allocations;
    for (auto _ : state) burst();
    state.counters["allocs/refresh"] = static_cast<double>(bench::allocations - before) /
                                       static_cast<double>(state.iterations() * (Coins + 1));
}
BENCHMARK(BM_CountUpShownValues);

}  // namespace

BENCHMARK_MAIN();
