#include "game/Localization/LocalizationManager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <future>
#include <system_error>

#include "engine/core/Aside.h"
#include "engine/core/Find.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/routine/Routines.h"
#include "engine/ui/UiSystem.h"
#include "game/Localization/LocCSVParcer.h"
#include "game/Localization/LocalizationSettings.h"
#include "game/Localization/detail/LocTimestamp.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"

namespace Localization {

using Template::Scriptable::Prefs;

engine::Handle<LocalizationManager> LocalizationManager::instance;

namespace {
TextTable& Text() {
    return Template::Managers::GameContext::Get().text;
}
}  // namespace

LocalizationManager::LocalizationManager() = default;

const Localizations* LocalizationManager::Table() {
    return Text().loc.get();
}

int LocalizationManager::CurrentLang() {
    return Text().currentLang;
}

LocalizationManager::FileErrorEvent& LocalizationManager::OnLocFileError() {
    return Text().onFileError;
}

void LocalizationManager::Awake() {
    // A second manager does not take over while one is registered.
    if (!instance) Init();
}

void LocalizationManager::OnDestroy() {
    // Only the registered manager clears the handle, so destroying another leaves it alone.
    if (instance == this) instance.Reset();
}

std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> LocalizationManager::Store() const {
    if (saves) return saves;
    const auto& gameData = Template::Managers::GameManager::GameData();
    return gameData ? gameData->main.saves : nullptr;
}

void LocalizationManager::Init() {
    instance = this;
    // The engine's own screens (the video overlay) read the same table.
    engine::UiSystem::Get().SetTextSource(&LocalizationManager::Word);
    TextTable& table = Text();
    table.path = engine::DataFolder::Path() / "loc.csv";
    if (!table.loc) LoadTable();
    ScheduleDownload();
    // A transfer started in the previous scene finishes here.
    if (table.downloadInFlight && !Downloading())
        downloadRoutine = engine::Routines::Start(*this, AwaitDownload());
    const auto store = Store();
    ChangeLang(store ? store->GetPref(Prefs::CurrentLanguage).AsInt() : table.currentLang);
}

void LocalizationManager::LoadTable() {
    const TextTable& table = Text();
    if (!engine::Files::Exists(table.path)) return UseBuiltIn();
    GetFromFile();
    if (!table.loc || table.loc->langs.size() <= 1) {
        spdlog::warn("Localization: {} has {} language(s); using the built-in table and deleting it",
                     table.path.string(), table.loc ? table.loc->langs.size() : 0);
        UseBuiltIn();
        std::error_code ignored;
        std::filesystem::remove(table.path, ignored);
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
        Text().loc.reset();
        return;
    }
    Text().loc = std::make_unique<Localizations>(std::move(*parsed));
}

void LocalizationManager::GetFromFile() {
    std::error_code sizeError;
    if (std::filesystem::file_size(Text().path, sizeError) > MaxTableBytes && !sizeError) {
        ReportFileError(fmt::format("{} is larger than the {} bytes a text table may have",
                                    Text().path.filename().string(), MaxTableBytes));
        return UseBuiltIn();
    }
    ParsedTable table = ParseTable(Text().path);
    if (table.parsed) {
        Text().loc = std::make_unique<Localizations>(std::move(*table.parsed));
        return;
    }
    // The file's own name: its folder may hold personal details on a phone.
    const std::string file = Text().path.filename().string();
    ReportFileError(table.readable ? file + " " + table.error.ToString() : file + " cannot be read");
    UseBuiltIn();
}

void LocalizationManager::ReportFileError(const std::string& description) {
    spdlog::warn("Localization: {}", description);
    OnLocFileError().Run(description);
}

void LocalizationManager::ScheduleDownload() {
    const auto store = Store();
    if (!store) return;
    const std::string last = store->GetPref(Prefs::LastLangDownload).AsString();
    // "NULL" is the preferences store's text for a key never written.
    if (last.empty() || last == "NULL") {
        StartDownload();
        SetByRegion();
        return;
    }
    const detail::Seconds current = std::chrono::floor<std::chrono::seconds>(now());
    std::optional<detail::Seconds> lastTime = detail::ParseLocalTime(last);
    if (!lastTime) {
        lastTime = current;
        store->SetPref(Prefs::LastLangDownload, detail::FormatLocalTime(now()));
    }
    if (current - *lastTime > DownloadInterval) StartDownload();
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
    std::filesystem::path downloading = Text().path;
    downloading += ".download";
    return downloading;
}

engine::Routine LocalizationManager::DownloadFile() {
    if (const auto store = Store()) store->SetPref(Prefs::LastLangDownload, detail::FormatLocalTime(now()));
    const std::string url = LocalizationSettings{host, fileID}.DownloadUrl();
    if (url.empty()) {
        if (!host.empty()) spdlog::warn("Localization: the download settings cannot make a safe address");
        co_return;
    }
    TextTable& table = Text();
    if (!table.downloadInFlight) {
        if (!table.downloader) table.downloader = std::make_unique<engine::HttpDownloader>();
        table.downloadResult.reset();
        table.downloadInFlight = true;
        // The downloader belongs to the table, so the table outlives every result it reports.
        table.downloader->Download(
            {.url = url, .target = DownloadPath(), .maxBytes = MaxTableBytes},
            [&table](const engine::DownloadResult& result) { table.downloadResult = result; });
    }
    co_await engine::WaitForRoutine(engine::Routines::Start(*this, AwaitDownload()));
}

engine::Routine LocalizationManager::AwaitDownload() {
    TextTable& table = Text();
    while (!table.downloadResult) {
        co_await engine::NextFrame();
        table.downloader->Poll();
    }
    const engine::DownloadResult result = std::move(*table.downloadResult);
    table.downloadResult.reset();
    table.downloadInFlight = false;
    if (result.path != DownloadPath()) co_return;  // fetched for another data folder
    if (!result.ok) {
        // Offline or refused: the table in use stays, and the next try comes a day later.
        spdlog::info("Localization: download failed: {}", result.error);
        co_return;
    }
    // Reading and parsing a whole table takes a while: it runs beside the frames.
    std::future<ParsedTable> parsing = engine::RunAside(ParseTable, result.path);
    while (!engine::Ready(parsing)) co_await engine::NextFrame();
    if (AcceptDownload(result.path, parsing.get())) spdlog::info("Localization Downloaded");
}

LocalizationManager::ParsedTable LocalizationManager::ParseTable(const std::filesystem::path& file) {
    ParsedTable table;
    const std::optional<std::string> text = engine::Files::ReadAllText(file);
    table.readable = text.has_value();
    if (text) table.parsed = LocCSVParcer::GetLocalizations(*text, &table.error);
    return table;
}

bool LocalizationManager::AcceptDownload(const std::filesystem::path& downloaded, ParsedTable table) {
    std::optional<Localizations>& parsed = table.parsed;
    std::error_code failure;
    if (!parsed || parsed->langs.size() <= 1) {
        const std::string file = downloaded.filename().string();
        ReportFileError(!table.readable ? file + " cannot be read"
                        : !parsed       ? file + " " + table.error.ToString()
                                        : file + " has fewer than two languages");
        std::filesystem::remove(downloaded, failure);
        return false;
    }
    std::filesystem::rename(downloaded, Text().path, failure);
    if (failure) {
        spdlog::warn("Localization: cannot move {} over {}: {}", downloaded.string(), Text().path.string(),
                     failure.message());
        std::filesystem::remove(downloaded, failure);
        return false;
    }
    Text().loc = std::make_unique<Localizations>(std::move(*parsed));
    return true;
}

void LocalizationManager::CreateInstance() {
    if (instance) return;
    if (LocalizationManager* found = engine::FindObjectOfType<LocalizationManager>(true)) found->Init();
}

const std::string* LocalizationManager::Word(std::string_view key) {
    // An instance has run Init already; a table it could not load stays missing (running Init
    // again would tell the listeners, whose look-ups would run it again, without end).
    const TextTable& table = Text();
    if (!table.loc && !instance) CreateInstance();
    return table.loc ? table.loc->GetWordByKey(table.currentLang, key) : nullptr;
}

std::string LocalizationManager::WordWith(std::string_view key, std::string_view value) {
    const std::string* word = Word(key);
    if (!word) return std::string(value);
    std::string text = *word;
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void LocalizationManager::ChangeLang(int langID) {
    if (const auto store = Store()) store->SetPref(Prefs::CurrentLanguage, langID);
    Text().currentLang = langID;
    OnChangeLanguage.Run(langID);
}

void LocalizationManager::SetByRegion() {
    int lang = 0;
    const std::string culture = engine::Culture::Name();
    if (Text().loc && langsComparer) {
        const CompareObject::LocName* entry = langsComparer->Find(culture);
        // "de-AT" listed nowhere still reads German when the map lists the bare "de".
        if (!entry) entry = langsComparer->Find(std::string_view(culture).substr(0, culture.find('-')));
        if (entry) lang = std::max(0, Text().loc->IndexOf(entry->name));
    }
    ChangeLang(lang);
}

}  // namespace Localization
