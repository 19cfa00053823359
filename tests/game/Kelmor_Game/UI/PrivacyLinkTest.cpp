#include <gtest/gtest.h>

#include "engine/platform/UrlOpener.h"
#include "tests/game/Analytics/ServiceScene.h"

namespace {

class PrivacyLinkTest : public servicetest::ServiceScene {
protected:
    ~PrivacyLinkTest() override { engine::UrlOpener::SetProgram("xdg-open"); }

    bool NoticeShown() {
        const engine::GameObject* notice = engine::GameObject::Find("Browser Notice");
        return notice && notice->ActiveInHierarchy();
    }
};

TEST_F(PrivacyLinkTest, ThePlayerIsToldForAFewSecondsWhenNoBrowserOpens) {
    for (const auto& [program, told] : {std::pair{"/nonexistent/opener", true}, std::pair{"true", false}}) {
        SCOPED_TRACE(program);
        engine::UrlOpener::SetProgram(program);
        LoadLevel();
        Privacy()->ShowWindow();
        app.StepSeconds(0.6f);
        ASSERT_TRUE(app.ClickButton("Policy Link"));
        app.Step();
        EXPECT_EQ(NoticeShown(), told);
        app.StepSeconds(Kelmor_Game::UI::PrivacyWindowAnimations::NoticeSeconds + 0.2f);
        EXPECT_FALSE(NoticeShown()) << "gone after a few seconds";
    }
}

}  // namespace
