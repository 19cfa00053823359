#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Gameplay/GreyFade.h"
#include "game/Kelmor_Game/Gameplay/HitFlash.h"
#include "game/Kelmor_Game/UI/DamagePopup.h"
#include "game/Kelmor_Game/UI/HealthBar.h"
#include "tests/game/Kelmor_Game/UI/BattleMarks.h"

namespace hitmarks {
namespace {

using Kelmor_Game::Gameplay::ArrowmanData;
using Kelmor_Game::UI::DamagePopup;
using Kelmor_Game::UI::HealthBar;

/// The damage number that rises now, or nullptr when none or more than one does.
DamagePopup* OnlyPlaying(const Kelmor_Game::UI::HitMarks& marks) {
    DamagePopup* found = nullptr;
    for (const auto& handle : marks.popups) {
        if (!handle->Playing()) continue;
        if (found) return nullptr;
        found = handle.Get();
    }
    return found;
}

TEST_F(BattleMarks, EveryArcherGetsABarInItsCrewsLookShownOnlyWhileHurt) {
    StartBattle("Level3");
    for (const bool enemy : {false, true}) {
        SCOPED_TRACE(enemy ? "enemy crew" : "player's crew");
        const Kelmor_Game::BastionMans& crew = *(enemy ? level->Enemy() : level->Player())->GetMans();
        ASSERT_FALSE(crew.Arrowmans.empty());
        for (const auto& man : crew.Arrowmans) {
            const HealthBar* bar = marks->BarOf(*man->data);
            ASSERT_NE(bar, nullptr);
            EXPECT_FALSE(bar->Shown()) << "a bar at full health stays hidden";
            // The crew's mark sits at its own end of the bar, so the teams differ without colour.
            EXPECT_FLOAT_EQ(bar->badge->AnchorMin().x, enemy ? 1.0f : 0.0f);
        }
    }
}

TEST_F(BattleMarks, AHitShowsTheBarWithWhatIsLeftAndDeathTakesItAway) {
    StartBattle("Level3");
    ArrowmanData& foe = Enemy();
    foe.health = 4;
    HealthBar* bar = marks->BarOf(foe);
    ASSERT_NE(bar, nullptr);
    app.Step();
    EXPECT_FALSE(bar->Shown());

    Strike(foe, false);
    app.Step();
    EXPECT_TRUE(bar->Shown());
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.75f);
    Strike(foe, true);
    app.Step();
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.25f) << "a head shot takes two";

    Strike(foe, false);
    ASSERT_TRUE(foe.isDead);
    app.Step();
    EXPECT_FALSE(bar->Shown());
    EXPECT_EQ(bar->Unit(), nullptr) << "a dead archer's bar is done";
}

TEST_F(BattleMarks, AHitRaisesADamageNumberThatEndsFaded) {
    StartBattle("Level3");
    struct Case {
        const char* name;
        bool atHead;
        const char* number;
        bool headShotMark;
    };
    const Case cases[] = {
        {"body hit", false, "-1", false},
        {"head shot", true, "-2", true},
    };
    ArrowmanData& foe = Enemy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foe.health = 10;
        Strike(foe, c.atHead);
        DamagePopup* popup = OnlyPlaying(*marks);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->number->Text(), c.number);
        EXPECT_EQ(popup->headShotMark->GetGameObject().ActiveSelf(), c.headShotMark);
        if (c.headShotMark) {
            EXPECT_EQ(popup->headShotMark->Text(), "Head shot!");
        }
        EXPECT_FLOAT_EQ(popup->Alpha(), 1.0f);
        const float startY = popup->GetTransform().Position().y;

        app.StepSeconds(0.6f);
        EXPECT_TRUE(popup->Playing());
        EXPECT_GT(popup->GetTransform().Position().y, startY) << "it rises";
        EXPECT_GT(popup->Alpha(), 0.0f);
        EXPECT_LT(popup->Alpha(), 1.0f) << "it fades";

        app.StepSeconds(0.5f);
        EXPECT_FALSE(popup->Playing());
        EXPECT_FLOAT_EQ(popup->Alpha(), 0.0f);
    }
}

TEST_F(BattleMarks, BlowsLandingTogetherOnOneArcherShowSideBySide) {
    StartBattle("Level3");
    ArrowmanData& foe = Enemy();
    foe.health = 10;
    Strike(foe, false);
    Strike(foe, true);
    app.Step();
    std::vector<float> xs;
    for (const auto& popup : marks->popups) {
        if (popup->Playing()) xs.push_back(popup->GetTransform().Position().x);
    }
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_GT(std::abs(xs[0] - xs[1]), 20.0f) << "the second number stands beside the first";
}

TEST_F(BattleMarks, TheStruckFigureFlashesThenKeepsItsColoursOrGreysAtDeath) {
    StartBattle("Level3");
    ArrowmanData& foe = Enemy();
    foe.health = 3;
    auto* flash = foe.GetGameObject().GetComponent<Kelmor_Game::Gameplay::HitFlash>();
    ASSERT_NE(flash, nullptr);
    const engine::MeshRenderer& look = *foe.GetMan()->renderers.front();
    const engine::Color before = look.DrawColor();

    Strike(foe, false);
    EXPECT_TRUE(flash->Flashing());
    EXPECT_EQ(look.DrawColor(), flash->tint);
    app.StepSeconds(0.2f);
    EXPECT_FALSE(flash->Flashing());
    EXPECT_EQ(look.DrawColor(), before);

    Strike(foe, false);
    ASSERT_TRUE(flash->Flashing());
    Strike(foe, false);
    ASSERT_TRUE(foe.isDead);
    EXPECT_FALSE(flash->Flashing()) << "the killing blow hands the colours to the death's grey";
    app.StepSeconds(4.0f);
    EXPECT_EQ(look.DrawColor(), Kelmor_Game::Gameplay::DeadGrey);
    EXPECT_EQ(look.DrawDesaturation(), 1.0f);
}

TEST_F(BattleMarks, TheKillCounterShowsInTheBattleAndCountsAKill) {
    ASSERT_TRUE(app.Load("Level3"));
    app.Step(2);
    auto* tally = engine::FindObjectOfType<Kelmor_Game::UI::KillCounter>();
    ASSERT_NE(tally, nullptr);
    EXPECT_FALSE(tally->Shown()) << "the merge stage shows no tally";

    StartBattle("Level3");
    EXPECT_TRUE(counter->Shown());
    EXPECT_EQ(counter->count->Text(), "0 / 2");
    const engine::Vector3 rest = counter->body->GetTransform().LocalScale();

    ArrowmanData& foe = Enemy();
    while (!foe.isDead) Strike(foe, false);
    app.Step(3);
    EXPECT_EQ(counter->Killed(), 1);
    EXPECT_EQ(counter->count->Text(), "1 / 2");
    EXPECT_GT(counter->body->GetTransform().LocalScale().x, rest.x) << "a kill pops the tally";
    app.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(counter->body->GetTransform().LocalScale().x, rest.x);
}

TEST_F(BattleMarks, ReinforcementsGetBarsAndRaiseTheTallyWhenTheyArrive) {
    StartBattle("Level25");
    EXPECT_EQ(counter->count->Text(), "0 / 5");
    for (int change = 0; change < 3; ++change) level->NextTurn();  // into the enemy's second turn
    app.Step(2);
    EXPECT_EQ(counter->count->Text(), "0 / 7");
    for (const auto& man : level->Enemy()->GetMans()->arrowmans())
        EXPECT_NE(marks->BarOf(*man->GetData()), nullptr);
}

}  // namespace
}  // namespace hitmarks
