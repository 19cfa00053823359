#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "app/WebStatus.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestApp.h"
#include "tests/game/ShippedGame.h"

namespace {

using nlohmann::json;

/// A fresh start of the shipped game, as the web page's test drives it.
class WebStatusTest : public ::testing::Test {
protected:
    json Status() { return json::parse(WebStatus::Describe()); }

    /// Steps until the status shows the button, at most `frames` frames.
    bool AwaitButton(const char* name, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (Status()["buttons"].contains(name)) return true;
            app.Step();
        }
        return false;
    }

    engine::TestApp app{1};
    ShippedGame game{std::nullopt};
};

// The page clicks where the status says, counting from the window's top-left corner.
TEST_F(WebStatusTest, ABoxFromTheStatusIsWhereAClickPressesTheButton) {
    ASSERT_TRUE(app.Load("Startup"));
    ASSERT_TRUE(AwaitButton("Accept")) << "the privacy panel opens on a fresh start";
    app.StepSeconds(1.0f);  // it grows into place
    const json status = Status();
    EXPECT_EQ(status["scene"], "Level1");
    EXPECT_EQ(status["turn"], "player");
    EXPECT_TRUE(status["language"].is_string());
    EXPECT_GT(status["frame"].get<int>(), 0);

    const json box = status["buttons"]["Accept"];
    const float height = engine::Screen::Drawable().y;
    const engine::Vector2 centre{box[0].get<float>() + box[2].get<float>() / 2.0f,
                                 height - (box[1].get<float>() + box[3].get<float>() / 2.0f)};
    app.Press(centre);
    app.Release();
    app.StepSeconds(1.0f);
    EXPECT_FALSE(Status()["buttons"].contains("Accept")) << "the click accepted the panel";
    EXPECT_TRUE(Status()["buttons"].contains("Start Button"));
}

}  // namespace
