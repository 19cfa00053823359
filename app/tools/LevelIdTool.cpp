// `tolvenar level-id NAME...`: the level instance id of scene names.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/AppTools.h"
#include "game/Template/Managers/LevelInstanceId.h"

namespace {

// Kept outside the lambda because the parser fills it after the registering lambda has returned.
std::vector<std::string> names;

const bool registered = AppTools::Register([](CLI::App& cli, int& status) {
    CLI::App* levelId = cli.add_subcommand(
        "level-id",
        "Print the level instance id of each scene name, one per line (the id kept in saves and matched "
        "against the boss list)");
    levelId->add_option("NAME", names, "Scene names")->required();
    // Ids come out in the order of the arguments, and a name given twice prints twice, so output
    // lines pair up with the names.
    levelId->callback([&status] {
        for (const std::string& name : names)
            fmt::print("{}\n", Template::Managers::LevelInstanceId::Of(name));
        status = 0;
    });
});

}  // namespace
