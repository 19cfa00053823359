/*
 * Reads and writes whole files and turns failures into return values: reads give nullopt with a
 * logged warning, and writes go through AtomicFile, which logs its own errors.
 */
#include "engine/platform/Files.h"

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

std::optional<std::string> WarnUnreadable(const std::filesystem::path& path, int errorNumber) {
    spdlog::warn("Files: cannot read '{}': {}", path.string(), std::generic_category().message(errorNumber));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return WarnUnreadable(path, errno);
    std::string text;
    char buffer[64 * 1024];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, count);
    // fread returns 0 both at the end and on an error. A directory, for instance, can open and
    // then fail here; text read so far is dropped.
    if (std::ferror(file.get())) return WarnUnreadable(path, errno);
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
