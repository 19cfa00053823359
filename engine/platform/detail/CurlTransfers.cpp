// Downloads through libcurl on one worker thread (every target but the browser).
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/detail/DownloadTransfers.h"

namespace engine::detail {
namespace {

struct HandleCloser {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            spdlog::error("HttpDownloader: libcurl failed to start: {}", curl_easy_strerror(code));
        }
    });
}

/// Where the body goes, and how much of it may come.
struct BodySink {
    AtomicFile& file;
    std::uint64_t limit = 0;
    std::uint64_t written = 0;
    bool tooLarge = false;
};

size_t OnData(char* data, size_t size, size_t count, void* body) {
    BodySink& sink = *static_cast<BodySink*>(body);
    const size_t bytes = size * count;
    if (sink.limit != 0 && sink.written + bytes > sink.limit) {
        sink.tooLarge = true;
        return 0;
    }
    sink.written += bytes;
    return sink.file.Write({data, bytes}) ? bytes : 0;
}

// libcurl calls this often during a transfer; a non-zero answer aborts it, which is how the
// destructor stops a download that would otherwise run until its time-out.
int OnProgress(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

void Configure(CURL* handle, const DownloadRequest& request, BodySink& body, std::atomic<bool>& stopping,
               char* errorText) {
    curl_easy_reset(handle);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    // Signals are process-wide; libcurl must not use them for time-outs on a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    // A server that announces a body past the limit is refused before it sends it.
    if (request.maxBytes != 0)
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stopping);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
}

// Failures that only say the network or the host cannot be reached: an offline start, not a fault.
bool Unreachable(CURLcode code) {
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
           code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT;
}

std::string DescribeCurlFailure(CURLcode code, const char* errorText, const BodySink& body) {
    if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return fmt::format("the body is larger than the {} bytes allowed", body.limit);
    if (code == CURLE_WRITE_ERROR && !body.file.Error().empty()) return body.file.Error();
    if (code == CURLE_ABORTED_BY_CALLBACK) return "cancelled: the downloader was shut down";
    return *errorText != '\0' ? errorText : curl_easy_strerror(code);
}

// The body goes to target.part and replaces the target only once it is complete, so a failed or
// cut-off download never leaves a half file where the game expects a whole one.
DownloadResult Transfer(CURL* handle, const DownloadRequest& request, std::atomic<bool>& stopping) {
    DownloadResult result;
    result.path = request.target;
    std::filesystem::path part = request.target;
    part += ".part";
    AtomicFile file(request.target, part);
    if (!file.Error().empty()) {
        result.error = file.Error();
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    BodySink body{file, request.maxBytes};
    Configure(handle, request, body, stopping, errorText);
    CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    if (code != CURLE_OK) {
        result.error = DescribeCurlFailure(code, errorText, body);
        result.unreachable = Unreachable(code);
    } else if (result.httpStatus < 200 || result.httpStatus > 299) {
        result.error = fmt::format("the server answered HTTP {}", result.httpStatus);
    } else if (!file.Commit()) {
        result.error = file.Error();
    } else {
        result.ok = true;
    }
    return result;
}

class CurlTransfers final : public DownloadTransfers {
public:
    CurlTransfers() : worker(&CurlTransfers::Work, this) {}
    ~CurlTransfers() override;
    void Queue(DownloadRequest request, DownloadCallback onDone) override;
    void TakeFinished(std::vector<FinishedDownload>& out) override;

private:
    void Work();
    bool WaitForJob(QueuedDownload& job);

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QueuedDownload> pending;
    std::vector<FinishedDownload> finished;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

CurlTransfers::~CurlTransfers() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void CurlTransfers::Queue(DownloadRequest request, DownloadCallback onDone) {
    {
        std::lock_guard lock(mutex);
        pending.push_back({std::move(request), std::move(onDone)});
    }
    wake.notify_one();
}

void CurlTransfers::TakeFinished(std::vector<FinishedDownload>& out) {
    std::lock_guard lock(mutex);
    out.swap(finished);
}

bool CurlTransfers::WaitForJob(QueuedDownload& job) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return stopping || !pending.empty(); });
    if (stopping) return false;
    job = std::move(pending.front());
    pending.pop_front();
    return true;
}

void CurlTransfers::Work() {
    // Only the worker uses libcurl, so its start-up (TLS set-up) stays off the frame thread.
    InitialiseCurlOnce();
    // One handle for the worker's life lets libcurl keep connections open between downloads.
    std::unique_ptr<CURL, HandleCloser> handle(curl_easy_init());
    QueuedDownload job;
    while (WaitForJob(job)) {
        DownloadResult result;
        if (handle) {
            result = Transfer(handle.get(), job.request, stopping);
        } else {
            result.path = job.request.target;
            result.error = "libcurl could not create a transfer handle";
        }
        LogFailedDownload(job.request, result);
        std::lock_guard lock(mutex);
        finished.push_back({std::move(result), std::move(job.onDone)});
    }
}

}  // namespace

std::unique_ptr<DownloadTransfers> DownloadTransfers::Create() {
    return std::make_unique<CurlTransfers>();
}

}  // namespace engine::detail
#endif
