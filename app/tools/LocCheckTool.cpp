// `tolvenar loc check FILE`: the translators' view of a text table, read exactly as the game reads it.
#include <fmt/format.h>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "app/AppTools.h"
#include "engine/platform/Files.h"
#include "game/Localization/LocCSVParcer.h"

namespace {

// One line of JSON per record; texts are UTF-8 as written, invalid bytes replaced.
void PrintLine(const nlohmann::ordered_json& record) {
    // The indent of -1 keeps the record on one line, and the false leaves non-ASCII letters
    // unescaped. Without the replace handler, dump would throw on the first invalid UTF-8 byte.
    fmt::print("{}\n", record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Returns the exit status. Failures are written to standard error, so standard output carries
// nothing but JSON lines for a script to read.
int CheckTable(const std::string& file) {
    const std::optional<std::string> text = engine::Files::ReadAllText(file);
    if (!text) {
        fmt::print(stderr, "{}: cannot be read\n", file);
        return 1;
    }
    Localization::LocParseError error;
    const auto table = Localization::LocCSVParcer::GetLocalizations(*text, &error);
    if (!table) {
        fmt::print(stderr, "{}: {}\n", file, error.ToString());
        return 1;
    }
    // A table can parse and still be refused here: a header with one language gives status 1
    // before any JSON is printed.
    if (table->langs.size() < 2) {
        fmt::print(stderr,
                   "{}: line 1: the header names {} language(s); the game discards a table with fewer "
                   "than two\n",
                   file, table->langs.size());
        return 1;
    }
    // The nested braces make an object, not an array, because the inner pair starts with a string:
    // languages en and de give {"langs":["en","de"]}.
    PrintLine({{"langs", table->langs}});
    for (const std::string& key : table->keys) {
        nlohmann::ordered_json texts = nlohmann::ordered_json::object();
        // The same index picks the language name and its text, so the texts keep the column order
        // of the header; ordered_json preserves it in the output.
        for (size_t lang = 0; lang < table->langs.size(); ++lang)
            texts[table->langs[lang]] = *table->GetWordByKey(static_cast<int>(lang), key);
        PrintLine({{"key", key}, {"texts", std::move(texts)}});
    }
    return 0;
}

const bool registered = AppTools::Register([](CLI::App& cli, int& status) {
    CLI::App* loc = cli.add_subcommand("loc", "Tools for the text table");
    loc->require_subcommand(1);
    CLI::App* check = loc->add_subcommand(
        "check",
        "Read a text table (CSV: key, then one column per language) exactly as the game does. Prints a JSON "
        "line with the language names, then one JSON line per key with its text in each language. A table "
        "the game would reject is reported with its line and what is wrong, and the exit status is 1.");
    // The option writes into this string during the parse, after this lambda has ended. The
    // callback's copy of the pointer keeps it alive until then.
    auto file = std::make_shared<std::string>();
    check->add_option("FILE", *file, "the table, for example data/loc.csv")->required();
    check->callback([&status, file] {
        spdlog::set_default_logger(spdlog::stderr_color_mt("loc"));
        status = CheckTable(*file);
    });
});

}  // namespace
