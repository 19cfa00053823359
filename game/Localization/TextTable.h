#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/DownloadResult.h"
#include "engine/platform/HttpDownloader.h"
#include "game/Localization/Localizations.h"
#include "game/Template/Tweaks/Event.h"

namespace Localization {

/// The text table of one game and its daily download, which outlive scene changes.
struct TextTable {
    /// The data folder's downloaded table.
    std::filesystem::path path;
    /// The table in use; null until loaded.
    std::unique_ptr<Localizations> loc;
    /// Index of the language in use.
    int currentLang = 0;
    /// One transfer at a time, so that a scene change does not cut it off.
    std::unique_ptr<engine::HttpDownloader> downloader;
    bool downloadInFlight = false;
    std::optional<engine::DownloadResult> downloadResult;
    /// Raised with a description when a downloaded table cannot be read or parsed.
    Template::Tweaks::Event<const std::string&> onFileError;
};

}  // namespace Localization
