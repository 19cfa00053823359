/*
 * Checks the coin counter: how it writes a balance and which events make it read the balance
 * again. Tests change the stored points directly, then fire an event or call UpdateText and
 * compare the label.
 */
#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/NumberCulture.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "tests/game/Kelmor_Game/UI/CoinScene.h"

using Kelmor_Game::UI::UIMoneyDisplay;
using Template::Scriptable::Prefs;

namespace {

class UIMoneyDisplayTest : public cointest::CoinScene {
protected:
    static std::string Counter() { return LabelText("Money Display", "Count"); }
};

}  // namespace

TEST_F(UIMoneyDisplayTest, TheCounterShowsTheBalanceAtOnceAndFollowsKillsAndPurchasesOnlyBesideAMergeBoard) {
    for (const bool mergeBoard : {true, false}) {
        SCOPED_TRACE(mergeBoard ? "with a merge board" : "without one");
        Open(123400, 0, true, mergeBoard);
        ASSERT_EQ(UIMoneyDisplay::Instance()->counterT->Text(), "123.4k");
        app.Step();  // the counter looks for the board a frame after it started
        Store().SetPref(Prefs::Points, 9999);
        // SetPref alone does not refresh the label, so 9,999 can only appear if the counter
        // listens to this event, which it does beside a merge board.
        enemyCrew->OnManDeath.Run();
        EXPECT_EQ(Counter(), mergeBoard ? "9,999" : "123.4k");
        Store().SetPref(Prefs::Points, 20);
        if (board) board->OnByUnit.Run();
        EXPECT_EQ(Counter(), mergeBoard ? "20" : "123.4k");
        UIMoneyDisplay::Instance()->UpdateText();
        EXPECT_EQ(Counter(), "20") << "the parts that change the balance refresh it";
    }
}

TEST_F(UIMoneyDisplayTest, TheCounterWritesTheDevicesSeparators) {
    engine::Culture::SetOverride("de-DE");
    Kelmor_Game::UI::NumberCulture::Reload();
    Open(1234);
    EXPECT_EQ(Counter(), "1.234");
    // The override and the loaded separators outlast the scene, so both are put back for later
    // tests.
    engine::Culture::SetOverride(std::nullopt);
    Kelmor_Game::UI::NumberCulture::Reload();
}
