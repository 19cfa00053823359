/*
 * Copies an unreadable file to the first free name beside it and leaves the original where it is.
 * The filesystem calls report through an error code instead of throwing, so a failure ends in an
 * empty path.
 */
#include "game/Template/Scriptable/detail/CorruptFileKeeper.h"

#include <spdlog/spdlog.h>

#include <string>
#include <system_error>

namespace Template::Scriptable::detail {

std::filesystem::path CorruptFileKeeper::KeepAside(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file or a directory gives an empty path without a log line.
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::filesystem::path aside = file;
    aside += ".corrupt";
    // With ".corrupt" and ".corrupt.2" taken, the loop stops at ".corrupt.3". An error while
    // checking also ends it, and the copy below then decides the outcome.
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = file;
        aside += ".corrupt." + std::to_string(copy);
    }
    // Without an overwrite option copy_file fails if the target exists, so an earlier copy is
    // never replaced.
    if (!std::filesystem::copy_file(file, aside, error)) {
        spdlog::error("Save Data: could not keep a copy of the unreadable '{}' as '{}': {}", file.string(),
                      aside.string(), error.message());
        return {};
    }
    spdlog::warn("Save Data: kept the unreadable '{}' as '{}'; it is replaced at the next save",
                 file.string(), aside.string());
    return aside;
}

}  // namespace Template::Scriptable::detail
