#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A file written beside its target and moved over it in one step, so readers see the old
/// contents or the new ones, never a mix, even if the process dies half-way.
class AtomicFile {
public:
    /// Opens a uniquely named temporary file in the target's folder.
    explicit AtomicFile(std::filesystem::path target);
    /// Opens (and truncates) the given temporary file, which must be in the target's folder.
    AtomicFile(std::filesystem::path target, std::filesystem::path temporary);
    /// Removes the temporary file unless Commit succeeded.
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Appends data to the temporary file; false (with Error set) once anything has failed.
    bool Write(std::string_view data);
    /// Flushes the data to disk and renames the temporary file over the target.
    bool Commit();
    /// Removes the temporary files that writes cut off by a crash left in `folder`; returns
    /// how many. Call it at start, before anything writes there.
    static int SweepLeftovers(const std::filesystem::path& folder);
    /// What went wrong, naming the path and the system's reason; empty while all is well.
    const std::string& Error() const { return error; }

private:
    bool Fail(std::string_view action, const std::filesystem::path& path, int errorNumber);
    bool CloseDescriptor();
    bool SyncFolder();

    std::filesystem::path target;
    std::filesystem::path temporary;
    int descriptor = -1;
    bool committed = false;
    std::string error;
};

}  // namespace engine
