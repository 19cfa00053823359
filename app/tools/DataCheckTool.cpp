// `tolvenar data check`: the level designer's check of the game data.
#include <fmt/format.h>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/AppTools.h"
#include "game/Scenes/GameDataCheck.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

// The constant exists for its initialiser, which registers the tool before main attaches the tools
// to its parser. The lambda only describes the command; the check itself waits in the callback
// until the parse has matched it.
const bool registered = AppTools::Register([](CLI::App& cli, int& status) {
    CLI::App* data = cli.add_subcommand("data", "Tools for the game data files");
    // A bare `data` is a parse error, so it ends in CLI11_PARSE and never reaches a callback.
    data->require_subcommand(1);
    CLI::App* check = data->add_subcommand("check",
                                           "Load GameData.json and every data file it names; print each "
                                           "problem with its file, field and what was "
                                           "expected. Exit status 1 when there is any.");
    check->callback([&status] {
        // Findings go to standard output; log lines go beside them, to standard error.
        spdlog::set_default_logger(spdlog::stderr_color_mt("tool"));
        const auto problems = Scenes::GameDataCheck::Run();
        for (const auto& problem : problems) fmt::print("{}\n", problem.ToString());
        const std::string root = Template::Scriptable::Resources::Root().string();
        if (problems.empty()) {
            fmt::print("data check: {} files in {}, no problems\n", Scenes::GameDataCheck::FilesRead(), root);
        } else {
            fmt::print("data check: {} problem(s) in {}\n", problems.size(), root);
        }
        // This reference leads to the status main returns. Three problems, for example, print
        // three lines and a count of 3, and the program exits with 1.
        status = problems.empty() ? 0 : 1;
    });
});

}  // namespace
