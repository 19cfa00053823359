#pragma once

#include <functional>
#include <memory>

#include "engine/platform/DownloadRequest.h"
#include "engine/platform/DownloadResult.h"

namespace engine {

namespace detail {
class DownloadTransfers;
}

/// Fetches URLs into files one at a time, in the order asked, beside the frames (a worker
/// thread, or the browser's fetch), and hands the results back on the thread that calls Poll.
class HttpDownloader {
public:
    /// Called from Poll with the outcome of one download.
    using Callback = std::function<void(const DownloadResult&)>;

    /// Ready to take downloads.
    HttpDownloader();
    /// Aborts the transfer under way and drops queued ones (their callbacks never run).
    ~HttpDownloader();

    HttpDownloader(const HttpDownloader&) = delete;
    HttpDownloader& operator=(const HttpDownloader&) = delete;

    /// Queues a download; onDone runs from a later Poll once it has finished or failed.
    void Download(DownloadRequest request, Callback onDone);
    /// Runs the callbacks of the downloads finished since the last call; call once per frame.
    void Poll();

private:
    std::unique_ptr<detail::DownloadTransfers> transfers;
};

}  // namespace engine
