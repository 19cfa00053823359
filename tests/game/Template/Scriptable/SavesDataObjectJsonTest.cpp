#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/Template/Scriptable/StoreFiles.h"

using gametest::Fixture;
using gametest::ReadText;
using gametest::WriteText;
using Template::Scriptable::Prefs;
using Template::Scriptable::PrefType;
using Template::Scriptable::PrefValue;
using Template::Scriptable::SavesDataObjectJson;

namespace {

class SavesDataObjectJsonTest : public ::testing::Test {
protected:
    std::filesystem::path SaveFile() const { return app.DataFolder() / "Save.json"; }
    /// A store that finds `text` as its save file.
    SavesDataObjectJson& StoreWith(const std::string& text) {
        // The file has to be there before Init, which reads it into the table.
        WriteText(SaveFile(), text);
        store.Init();
        return store;
    }
    // Gives the raw record, so a test can see the type and the fields GetPref does not return. A
    // missing key throws, which fails the test instead of dereferencing nothing.
    const SavesDataObjectJson::PrefData& Entry(Prefs key) const {
        for (const auto& entry : store.prefsData) {
            if (entry.first == key) return *entry.second;
        }
        throw std::out_of_range("no entry");
    }

    engine::TestApp app;
    SavesDataObjectJson store;
};

}  // namespace

TEST_F(SavesDataObjectJsonTest, FreshInstallReadsZeroValuesAndWritesTheDefaultFile) {
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    // This read also creates the save file, which is why the file can be compared below without a
    // call to Save.
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(0))
        << "the first value operation initialises the store";
    EXPECT_EQ(store.GetPref(Prefs::Saves), PrefValue(std::string()));
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(false));
    EXPECT_EQ(store.GetPref(Prefs::MergeHint), PrefValue(0));
    EXPECT_EQ(ReadText(SaveFile()), Fixture("Fresh.json"));
    EXPECT_EQ(SavesDataObjectJson::Path, SaveFile());
}

TEST_F(SavesDataObjectJsonTest, AFileInTheFormatLoadsAndIsWrittenBackByteForByte) {
    const std::string saved = Fixture("Save.json");
    engine::LogCapture log;
    // Writing back identical bytes needs more than equal values: key order, number format and
    // escapes have to survive the round trip as well.
    StoreWith(saved);
    EXPECT_TRUE(log.Contains("Load Save"));
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(1530));
    // The id that LevelInstanceId gives for the scene name "Level1".
    EXPECT_EQ(store.GetPref(Prefs::LastGameLevelName), PrefValue(-210929929));
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(true));
    // In this raw string the backslashes belong to the value: it is JSON text stored inside a JSON
    // string, and its own escapes must not be resolved on loading.
    EXPECT_EQ(store.GetPref(Prefs::MapData).AsString(), R"({"region":1,"name":"Fjörd \u00e9 \"quoted\"\n"})");
    EXPECT_EQ(store.GetPref(static_cast<Prefs>(99)), PrefValue(2.5f))
        << "keys outside the enumeration are kept";
    store.Save();
    EXPECT_EQ(ReadText(SaveFile()), saved);
}

TEST_F(SavesDataObjectJsonTest, LoadCorrectsTypesAndAddsMissingKeysAfterTheFileOnes) {
    // An older file: Points stored as a text entry, no MergeHint, and a key without its record.
    StoreWith(R"({"prefsValue":[2,25,0],"prefsData":[)"
              R"({"type":0,"intVal":70,"floatVal":0.0,"strVal":"x","boolVal":false},)"
              R"({"type":1,"intVal":2.0,"floatVal":0,"strVal":"","boolVal":false}]})");
    EXPECT_EQ(Entry(Prefs::Points).type, PrefType::Int);
    EXPECT_EQ(Entry(Prefs::Points).intVal, 70) << "the stored fields stay as they are";
    EXPECT_EQ(Entry(Prefs::Points).strVal, "x");
    EXPECT_EQ(store.GetPref(Prefs::KeysCount), PrefValue(2)) << "a whole number written 2.0 is read";
    EXPECT_EQ(store.GetPref(Prefs::Level), PrefValue(0)) << "a key missing its record gets a fresh entry";
    EXPECT_EQ(store.GetPref(Prefs::MergeHint), PrefValue(0));
    ASSERT_EQ(store.prefsData.size(), 41u);
    EXPECT_EQ(store.prefsData[0].first, Prefs::Points);
    EXPECT_EQ(store.prefsData[1].first, Prefs::KeysCount);
    EXPECT_EQ(store.prefsData[2].first, Prefs::Level);
    EXPECT_EQ(store.prefsData[3].first, Prefs::CompletedLevels) << "added keys follow in ascending order";
    EXPECT_EQ(store.prefsData.back().first, Prefs::ReduceShake);
}

TEST_F(SavesDataObjectJsonTest, SavingBeforeTheFirstUseKeepsThePlayersFile) {
    const std::string saved = Fixture("Save.json");
    WriteText(SaveFile(), saved);
    // The table is still empty at this point; writing it out would wipe the player's progress, so
    // Save has to leave the file alone until Init has run.
    store.Save();  // for example the game is paused before anything read the store
    EXPECT_EQ(ReadText(SaveFile()), saved);
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(1530));
}

TEST_F(SavesDataObjectJsonTest, AnUnreadableFileIsKeptAsideAndTheGameStartsFromTheDefaults) {
    for (const std::string broken :
         {"{\"prefsValue\":[2],\"prefsData\":[{\"type\":1,\"intVal\":12", "[1,2,3]",
          R"({"prefsValue":[2.5],"prefsData":[{"type":1,"intVal":3}]})"}) {
        SCOPED_TRACE(broken);
        std::filesystem::remove_all(app.DataFolder());
        std::filesystem::create_directories(app.DataFolder());
        SavesDataObjectJson fresh;
        WriteText(SaveFile(), broken);
        engine::LogCapture log;
        fresh.Init();
        EXPECT_TRUE(log.Contains("Parse Json Error"));
        EXPECT_TRUE(log.Contains("Save.json.corrupt")) << "the log says where the file went";
        EXPECT_EQ(ReadText(app.DataFolder() / "Save.json.corrupt"), broken);
        EXPECT_EQ(fresh.GetPref(Prefs::Points), PrefValue(0));
        EXPECT_EQ(ReadText(SaveFile()), broken) << "the file is replaced only at the next save";
        fresh.Save();
        EXPECT_EQ(ReadText(SaveFile()), Fixture("Fresh.json"));
    }
}

// One unreadable entry used to send the whole save to the defaults: the game played on from level 1.
TEST_F(SavesDataObjectJsonTest, OneUnreadableEntryCostsOnlyItselfAndTheFileIsKeptAside) {
    for (const std::string bad : {R"({"type":1,"intVal":99999999999})", R"({"type":1,"intVal":"many"})",
                                  R"({"type":1,"intVal":2.5})", R"("Points")"}) {
        SCOPED_TRACE(bad);
        std::filesystem::remove_all(app.DataFolder());
        std::filesystem::create_directories(app.DataFolder());
        const std::string text = R"({"prefsValue":[1,2],"prefsData":[{"type":1,"intVal":7},)" + bad + "]}";
        WriteText(SaveFile(), text);
        SavesDataObjectJson fresh;
        engine::LogCapture log;
        fresh.Init();
        EXPECT_EQ(fresh.GetPref(Prefs::CompletedLevels), PrefValue(7)) << "the good entry is kept";
        EXPECT_EQ(fresh.GetPref(Prefs::Points), PrefValue(0)) << "the bad one starts from zero";
        EXPECT_TRUE(log.Contains("prefsData[1]"));
        EXPECT_EQ(ReadText(app.DataFolder() / "Save.json.corrupt"), text);
    }
}

TEST_F(SavesDataObjectJsonTest, ASecondUnreadableFileDoesNotOverwriteTheFirstCopy) {
    WriteText(app.DataFolder() / "Save.json.corrupt", "first");
    // The first copy may be the only trace of real progress, so the next free name is taken
    // instead.
    StoreWith("second");
    EXPECT_EQ(ReadText(app.DataFolder() / "Save.json.corrupt"), "first");
    EXPECT_EQ(ReadText(app.DataFolder() / "Save.json.corrupt.2"), "second");
}

TEST_F(SavesDataObjectJsonTest, AFileWithAnEmptyTableResetsEveryKeyAndIsRewritten) {
    for (const std::string empty : {R"({"prefsValue":[],"prefsData":[]})", "{}"}) {
        SCOPED_TRACE(empty);
        SavesDataObjectJson fresh;
        engine::LogCapture log;
        WriteText(SaveFile(), empty);
        fresh.Init();
        EXPECT_TRUE(log.Contains("Save Data Corrupted"));
        EXPECT_EQ(ReadText(app.DataFolder() / "Save.json.corrupt"), empty)
            << "a file without keys is kept too";
        std::filesystem::remove(app.DataFolder() / "Save.json.corrupt");
        EXPECT_EQ(ReadText(SaveFile()), Fixture("Fresh.json"));
        EXPECT_EQ(fresh.GetPref(Prefs::CompletedLevels), PrefValue(0));
    }
}

TEST_F(SavesDataObjectJsonTest, ValueOperationsFollowTheEntryType) {
    struct Case {
        const char* what;
        Prefs key;
        PrefValue start;
        enum { Set, Add, Sub } operation;
        PrefValue value;
        PrefValue expected;
    };
    // The operand is truncated before the sum: 10 plus -2.7 gives 10 - 2 = 8, while truncating 7.3
    // would give 7. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit
    // an int literal. Removing "1" from "1,2,1,3,1" leaves the commas, giving ",2,,3,". For a
    // bool, adding and subtracting both simply store the operand.
    const Case cases[] = {
        {"int plus int", Prefs::Points, 10, Case::Add, 5, 15},
        {"int plus float truncates", Prefs::Points, 10, Case::Add, 2.7f, 12},
        {"int plus negative float truncates toward zero", Prefs::Points, 10, Case::Add, -2.7f, 8},
        {"int plus text changes nothing", Prefs::Points, 10, Case::Add, "x", 10},
        {"int plus bool changes nothing", Prefs::Points, 10, Case::Add, true, 10},
        {"int minus int", Prefs::Points, 10, Case::Sub, 4, 6},
        {"int wraps instead of overflowing", Prefs::Points, 2147483647, Case::Add, 1, -2147483647 - 1},
        {"text appended", Prefs::Saves, "ab", Case::Add, "cd", "abcd"},
        {"number appended to text", Prefs::Saves, "n=", Case::Add, 7, "n=7"},
        {"every occurrence removed", Prefs::OpenedSkins, "1,2,1,3,1", Case::Sub, "1", ",2,,3,"},
        {"bool add sets", Prefs::TutorEnd, false, Case::Add, true, true},
        {"bool sub sets", Prefs::TutorEnd, true, Case::Sub, false, false},
        {"set replaces", Prefs::KeysCount, 2, Case::Set, 3, 3},
        {"set of another type changes nothing", Prefs::KeysCount, 2, Case::Set, "3", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the key for this case, since several cases share one. The start value must have
        // the key's own type, or it would be ignored.
        store.SetPref(c.key, c.start);
        if (c.operation == Case::Set) store.SetPref(c.key, c.value);
        if (c.operation == Case::Add) store.AddToPref(c.key, c.value);
        if (c.operation == Case::Sub) store.SubToPref(c.key, c.value);
        EXPECT_EQ(store.GetPref(c.key), c.expected);
    }
}

TEST_F(SavesDataObjectJsonTest, FloatKeysAddIntsAndFloatsAndOnlySaveWritesTheFile) {
    store.Init();
    store.prefsData.emplace_back(static_cast<Prefs>(90),
                                 SavesDataObjectJson::PrefData::Zero(PrefType::Float));
    const auto key = static_cast<Prefs>(90);
    store.AddToPref(key, 1.5f);
    store.AddToPref(key, 2);
    store.SubToPref(key, 0.25f);
    EXPECT_EQ(store.GetPref(key), PrefValue(3.25f));
    EXPECT_EQ(store.GetPref(static_cast<Prefs>(15)), PrefValue(0))
        << "a key without an entry reads as the integer 0";
    const std::string before = ReadText(SaveFile());
    store.SetPref(Prefs::Points, 99);
    EXPECT_EQ(ReadText(SaveFile()), before);
    store.Save();
    EXPECT_NE(ReadText(SaveFile()).find(R"("floatVal":3.25)"), std::string::npos);
}

TEST_F(SavesDataObjectJsonTest, SaveLeavesNoTemporaryFilesBehind) {
    store.SetPref(Prefs::Points, 5);
    store.Save();
    // The second call covers replacing a file that already exists, not just creating one.
    store.Save();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(app.DataFolder()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Save.json"});
}

TEST_F(SavesDataObjectJsonTest, SetLevelNormalisesTheLevelPosition) {
    struct Case {
        int levels;
        int completedBefore;
        int id;
        int level;
        int completed;
    };
    // An index outside the list becomes 0 and is not reduced by modulo: 9 with five levels gives
    // 0, not 4. CompletedLevels is raised from 0 to 1 and otherwise left alone.
    const Case cases[] = {
        {5, 0, 5, 0, 1},   // one past the end wraps
        {6, 0, 5, 5, 1},   // the last level
        {5, 3, 2, 2, 3},   // CompletedLevels stays once set
        {5, 3, 9, 0, 3},   // far past the end
        {5, 3, -1, 0, 3},  // a negative index cannot index the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, id " << c.id);
        Template::Scriptable::GameDataObject gameData;
        // Only the length of the list matters to SetLevel here, so the names may repeat.
        gameData.main.levelList.assign(static_cast<size_t>(c.levels), "L");
        store.SetPref(Prefs::CompletedLevels, c.completedBefore);
        store.SetLevel(c.id, gameData);
        EXPECT_EQ(store.GetPref(Prefs::Level), PrefValue(c.level));
        EXPECT_EQ(store.GetPref(Prefs::CompletedLevels), PrefValue(c.completed));
    }
}
