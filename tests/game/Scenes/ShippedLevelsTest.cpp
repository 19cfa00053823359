#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Baloon.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/BalloonTemplate.h"
#include "game/Scenes/BattleSettings.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

/// What a crew can deal out and take: every archer's health times its projectiles per shot.
int Strength(const std::vector<Scenes::BattleSettings::Unit>& crew) {
    int total = 0;
    for (const auto& unit : crew) {
        const auto& stats = Scenes::ArcherTemplate::Stats(unit.level);
        // An archer with 100 health and 3 projectiles adds 300, so a crew of two such archers
        // scores 600.
        total += stats.health * stats.arrowsCount;
    }
    return total;
}

Scenes::BattleSettings Settings(const std::string& level) {
    engine::DataProblems problems;
    Scenes::BattleSettings settings = Scenes::LevelSettings::Load(level, problems).battle;
    EXPECT_TRUE(problems.empty()) << level;
    return settings;
}

std::vector<Scenes::StructureSettings> StructuresOf(const std::string& level) {
    engine::DataProblems problems;
    return Scenes::LevelSettings::Load(level, problems).structures;
}

float Reward(const std::string& level) {
    engine::DataProblems problems;
    return Scenes::LevelSettings::Load(level, problems).rewardCoins;
}

class ShippedLevels : public ::testing::Test {
protected:
    ShippedLevels() {
        Scenes::GameScenes::RegisterAll();
        levels = Template::Scriptable::GameDataObject::GetData(true)->main.levelList;
    }
    engine::TestApp app;
    std::vector<std::string> levels;
};

// Every archer of both crews is built, alive and still on its roof after a few seconds of play.
TEST_F(ShippedLevels, EveryLevelBuildsAndBothCrewsStandOnTheirRoofs) {
    ASSERT_GE(levels.size(), 20u);
    for (const std::string& name : levels) {
        SCOPED_TRACE(name);
        const Scenes::BattleSettings settings = Settings(name);
        engine::DataProblems problems;
        const Scenes::LevelSettings file = Scenes::LevelSettings::Load(name, problems);
        const size_t horsemen = file.castle.horsemen.size();
        ASSERT_TRUE(app.Load(name));
        app.Step(2);
        LevelManager* level = GameManager::CurrentLevel();
        ASSERT_NE(level, nullptr);
        level->InitMans();
        app.StepSeconds(2.0f);
        ASSERT_NE(level->Player(), nullptr);
        ASSERT_NE(level->Enemy(), nullptr);
        // Archers standing on a structure join the enemy's crew at the structure's top; a castle's
        // horsemen join it too and wait in its gate on the ground, still in the saddle.
        std::vector<float> enemyFeet{settings.height};
        size_t onStructures = 0;
        for (const Scenes::StructureSettings& structure : StructuresOf(name)) {
            for (const auto& archer : structure.archers)
                enemyFeet.push_back(structure.position.y + archer.position.y);
            onStructures += structure.archers.size();
        }
        const std::vector<float> playerFeet{settings.height};
        const std::tuple<const Kelmor_Game::BastionMans*, size_t, const std::vector<float>*> crews[] = {
            {level->Player()->GetMans(), settings.playerCrew.size(), &playerFeet},
            {level->Enemy()->GetMans(),
             settings.enemyCrew.size() + onStructures + horsemen + file.balloons.size(), &enemyFeet}};
        for (const auto& [crew, size, feet] : crews) {
            ASSERT_EQ(crew->Arrowmans.size(), size);
            for (const auto& man : crew->Arrowmans) {
                EXPECT_GT(man->data->Health(), 0);
                const float y = man->GetTransform().Position().y;
                if (man->data->isOnHorse) {
                    EXPECT_GT(y, 0.3f) << "his feet hang from the saddle";
                    continue;
                }
                if (const auto* balloon = man->GetGameObject().GetComponentInParent<Kelmor_Game::Baloon>()) {
                    EXPECT_NEAR(y, balloon->GetTransform().Position().y + Scenes::BalloonTemplate::ArcherFeet,
                                0.25f)
                        << "a balloon's archer stands in its basket";
                    continue;
                }
                const bool standing = std::any_of(feet->begin(), feet->end(),
                                                  [y](float top) { return std::abs(y - top) <= 0.25f; });
                EXPECT_TRUE(standing) << "an archer at height " << y << " stands on no roof or wall";
            }
        }
    }
}

// The first level is won by a new player; from there the enemy only grows and pays more.
TEST_F(ShippedLevels, TheDifficultyRisesAlongTheLevelList) {
    ASSERT_FALSE(levels.empty());
    const Scenes::BattleSettings first = Settings(levels.front());
    EXPECT_GT(Strength(first.playerCrew), Strength(first.enemyCrew));
    EXPECT_GT(first.enemyOptions.missingCount, 0) << "the enemy's first shots miss for sure";
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]);
        const Scenes::BattleSettings before = Settings(levels[i - 1]);
        const Scenes::BattleSettings now = Settings(levels[i]);
        // Enemy strength, hit chance and missed shots may stay level between two neighbours, but
        // the reward below has to rise strictly.
        EXPECT_GE(Strength(now.enemyCrew), Strength(before.enemyCrew));
        EXPECT_GE(now.enemyOptions.hitChange, before.enemyOptions.hitChange);
        EXPECT_LE(now.enemyOptions.missingCount, before.enemyOptions.missingCount);
        EXPECT_GT(Reward(levels[i]), Reward(levels[i - 1]));
    }
}

// Merging up must pay: each unit level has more health or more projectiles than the one below.
TEST(ShippedUnits, AHigherLevelIsClearlyStronger) {
    engine::TestApp app;
    const auto& units = Scenes::ArcherTemplate::Units();
    ASSERT_EQ(units.size(), 10u);
    for (size_t i = 1; i < units.size(); ++i) {
        SCOPED_TRACE(units[i].level);
        EXPECT_GE(units[i].health, units[i - 1].health);
        EXPECT_GE(units[i].arrowsCount, units[i - 1].arrowsCount);
        EXPECT_GT(units[i].health * units[i].arrowsCount, units[i - 1].health * units[i - 1].arrowsCount);
        EXPECT_GT(units[i].power, units[i - 1].power);
    }
}

}  // namespace
