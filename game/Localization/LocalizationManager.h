#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/platform/DownloadResult.h"
#include "engine/platform/HttpDownloader.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/Localization/CompareObject.h"
#include "game/Localization/LocParseError.h"
#include "game/Localization/Localizations.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"
#include "game/Template/Tweaks/Event.h"

namespace Localization {

/// Looks texts up by key in the one text table of the game. The table ships with the game and
/// a newer copy is fetched once a day into the data folder, where it is preferred when it
/// parses; the language is chosen by the device's culture on the first run and kept in the
/// store afterwards. The table and the language outlive scene changes.
class LocalizationManager : public engine::Behaviour {
public:
    using Clock = std::chrono::system_clock;
    using LanguageEvent = Template::Tweaks::Event<int>;
    using FileErrorEvent = Template::Tweaks::Event<const std::string&>;

    /// The timestamp format of the last download under LastLangDownload (24-hour clock).
    static constexpr std::string_view Format = "MM.dd.yyyy HH:mm:ss";
    /// Time between two downloads.
    static constexpr std::chrono::hours DownloadInterval{24};
    /// The largest text table read or downloaded, a hundred times the shipped one: a larger one
    /// would hold the game at start and its memory after.
    static constexpr std::uint64_t MaxTableBytes = 1024 * 1024;

    /// A manager with no listeners; the scene builder fills in its fields.
    LocalizationManager();

    /// Key of the table's spreadsheet document.
    std::string fileID;
    /// Address of the export service ("https://host"); empty: never download.
    std::string host;
    /// The preference store; when unset, the current game-data asset's store.
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;
    /// The built-in copy of the table (the text of data/loc.csv).
    std::string data;
    /// Culture → language map.
    std::shared_ptr<CompareObject> langsComparer;
    /// Raised with the language index whenever the language is chosen.
    LanguageEvent OnChangeLanguage;
    /// The clock the download schedule reads (tests move it).
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

    /// The manager of the current scene, or nullptr.
    static LocalizationManager* Instance() { return instance.Get(); }
    /// The table in use (kept in the GameContext); null until loaded.
    static const Localizations* Table();
    /// Index of the language in use.
    static int CurrentLang();
    /// Raised with a description when a downloaded table cannot be read or parsed (analytics
    /// reports it as "web_loc_file_error").
    static FileErrorEvent& OnLocFileError();

    /// Loads the table and settles the language.
    void Init();
    /// Finds the scene's manager and runs its Init when there is no instance yet.
    static void CreateInstance();
    /// The text of `key` in the language in use, or nullptr (missing key, or no table); starts
    /// the scene's manager first when none has started yet.
    static const std::string* Word(std::string_view key);
    /// The text of `key` with its "{0}" replaced by `value`; just `value` without the text, and
    /// the text as it is when it has no "{0}".
    static std::string WordWith(std::string_view key, std::string_view value);
    /// Selects a language (stored under CurrentLanguage) and tells the listeners.
    void ChangeLang(int langID);
    /// Selects the language of the device's culture (language 0 when the map has none).
    void SetByRegion();
    /// Parses the downloaded table; on failure the built-in one is used and the error reported.
    void GetFromFile();
    /// Fetches the table into a temporary file and puts it in place only when it is complete
    /// and parses with more than one language. The transfer outlives a change of scene: the
    /// next scene's manager takes its result.
    engine::Routine DownloadFile();
    /// True while this manager waits for a download.
    bool Downloading() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> Store() const;
    void LoadTable();
    void UseBuiltIn();
    void ScheduleDownload();
    void StartDownload();
    engine::Routine AwaitDownload();
    /// A table file as read and parsed off the frame.
    struct ParsedTable {
        bool readable = false;
        std::optional<Localizations> parsed;
        LocParseError error;
    };
    static ParsedTable ParseTable(const std::filesystem::path& file);
    bool AcceptDownload(const std::filesystem::path& downloaded, ParsedTable table);
    static std::filesystem::path DownloadPath();
    static void ReportFileError(const std::string& description);

    engine::RoutineHandle downloadRoutine;

    static engine::Handle<LocalizationManager> instance;
};

}  // namespace Localization
