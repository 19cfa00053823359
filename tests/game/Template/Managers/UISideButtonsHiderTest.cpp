#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/Scenes/LevelCanvasTemplate.h"
#include "tests/game/Template/Managers/SpineScenes.h"

using Template::Scriptable::Prefs;

namespace {

/// The spine's levels with the level canvas spawned by their game manager.
class UISideButtonsHiderTest : public gametest::SpineScenes {
protected:
    UISideButtonsHiderTest() { Scenes::LevelCanvasTemplate::Register(); }
};

}  // namespace

TEST_F(UISideButtonsHiderTest, TheSideButtonsAppearAfterTheSixthLevelWithAHighlightOnce) {
    struct Case {
        int completed;
        bool shown;
        bool highlighted;
    };
    for (const Case& c :
         {Case{1, false, false}, Case{6, false, false}, Case{7, true, true}, Case{8, true, false}}) {
        SCOPED_TRACE(testing::Message() << "completed levels " << c.completed);
        Store().SetPref(Prefs::CompletedLevels, c.completed);
        LoadLevel();
        app.StepSeconds(0.5f);
        EXPECT_EQ(engine::GameObject::Find("Side Buttons") != nullptr, c.shown);
        if (!c.shown) continue;
        auto* highlight = engine::GameObject::Find("Missions Button")->GetComponent<engine::Animation>();
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->Enabled(), c.highlighted);
        EXPECT_EQ(highlight->IsPlaying("MissionButton"), c.highlighted);
    }
}
