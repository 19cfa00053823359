#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/AimConstraint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseModifier.h"
#include "engine/core/Find.h"
#include "engine/figures/Ragdoll.h"
#include "engine/physics/BallJoint.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestApp.h"
#include "game/Audio/FxType.h"
#include "game/Audio/VibrationsManager.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/Gameplay/ManAnimation.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace {

using Kelmor_Game::Gameplay::Enemy_Bastion;
using Kelmor_Game::Gameplay::Player_Bastion;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

class LevelBattle : public ::testing::Test {
protected:
    LevelBattle() {
        Scenes::GameScenes::RegisterAll();
        // A player past the aiming lessons: the tests aim where no ghost guides them.
        Template::Scriptable::GameDataObject::GetData(true)->main.saves->SetPref(
            Template::Scriptable::Prefs::TutorEnd, true);
    }
    /// Loads the level and starts its battle as the start button does.
    LevelManager& StartLevel(const char* name) {
        EXPECT_TRUE(app.Load(name));
        app.Step(2);
        LevelManager* level = GameManager::CurrentLevel();
        EXPECT_NE(level, nullptr);
        level->InitMans();
        level->gameStage = LevelManager::GameStage::Game;
        app.Step();
        return *level;
    }
    /// Steps frames until `done` holds, at most `seconds` of game time.
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += app.frameSeconds) {
            if (done()) return true;
            app.Step();
        }
        return done();
    }
    engine::TestApp app;
};

const engine::Transform* Descendant(const engine::Transform& root, std::string_view name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (const engine::Transform* found = Descendant(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

// Adds up only the men listed in the crew, so a man taken off the list lowers the sum just as a
// wound does.
int Health(const Kelmor_Game::BastionMans& crew) {
    int total = 0;
    for (const auto& man : crew.Arrowmans) total += man->data->Health();
    return total;
}

TEST_F(LevelBattle, TheFirstLevelPlaysAWholeTurnOfEachSide) {
    LevelManager& level = StartLevel("Level1");
    auto* player = dynamic_cast<Player_Bastion*>(level.Player());
    auto* enemy = dynamic_cast<Enemy_Bastion*>(level.Enemy());
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_EQ(player->GetMans()->Arrowmans.size(), 2u) << "levels/Level1.json playerCrew";
    ASSERT_EQ(enemy->GetMans()->Arrowmans.size(), 1u) << "levels/Level1.json enemyCrew";
    EXPECT_GT(player->GetTrajectoryOffcet().y, 5.0f) << "the preview starts above the crew";

    const int playerHealth = Health(*player->GetMans());
    // The finger is pulled 400 to the left, from x 300 to x -100, and the shot goes the opposite
    // way, so the force along x has to be positive.
    app.Press({300.0f, 600.0f});
    app.Drag({-100.0f, 450.0f}, 20);
    EXPECT_TRUE(player->trajectory->dotsParent->ActiveSelf());
    EXPECT_GT(player->currentForce.x, 0.0f);
    app.Release();
    EXPECT_TRUE(player->IsThrowed);
    EXPECT_FALSE(player->GetMans()->throwedArrows.empty());

    // The turn changes hands only after the volley has played out, so the test waits for the turn
    // and not for a fixed time.
    EXPECT_TRUE(StepUntil([&] { return level.turn == LevelManager::Turn::Enemy; }, 6.0f))
        << "the volley ended and passed the turn";
    EXPECT_EQ(level.enemyTurns, 1);
    EXPECT_TRUE(StepUntil([&] { return enemy->IsThrowed; }, 3.0f)) << "the enemy aims and shoots";
    EXPECT_TRUE(StepUntil([&] { return level.turn == LevelManager::Turn::Player; }, 6.0f))
        << "the enemy's volley ended and passed the turn back";
    // The enemy may miss here, so the health is only required not to have risen.
    EXPECT_LE(Health(*player->GetMans()), playerHealth);
    EXPECT_FALSE(player->IsThrowed);
}

/// Counts the taps the game asks of the vibration motor.
class CountingHaptics : public Audio::Haptics {
public:
    void Initialize() override {}
    void LightImpact() override { ++taps; }
    int taps = 0;
};

TEST_F(LevelBattle, AFullDrawTwentyFiveDegreesUpHitsTheFirstEnemyWithSoundAndATap) {
    LevelManager& level = StartLevel("Level1");
    Audio::audioManager* audio = Audio::audioManager::Instance();
    ASSERT_NE(audio, nullptr) << "a battle level has its audio manager";
    EXPECT_TRUE(audio->musicSource->IsPlaying()) << "the level plays its music";
    ASSERT_NE(Audio::VibrationsManager::Instance(), nullptr);
    // The manager gets one shared pointer and the test keeps the other, so the taps can be read
    // after the volley.
    auto haptics = std::make_shared<CountingHaptics>();
    Audio::VibrationsManager::Instance()->haptics = haptics;
    // Looks the counter up anew at each call, with the effect kind as the index, so it can be
    // polled from StepUntil.
    const auto playing = [audio](Audio::FxType kind) { return audio->fxCurCount[static_cast<size_t>(kind)]; };
    // A reference to the live crew, so the later Health call sees the wounds of this volley.
    const Kelmor_Game::BastionMans& enemies = *level.Enemy()->GetMans();
    const int before = Health(enemies);
    const float angle = glm::radians(25.0f);
    const engine::Vector2 start{400.0f, 600.0f};
    app.Press(start);
    // The drag runs against the shot: 500 at 25 degrees is about (453, 211), so the finger goes
    // from (400, 600) to about (-53, 389) and the arrows fly up and to the right.
    app.Drag(start - 500.0f * engine::Vector2(std::cos(angle), std::sin(angle)), 20);
    EXPECT_TRUE(audio->bowLoadSource->IsPlaying()) << "the bow creaks as it is drawn";
    app.Step(60);  // hold while the aim settles
    app.Release();
    app.Step();
    EXPECT_GT(playing(Audio::FxType::bowShot), 0) << "the volley twangs";
    EXPECT_FALSE(audio->bowLoadSource->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return playing(Audio::FxType::arrowHit) > 0; }, 6.0f)) << "the arrows thud";
    EXPECT_TRUE(StepUntil([&] { return level.turn == LevelManager::Turn::Enemy; }, 6.0f));
    EXPECT_LT(Health(enemies), before);
    EXPECT_GT(haptics->taps, 0) << "a hit on a living archer taps the motor";
}

TEST_F(LevelBattle, TheEnemysHitRangeHurtsThePlayersCrew) {
    for (const char* name : {"Level1", "Level3", "Level5"}) {
        SCOPED_TRACE(name);
        LevelManager& level = StartLevel(name);
        auto* enemy = dynamic_cast<Enemy_Bastion*>(level.Enemy());
        ASSERT_NE(enemy, nullptr);
        // These settings are meant to keep deliberate misses out of the enemy's shots, so the
        // outcome rests on the range it uses for hits.
        enemy->options.hitChange = 100;
        enemy->options.missingCount = 0;
        const Kelmor_Game::BastionMans& crew = *level.Player()->GetMans();
        const int before = Health(crew);
        const size_t archers = crew.Arrowmans.size();
        // Each round gives the player's turn away without a shot and waits for the enemy to shoot
        // and hand the turn back, so the crew faces six enemy turns.
        for (int turn = 0; turn < 6; ++turn) {
            level.NextTurn();
            ASSERT_EQ(level.turn, LevelManager::Turn::Enemy);
            EXPECT_TRUE(StepUntil([&] { return level.turn == LevelManager::Turn::Player; }, 8.0f));
        }
        // Either sign of damage will do: less health in total or fewer men on the list.
        EXPECT_TRUE(Health(crew) < before || crew.Arrowmans.size() < archers)
            << "no arrow of six hits landed";
    }
}

// The flinch used to play on the base layer only, under the upper body's own pose.
TEST_F(LevelBattle, AHitThatDoesNotKillFlinchesTheBaseAndTheUpperBody) {
    LevelManager& level = StartLevel("Level1");
    Kelmor_Game::Gameplay::Arrowman& man = *level.Enemy()->GetMans()->Arrowmans.front();
    man.data->health = 10;
    EXPECT_FALSE(man.data->TakeDamage(1));
    app.Step();
    const engine::Animator& animator = *man.animator;
    for (int layer : {0, Kelmor_Game::ManAnimation::UpperLayer}) {
        SCOPED_TRACE(layer);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(layer).IsName("Hit"));
    }
}

// A shield still gliding to the hand kept pulling against the falling body.
TEST_F(LevelBattle, ADeathStopsTheShieldGlidingToItsPlace) {
    LevelManager& level = StartLevel("Level1");
    Kelmor_Game::Gameplay::Arrowman& man = *level.Enemy()->GetMans()->Arrowmans.front();
    Kelmor_Game::ManAnimation& pose = *man.manAnimations;
    engine::GameObject& shield = engine::GameObject::Create("Test Shield");
    pose.shield = &shield;
    pose.haveShield = true;
    pose.shootWithShied = true;
    pose.inHand = {.parent = &man.GetTransform(), .localPos = {0.0f, 5.0f, 0.0f}};
    pose.HandShied();
    const engine::Vector3 start = shield.GetTransform().LocalPosition();
    app.StepSeconds(0.05f);
    ASSERT_NE(shield.GetTransform().LocalPosition(), start) << "the glide has begun";
    man.Death({10.0f, -10.0f});
    const engine::Vector3 atDeath = shield.GetTransform().LocalPosition();
    app.StepSeconds(1.0f);
    EXPECT_EQ(shield.GetTransform().LocalPosition(), atDeath);
}

TEST_F(LevelBattle, AKilledArchersRagdollComesToRestAndSleeps) {
    LevelManager& level = StartLevel("Level1");
    Kelmor_Game::Gameplay::Arrowman& man = *level.Enemy()->GetMans()->Arrowmans.front();
    man.Death({10.0f, -10.0f});  // as an arrow kills
    app.StepSeconds(8.0f);
    for (const auto& bone : man.ragdollBody->Bodies()) {
        EXPECT_TRUE(bone->IsSleeping()) << bone->Name();
        EXPECT_GT(bone->GetTransform().Position().y, -0.5f) << bone->Name() << " lies on the ground";
    }
}

TEST_F(LevelBattle, AKillingBlowBarelyStretchesTheRagdollsJoints) {
    LevelManager& level = StartLevel("Level1");
    Kelmor_Game::Gameplay::Arrowman& man = *level.Enemy()->GetMans()->Arrowmans.front();
    const auto widestGap = [&man] {
        float gap = 0.0f;
        for (const auto& joint : man.ragdollBody->Joints())
            gap = std::max(gap, glm::distance(joint->WorldAnchor(), joint->ConnectedWorldAnchor()));
        return gap;
    };
    man.Death({10.0f, -10.0f});
    // The blow kicks every bone on its own and spins it; a limb spun faster than its joints
    // can follow flew up to 2 m from its socket.
    float widest = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        app.Step();
        widest = std::max(widest, widestGap());
    }
    EXPECT_LT(widest, 0.35f);
    EXPECT_LT(widestGap(), 0.1f) << "together again within a second";
}

TEST_F(LevelBattle, NothingButThePhysicsMovesAKilledArchersBones) {
    LevelManager& level = StartLevel("Level1");
    Kelmor_Game::Gameplay::Arrowman& man = *level.Enemy()->GetMans()->Arrowmans.front();
    std::vector<engine::PoseModifier*> modifiers;
    man.GetGameObject().GetComponentsInChildren(modifiers, true);
    ASSERT_FALSE(modifiers.empty()) << "an archer aims and flinches by pose modifiers";
    man.Death({10.0f, -10.0f});
    // A bend on a limp bone would move it by hand every frame: a teleport that fights its
    // joints and keeps the body from ever coming to rest.
    for (const engine::PoseModifier* modifier : modifiers) EXPECT_FALSE(modifier->Enabled());
    for (const engine::Rigidbody* bone : man.ragdollBody->Bodies()) EXPECT_FALSE(bone->IsKinematic());
}

}  // namespace

TEST_F(LevelBattle, TheLevelsButtonsClick) {
    StartLevel("Level1");
    Audio::audioManager* audio = Audio::audioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(app.ClickButton("Options Button"));
    // The test takes no step of its own after the click, so the sound has to be counted by the
    // time ClickButton returns.
    EXPECT_GT(audio->fxCurCount[static_cast<size_t>(Audio::FxType::buttonClick)], 0);
}

// A steep aim leans the archer back only as far as a waist bends; the arms raise the bow the rest.
TEST_F(LevelBattle, ASteepAimRaisesTheBowWithTheArmsNotTheWaist) {
    LevelManager& level = StartLevel("Level1");
    Template::CameraFollow::Instance()->SetMode(Template::CameraFollow::CameraMode::Player);
    const Kelmor_Game::Gameplay::Arrowman& man = *level.Player()->GetMans()->Arrowmans.front();
    const engine::Transform& spine = man.manAnimations->IKConstraint->GetTransform();
    const engine::Transform& nock = *Descendant(man.GetGameObject().GetTransform(), "BowNock");
    // Up and a little back: about 75 degrees above the horizon.
    app.Press({270.0f, 510.0f});
    app.Drag({300.0f, 400.0f}, 10);
    app.StepSeconds(1.5f);
    const float aimUp = -level.Player()->GetComponent<Player_Bastion>()->GetAngle();
    ASSERT_GT(aimUp, 70.0f);
    const float waist =
        glm::degrees(std::acos(std::clamp(glm::dot(spine.Up(), spine.Parent()->Up()), -1.0f, 1.0f)));
    EXPECT_LE(waist, 30.0f) << "a body leans back this far at most";
    // The bow turns as far as a whole-body bend would turn it (about 66 degrees for this aim).
    EXPECT_NEAR(glm::degrees(std::asin(nock.Forward().y)), aimUp, 10.0f)
        << "the bow still points along the aim";
}
