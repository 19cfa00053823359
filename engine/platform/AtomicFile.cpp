#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/PersistentFolder.h"

namespace engine {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    // A bare name such as "save.json" has no parent path, and an empty path cannot be opened for
    // the folder sync.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string ReasonFor(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr size_t TemporarySuffixLength = 6;  // mkostemp's XXXXXX

std::string TemporaryPattern(const std::filesystem::path& target) {
    return fmt::format(".{}{}{}", target.filename().string(), TemporaryMark,
                       std::string(TemporarySuffixLength, 'X'));
}

bool IsLeftover(const std::string& name) {
    if (name.size() < 1 + TemporaryMark.size() + TemporarySuffixLength + 1 || name.front() != '.') return false;
    const size_t mark = name.size() - TemporarySuffixLength - TemporaryMark.size();
    return std::string_view(name).substr(mark, TemporaryMark.size()) == TemporaryMark;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target(std::move(target)) {
    // A leading dot keeps half-written files out of casual folder listings.
    std::string pattern = (FolderOf(this->target) / TemporaryPattern(this->target)).string();
    descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        Fail("create a temporary file for", this->target, errno);
        return;
    }
    temporary = pattern;
}

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path temporary)
    : target(std::move(target)), temporary(std::move(temporary)) {
    descriptor = open(this->temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        Fail("create", this->temporary, errno);
        // An empty name tells the destructor that there is no file of ours to remove.
        this->temporary.clear();
    }
}

AtomicFile::~AtomicFile() {
    if (descriptor >= 0) close(descriptor);
    if (!committed && !temporary.empty()) std::remove(temporary.c_str());
}

int AtomicFile::SweepLeftovers(const std::filesystem::path& folder) {
    std::error_code error;
    int removed = 0;
    // The error_code forms throughout: a folder that vanishes or denies a listing is no reason to stop.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || !IsLeftover(it->path().filename().string())) continue;
        if (std::filesystem::remove(it->path(), entryError)) ++removed;
    }
    if (removed > 0) spdlog::info("AtomicFile: removed {} unfinished write(s) from '{}'", removed, folder.string());
    return removed;
}

bool AtomicFile::Write(std::string_view data) {
    if (!error.empty()) return false;
    while (!data.empty()) {
        ssize_t written = write(descriptor, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail("write", temporary, errno);
        }
        // A write may take only part of the data: if 4 of 10 bytes went out, the loop goes on with
        // the other 6.
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool AtomicFile::Commit() {
    if (!error.empty()) return false;
    // Without fsync the rename can reach the disk before the data, leaving an empty file after a crash.
    if (fsync(descriptor) != 0) return Fail("flush", temporary, errno);
    if (!CloseDescriptor()) return false;
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return Fail("replace", target, errno);
    committed = true;
    PersistentFolder::Changed();
    return SyncFolder();
}

bool AtomicFile::CloseDescriptor() {
    int result = close(descriptor);
    // Cleared even when close fails, so the destructor cannot close a number that may have been
    // reused.
    descriptor = -1;
    return result == 0 || Fail("close", temporary, errno);
}

// The rename itself lives in the folder; syncing it makes the new name survive a power cut.
bool AtomicFile::SyncFolder() {
    std::filesystem::path folder = FolderOf(target);
    int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) return Fail("open the folder of", target, errno);
    int result = fsync(folderDescriptor);
    // Saved because the close below may overwrite errno.
    int syncError = errno;
    close(folderDescriptor);
    return result == 0 || Fail("flush the folder of", target, syncError);
}

// Returns false in every case so that callers can report and return in one statement.
bool AtomicFile::Fail(std::string_view action, const std::filesystem::path& path, int errorNumber) {
    error = fmt::format("cannot {} '{}': {}", action, path.string(), ReasonFor(errorNumber));
    spdlog::error("AtomicFile: {}", error);
    return false;
}

}  // namespace engine
