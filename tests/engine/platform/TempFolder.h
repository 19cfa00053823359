#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::platformtest {

/// A fresh folder under the system's temporary folder, used as the data folder and removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder's path.
    const std::filesystem::path& Path() const { return path; }
    /// Names of the entries directly inside the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path;
};

}  // namespace engine::platformtest
