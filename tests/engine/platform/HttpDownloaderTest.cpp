#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/HttpDownloader.h"
#include "engine/testing/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/platform/TestHttpServer.h"

namespace engine {
namespace {

using platformtest::TempFolder;
using platformtest::TestHttpServer;

// Polls like a frame loop would, until the download's callback has run.
std::optional<DownloadResult> PollForResult(HttpDownloader& downloader,
                                            const std::optional<DownloadResult>& result) {
    // The reference is filled in by the callback during Poll. A thousand rounds of 10 ms give up
    // after about ten seconds, so a lost callback fails a test instead of hanging it.
    for (int frame = 0; frame < 1000 && !result; ++frame) {
        downloader.Poll();
        if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return result;
}

// A port nothing listens on: bound to learn a free number, then closed again.
int UnusedPort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one at bind; getsockname then reads the
    // number back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

class HttpDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = folder.Path() / "asset.bin";
        // Old content is in place first, so a test can tell an untouched target from a replaced
        // one.
        ASSERT_TRUE(Files::WriteAllTextAtomic(target, "old"));
    }

    DownloadResult Fetch(DownloadRequest request) {
        std::optional<DownloadResult> result;
        downloader.Download(std::move(request), [&result](const DownloadResult& done) { result = done; });
        std::optional<DownloadResult> finished = PollForResult(downloader, result);
        EXPECT_TRUE(finished.has_value()) << "the download never finished";
        // If nothing arrived, a default result is returned so that the test can carry on after the
        // recorded failure.
        return finished.value_or(DownloadResult{});
    }

    std::filesystem::path PartFile() const { return target.string() + ".part"; }

    // Members are destroyed in reverse order, so the downloader stops before the server and the
    // folder it uses go away.
    TempFolder folder;
    TestHttpServer server;
    HttpDownloader downloader;
    std::filesystem::path target;
};

TEST_F(HttpDownloaderTest, OkReplacesTheTargetAndReportsOnlyInsidePoll) {
    std::string body(300 * 1024, 'b');
    // A zero byte in the middle shows that the body is treated as bytes, not as a C string.
    body[12] = '\0';
    server.Serve("/asset.bin", {200, body});
    std::optional<DownloadResult> result;
    std::thread::id callbackThread;
    downloader.Download({server.Url("/asset.bin"), target}, [&](const DownloadResult& done) {
        result = done;
        callbackThread = std::this_thread::get_id();
    });
    // Waits up to five seconds for the finished file without calling Poll, so the transfer must
    // complete on its own.
    for (int i = 0; i < 500 && Files::ReadAllText(target) != body; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Gives a callback wrongly run from the background a moment to show itself before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(result.has_value()) << "the callback ran outside Poll";

    ASSERT_TRUE(PollForResult(downloader, result));
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->httpStatus, 200);
    EXPECT_EQ(result->error, "");
    EXPECT_EQ(result->path, target);
    EXPECT_EQ(Files::ReadAllText(target), body);
    EXPECT_FALSE(Files::Exists(PartFile()));
}

// The server's error page is a body too, and it must not end up in the target. An answer of any
// kind makes the host reachable, so this failure is logged as a warning.
TEST_F(HttpDownloaderTest, ErrorStatusKeepsTheOldFile) {
    server.Serve("/gone", {404, "missing page body"});
    LogCapture log;
    DownloadResult result = Fetch({server.Url("/gone"), target});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.unreachable) << "the host answered";
    EXPECT_TRUE(log.Contains("warning: HttpDownloader")) << "a reachable host that fails is a fault";
    EXPECT_EQ(result.httpStatus, 404);
    EXPECT_NE(result.error.find("404"), std::string::npos) << result.error;
    EXPECT_EQ(Files::ReadAllText(target), "old");
    EXPECT_FALSE(Files::Exists(PartFile()));
}

// A 24 MB text table once froze the game and stayed in memory at every start after.
TEST_F(HttpDownloaderTest, ABodyPastTheLimitFailsAndKeepsTheOldFile) {
    server.Serve("/big", {200, std::string(64 * 1024, 'x')});
    LogCapture log;
    DownloadRequest request{server.Url("/big"), target};
    request.maxBytes = 16 * 1024;
    const DownloadResult result = Fetch(request);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("larger than the 16384 bytes allowed"), std::string::npos) << result.error;
    EXPECT_EQ(Files::ReadAllText(target), "old");
    EXPECT_FALSE(Files::Exists(PartFile()));
    request.maxBytes = 64 * 1024;
    EXPECT_TRUE(Fetch(request).ok) << "a body of exactly the limit is whole";
}

TEST_F(HttpDownloaderTest, RefusedConnectionKeepsTheOldFile) {
    LogCapture log;
    DownloadResult result = Fetch({"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x", target});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.unreachable);
    EXPECT_FALSE(log.Contains("warning:")) << "an offline start is not worth a warning";
    EXPECT_TRUE(log.Contains("info: HttpDownloader: offline"));
    // Status 0 means that no HTTP response came back.
    EXPECT_EQ(result.httpStatus, 0);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(Files::ReadAllText(target), "old");
    EXPECT_FALSE(Files::Exists(PartFile()));
}

TEST_F(HttpDownloaderTest, StalledTransferTimesOutAndKeepsTheOldFile) {
    server.Serve("/slow", {200, std::string(4096, 's'), true});
    DownloadResult result =
        Fetch({server.Url("/slow"), target, std::chrono::seconds(5), std::chrono::milliseconds(300)});
    EXPECT_FALSE(result.ok);
    // The first letter is left out so that both spellings, Timed and timed, match.
    EXPECT_NE(result.error.find("imed out"), std::string::npos) << result.error;
    EXPECT_EQ(Files::ReadAllText(target), "old");
    EXPECT_FALSE(Files::Exists(PartFile()));

    // The same downloader must still work after a time-out.
    server.Serve("/fast", {200, "new"});
    EXPECT_TRUE(Fetch({server.Url("/fast"), target}).ok);
    EXPECT_EQ(Files::ReadAllText(target), "new");
}

TEST_F(HttpDownloaderTest, UnsupportedSchemeAndMissingFolderFail) {
    EXPECT_FALSE(Fetch({"file:///etc/hostname", target}).ok);
    EXPECT_EQ(Files::ReadAllText(target), "old");

    server.Serve("/asset.bin", {200, "new"});
    DownloadResult result = Fetch({server.Url("/asset.bin"), folder.Path() / "absent" / "asset.bin"});
    EXPECT_FALSE(result.ok);
    // The error has to name the path, so a missing folder can be told from a network fault.
    EXPECT_NE(result.error.find("absent"), std::string::npos) << result.error;
}

// Destroying the downloader mid-transfer must cut the transfer short, not wait for its time-out.
TEST(HttpDownloader, DestroyingCancelsTheTransferUnderWay) {
    TempFolder folder;
    TestHttpServer server;
    server.Serve("/slow", {200, std::string(4096, 's'), true});
    std::filesystem::path target = folder.Path() / "asset.bin";
    std::filesystem::path part = folder.Path() / "asset.bin.part";
    bool called = false;
    auto start = std::chrono::steady_clock::now();
    {
        HttpDownloader downloader;
        // Limits of 60 seconds lie well above the 30 allowed below, so only a real cancellation
        // passes in time.
        downloader.Download({server.Url("/slow"), target, std::chrono::seconds(60), std::chrono::seconds(60)},
                            [&called](const DownloadResult&) { called = true; });
        // A second request is pending when the downloader goes. Both callbacks set the same flag,
        // so neither may run.
        downloader.Download({server.Url("/never"), target},
                            [&called](const DownloadResult&) { called = true; });
        // The .part file shows that the transfer has begun; destroying the downloader earlier
        // would not test a cut in the middle.
        for (int i = 0; i < 500 && !Files::Exists(part); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(Files::Exists(part));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_FALSE(called);
    EXPECT_FALSE(Files::Exists(part));
    // No old file was written here, so the target must not exist at all.
    EXPECT_FALSE(Files::Exists(target));
}

}  // namespace
}  // namespace engine
