#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "game/Template/Scriptable/SavesDataObjectPrefs.h"

using Template::Scriptable::Prefs;
using Template::Scriptable::PrefType;
using Template::Scriptable::PrefValue;
using Template::Scriptable::SavesDataObjectPrefs;

namespace {

class SavesDataObjectPrefsTest : public ::testing::Test {
protected:
    SavesDataObjectPrefsTest() {
        store.prefsValues = {{"", Prefs::Points, PrefType::Int},
                             {"", Prefs::Saves, PrefType::String},
                             {"", Prefs::TutorEnd, PrefType::Bool},
                             {"", Prefs::MusicVolume, PrefType::Float},
                             {"", Prefs::FXVolume, static_cast<PrefType>(7)}};
        // Runs after the list is filled, because it names the entries already there after their
        // keys: the Points entry goes from "" to "Points".
        store.SetNames();
    }

    engine::TestApp app;
    SavesDataObjectPrefs store;
};

}  // namespace

TEST_F(SavesDataObjectPrefsTest, EntriesAreNamedAfterTheirKeys) {
    EXPECT_EQ(store.prefsValues[0].name, "Points");
    EXPECT_EQ(store.FindPrefValue(Prefs::Saves), &store.prefsValues[1]);
    // Level is not in the list, so the lookup gives null instead of creating an entry.
    EXPECT_EQ(store.FindPrefValue(Prefs::Level), nullptr);
}

TEST_F(SavesDataObjectPrefsTest, AbsentEntriesReadAsTheirTypesDefault) {
    EXPECT_EQ(store.GetPref(Prefs::Saves), PrefValue("NULL"));
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(0));
    EXPECT_EQ(store.GetPref(Prefs::MusicVolume), PrefValue(0.0f));
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(false));
}

TEST_F(SavesDataObjectPrefsTest, ValuesPersistByThemselves) {
    // The integer steps are 40 + 2 - 12, which leaves 30.
    store.SetPref(Prefs::Points, 40);
    store.AddToPref(Prefs::Points, 2);
    store.SubToPref(Prefs::Points, 12);
    store.SetPref(Prefs::Saves, "a-b-a");
    // Subtracting from a string removes every occurrence of the text, so "a-b-a" becomes "-b-";
    // adding the integer 3 then appends its digits, giving "-b-3".
    store.SubToPref(Prefs::Saves, "a");
    store.AddToPref(Prefs::Saves, 3);
    store.SetPref(Prefs::TutorEnd, true);
    store.SetPref(Prefs::MusicVolume, 0.5f);
    store.AddToPref(Prefs::MusicVolume, 0.25f);

    SavesDataObjectPrefs reopened;  // a later run: the platform preferences are read from disk
    // Only the entries are handed over. As set up in the fixture they hold a name, a key and a
    // type but no value, so the values read below have to come from the stored preferences.
    reopened.prefsValues = store.prefsValues;
    EXPECT_EQ(reopened.GetPref(Prefs::Points), PrefValue(30));
    EXPECT_EQ(reopened.GetPref(Prefs::Saves), PrefValue("-b-3"));
    EXPECT_EQ(reopened.GetPref(Prefs::TutorEnd), PrefValue(true));
    EXPECT_EQ(reopened.GetPref(Prefs::MusicVolume), PrefValue(0.75f));
}

TEST_F(SavesDataObjectPrefsTest, MisuseLogsTheStoresMessages) {
    struct Case {
        const char* what;
        void (*act)(SavesDataObjectPrefs&);
        const char* message;
    };
    const Case cases[] = {
        {"add to bool", [](SavesDataObjectPrefs& s) { s.AddToPref(Prefs::TutorEnd, true); },
         "Dorvik: Save Data: Add Error; Can`t add to Bool"},
        {"subtract from bool", [](SavesDataObjectPrefs& s) { s.SubToPref(Prefs::TutorEnd, true); },
         "Dorvik: Save Data: Substract Error; Can`t add to Bool"},
        {"set of an unknown type", [](SavesDataObjectPrefs& s) { s.SetPref(Prefs::FXVolume, 1); },
         "Dorvik: Save Data: Save Case Error; Type not found"},
        {"add to an unknown type", [](SavesDataObjectPrefs& s) { s.AddToPref(Prefs::FXVolume, 1); },
         "Dorvik: Save Data: Save Case Error; Type not found"},
        {"subtract from an unknown type", [](SavesDataObjectPrefs& s) { s.SubToPref(Prefs::FXVolume, 1); },
         "Dorvik: Save Data: Save Case Error; Type not found"},
        {"get of an unlisted key",
         [](SavesDataObjectPrefs& s) { EXPECT_EQ(s.GetPref(Prefs::Level), PrefValue(0)); },
         "Dorvik: Pref \"Level\" not found in SavesData list"},
        {"set of an unlisted key", [](SavesDataObjectPrefs& s) { s.SetPref(Prefs::KeysCount, 1); },
         "Dorvik: Pref \"KeysCount\" not found in SavesData list"},
        {"add to an unlisted key", [](SavesDataObjectPrefs& s) { s.AddToPref(Prefs::BuyCount, 1); },
         "Dorvik: Pref \"BuyCount\" not found in SavesData list"},
        {"subtract from an unlisted key", [](SavesDataObjectPrefs& s) { s.SubToPref(Prefs::MergeCount, 1); },
         "Dorvik: Pref \"MergeCount\" not found in SavesData list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        c.act(store);
        EXPECT_EQ(log.Count(c.message), 1);
    }
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(false)) << "a refused change stores nothing";
}

// A key the data leaves out is read every frame by some managers: one line says it, not hundreds.
TEST_F(SavesDataObjectPrefsTest, AnUnlistedKeyIsReportedOnce) {
    engine::LogCapture log;
    for (int frame = 0; frame < 300; ++frame) store.GetPref(Prefs::IsSoundOff);
    store.SetPref(Prefs::IsSoundOff, 1);
    EXPECT_EQ(log.Count("Dorvik: Pref \"IsSoundOff\" not found in SavesData list"), 1);
}
