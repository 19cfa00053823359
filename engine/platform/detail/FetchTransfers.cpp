// Downloads through the browser's fetch (the web build, which has no threads).
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#include <deque>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/detail/DownloadTransfers.h"

namespace engine::detail {
namespace {

class FetchTransfers final : public DownloadTransfers {
public:
    ~FetchTransfers() override;
    void Queue(DownloadRequest request, DownloadCallback onDone) override;
    void TakeFinished(std::vector<FinishedDownload>& out) override;

private:
    static void OnEnded(emscripten_fetch_t* fetch);
    void StartNext();
    static DownloadResult Store(const DownloadRequest& request, const emscripten_fetch_t& fetch);

    std::deque<QueuedDownload> pending;  // the front one is under way while `current` is set
    std::vector<FinishedDownload> finished;
    emscripten_fetch_t* current = nullptr;
};

FetchTransfers::~FetchTransfers() {
    // Closing a fetch under way aborts it, and its callbacks do not run.
    if (current) emscripten_fetch_close(current);
}

void FetchTransfers::Queue(DownloadRequest request, DownloadCallback onDone) {
    pending.push_back({std::move(request), std::move(onDone)});
    if (!current) StartNext();
}

void FetchTransfers::TakeFinished(std::vector<FinishedDownload>& out) {
    out.swap(finished);
}

void FetchTransfers::StartNext() {
    if (pending.empty()) return;
    const DownloadRequest& request = pending.front().request;
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(request.totalTimeout.count());
    attributes.userData = this;
    attributes.onsuccess = &FetchTransfers::OnEnded;
    attributes.onerror = &FetchTransfers::OnEnded;
    current = emscripten_fetch(&attributes, request.url.c_str());
}

void FetchTransfers::OnEnded(emscripten_fetch_t* fetch) {
    auto& self = *static_cast<FetchTransfers*>(fetch->userData);
    QueuedDownload job = std::move(self.pending.front());
    self.pending.pop_front();
    DownloadResult result = Store(job.request, *fetch);
    emscripten_fetch_close(fetch);
    self.current = nullptr;
    LogFailedDownload(job.request, result);
    self.finished.push_back({std::move(result), std::move(job.onDone)});
    self.StartNext();
}

// As on desktops, the body replaces the target only once it is whole and within its limit.
DownloadResult FetchTransfers::Store(const DownloadRequest& request, const emscripten_fetch_t& fetch) {
    DownloadResult result;
    result.path = request.target;
    result.httpStatus = fetch.status;
    if (fetch.status == 0) {
        result.unreachable = true;
        result.error = "the browser could not reach the server";
    } else if (fetch.status < 200 || fetch.status > 299) {
        result.error = fmt::format("the server answered HTTP {}", fetch.status);
    } else if (request.maxBytes != 0 && fetch.numBytes > request.maxBytes) {
        result.error = fmt::format("the body is larger than the {} bytes allowed", request.maxBytes);
    } else {
        std::filesystem::path part = request.target;
        part += ".part";
        AtomicFile file(request.target, part);
        const bool stored = file.Error().empty() &&
                            file.Write({fetch.data, static_cast<std::size_t>(fetch.numBytes)}) &&
                            file.Commit();
        result.ok = stored;
        if (!stored) result.error = file.Error();
    }
    return result;
}

}  // namespace

std::unique_ptr<DownloadTransfers> DownloadTransfers::Create() {
    return std::make_unique<FetchTransfers>();
}

}  // namespace engine::detail
#endif
