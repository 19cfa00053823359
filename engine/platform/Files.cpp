#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::optional<std::string> WarnUnreadable(const std::filesystem::path& path, std::string_view reason) {
    spdlog::warn("Files: cannot read '{}': {}", path.string(), reason);
    return std::nullopt;
}

// Opens without blocking and checks the kind first: a FIFO or a device in place of a save
// would otherwise hold the game at start-up for ever. Null, with the reason, when refused.
std::unique_ptr<std::FILE, FileCloser> OpenRegularFile(const std::filesystem::path& path, std::string& reason) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = std::generic_category().message(errno);
        return nullptr;
    }
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        reason = "it is not a regular file";
        return nullptr;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::unique_ptr<std::FILE, FileCloser> file(fdopen(descriptor, "rb"));
    if (!file) {
        reason = std::generic_category().message(errno);
        close(descriptor);
    }
    return file;
}

}  // namespace

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path) {
    std::string reason;
    std::unique_ptr<std::FILE, FileCloser> file = OpenRegularFile(path, reason);
    if (!file) return WarnUnreadable(path, reason);
    std::string text;
    char buffer[64 * 1024];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, count);
    if (std::ferror(file.get())) return WarnUnreadable(path, std::generic_category().message(errno));
    return text;
}

bool Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    AtomicFile file(path);
    // If either step fails before the rename, the AtomicFile destructor removes the temporary
    // file.
    return file.Write(text) && file.Commit();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // A path that cannot be examined counts as absent instead of throwing.
    return std::filesystem::exists(path, error);
}

}  // namespace engine
