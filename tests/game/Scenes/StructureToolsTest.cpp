#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Find.h"
#include "engine/platform/Files.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/StructureTools.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Template::Scriptable::Resources;
namespace StructureTools = Scenes::StructureTools;

class StructureToolsTest : public ::testing::Test {
protected:
    /// A content folder holding levels/T.json with one structure of two boxes.
    std::filesystem::path WriteLevel() {
        const std::filesystem::path content = app.DataFolder() / "content";
        std::filesystem::create_directories(content / "levels");
        std::ofstream(content / "levels" / "T.json") << R"({"rewardCoins": 5, "structures": [{"name": "W",
            "layers": [{"pieces": [{"size": [1, 2, 0.5], "position": [0, 1, 0]}]}],
            "toDestroy": [{"size": [0.2, 0.4, 0.2]}]}]})";
        Resources::SetRoot(content);
        return content / "levels" / "T.json";
    }
    static nlohmann::json Read(const std::filesystem::path& file) {
        return nlohmann::json::parse(*engine::Files::ReadAllText(file));
    }
    engine::TestApp app;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(StructureToolsTest, ScalingMultipliesEveryBoxSizeAndKeepsTheRest) {
    const std::filesystem::path file = WriteLevel();
    ASSERT_EQ(StructureTools::ScaleFile("T", 2.0f, std::nullopt, out, errors), 0) << errors.str();
    const nlohmann::json level = Read(file);
    EXPECT_EQ(level["structures"][0]["layers"][0]["pieces"][0]["size"], nlohmann::json({2.0, 4.0, 1.0}));
    EXPECT_EQ(level["structures"][0]["layers"][0]["pieces"][0]["position"], nlohmann::json({0, 1, 0}));
    EXPECT_EQ(level["structures"][0]["toDestroy"][0]["size"], nlohmann::json({0.4, 0.8, 0.4}));
    EXPECT_EQ(level["rewardCoins"], 5);
    EXPECT_EQ(out.str(), "levels/T.json: 2 boxes scaled by 2 into " + file.string() + "\n");
}

TEST_F(StructureToolsTest, BadRequestsLeaveTheFileAlone) {
    const std::filesystem::path file = WriteLevel();
    const std::string before = *engine::Files::ReadAllText(file);
    struct Case {
        const char* level;
        float factor;
        const char* error;
    };
    const Case cases[] = {
        {"../T", 2.0f, "the level name \"../T\" may only use letters, digits, '_', '-', '.' and spaces\n"},
        {"T", 0.0f, "the factor must be a number above 0, found 0\n"},
        {"Missing", 2.0f, "levels/Missing.json: the file is missing or cannot be read\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream said;
        EXPECT_EQ(StructureTools::ScaleFile(c.level, c.factor, std::nullopt, out, said), 1);
        EXPECT_EQ(said.str(), c.error);
    }
    EXPECT_EQ(*engine::Files::ReadAllText(file), before);
}

TEST_F(StructureToolsTest, ScalingBelowTheSmallestPieceIsReportedByTheDataCheck) {
    WriteLevel();
    EXPECT_EQ(StructureTools::ScaleFile("T", 0.1f, std::nullopt, out, errors), 1);
    EXPECT_NE(errors.str().find("levels/T.json: structures[0].toDestroy[0].size: expected three sizes"),
              std::string::npos)
        << errors.str();
}

TEST_F(StructureToolsTest, TheTowersCoreIsHiddenAndItsShellIsNot) {
    Scenes::GameScenes::RegisterAll();
    ASSERT_TRUE(app.Load("Level23"));
    app.Step(2);
    StructureTools::ListHidden(out);
    const std::string listed = out.str();
    const auto* tower = engine::FindObjectOfType<Kelmor_Game::Destroyable>();
    ASSERT_NE(tower, nullptr);
    // The shell (the first three layers) faces outward; the core blocks stand inside it.
    for (size_t l = 0; l < tower->layers.size(); ++l) {
        for (size_t p = 0; p < tower->layers[l].rigidbodies.size(); ++p) {
            const bool inCore = l == 3 && p < 16;
            const std::string line = "Watchtower: layers[" + std::to_string(l) + "].pieces[" + std::to_string(p) + "]";
            EXPECT_EQ(listed.find(line) != std::string::npos, inCore) << line;
            EXPECT_TRUE(tower->layers[l].rigidbodies[p]->GetGameObject().ActiveSelf()) << "the search only looks";
        }
    }
    EXPECT_NE(listed.find("Watchtower: 16 of 91 pieces are hidden from outside"), std::string::npos) << listed;
}

TEST_F(StructureToolsTest, TheGizmoViewOutlinesEveryPieceOverItsShownPieces) {
    Scenes::GameScenes::RegisterAll();
    ASSERT_TRUE(app.Load("Level22"));
    app.Step(2);
    const int boxes = StructureTools::DrawGizmos();
    app.Step();
    const auto* wall = engine::FindObjectOfType<Kelmor_Game::Destroyable>();
    ASSERT_NE(wall, nullptr);
    size_t pieces = 0;
    for (const auto& ring : wall->layers) pieces += ring.rigidbodies.size();
    EXPECT_EQ(static_cast<size_t>(boxes), pieces);
    std::vector<engine::LineRenderer*> lines;
    engine::FindObjectsOfType(lines);
    EXPECT_EQ(lines.size(), 12 * pieces);
    EXPECT_FALSE(wall->fullMesh->ActiveSelf());
    for (const auto& renderer : wall->renderers) EXPECT_TRUE(renderer->Enabled());
}

}  // namespace
