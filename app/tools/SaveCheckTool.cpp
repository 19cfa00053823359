// `tolvenar save check FILE [--rewrite OUT]`: a save file as the game would load it.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/AppTools.h"
#include "game/Template/Scriptable/SaveFileCheck.h"

namespace {

std::string file;
std::string rewrite;

const bool registered = AppTools::Register([](CLI::App& cli, int& status) {
    CLI::App* save = cli.add_subcommand("save", "Tools for save files");
    save->require_subcommand(1);
    CLI::App* check = save->add_subcommand(
        "check",
        "Load a save file as the game would (types corrected, missing keys added) and print its table as "
        "'key name type value' lines. FILE itself is never changed. Exit status 1 when it does not parse or "
        "holds no keys.");
    check->add_option("FILE", file, "The save file (Save.json)")->required();
    check->add_option("--rewrite", rewrite, "Write the normalised file to OUT")->option_text("OUT");
    check->callback([&status] {
        // The table goes to standard output; log lines go beside it, to standard error.
        spdlog::set_default_logger(spdlog::stderr_color_mt("tool"));
        std::optional<std::filesystem::path> out;
        if (!rewrite.empty()) out = rewrite;
        status = Template::Scriptable::SaveFileCheck::Run(file, out, std::cout, std::cerr);
    });
});

}  // namespace
