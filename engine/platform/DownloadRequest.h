#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// What to fetch, where to put it and how long to try.
struct DownloadRequest {
    std::string url;                                   ///< An http:// or https:// address.
    std::filesystem::path target;                      ///< Replaced only by a complete 2xx body.
    std::chrono::milliseconds connectTimeout{10'000};  ///< Limit for reaching the server.
    std::chrono::milliseconds totalTimeout{120'000};   ///< Limit for the whole transfer.
    std::uint64_t maxBytes = 0;                        ///< A longer body fails the download; 0: no limit.
};

}  // namespace engine
