#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "engine/testing/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using platformtest::TempFolder;

TEST(Files, ReadsBackExactBytesAndWarnsOnMissingFile) {
    TempFolder folder;
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after 6 characters.
    std::string bytes("line\r\n\0\xff\x01 end", 13);
    std::filesystem::path file = folder.Path() / "data.bin";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, bytes));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), bytes);

    LogCapture log;
    std::filesystem::path missing = folder.Path() / "missing.txt";
    EXPECT_FALSE(Files::Exists(missing));
    EXPECT_EQ(Files::ReadAllText(missing), std::nullopt);
    // A folder exists but has no text to read, so it gives nullopt like a missing file.
    EXPECT_EQ(Files::ReadAllText(folder.Path()), std::nullopt);
    EXPECT_TRUE(log.Contains("missing.txt"));
}

// Returns once the folder holds something besides the target: the writer's temporary file.
bool WaitForTemporary(const TempFolder& folder, std::chrono::seconds limit) {
    auto giveUp = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < giveUp) {
        // The target is there from the start and counts as one entry.
        if (folder.Entries().size() > 1) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}

TEST(Files, KillDuringAtomicWriteLeavesOldFileWhole) {
    TempFolder folder;
    std::filesystem::path target = folder.Path() / "save.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "old"));
    // 64 MiB keeps the writer busy long enough to be caught between creating its temporary file
    // and renaming it.
    std::string large(64 * 1024 * 1024, 'n');

    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        Files::WriteAllTextAtomic(target, large);
        // _exit ends the child at once. Returning from the test instead would run its destructors,
        // and the child's copy of TempFolder shares the parent's path.
        _exit(0);
    }
    bool sawTemporary = WaitForTemporary(folder, std::chrono::seconds(10));
    // Kill and wait come before the assertions, so a failing one cannot leave the child running or
    // unreaped.
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);

    ASSERT_TRUE(sawTemporary);
    // If the child had exited by itself, the old content would say nothing about an interrupted
    // write.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it could be killed";
    EXPECT_EQ(Files::ReadAllText(target), "old");

    // Whatever the killed writer left in the folder must not block a later write.
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "new"));
    EXPECT_EQ(Files::ReadAllText(target), "new");
}

TEST(Files, FailedWriteReturnsFalseLogsThePathAndLeavesNoTemporary) {
    struct Case {
        const char* name;
        // Prepares the folder and returns the path to write.
        std::filesystem::path (*prepare)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        {"folder missing", [](const std::filesystem::path& folder) { return folder / "absent" / "f.txt"; }},
        {"folder is a file",
         [](const std::filesystem::path& folder) {
             std::ofstream(folder / "plain") << "x";
             return folder / "plain" / "f.txt";
         }},
        // The temporary file gets written, then the rename fails: it must be cleaned up.
        {"target is a folder",
         [](const std::filesystem::path& folder) {
             std::filesystem::create_directory(folder / "taken");
             std::ofstream(folder / "taken" / "inside") << "x";
             return folder / "taken";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::filesystem::path target = c.prepare(folder.Path());
        // Taken after prepare, so the comparison below shows only what the failed write added or
        // removed.
        std::vector<std::string> before = folder.Entries();

        LogCapture log;
        EXPECT_FALSE(Files::WriteAllTextAtomic(target, "body"));
        EXPECT_EQ(folder.Entries(), before);
        EXPECT_TRUE(log.Contains(target.string()));
    }
}

// A FIFO in place of a save used to block start-up until something wrote into it.
TEST(Files, AFifoOrFolderIsRefusedAtOnceWithAReason) {
    TempFolder folder;
    std::filesystem::path fifo = folder.Path() / "Save.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    EXPECT_EQ(Files::ReadAllText(fifo), std::nullopt);
    EXPECT_EQ(Files::ReadAllText(folder.Path()), std::nullopt);
    EXPECT_TRUE(log.Contains("Save.json': it is not a regular file"));
}

TEST(Files, SweepRemovesOnlyTheTemporariesOfCutOffWrites) {
    TempFolder folder;
    for (const char* name : {".Save.json.tmp-a1B2c3", ".prefs.json.tmp-XyZ789", "Save.json", ".hidden",
                             "notes.tmp-123456", ".Save.json.tmp-short"}) {
        std::ofstream(folder.Path() / name) << "x";
    }
    std::filesystem::create_directory(folder.Path() / ".dir.tmp-abcdef");

    EXPECT_EQ(AtomicFile::SweepLeftovers(folder.Path()), 2);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{".Save.json.tmp-short", ".dir.tmp-abcdef", ".hidden",
                                                          "Save.json", "notes.tmp-123456"}));
    EXPECT_EQ(AtomicFile::SweepLeftovers(folder.Path() / "absent"), 0);
}

}  // namespace
}  // namespace engine
