#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// How a download ended.
struct DownloadResult {
    bool ok = false;             ///< The target now holds the complete body of a 2xx answer.
    long httpStatus = 0;         ///< The server's last status code; 0 when no answer came.
    std::string error;           ///< Why it failed; empty when ok.
    bool unreachable = false;    ///< It failed because the host or the network could not be reached.
    std::filesystem::path path;  ///< The request's target.
};

}  // namespace engine
