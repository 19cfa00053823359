#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/Gameplay/BonusText.h"
#include "game/Kelmor_Game/Gameplay/EnemyEndBonus.h"
#include "game/Scenes/BonusTextTemplate.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Gameplay::ArrowmanData;
using Kelmor_Game::Gameplay::BonusText;
using Template::Scriptable::Prefs;

size_t BonusTexts() {
    std::vector<BonusText*> texts;
    engine::FindObjectsOfType(texts);
    return texts.size();
}

struct EndBonus : BattleFixture {
    /// An enemy archer with health 3 and 2 projectiles a shot, in a level set up after the
    /// game was or was not completed.
    ArrowmanData& Fight(bool completed) {
        Scenes::BonusTextTemplate::Register();
        gameData->afterGameOptions.heathBonus = 1.5f;
        gameData->afterGameOptions.arrowBonus = 1.0f;
        gameData->afterGameOptions.missPercent = 10;
        gameData->main.saves->SetPref(Prefs::GameCompleted, completed);
        AddArcher(*player, {-15.0f, 0.0f, 0.0f});
        ArrowmanData& archer = AddArcher(*enemy, {15.0f, 0.0f, 0.0f}, 3);
        archer.arrowsCount = 2;
        hitChance = enemy->options.hitChange;
        enemy->GetGameObject().AddComponent<Kelmor_Game::Gameplay::EnemyEndBonus>();
        app.Step();
        StartBattle();
        return archer;
    }
    int hitChance = 0;
};

TEST_F(EndBonus, AfterTheGameIsCompletedEnemyArchersFightWithMoreHealthAndProjectiles) {
    const ArrowmanData& archer = Fight(true);
    EXPECT_EQ(archer.health, 4) << "3 + 1.5 rounds half to even";
    EXPECT_EQ(archer.arrowsCount, 3);
    EXPECT_EQ(enemy->options.hitChange, hitChance + 10);
    app.StepSeconds(1.6f);
    EXPECT_EQ(BonusTexts(), 2u) << "a health and a projectile text over the crew";
    enemy->mans->Init();
    EXPECT_EQ(archer.health, 4) << "collecting the crew again adds nothing";
}

TEST_F(EndBonus, BeforeTheGameIsCompletedNothingChanges) {
    const ArrowmanData& archer = Fight(false);
    EXPECT_EQ(archer.health, 3);
    EXPECT_EQ(archer.arrowsCount, 2);
    EXPECT_EQ(enemy->options.hitChange, hitChance);
    app.StepSeconds(1.6f);
    EXPECT_EQ(BonusTexts(), 0u);
}

TEST_F(EndBonus, AFullyOpaqueBonusTextRisesAndIsGoneTwoSecondsAfterItStarts) {
    Scenes::BonusTextTemplate::Register();
    engine::GameObject* spawned = engine::Templates::Spawn(BonusText::TemplateName, {0.0f, 1.0f, 0.0f});
    ASSERT_NE(spawned, nullptr);
    const engine::Handle<engine::GameObject> text = spawned;
    ASSERT_EQ(spawned->GetComponent<BonusText>()->text->color.w, 1.0f);
    app.StepSeconds(1.9f);
    ASSERT_TRUE(text);
    EXPECT_GT(text->GetTransform().Position().y, 5.0f);
    app.StepSeconds(0.15f);
    EXPECT_FALSE(text) << "gone once its alpha reached 0";
}

}  // namespace
}  // namespace battletest
