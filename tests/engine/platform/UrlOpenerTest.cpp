/*
 * Checks which links the URL opener accepts and how it starts the external program. A small shell
 * script takes the place of the real opener and writes down its arguments, which the test then
 * reads from the temporary folder. The opener runs as a separate process, so its result is polled
 * for with a time limit. The program setting is static and outlives a test, so the tests that
 * change it put it back at the end.
 */
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/UrlOpener.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using platformtest::TempFolder;

TEST(UrlOpener, AllowsOnlyWebAndMailLinks) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case, and a scheme alone is not enough: web links
    // need "//" and a host, mail links an address. Control characters such as a newline are
    // refused as well.
    const Case cases[] = {
        {"https://example.org/a?b=c", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org/page", false},
        {"--help", false},
        {"", false},
        {"http:", false},
        {"https:example.org", false},
        {"mailto:", false},
        {"ftp://example.org", false},
        {"https://a\nb", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << "url '" << c.url << "'";
}

// A stand-in opener that records how many arguments it got and the first one.
std::filesystem::path WriteRecorder(const TempFolder& folder) {
    std::filesystem::path script = folder.Path() / "opener.sh";
    std::filesystem::path out = folder.Path() / "argv.txt";
    // The script writes to a .tmp file and then renames it, so a polling test sees either no
    // argv.txt or a complete one.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
                          << out.string() << ".tmp' '" << out.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

std::optional<std::string> WaitForFile(const std::filesystem::path& file) {
    // 500 tries of 10 ms give the script about 5 seconds. After that the empty optional makes the
    // caller's comparison fail.
    for (int i = 0; i < 500 && !Files::Exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Files::Exists(file) ? Files::ReadAllText(file) : std::nullopt;
}

// waitid with WNOWAIT only looks: it reports an exited child nobody has collected without collecting it.
bool ChildrenAllReaped() {
    for (int i = 0; i < 500; ++i) {
        siginfo_t info{};
        // With WNOHANG the call returns 0 while a child is still running, so only ECHILD, meaning
        // no children are left at all, counts as success.
        if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(UrlOpener, PassesTheUrlAsOneUntouchedArgumentAndReapsTheOpener) {
    TempFolder folder;
    UrlOpener::SetProgram(WriteRecorder(folder));
    // Spaces, quotes, a semicolon, substitutions and a pipe would each be split or run if the URL
    // went through a shell.
    const std::string url = "https://example.org/a b?q=\"x\"&r='y';rm -rf $(echo ~) `id` | cat > z";
    ASSERT_TRUE(UrlOpener::Open(url));
    EXPECT_EQ(WaitForFile(folder.Path() / "argv.txt"), "1\n" + url);
    EXPECT_TRUE(ChildrenAllReaped());
    UrlOpener::SetProgram("xdg-open");
}

TEST(UrlOpener, RefusedUrlStartsNothingAndMissingProgramFails) {
    TempFolder folder;
    UrlOpener::SetProgram(WriteRecorder(folder));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)"));
    EXPECT_FALSE(UrlOpener::Open("example.org"));
    // Gives an opener started by mistake time to leave its file; checking at once could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(Files::Exists(folder.Path() / "argv.txt"));

    UrlOpener::SetProgram((folder.Path() / "no-such-opener").string());
    EXPECT_FALSE(UrlOpener::Open("https://example.org"));
    UrlOpener::SetProgram("xdg-open");
}

}  // namespace
}  // namespace engine
