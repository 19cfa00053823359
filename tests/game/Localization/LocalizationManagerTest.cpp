#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/platform/Culture.h"
#include "engine/platform/Files.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Localization/detail/LocTimestamp.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/engine/platform/TestHttpServer.h"

using engine::Files;
using Localization::CompareObject;
using Localization::LocalizationManager;
using Localization::detail::FormatLocalTime;
using Template::Scriptable::Prefs;
using Template::Scriptable::PrefValue;

namespace {

constexpr const char* BuiltIn =
    "key,English,Deutsch,Português\nbuy,Buy,Kaufen,Comprar\nlevel,Level,Level,Nível\n";
// Has another text for "buy" than BuiltIn, so a lookup shows which of the two tables is in use.
constexpr const char* Newer = "key,English,Deutsch\nbuy,Purchase,Erwerben\n";
const LocalizationManager::Clock::time_point Noon =
    LocalizationManager::Clock::from_time_t(1'800'000'000);  // a fixed moment in 2027

// The handler is a plain function, which the destructor can name again to unsubscribe. It cannot
// reach the fixture, so its list lives out here and is cleared for each test.
std::vector<std::string> reportedErrors;
void RecordError(const std::string& description) {
    reportedErrors.push_back(description);
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    LocalizationManagerTest() {
        comparer->localizationsCompares = {{"Deutsch", {"de", "de-DE"}}, {"Português", {"pt-BR", "pt-PT"}}};
        reportedErrors.clear();
        LocalizationManager::OnLocFileError() += RecordError;
    }
    ~LocalizationManagerTest() override { engine::Culture::SetOverride(std::nullopt); }

    /// A manager woken with the test's settings (each call plays one scene's manager).
    LocalizationManager& Start() {
        engine::GameObject& object = engine::GameObject::Create("Localization");
        // The object sleeps while the component is added, so the manager cannot wake before its
        // fields are set. SetActive(true) below then starts it with all of them in place.
        object.SetActive(false);
        auto& manager = object.AddComponent<LocalizationManager>();
        manager.saves = store;
        manager.data = BuiltIn;
        manager.langsComparer = comparer;
        manager.host = host;
        manager.fileID = "sheet-1";
        manager.now = [this] { return clock; };
        object.SetActive(true);
        return manager;
    }
    /// Marks the last download as `age` ago, so that no download starts unless it is older than a day.
    void DownloadedAgo(std::chrono::hours age) {
        // A negative age gives a time ahead of the clock: -30 hours stores the moment 30 hours
        // after Noon.
        store->SetPref(Prefs::LastLangDownload, FormatLocalTime(clock - age));
    }
    // Has to run before Start, which hands host to the manager. The key in the path is the fileID
    // that Start sets, so the two must change together.
    void ServeTable(engine::platformtest::TestHttpServer::Route route) {
        server.Serve("/feeds/download/spreadsheets/Export?key=sheet-1&exportFormat=csv&gid=0",
                     std::move(route));
        host = server.Url("");
    }
    /// Runs frames until the download has finished (the transfer runs on another thread).
    void WaitForDownload(LocalizationManager& manager) {
        // Frames alone would rush by without giving the transfer thread any real time, hence the
        // sleep. 2000 passes of at least a millisecond allow two seconds or more. A manager that
        // is not downloading skips the loop, so the call also suits cases where no download
        // starts.
        for (int i = 0; i < 2000 && manager.Downloading(); ++i) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failure here ends only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(manager.Downloading()) << "the download never finished";
    }
    std::filesystem::path Downloaded() const { return app.DataFolder() / "loc.csv"; }
    static std::string WordOrNull(std::string_view key) {
        // A missing word is a null pointer; the marker lets a single comparison cover missing and
        // present words.
        const std::string* word = LocalizationManager::Word(key);
        return word ? *word : "<null>";
    }

    engine::TestApp app;
    engine::platformtest::TestHttpServer server;
    // Every manager made by Start gets this same store, so what one saves the next one reads.
    std::shared_ptr<Template::Scriptable::SavesDataObjectJson> store =
        std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    std::shared_ptr<CompareObject> comparer = std::make_shared<CompareObject>();
    std::string host;
    LocalizationManager::Clock::time_point clock = Noon;
};

struct CultureCase {
    const char* culture;
    // A position in the BuiltIn header, not in the culture map: "Português" is entry 1 of the map
    // but language 2.
    int lang;
};

class FirstRunLanguage : public LocalizationManagerTest, public ::testing::WithParamInterface<CultureCase> {};

TEST_P(FirstRunLanguage, FollowsTheDeviceCulture) {
    engine::Culture::SetOverride(GetParam().culture);
    Start();
    EXPECT_EQ(LocalizationManager::CurrentLang(), GetParam().lang);
    EXPECT_EQ(store->GetPref(Prefs::CurrentLanguage), PrefValue(GetParam().lang));
}

INSTANTIATE_TEST_SUITE_P(Cultures, FirstRunLanguage,
                         ::testing::Values(CultureCase{"de-DE", 1}, CultureCase{"pt-BR", 2},
                                           CultureCase{"de-AT", 1},  // only the bare "de" is listed
                                           CultureCase{"pt-AO", 0},  // no bare "pt" in this map
                                           CultureCase{"ja-JP", 0}, CultureCase{"en-US", 0}));

TEST_F(LocalizationManagerTest, MapEntryNamingNoHeaderCellSelectsTheFirstLanguage) {
    comparer->localizationsCompares = {{"Klingon", {"tlh"}}};
    engine::Culture::SetOverride("tlh");
    Start();
    EXPECT_EQ(LocalizationManager::CurrentLang(), 0);
}

TEST_F(LocalizationManagerTest, LaterRunsKeepTheStoredLanguageWhateverTheCulture) {
    engine::Culture::SetOverride("de-DE");
    DownloadedAgo(std::chrono::hours(1));
    store->SetPref(Prefs::CurrentLanguage, 2);
    Start();
    EXPECT_EQ(LocalizationManager::CurrentLang(), 2);
    EXPECT_EQ(WordOrNull("level"), "Nível");
}

TEST_F(LocalizationManagerTest, ChangeLangStoresTellsTheListenersAndSwitchesTheTexts) {
    DownloadedAgo(std::chrono::hours(1));
    LocalizationManager& manager = Start();
    // Static, so that the lambda can use it without a capture; clearing it drops what an earlier
    // run in the same process left behind.
    static std::vector<int> heard;
    heard.clear();
    // Subscribed after Start, so only the ChangeLang call below can be heard.
    manager.OnChangeLanguage += [](int lang) { heard.push_back(lang); };
    manager.ChangeLang(1);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(store->GetPref(Prefs::CurrentLanguage), PrefValue(1));
    EXPECT_EQ(WordOrNull("buy"), "Kaufen");
    EXPECT_EQ(WordOrNull("sell"), "<null>");
}

TEST_F(LocalizationManagerTest, TableAndLanguageOutliveTheManager) {
    DownloadedAgo(std::chrono::hours(1));
    engine::Destroy(Start().GetGameObject());
    // One frame must be enough for the removal to take effect; after it Instance has to be null
    // and no longer point to the destroyed manager.
    app.Step();
    ASSERT_EQ(LocalizationManager::Instance(), nullptr);
    EXPECT_EQ(WordOrNull("buy"), "Buy") << "the table stays loaded without a manager";
    // A table that is already loaded must not keep a new manager from becoming the instance.
    LocalizationManager& next = Start();
    EXPECT_EQ(LocalizationManager::Instance(), &next);
}

struct ScheduleCase {
    const char* name;
    std::optional<std::chrono::hours> lastDownloadAgo;  // nullopt: `stored` is kept instead
    bool downloads;
    const char* stored = "";
    bool replacedByNow = false;
};

class DownloadSchedule : public LocalizationManagerTest,
                         public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(DownloadSchedule, FetchesAtMostOnceADay) {
    ServeTable({.body = Newer});
    if (GetParam().lastDownloadAgo) {
        DownloadedAgo(*GetParam().lastDownloadAgo);
    } else {
        store->SetPref(Prefs::LastLangDownload, GetParam().stored);
    }
    LocalizationManager& manager = Start();
    EXPECT_EQ(manager.Downloading(), GetParam().downloads);
    if (GetParam().replacedByNow) {
        EXPECT_EQ(store->GetPref(Prefs::LastLangDownload), PrefValue(FormatLocalTime(clock)))
            << "an unreadable time is replaced by now";
    }
    WaitForDownload(manager);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, DownloadSchedule,
    ::testing::Values(ScheduleCase{"AnHourAgo", std::chrono::hours(1), false},
                      ScheduleCase{"TwentyThreeHoursAgo", std::chrono::hours(23), false},
                      ScheduleCase{"TwentyFiveHoursAgo", std::chrono::hours(25), true},
                      ScheduleCase{"InTheFutureClockSetBack", std::chrono::hours(-30), false},
                      ScheduleCase{"Unreadable", std::nullopt, false, "yesterday-ish", true},
                      // Past the year 2262 the clock's own ticks overflow; seconds do not.
                      ScheduleCase{"CenturiesAhead", std::nullopt, false, "01.01.2999 00:00:00", false},
                      ScheduleCase{"FirstRun", std::nullopt, true, "", true},
                      // The preferences store's text for a key never written.
                      ScheduleCase{"FirstRunOnThePreferencesStore", std::nullopt, true, "NULL", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocTimestampTest, AfternoonTimesReadBackAsTheSameMoment) {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 9;
    local.tm_hour = 15;
    local.tm_min = 4;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    const auto moment = LocalizationManager::Clock::from_time_t(std::mktime(&local));
    // A 12-hour "03:04:05" would read back as the night before and start a download too early.
    EXPECT_EQ(FormatLocalTime(moment), "05.09.2027 15:04:05");
    EXPECT_EQ(Localization::detail::ParseLocalTime("05.09.2027 15:04:05"),
              std::chrono::floor<std::chrono::seconds>(moment));
    EXPECT_EQ(Localization::detail::ParseLocalTime("05.09.2027 15:04:05 PM"), std::nullopt);
    EXPECT_EQ(Localization::detail::ParseLocalTime(""), std::nullopt);
}

// With no time stored at all a download starts, unlike with unreadable text. The new time is
// checked while the transfer still runs, so it must be written when the request starts, not when
// the answer arrives.
TEST_F(LocalizationManagerTest, FirstRunDownloadsAndStoresTheTimeBeforeTheAnswer) {
    ServeTable({.body = Newer});
    LocalizationManager& manager = Start();
    EXPECT_TRUE(manager.Downloading());
    EXPECT_EQ(store->GetPref(Prefs::LastLangDownload), PrefValue(FormatLocalTime(clock)));
    WaitForDownload(manager);
}

TEST_F(LocalizationManagerTest, CompletedDownloadReplacesTheTableForLaterLookUps) {
    ServeTable({.body = Newer});
    engine::LogCapture log;
    LocalizationManager& manager = Start();
    // No frame has run since Start, so the built-in table still answers. The same lookup after the
    // wait must find the new text without another Start.
    EXPECT_EQ(WordOrNull("buy"), "Buy");
    WaitForDownload(manager);
    EXPECT_TRUE(log.Contains("Localization Downloaded"));
    EXPECT_EQ(WordOrNull("buy"), "Purchase");
    EXPECT_EQ(Files::ReadAllText(Downloaded()).value_or(""), Newer);
    // The partial file must be gone after a success as well as after the failures in BadDownload.
    EXPECT_FALSE(Files::Exists(app.DataFolder() / "loc.csv.download"));
    EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(LocalizationManagerTest, DownloadStartedBeforeASceneChangeFinishesUnderTheNextManager) {
    ServeTable({.body = Newer});
    LocalizationManager& first = Start();
    ASSERT_TRUE(first.Downloading());
    engine::Destroy(first.GetGameObject());
    app.Step();
    LocalizationManager& next = Start();
    EXPECT_TRUE(next.Downloading()) << "the first run's download is not lost with its scene";
    WaitForDownload(next);
    EXPECT_EQ(WordOrNull("buy"), "Purchase");
}

// A table one row past the limit, whatever its languages.
const std::string& HugeTable() {
    static const std::string table = [] {
        std::string text = "key,English,Deutsch\n";
        while (text.size() <= LocalizationManager::MaxTableBytes) text += "buy,Buy,Kaufen\n";
        return text;
    }();
    return table;
}

struct BadDownloadCase {
    const char* name;
    int status;
    const char* body;
    bool reported;  // a table that arrived but cannot be used goes to analytics
};

class BadDownload : public LocalizationManagerTest, public ::testing::WithParamInterface<BadDownloadCase> {};

TEST_P(BadDownload, NeverReplacesTheGoodTable) {
    // Its "Get" differs from BuiltIn and from every served body, so the word alone tells which
    // table is in use.
    constexpr const char* Good = "key,English,Deutsch\nbuy,Get,Holen\n";
    ASSERT_TRUE(Files::WriteAllTextAtomic(Downloaded(), Good));
    ServeTable({.status = GetParam().status, .body = GetParam().body});
    LocalizationManager& manager = Start();
    // Makes sure the stored file was taken up first; otherwise the check after the download would
    // prove nothing.
    ASSERT_EQ(WordOrNull("buy"), "Get");
    WaitForDownload(manager);
    EXPECT_EQ(WordOrNull("buy"), "Get");
    EXPECT_EQ(Files::ReadAllText(Downloaded()).value_or(""), Good);
    EXPECT_FALSE(Files::Exists(app.DataFolder() / "loc.csv.download"));
    EXPECT_EQ(reportedErrors.size(), GetParam().reported ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BadDownload,
    ::testing::Values(BadDownloadCase{"NotFound", 404, "key,English,Deutsch\nbuy,No,Nein\n", false},
                      BadDownloadCase{"ServerError", 500, "", false},
                      BadDownloadCase{"OneLanguage", 200, "key,English\nbuy,Only\n", true},
                      BadDownloadCase{"RepeatedKey", 200, "key,English,Deutsch\nbuy,A,B\nbuy,C,D\n", true},
                      BadDownloadCase{"ErrorPageWithOkStatus", 200,
                                      "<html><body>Sign in, please</body></html>", true},
                      BadDownloadCase{"PastTheSizeLimit", 200, HugeTable().c_str(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationManagerTest, AStoredTablePastTheSizeLimitIsNotReadAndIsReported) {
    ASSERT_TRUE(Files::WriteAllTextAtomic(Downloaded(), HugeTable()));
    host.clear();  // no download
    Start();
    EXPECT_EQ(WordOrNull("buy"), "Buy") << "the built-in table is used";
    ASSERT_EQ(reportedErrors.size(), 1u);
    EXPECT_EQ(reportedErrors.front(), "loc.csv is larger than the 1048576 bytes a text table may have");
}

// The report used to carry the data folder's path and up to 600 raw bytes from the server.
TEST_F(LocalizationManagerTest, AReportedBadTableNamesItsFileAndAShortCleanExcerpt) {
    const std::string key = "\x1b[2J" + std::string(600, 'k') + "\r\x07";
    ServeTable({.body = "key,English,Deutsch\n" + key + ",A,B\n" + key + ",C,D\n"});
    LocalizationManager& manager = Start();
    WaitForDownload(manager);
    ASSERT_EQ(reportedErrors.size(), 1u);
    const std::string& report = reportedErrors.front();
    EXPECT_EQ(report.rfind("loc.csv.download line 3:", 0), 0u) << report;
    EXPECT_EQ(report.find(app.DataFolder().string()), std::string::npos);
    EXPECT_LT(report.size(), 160u) << report;
    EXPECT_TRUE(std::none_of(report.begin(), report.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20;
    })) << report;
}

TEST_F(LocalizationManagerTest, UnreachableServerLeavesTheTableAlone) {
    {
        // The inner scope destroys this server once its address is taken, so the request goes
        // where it no longer answers. Such a failure counts as no connection, not as a bad table,
        // and is not reported.
        engine::platformtest::TestHttpServer gone;
        host = gone.Url("");
    }
    LocalizationManager& manager = Start();
    WaitForDownload(manager);
    EXPECT_EQ(WordOrNull("buy"), "Buy");
    EXPECT_FALSE(Files::Exists(Downloaded()));
    EXPECT_TRUE(reportedErrors.empty());
}

struct StoredFileCase {
    const char* name;
    const char* file;
    const char* buy;
    bool deleted;
    bool reported;
};

class StoredFile : public LocalizationManagerTest, public ::testing::WithParamInterface<StoredFileCase> {};

TEST_P(StoredFile, IsPreferredOnlyWhenItParsesWithTwoLanguages) {
    ASSERT_TRUE(Files::WriteAllTextAtomic(Downloaded(), GetParam().file));
    // Keeps a download from starting, so that only the stored file and the built-in table can
    // decide the outcome.
    DownloadedAgo(std::chrono::hours(1));
    Start();
    EXPECT_EQ(WordOrNull("buy"), GetParam().buy);
    EXPECT_EQ(Files::Exists(Downloaded()), !GetParam().deleted);
    EXPECT_EQ(reportedErrors.size(), GetParam().reported ? 1u : 0u);
}

// A table with one language parses but is too small, so the file is deleted without a report. The
// broken one has no first-language text for "buy" and does not parse; it is reported and stays on
// disk. Both fall back to "Buy" from BuiltIn.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredFile,
    ::testing::Values(StoredFileCase{"Newer", Newer, "Purchase", false, false},
                      StoredFileCase{"OneLanguage", "key,English\nbuy,Only\n", "Buy", true, false},
                      StoredFileCase{"Broken", "key,English,Deutsch\nbuy,,x\n", "Buy", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationManagerTest, BrokenBuiltInTableLeavesEveryWordMissing) {
    DownloadedAgo(std::chrono::hours(1));
    engine::LogCapture log;
    engine::GameObject& object = engine::GameObject::Create("Localization");
    object.SetActive(false);
    auto& manager = object.AddComponent<LocalizationManager>();
    manager.saves = store;
    manager.data = "key,English\nbuy,Buy\nbuy,Again\n";
    object.SetActive(true);
    EXPECT_EQ(LocalizationManager::Table(), nullptr);
    EXPECT_EQ(WordOrNull("buy"), "<null>");
    EXPECT_TRUE(log.Contains("loc check"));
}

}  // namespace
