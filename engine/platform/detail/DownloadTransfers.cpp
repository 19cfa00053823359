#include "engine/platform/detail/DownloadTransfers.h"

#include <spdlog/spdlog.h>

namespace engine::detail {

void LogFailedDownload(const DownloadRequest& request, const DownloadResult& result) {
    if (result.unreachable) {
        spdlog::info("HttpDownloader: offline, '{}' was not fetched: {}", request.url, result.error);
    } else if (!result.ok) {
        spdlog::warn("HttpDownloader: '{}' was not saved to '{}': {}", request.url, request.target.string(),
                     result.error);
    }
}

}  // namespace engine::detail
