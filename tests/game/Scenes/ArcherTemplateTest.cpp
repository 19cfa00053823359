#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/testing/TestApp.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Template::Scriptable::Resources;

// The unit table used to be read once per process, so a second game kept the first one's.
TEST(ArcherTemplate, EachGameReadsTheUnitsOfItsOwnContentFolder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvenar-units-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / Scenes::ArcherTemplate::File)
        << R"({"units":[{"level":1,"health":7,"arrowsCount":1,"standardWeapon":0,"power":10,"wearHealth":2}],)"
        << R"("projectiles":[{"types":[{"template":"Arrow","cooldown":0.12}]}]})";
    {
        engine::TestApp custom;
        Resources::SetRoot(folder);
        ASSERT_EQ(Scenes::ArcherTemplate::Units().size(), 1u);
        EXPECT_EQ(Scenes::ArcherTemplate::Stats(1).health, 7);
    }
    engine::TestApp shipped;
    EXPECT_GT(Scenes::ArcherTemplate::Units().size(), 1u);
    EXPECT_EQ(Scenes::ArcherTemplate::Stats(1).health, 2);
    std::filesystem::remove_all(folder);
}

}  // namespace
