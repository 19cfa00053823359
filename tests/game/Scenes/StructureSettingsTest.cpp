#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/TestApp.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Scenes::LevelSettings;
using Scenes::StructureSettings;
using Template::Scriptable::Resources;

/// Reads `structures` as the "structures" list of a level file of a content folder of its own.
std::vector<std::string> ProblemsOf(const engine::TestApp& app, const std::string& structures,
                                    LevelSettings& read) {
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content / "levels");
    std::ofstream(content / "levels" / "T.json") << R"({"structures": )" << structures << "}";
    Resources::SetRoot(content);
    engine::DataProblems problems;
    read = LevelSettings::Load("T", problems);
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

const char* const onePiece = R"({"pieces": [{"size": [2, 1, 1], "position": [0, 0.5, 0]}]})";

TEST(StructureSettings, AStructureReadsItsLayersPiecesAndArchers) {
    engine::TestApp app;
    LevelSettings read;
    const std::string text = R"([{"name": "Wall", "position": [-5, 0, 1], "explosionOffcet": [0, 2, 0],
        "layers": [{"pieces": [{"size": [2, 1, 1], "position": [0, 0.5, 0], "rotation": [0, 90, 0],
                                "material": "timber", "massive": true}]}, )" +
                             std::string(onePiece) + R"(],
        "toDestroy": [{"size": [0.2, 1, 0.6], "position": [0, 1.5, 0], "material": "banner"}],
        "archers": [{"level": 4, "position": [0.2, 1, 0.4]}]}])";
    EXPECT_EQ(ProblemsOf(app, text, read), std::vector<std::string>{});
    ASSERT_EQ(read.structures.size(), 1u);
    const StructureSettings& wall = read.structures[0];
    EXPECT_EQ(wall.name, "Wall");
    EXPECT_EQ(wall.position, engine::Vector3(-5.0f, 0.0f, 1.0f));
    ASSERT_EQ(wall.layers.size(), 2u);
    const StructureSettings::Piece& piece = wall.layers[0].pieces.at(0);
    EXPECT_EQ(piece.material, "timber");
    EXPECT_TRUE(piece.massive);
    EXPECT_EQ(piece.rotation, engine::Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(wall.toDestroy.size(), 1u);
    ASSERT_EQ(wall.archers.size(), 1u);
    EXPECT_EQ(wall.archers[0].level, 4);
}

TEST(StructureSettings, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    const std::string one(onePiece);
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {R"([{"layers": [{"pieces": [{"size": [1, 0, 1]}]}]}])",
         "levels/T.json: structures[0].layers[0].pieces[0].size: expected three sizes of at least 0.05 m"},
        {R"([{"layers": []}])", "levels/T.json: structures[0].layers: expected at least one layer"},
        {R"([{"name": "Gate"}])", "levels/T.json: structures[0].layers: expected at least one layer"},
        {R"([{"layers": [{"pieces": []}]}])",
         "levels/T.json: structures[0].layers[0].pieces: expected at least one piece"},
        {R"([{"layers": [{"pieces": [{"material": "gold"}]}]}])",
         "levels/T.json: structures[0].layers[0].pieces[0].material: expected one of stone, darkStone, timber, "
         "plank, iron, roof, banner"},
        // The piece is 2 m along x and 1 m high: feet beside it or high above it stand on nothing.
        {"[{\"layers\": [" + one + R"(], "archers": [{"position": [1.5, 1, 0]}]}])",
         "levels/T.json: structures[0].archers[0].position: expected feet on top of a piece (at most 1 m above "
         "it), found [1.5, 1, 0]"},
        {"[{\"layers\": [" + one + R"(], "archers": [{"position": [0, 2.5, 0]}]}])",
         "levels/T.json: structures[0].archers[0].position: expected feet on top of a piece (at most 1 m above "
         "it), found [0, 2.5, 0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelSettings read;
        const std::vector<std::string> problems = ProblemsOf(app, c.text, read);
        EXPECT_EQ(problems, std::vector<std::string>{c.problem});
    }
}

}  // namespace
