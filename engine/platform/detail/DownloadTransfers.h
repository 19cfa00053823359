#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/DownloadRequest.h"
#include "engine/platform/DownloadResult.h"

namespace engine::detail {

/// Called on the frame thread with how a download ended.
using DownloadCallback = std::function<void(const DownloadResult&)>;

/// A download waiting for its turn.
struct QueuedDownload {
    DownloadRequest request;
    DownloadCallback onDone;
};

/// A download that has ended, waiting for its callback to run on the frame thread.
struct FinishedDownload {
    DownloadResult result;
    DownloadCallback onDone;
};

/// The target's way of fetching: libcurl on a worker thread on desktops and phones, the
/// browser's fetch in the web build. Downloads run one at a time in the order queued.
class DownloadTransfers {
public:
    /// The target's transfers, ready to take downloads.
    static std::unique_ptr<DownloadTransfers> Create();
    /// Aborts the transfer under way; queued downloads are dropped and never finish.
    virtual ~DownloadTransfers() = default;
    /// Queues one download.
    virtual void Queue(DownloadRequest request, DownloadCallback onDone) = 0;
    /// Moves the downloads that ended since the last call into `out`.
    virtual void TakeFinished(std::vector<FinishedDownload>& out) = 0;
};

/// Logs how a download failed, as both targets word it.
void LogFailedDownload(const DownloadRequest& request, const DownloadResult& result);

}  // namespace engine::detail
