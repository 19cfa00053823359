/*
 * Keeps the game's text table and current language, and refreshes the table by download. Init
 * takes the table saved in the data folder, or else the built-in one, then decides on a download
 * and finally sets the language. The table, its path and the language are static and so outlive a
 * scene's manager, while downloads and settings belong to the instance. A downloaded table must
 * parse and hold at least two languages before it replaces the saved file and the table in use.
 */
#include "game/Localization/LocalizationManager.h"

#include <spdlog/spdlog.h>

#include <system_error>

#include "engine/core/Find.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/routine/Routines.h"
#include "game/Localization/LocCSVParcer.h"
#include "game/Localization/LocalizationSettings.h"
#include "game/Localization/detail/LocTimestamp.h"
#include "game/Template/Managers/GameManager.h"

namespace Localization {

using Template::Scriptable::Prefs;

std::filesystem::path LocalizationManager::path;
std::unique_ptr<Localizations> LocalizationManager::loc;
int LocalizationManager::currentLang = 0;
LocalizationManager::FileErrorEvent LocalizationManager::OnLocFileError;
engine::Handle<LocalizationManager> LocalizationManager::instance;

LocalizationManager::LocalizationManager() = default;

void LocalizationManager::Awake() {
    // A second manager does not take over while one is registered.
    if (!instance) Init();
}

void LocalizationManager::OnDestroy() {
    // Only the registered manager clears the handle, so destroying another leaves it alone.
    if (instance == this) instance.Reset();
}

// A store set on the manager wins over the game data's. The result may be null, so callers test
// it.
std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> LocalizationManager::Store() const {
    if (saves) return saves;
    const auto& gameData = Template::Managers::GameManager::GameData;
    return gameData ? gameData->main.saves : nullptr;
}

// The steps build on each other: loading needs the path, choosing by region needs the table, and
// ChangeLang comes last because a first run has just stored the region's language, which is read
// back here. Without a store the current language is kept.
void LocalizationManager::Init() {
    instance = this;
    path = engine::DataFolder::Path() / "loc.csv";
    if (!loc) LoadTable();
    ScheduleDownload();
    const auto store = Store();
    ChangeLang(store ? store->GetPref(Prefs::CurrentLanguage).AsInt() : currentLang);
}

void LocalizationManager::LoadTable() {
    if (!engine::Files::Exists(path)) return UseBuiltIn();
    GetFromFile();
    // GetFromFile already falls back to the built-in table when parsing fails, so loc is null here
    // only if that one is broken too.
    if (!loc || loc->langs.size() <= 1) {
        spdlog::warn("Localization: {} has {} language(s); using the built-in table and deleting it",
                     path.string(), loc ? loc->langs.size() : 0);
        UseBuiltIn();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

void LocalizationManager::UseBuiltIn() {
    LocParseError error;
    auto parsed = LocCSVParcer::GetLocalizations(data, &error);
    if (!parsed) {
        spdlog::error(
            "Localization: the built-in table loc.csv is broken at {}; run `tolvenar loc check "
            "data/loc.csv` and mend it",
            error.ToString());
        // Leaves no table at all, in which case Word returns nullptr.
        loc.reset();
        return;
    }
    loc = std::make_unique<Localizations>(std::move(*parsed));
}

void LocalizationManager::GetFromFile() {
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    LocParseError error;
    std::optional<Localizations> parsed;
    if (text) parsed = LocCSVParcer::GetLocalizations(*text, &error);
    if (parsed) {
        loc = std::make_unique<Localizations>(std::move(*parsed));
        return;
    }
    // The reason depends on how far it got: a file that was read has a parse error with its line,
    // otherwise it could not be read.
    ReportFileError(text ? path.string() + " " + error.ToString() : path.string() + " cannot be read");
    UseBuiltIn();
}

void LocalizationManager::ReportFileError(const std::string& description) {
    spdlog::warn("Localization: {}", description);
    OnLocFileError.Run(description);
}

void LocalizationManager::ScheduleDownload() {
    const auto store = Store();
    if (!store) return;
    const std::string last = store->GetPref(Prefs::LastLangDownload).AsString();
    // No stamp means a first run: the download begins, and meanwhile the language is picked from
    // the table at hand.
    if (last.empty()) {
        StartDownload();
        SetByRegion();
        return;
    }
    std::optional<Clock::time_point> lastTime = detail::ParseLocalTime(last);
    // An unreadable stamp is replaced by the present time, so the wait starts anew and no download
    // begins now.
    if (!lastTime) {
        lastTime = now();
        store->SetPref(Prefs::LastLangDownload, detail::FormatLocalTime(*lastTime));
    }
    if (now() - *lastTime > DownloadInterval) StartDownload();
}

void LocalizationManager::StartDownload() {
    // One download at a time, because they would share the target file and downloadResult.
    if (Downloading()) return;
    downloadRoutine = engine::Routines::Start(*this, DownloadFile());
}

bool LocalizationManager::Downloading() const {
    return engine::Routines::IsRunning(downloadRoutine);
}

std::filesystem::path LocalizationManager::DownloadPath() {
    std::filesystem::path downloading = path;
    // Appends to the file name, giving "loc.csv.download" in the same folder, so the table in use
    // is not touched while data arrives.
    downloading += ".download";
    return downloading;
}

engine::Routine LocalizationManager::DownloadFile() {
    // The time is stored before the attempt, so a failed one also counts and the next waits out
    // the interval.
    if (const auto store = Store()) store->SetPref(Prefs::LastLangDownload, detail::FormatLocalTime(now()));
    const std::string url = LocalizationSettings{host, fileID}.DownloadUrl();
    if (url.empty()) {
        // An empty host ends the routine quietly; the warning is for a host that is set but yields
        // no address.
        if (!host.empty()) spdlog::warn("Localization: the download settings cannot make a safe address");
        co_return;
    }
    if (!downloader) downloader = std::make_unique<engine::HttpDownloader>();
    // A result left from an earlier download would end the loop below at once.
    downloadResult.reset();
    downloader->Download({.url = url, .target = DownloadPath()},
                         [this](const engine::DownloadResult& result) { downloadResult = result; });
    // Polls once per frame, so the game keeps running until the callback has stored a result.
    while (!downloadResult) {
        co_await engine::NextFrame();
        downloader->Poll();
    }
    if (!downloadResult->ok) {
        // Offline or refused: the table in use stays, and the next try comes a day later.
        spdlog::info("Localization: download failed: {}", downloadResult->error);
        co_return;
    }
    if (AcceptDownload(downloadResult->path)) spdlog::info("Localization Downloaded");
}

bool LocalizationManager::AcceptDownload(const std::filesystem::path& downloaded) {
    const std::optional<std::string> text = engine::Files::ReadAllText(downloaded);
    LocParseError error;
    std::optional<Localizations> parsed;
    if (text) parsed = LocCSVParcer::GetLocalizations(*text, &error);
    std::error_code failure;
    // A table with the header "key,English" parses but has only one language, so it is turned down
    // like a broken one. The file is removed and the current table stays.
    if (!parsed || parsed->langs.size() <= 1) {
        ReportFileError(!text     ? downloaded.string() + " cannot be read"
                        : !parsed ? downloaded.string() + " " + error.ToString()
                                  : downloaded.string() + " has fewer than two languages");
        std::filesystem::remove(downloaded, failure);
        return false;
    }
    // The rename replaces an existing loc.csv. Memory is switched only after it succeeds, so a
    // failed move leaves both the saved file and the table in use as they were.
    std::filesystem::rename(downloaded, path, failure);
    if (failure) {
        spdlog::warn("Localization: cannot move {} over {}: {}", downloaded.string(), path.string(),
                     failure.message());
        std::filesystem::remove(downloaded, failure);
        return false;
    }
    // This destroys the old table, so callers should not hold on to a pointer from Word across a
    // download.
    loc = std::make_unique<Localizations>(std::move(*parsed));
    return true;
}

void LocalizationManager::CreateInstance() {
    if (instance) return;
    if (LocalizationManager* found = engine::FindObjectOfType<LocalizationManager>(true)) found->Init();
}

// Loads the table on demand, through the registered manager or one found in the scene. If there is
// still none, the result is nullptr and the next call tries again.
const std::string* LocalizationManager::Word(std::string_view key) {
    if (!loc) {
        if (instance) {
            instance->Init();
        } else {
            CreateInstance();
        }
    }
    return loc ? loc->GetWordByKey(currentLang, key) : nullptr;
}

// langID is an index into the table's languages. It is stored and made current before the event
// runs, so listeners that look up words already get the new language.
void LocalizationManager::ChangeLang(int langID) {
    if (const auto store = Store()) store->SetPref(Prefs::CurrentLanguage, langID);
    currentLang = langID;
    OnChangeLanguage.Run(langID);
}

void LocalizationManager::SetByRegion() {
    int lang = 0;
    const std::string culture = engine::Culture::Name();
    if (loc && langsComparer) {
        const CompareObject::LocName* entry = langsComparer->Find(culture);
        // "de-AT" listed nowhere still reads German when the map lists the bare "de".
        if (!entry) entry = langsComparer->Find(std::string_view(culture).substr(0, culture.find('-')));
        // A language the table lacks has a negative index, which is raised to 0, the first
        // language; a culture without an entry ends there too.
        if (entry) lang = std::max(0, loc->IndexOf(entry->name));
    }
    ChangeLang(lang);
}

// Resets the shared state, so the next Init reads the table afresh.
void LocalizationManager::Unload() {
    loc.reset();
    path.clear();
    currentLang = 0;
    instance.Reset();
}

}  // namespace Localization
