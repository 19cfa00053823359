#include "engine/platform/HttpDownloader.h"

#include <utility>
#include <vector>

#include "engine/platform/detail/DownloadTransfers.h"

namespace engine {

HttpDownloader::HttpDownloader() : transfers(detail::DownloadTransfers::Create()) {}

HttpDownloader::~HttpDownloader() = default;

void HttpDownloader::Download(DownloadRequest request, Callback onDone) {
    transfers->Queue(std::move(request), std::move(onDone));
}

void HttpDownloader::Poll() {
    std::vector<detail::FinishedDownload> ready;
    transfers->TakeFinished(ready);
    // Callbacks run after the hand-over, so one may queue the next download.
    for (detail::FinishedDownload& done : ready) {
        if (done.onDone) done.onDone(done.result);
    }
}

}  // namespace engine
