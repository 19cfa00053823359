#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/DataProblem.h"
#include "game/Kelmor_Game/Env/EnviromentVariant.h"

namespace Kelmor_Game::Env {

/// The environments every battle level scene holds, in index order (a level's currentEnv
/// picks one), read from environments.json in the content folder.
class EnviromentCatalog {
public:
    /// The content file.
    static constexpr std::string_view File = "environments.json";

    /// Reads every variant; mistakes are appended to `problems` and the value left at its default.
    static std::vector<EnviromentVariant> Load(engine::DataProblems& problems);
    /// True for a prop kind the builder knows.
    static bool IsPropKind(std::string_view kind);
};

}  // namespace Kelmor_Game::Env
