#include <gtest/gtest.h>

#include <fstream>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/physics/PhysicsScene.h"

using engine::LayerMask;
using engine::PhysicsLayers;
using engine::Vector3;

namespace {

class LayerTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = app.DataFolder() / name;
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load opens the file. Writing to an existing name replaces the old text, which the
        // loop over bad files relies on.
        std::ofstream(path) << text;
        return path;
    }

    engine::TestApp app;
    PhysicsLayers& layers = PhysicsLayers::Current();
};

constexpr const char* Matrix = R"({ "layers": [
    { "index": 0, "name": "Default" },
    { "index": 3, "name": "Ground" },
    { "index": 6, "name": "Ghost", "ignores": ["Ground", "Ghost"] },
    { "index": 31, "name": "Last" }
] })";

}  // namespace

TEST_F(LayerTest, NamesAndMasksComeFromTheDataFile) {
    ASSERT_TRUE(layers.Load(Write("layers.json", Matrix)));
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 3);
    EXPECT_EQ(LayerMask::NameToLayer("Last"), 31);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(6), "Ghost");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Ground", "Last"}).value, 1u | 8u | 0x80000000u);
    EXPECT_EQ(LayerMask::GetMask("Ground", std::string("Ghost")), LayerMask::Of(3) | LayerMask::Of(6));
    EXPECT_TRUE(LayerMask::GetMask("Ghost").Contains(6));

    engine::LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Grund"}).value, 8u) << "an unknown name is left out";
    EXPECT_TRUE(log.Contains("Grund"));

    EXPECT_FALSE(layers.Collide(6, 3));
    EXPECT_FALSE(layers.Collide(3, 6)) << "an ignored pair is ignored both ways round";
    EXPECT_FALSE(layers.Collide(6, 6));
    EXPECT_TRUE(layers.Collide(6, 0));
    EXPECT_TRUE(layers.Collide(3, 3));
}

TEST_F(LayerTest, BodiesOnIgnoredLayersPassThroughEachOther) {
    ASSERT_TRUE(layers.Load(Write("layers.json", Matrix)));
    physicstest::StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f), 3);
    engine::GameObject& ghost = physicstest::Ball("ghost", Vector3(0.0f, 1.0f, 0.0f), 6);
    engine::GameObject& stone = physicstest::Ball("stone", Vector3(3.0f, 1.0f, 0.0f), 0);
    engine::GameObject& turned = physicstest::Ball("turned", Vector3(-3.0f, 1.0f, 0.0f), 0);
    app.Step();
    turned.SetLayer(6);  // a layer change while in the world takes effect at the next step
    app.StepSeconds(1.5f);

    EXPECT_LT(ghost.GetTransform().Position().y, -3.0f);
    EXPECT_LT(turned.GetTransform().Position().y, -3.0f);
    EXPECT_NEAR(stone.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(LayerTest, BadFilesAreReportedByFieldAndKeepTheLayersInUse) {
    ASSERT_TRUE(layers.Load(Write("good.json", Matrix)));
    struct Case {
        const char* text;
        const char* field;  // what the message must name
    };
    const Case cases[] = {
        {"{ not json", "(file)"},
        {R"([1, 2])", "(top level)"},
        {R"({ "layer": [] })", "layer"},
        {R"({ "layers": [ { "index": 32, "name": "Far" } ] })", "layers[0].index"},
        {R"({ "layers": [ { "index": 1 } ] })", "layers[0].name"},
        {R"({ "layers": [ { "index": 1, "name": "A" }, { "index": 1, "name": "B" } ] })", "layers[1].index"},
        {R"({ "layers": [ { "index": 1, "name": "A" }, { "index": 2, "name": "A" } ] })", "layers[1].name"},
        {R"({ "layers": [ { "index": 1, "name": "A", "ignores": ["Z"] } ] })", "layers[0].ignores[0]"},
        {R"({ "layers": [ { "index": 1, "name": "A", "colour": 3 } ] })", "layers[0].colour"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const std::filesystem::path path = Write("bad.json", c.text);
        EXPECT_FALSE(layers.Load(path)) << c.text;
        EXPECT_TRUE(log.Contains(path.string())) << "the message names the file for " << c.text;
        EXPECT_TRUE(log.Contains(std::string(": ") + c.field + ":")) << "the message names " << c.field;
        EXPECT_EQ(LayerMask::NameToLayer("Ghost"), 6) << "the layers in use stay after " << c.text;
    }
    engine::LogCapture log;
    EXPECT_FALSE(layers.Load(app.DataFolder() / "missing.json"));
    EXPECT_TRUE(log.Contains("missing.json"));
}

TEST_F(LayerTest, TheShippedFileLoadsCleanly) {
    engine::LogCapture log;
    ASSERT_TRUE(layers.Load(PhysicsLayers::DefaultPath())) << PhysicsLayers::DefaultPath();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_GE(LayerMask::NameToLayer("Enemie"), 0) << "structures knock pieces loose onto this layer";
}

TEST(PhysicsLayers, ATableLoadedIntoOneEngineStaysWithIt) {
    {
        engine::TestApp first;
        const std::filesystem::path path = first.DataFolder() / "layers.json";
        std::ofstream(path) << Matrix;
        ASSERT_TRUE(PhysicsLayers::Current().Load(path));
        ASSERT_EQ(LayerMask::NameToLayer("Ghost"), 6);
    }
    engine::TestApp second;
    EXPECT_EQ(PhysicsLayers::Current().Source(), PhysicsLayers::DefaultPath());
    EXPECT_EQ(LayerMask::NameToLayer("Ghost"), -1);
    EXPECT_GE(LayerMask::NameToLayer("Enemie"), 0);
    EXPECT_TRUE(PhysicsLayers::Current().Collide(6, 6)) << "an unnamed layer collides with every layer";
}
