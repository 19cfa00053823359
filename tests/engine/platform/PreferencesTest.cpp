#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using platformtest::TempFolder;

TEST(Preferences, ValuesAndDeletionsSurviveAReload) {
    TempFolder folder;
    {
        Preferences prefs;
        prefs.SetInt("coins", -120);
        prefs.SetFloat("volume", 0.3f);
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("name", "Ärcher \"one\"");
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences reloaded;
    EXPECT_EQ(reloaded.GetInt("coins"), -120);
    // Compared exactly, so the saved text must hold enough digits for 0.3f to come back as the
    // same float.
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.3f);
    EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
    EXPECT_EQ(reloaded.GetString("name"), "Ärcher \"one\"");
    EXPECT_FALSE(reloaded.HasKey("gone"));

    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(Preferences().HasKey("coins"));
}

// A float that happens to be whole must still read back as a float, not as an int.
TEST(Preferences, ReadingAnotherTypeGivesTheDefaultBeforeAndAfterReload) {
    TempFolder folder;
    {
        Preferences prefs;
        prefs.SetInt("level", 3);
        prefs.SetFloat("speed", 1.0f);
        prefs.SetString("tag", "7");
        // The default of -1.0f tells a refusal from a conversion: turning the stored int into a
        // float would give 3.0f.
        EXPECT_EQ(prefs.GetFloat("level", -1.0f), -1.0f);
        EXPECT_EQ(prefs.GetInt("tag", -1), -1);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences reloaded;
    EXPECT_EQ(reloaded.GetInt("level", -1), 3);
    EXPECT_EQ(reloaded.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(reloaded.GetInt("speed", -1), -1);
    EXPECT_EQ(reloaded.GetFloat("speed", -1.0f), 1.0f);
    EXPECT_EQ(reloaded.GetString("level", "none"), "none");
    EXPECT_EQ(reloaded.GetInt("missing", 42), 42);

    // Setting a key again replaces its type along with its value, so the old 3 must not show
    // through GetInt.
    reloaded.SetString("level", "three");
    EXPECT_EQ(reloaded.GetInt("level", -1), -1);
    EXPECT_EQ(reloaded.GetString("level"), "three");
}

TEST(Preferences, BrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A number past any type's range fails the parse as a whole, like a syntax error.
    for (std::string broken :
         {"{\"coins\": 3", "", "[1, 2]", "\"text\"", "{\"a\":1} trailing", "{\"CompletedLevels\": 1e309}"}) {
        SCOPED_TRACE("file '" + broken + "'");
        TempFolder folder;
        std::filesystem::path file = folder.Path() / "prefs.json";
        ASSERT_TRUE(Files::WriteAllTextAtomic(file, broken));

        LogCapture log;
        Preferences prefs;
        EXPECT_FALSE(prefs.HasKey("coins"));
        EXPECT_EQ(prefs.GetInt("coins", 5), 5);
        EXPECT_EQ(Files::ReadAllText(folder.Path() / "prefs.json.corrupt"), broken);
        EXPECT_FALSE(Files::Exists(file));
        EXPECT_TRUE(log.Contains("prefs.json.corrupt"));

        prefs.SetInt("coins", 9);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences().GetInt("coins"), 9);
    }
}

TEST(Preferences, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    TempFolder folder;
    Preferences prefs;
    prefs.SetString("name", "Ana\xff\xfe");
    prefs.SetInt("coins", 3);
    ASSERT_TRUE(prefs.Save());
    Preferences reloaded;
    EXPECT_EQ(reloaded.GetString("name"), "Ana\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(reloaded.GetInt("coins"), 3);
}

TEST(Preferences, UnsupportedValuesAreSkippedAndTheRestKept) {
    TempFolder folder;
    // The number under "big" exceeds 2147483647, the largest 32-bit int, so it is dropped rather
    // than cut down to fit.
    ASSERT_TRUE(Files::WriteAllTextAtomic(folder.Path() / "prefs.json",
                                          R"({"flag": true, "big": 9999999999, "list": [1], "coins": 4})"));
    LogCapture log;
    Preferences prefs;
    EXPECT_EQ(prefs.GetInt("coins"), 4);
    EXPECT_FALSE(prefs.HasKey("flag"));
    EXPECT_FALSE(prefs.HasKey("big"));
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(Files::Exists(folder.Path() / "prefs.json.corrupt"));
    EXPECT_TRUE(log.Contains("'flag'"));
}

}  // namespace
}  // namespace engine
