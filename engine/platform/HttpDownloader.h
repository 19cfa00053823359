#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/DownloadRequest.h"
#include "engine/platform/DownloadResult.h"

namespace engine {

/// Fetches URLs into files on one worker thread, one at a time in the order asked, and hands the
/// results back on the thread that calls Poll.
class HttpDownloader {
public:
    /// Called from Poll with the outcome of one download.
    using Callback = std::function<void(const DownloadResult&)>;

    /// Starts the worker thread.
    HttpDownloader();
    /// Aborts the transfer under way, drops queued ones (their callbacks never run) and joins the worker.
    ~HttpDownloader();

    HttpDownloader(const HttpDownloader&) = delete;
    HttpDownloader& operator=(const HttpDownloader&) = delete;

    /// Queues a download; onDone runs from a later Poll once it has finished or failed.
    void Download(DownloadRequest request, Callback onDone);
    /// Runs the callbacks of the downloads finished since the last call; call once per frame.
    void Poll();

private:
    struct Job {
        DownloadRequest request;
        Callback onDone;
    };
    struct Finished {
        DownloadResult result;
        Callback onDone;
    };

    void Work();
    bool WaitForJob(Job& job);

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> pending;
    std::vector<Finished> finished;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

}  // namespace engine
