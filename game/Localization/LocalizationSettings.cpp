#include "game/Localization/LocalizationSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/platform/DataTable.h"
#include "game/Template/Scriptable/ContentFile.h"
#include "game/Template/Scriptable/Resources.h"

namespace Localization {
namespace {

constexpr std::string_view Secure = "https://";
// Plain http only reaches this machine (a local mirror of the table while translating).
constexpr std::string_view Loopback = "http://127.0.0.1";

// The cast is needed because isalnum is undefined for negative values, which bytes above 127
// become where char is signed.
bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':';
}
bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// Only a bare host and port: the address is built from data, so nothing in it may add a
// path, credentials or a query of its own.
bool HostIsSafe(std::string_view host) {
    std::string_view name;
    if (host.starts_with(Secure)) {
        name = host.substr(Secure.size());
    } else if (host.starts_with(Loopback) &&
               (host.size() == Loopback.size() || host[Loopback.size()] == ':')) {
        // What is left is empty or starts with a port such as ":8080"; the condition above refuses
        // a longer host name that merely begins with the loopback digits.
        name = host.substr(Loopback.size());
        if (name.empty()) return true;
    } else {
        return false;
    }
    return !name.empty() && std::all_of(name.begin(), name.end(), IsHostChar);
}
bool KeyIsSafe(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), IsKeyChar);
}

}  // namespace

std::string LocalizationSettings::DownloadUrl() const {
    if (!HostIsSafe(host) || !KeyIsSafe(fileID)) return {};
    return host + "/feeds/download/spreadsheets/Export?key=" + fileID + "&exportFormat=csv&gid=0";
}

void LocalizationSettings::Check(engine::DataProblems& problems) const {
    if (!host.empty() && !HostIsSafe(host))
        problems.push_back(
            {std::string(File), "host",
             "expected \"https://\" and a host name of letters, digits, '.', '-' and a \":port\" "
             "(\"http://127.0.0.1:port\" for a local copy), found \"" +
                 host + "\""});
    if (!host.empty() && !KeyIsSafe(fileID))
        problems.push_back(
            {std::string(File), "fileID",
             "expected the document key, made of letters, digits, '-' and '_', found \"" + fileID + "\""});
}

LocalizationSettings LocalizationSettings::Load(engine::DataProblems& problems) {
    LocalizationSettings settings;
    if (!std::filesystem::exists(Template::Scriptable::Resources::Root() / File)) return settings;
    static const engine::DataTable<LocalizationSettings> fileTable{
        {"host", &LocalizationSettings::host},
        {"fileID", &LocalizationSettings::fileID},
    };
    fileTable.Read(Template::Scriptable::ContentFile::Read(std::string(File), problems), settings);
    const size_t before = problems.size();
    settings.Check(problems);
    if (problems.size() != before) settings = {};
    return settings;
}

}  // namespace Localization
