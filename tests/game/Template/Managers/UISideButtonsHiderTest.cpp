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

TEST_F(UISideButtonsHiderTest, TheMissionsButtonComesWithTheMissionsAndTheOthersAfterTheSixthLevel) {
    struct Case {
        int completed;
        bool missions;
        bool others;
        bool highlighted;
    };
    for (const Case& c :
         {Case{1, false, false, false}, Case{2, false, false, false}, Case{3, true, false, true},
          Case{6, true, false, false}, Case{7, true, true, false}, Case{8, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "completed levels " << c.completed);
        Store().SetPref(Prefs::CompletedLevels, c.completed);
        LoadLevel();
        app.StepSeconds(0.5f);
        engine::GameObject* missions = engine::GameObject::Find("Missions Button");
        EXPECT_EQ(missions && missions->ActiveInHierarchy(), c.missions);
        engine::GameObject* skins = engine::GameObject::Find("Skins Button");
        EXPECT_EQ(skins && skins->ActiveInHierarchy(), c.others);
        if (!c.missions) continue;
        auto* highlight = missions->GetComponent<engine::Animation>();
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->Enabled(), c.highlighted);
        EXPECT_EQ(highlight->IsPlaying("MissionButton"), c.highlighted);
    }
}
