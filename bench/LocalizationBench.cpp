// What the text table costs: parsing the shipped table at start-up, and one look-up as a
// label does it when the language changes.
#include <benchmark/benchmark.h>

#include "engine/platform/Files.h"
#include "game/Localization/LocCSVParcer.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

std::string ShippedTable() {
    return engine::Files::ReadAllText(Template::Scriptable::Resources::Root() / "loc.csv").value_or("");
}

void ParseShippedTable(benchmark::State& state) {
    const std::string text = ShippedTable();
    for (auto _ : state) benchmark::DoNotOptimize(Localization::LocCSVParcer::GetLocalizations(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseShippedTable)->Unit(benchmark::kMicrosecond);

void LookUpWord(benchmark::State& state) {
    const auto table = Localization::LocCSVParcer::GetLocalizations(ShippedTable());
    int lang = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table->GetWordByKey(lang, "no_connection_text"));
        lang = (lang + 1) % 6;
    }
}
BENCHMARK(LookUpWord);

}  // namespace
BENCHMARK_MAIN();
