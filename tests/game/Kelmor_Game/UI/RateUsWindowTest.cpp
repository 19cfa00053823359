#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Kelmor_Game/UI/RateUsTime.h"
#include "game/Kelmor_Game/UI/RateUsWindow.h"
#include "tests/game/Analytics/ServiceScene.h"

namespace {

using namespace std::chrono_literals;
using Kelmor_Game::UI::RateUsTime;
using Kelmor_Game::UI::RateUsWindow;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

// 2026-12-22 12:00:00 UTC.
const RateUsTime::TimePoint Noon{std::chrono::seconds(1'797'940'800)};

class RateUsWindowTest : public servicetest::ServiceScene {
protected:
    // The clock reads `now` through `this` at each call, so a test can move the time after the
    // window exists.
    RateUsWindowTest() {
        RateUsWindow::SetClock([this] { return now; });
    }
    // The clock is static and holds a pointer to this fixture, so it must not outlive it.
    ~RateUsWindowTest() override { RateUsWindow::SetClock(nullptr); }

    RateUsWindow& Window() {
        LoadLevel();
        GameManager::currentLevelNumber() = 3;
        return *RateUsWindow::Instance();
    }
    static bool PanelOpen() {
        return RateUsWindow::Instance()->windowAnimation->GetGameObject().ActiveSelf();
    }

    RateUsTime::TimePoint now = Noon;
};

// The stored text is the tick count with bit 63 set, printed as a signed number:
// 621355968000000000 - 9223372036854775808 = -8602016068854775808.
TEST(RateUsTime, StoresLocalMomentsAsNegativeTickCounts) {
    // 1 January 1970 00:00 UTC is 621355968000000000 ticks; the local mark sets the top bit.
    EXPECT_EQ(RateUsTime::ToStored(RateUsTime::TimePoint{}), "-8602016068854775808");
    // A tick is 100 ns, so the extra 123456789 us are 1234567890 ticks and check that fractions of
    // a second survive the round trip.
    for (const auto moment : {Noon, Noon + 123456789us, RateUsTime::TimePoint{}}) {
        const std::string stored = RateUsTime::ToStored(moment);
        EXPECT_EQ(stored.front(), '-');
        EXPECT_EQ(RateUsTime::FromStored(stored), moment);
    }
    // The difference is 16644032000000000 ticks, and dividing by 10 gives 1664403200000000
    // microseconds since 1970.
    EXPECT_EQ(
        RateUsTime::FromStored("638000000000000000"),
        RateUsTime::TimePoint(std::chrono::microseconds((638000000000000000 - 621355968000000000) / 10)))
        << "a value without the local mark still reads";
    // Text that is not a number gives no moment, and neither does empty text, which ShowingRules
    // stores for "never shown".
    EXPECT_EQ(RateUsTime::FromStored("12:30"), std::nullopt);
    EXPECT_EQ(RateUsTime::FromStored(""), std::nullopt);
}

TEST_F(RateUsWindowTest, ShowingRules) {
    struct Case {
        const char* name;
        bool hidden;
        int showTimes;
        int levels;
        std::optional<std::chrono::system_clock::duration> lastShownAgo;
        bool shows;
    };
    const Case cases[] = {
        {"never shown, three levels done", false, 0, 3, std::nullopt, true},
        {"only two levels done", false, 0, 2, std::nullopt, false},
        {"rated before", true, 0, 5, std::nullopt, false},
        {"shown three times", false, 3, 9, 48h, false},
        {"shown twice, long ago", false, 2, 9, 48h, true},
        {"shown 23 hours ago", false, 1, 9, 23h, false},
        {"shown exactly a day ago", false, 1, 9, 24h, true},
        {"stored moment in the future (clock set back)", false, 1, 9, -2h, false},
    };
    RateUsWindow& window = Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetPref(Prefs::HideRateUsWindow, c.hidden);
        Store().SetPref(Prefs::RateUsWindowShowTimes, c.showTimes);
        Store().SetPref(Prefs::PreviousRateUsWindowShowTime,
                        c.lastShownAgo ? RateUsTime::ToStored(now - *c.lastShownAgo) : std::string());
        GameManager::currentLevelNumber() = c.levels;
        EXPECT_EQ(window.ShowRateUsWindow(), c.shows);
    }
    // A moment two hours ahead keeps it hidden until a day after that moment.
    Store().SetPref(Prefs::PreviousRateUsWindowShowTime, RateUsTime::ToStored(now + 2h));
    now += 25h;
    EXPECT_FALSE(window.ShowRateUsWindow());
    now += 1h;
    EXPECT_TRUE(window.ShowRateUsWindow());
}

TEST_F(RateUsWindowTest, ShowingStoresTheMomentAndTheCountAndClosingCallsBackOnce) {
    RateUsWindow& window = Window();
    int closed = 0;
    ASSERT_TRUE(window.ShowRateUsWindow([&closed] { ++closed; }));
    app.StepSeconds(0.5f);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(window.raycastBlocker->ActiveSelf());
    EXPECT_EQ(Store().GetPref(Prefs::RateUsWindowShowTimes).AsInt(), 1);
    EXPECT_EQ(RateUsTime::FromStored(Store().GetPref(Prefs::PreviousRateUsWindowShowTime).AsString()), now);
    // The refused call brings its own empty callback. `closed` still reaches 1 below, so the
    // refusal did not replace the first one.
    EXPECT_FALSE(window.ShowRateUsWindow([] {})) << "not again within a day";
    ASSERT_TRUE(app.ClickButton("Rate Close"));
    app.StepSeconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(window.raycastBlocker->ActiveSelf());
    EXPECT_FALSE(Store().GetPref(Prefs::HideRateUsWindow).AsBool())
        << "a plain close may show it again later";
    now += 24h;
    EXPECT_TRUE(window.ShowRateUsWindow());
}

// With no star chosen, the rate button neither closes the panel nor sends an event. It only turns
// the hint on, and choosing a star turns it off again.
TEST_F(RateUsWindowTest, RatingWithoutAStarOnlyShowsTheHint) {
    RateUsWindow& window = Window();
    ASSERT_TRUE(window.ShowRateUsWindow(nullptr));
    app.StepSeconds(0.5f);
    ASSERT_TRUE(app.ClickButton("Rate"));
    EXPECT_TRUE(window.tipGM->ActiveSelf());
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(Events("rate_us_pressed").empty());
    ASSERT_TRUE(app.ClickButton("Star 2"));
    EXPECT_FALSE(window.tipGM->ActiveSelf());
}

TEST_F(RateUsWindowTest, ChosenStarsLightUpAndARatingClosesThePanelForGood) {
    RateUsWindow& window = Window();
    const engine::Color unchosen = window.defaultStarColor;
    ASSERT_TRUE(window.ShowRateUsWindow(nullptr));
    app.StepSeconds(0.5f);
    ASSERT_TRUE(app.ClickButton("Star 4"));
    ASSERT_TRUE(app.ClickButton("Star 3"));
    // The later tap replaces the earlier one, so going from 4 to 3 also puts the fourth star back
    // to its unchosen colour.
    EXPECT_EQ(window.starsCount, 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window.starsImages[static_cast<size_t>(i)]->color, i < 3 ? engine::Color(1.0f) : unchosen)
            << i;
    ASSERT_TRUE(app.ClickButton("Rate"));
    app.StepSeconds(0.5f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(window.rateButton->Interactable());
    EXPECT_TRUE(Store().GetPref(Prefs::HideRateUsWindow).AsBool());
    ASSERT_EQ(Events("rate_us_pressed").size(), 1u);
    EXPECT_EQ(Events("rate_us_pressed").front().dump(), R"({"levels_completed":3,"stars":3})");
    // After 100 hours, with one showing and three levels done, the other rules would allow it, so
    // the refusal comes from HideRateUsWindow alone.
    now += 100h;
    EXPECT_FALSE(window.ShowRateUsWindow());
}

}  // namespace
