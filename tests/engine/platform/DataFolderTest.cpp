/*
 * Checks which folder is used for data and that asking for it creates it. The order is a folder
 * chosen with Set, then XDG_DATA_HOME, then a path below HOME. Both variables point into a scratch
 * folder, so the user's real home is left alone.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/EnvironmentVariable.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using platformtest::EnvironmentVariable;
using platformtest::TempFolder;

TEST(DataFolder, DefaultsToXdgDataHomeThenHomeAndIsCreated) {
    TempFolder scratch;
    // The choice is static and outlives a test, so an earlier one is cleared before the defaults
    // can show.
    DataFolder::Set({});
    EnvironmentVariable home("HOME", (scratch.Path() / "home").string());
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", (scratch.Path() / "xdg").string());
        EXPECT_EQ(DataFolder::Path(), scratch.Path() / "xdg" / "tolvenar");
        EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "xdg" / "tolvenar"));
    }
    std::filesystem::path underHome = scratch.Path() / "home" / ".local" / "share" / "tolvenar";
    {
        // A relative path is ignored as if the variable were unset, as it would otherwise depend
        // on the working directory.
        EnvironmentVariable relative("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(DataFolder::Path(), underHome);
    }
    EnvironmentVariable unset("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DataFolder::Path(), underHome);
    EXPECT_TRUE(std::filesystem::is_directory(underHome));
}

TEST(DataFolder, ChosenFolderWinsAndIsCreated) {
    TempFolder scratch;
    std::filesystem::path chosen = scratch.Path() / "a" / "b";
    DataFolder::Set(chosen);
    // The chosen folder is used as it is, with no subfolder added.
    EXPECT_EQ(DataFolder::Path(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

}  // namespace
}  // namespace engine
