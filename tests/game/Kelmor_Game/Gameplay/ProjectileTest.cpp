#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Axe.h"
#include "game/Kelmor_Game/Gameplay/BeeArrow.h"
#include "game/Scenes/ProjectileTemplates.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Gameplay::Arrow;
using Kelmor_Game::Gameplay::ArrowmanData;
using Template::Scriptable::Prefs;

struct Projectiles : BattleFixture {
    Projectiles()
        : ownArcher(AddArcher(*player, {-15.0f, 0.0f, 0.0f})),
          enemyArcher(AddArcher(*enemy, {15.0f, 0.0f, 0.0f})) {
        // Runs after both archers have been added, since the battle starts with the crews as they
        // are then.
        StartBattle();
    }
    /// A projectile shot by `from`, held in place where the test touches it.
    Arrow& Launch(ArrowmanData& from) {
        Arrow* arrow = pool->GetArrow(0, 0);
        // Zero force keeps it from flying off, and with gravity off it does not fall either. The
        // last argument is true when the enemy is the shooter.
        arrow->Init({0.0f, 0.0f}, from.GetMan(), &from == &enemyArcher);
        arrow->rb->SetUseGravity(false);
        return *arrow;
    }
    // The head is the archer's first child and has a collider of its own. The tests rely on that
    // order of children.
    static engine::Collider& Head(ArrowmanData& archer) {
        return *archer.GetGameObject()
                    .GetTransform()
                    .GetChild(0)
                    ->GetGameObject()
                    .GetComponent<engine::Collider>();
    }
    static engine::Collider& Body(ArrowmanData& archer) {
        return *archer.GetGameObject().GetComponent<engine::Collider>();
    }

    ArrowmanData& ownArcher;
    ArrowmanData& enemyArcher;
};

TEST_F(Projectiles, HeadShotsCountDoubleOnlyOnTheEnemy) {
    struct Case {
        const char* name;
        bool playerShoots;
        bool atHead;
        int healthLeft;
        int headShots;
    };
    const Case cases[] = {
        {"player's arrow in an enemy head", true, true, 1, 1},
        {"player's arrow in an enemy body", true, false, 2, 0},
        {"enemy's arrow in a player's head", false, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowmanData& target = c.playerShoots ? enemyArcher : ownArcher;
        // Set again for each case, as the first two hit the same enemy. A head shot by the player
        // leaves 3 - 2 = 1, while a body hit, or an enemy's head shot, leaves 3 - 1 = 2.
        target.health = 3;
        // The counter runs on over the cases, so only the difference made by this hit is compared.
        const int before = Counter(Prefs::HeadShotsCount);
        Arrow& arrow = Launch(c.playerShoots ? ownArcher : enemyArcher);
        arrow.OnTouch(c.atHead ? Head(target) : Body(target));
        EXPECT_EQ(target.Health(), c.healthLeft);
        EXPECT_EQ(Counter(Prefs::HeadShotsCount) - before, c.headShots);
        EXPECT_FALSE(arrow.actived);
    }
}

TEST_F(Projectiles, AHitOnADeadArcherSticksButCountsNothing) {
    engine::GameObject& blood = engine::GameObject::Create("Blood");
    blood.SetActive(false);
    enemyArcher.GetMan()->Death({1.0f, 0.0f});
    // Read after the death, so the check below sees just what the arrow adds to it.
    const int killed = Counter(Prefs::EnemyKilled);
    Arrow& arrow = Launch(ownArcher);
    arrow.blood = &blood;
    arrow.OnTouch(Head(enemyArcher));
    EXPECT_EQ(Counter(Prefs::HeadShotsCount), 0);
    EXPECT_EQ(Counter(Prefs::EnemyKilled), killed);
    EXPECT_FALSE(blood.ActiveSelf());
    // The arrow hangs under a holder, and the holder under the head, so it moves with the body
    // part without being its direct child.
    const engine::Transform* holder = arrow.GetGameObject().GetTransform().Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetGameObject().Name(), Arrow::HolderName);
    EXPECT_EQ(holder->Parent(), &Head(enemyArcher).GetGameObject().GetTransform());
}

TEST_F(Projectiles, AStuckArrowLeavesThePerFrameEvent) {
    Arrow& arrow = Launch(ownArcher);
    auto& perFrame = Template::Managers::GameManager::Instance()->OnUpdate;
    // Counted after the launch, so it includes this arrow. The hit must take away exactly that one
    // listener.
    const size_t flying = perFrame.Count();
    arrow.OnTouch(Head(enemyArcher));
    EXPECT_EQ(perFrame.Count(), flying - 1) << "150 stuck arrows must cost nothing per frame";
}

TEST_F(Projectiles, AKillingHitPushesTheArcherAndCountsTheDeath) {
    engine::GameObject& blood = engine::GameObject::Create("Blood");
    blood.SetActive(false);
    // One body hit takes 1 health, which is just enough to kill.
    enemyArcher.health = 1;
    Arrow& arrow = Launch(ownArcher);
    arrow.blood = &blood;
    arrow.OnTouch(Body(enemyArcher));
    EXPECT_TRUE(enemyArcher.isDead);
    EXPECT_TRUE(enemyArcher.GetMan()->IsDeath());
    EXPECT_TRUE(blood.ActiveSelf());
    EXPECT_EQ(Counter(Prefs::EnemyKilled), 1);
    // He was the enemy's one archer, so the list is empty at once, without a frame in between.
    EXPECT_TRUE(enemy->mans->Arrowmans.empty());
}

TEST_F(Projectiles, AnArrowFallingOutOfTheWorldStillPassesTheTurn) {
    int ended = 0;
    static int* count = nullptr;
    count = &ended;
    player->Init();
    // The force points away from the enemy, so the arrow meets nobody and drops out of the world.
    player->mans->AllThrowArrowsStart({-5.0f, 0.0f}, *enemy->mans);
    ASSERT_EQ(player->mans->throwedArrows.size(), 1u);
    // A handle of its own, not a reference into the list, so the arrow can still be looked at
    // after the turn is over. Empty would tell if it had been destroyed.
    const engine::Handle<Arrow> arrow = player->mans->throwedArrows.front();
    arrow->OnEnd += [](Arrow*) { ++*count; };
    app.StepSeconds(3.0f);
    // The end must be reported exactly once even though nothing was hit, because the turn is
    // passed on by it.
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(arrow.Empty());
    EXPECT_FALSE(arrow->GetGameObject().ActiveSelf()) << "it fell out of the world, it did not land";
    EXPECT_EQ(arrow->GetGameObject().GetTransform().Parent(), &pool->GetGameObject().GetTransform())
        << "and went back to the pool";
    EXPECT_NE(arrow->GetGameObject().Layer(), Arrow::SpentLayer) << "not spent: it never stuck anywhere";
    EXPECT_EQ(level->turn, Template::Managers::LevelManager::Turn::Enemy);
    EXPECT_TRUE(player->mans->isNextTurn);
}

TEST_F(Projectiles, AVolleyFliesFromTheNodesOfTheLastOne) {
    const engine::Transform* first = nullptr;
    for (int volley = 0; volley < 2; ++volley) {
        player->Init();
        player->mans->AllThrowArrowsStart({-5.0f, 0.0f}, *enemy->mans);
        ASSERT_EQ(player->mans->throwedArrows.size(), 1u);
        // Read right after the throw, while the shot is still a child of the node it flies from.
        const engine::Transform* holder =
            player->mans->throwedArrows.front()->GetGameObject().GetTransform().Parent();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->GetGameObject().Name(), "ShootHolder");
        if (!first) first = holder;
        EXPECT_EQ(holder, first) << "volley " << volley << " flies from the node the last one left";
        app.StepSeconds(3.0f);
        // Only an emptied node can serve the next volley, so the shot has to leave it when it goes
        // back to the pool.
        EXPECT_EQ(holder->ChildCount(), 0) << "the shot fell out of the world and left it";
    }
}

TEST_F(Projectiles, PastTheSpentLimitTheOldestShrinksAway) {
    gameData->maxArrowsCount = 3;
    std::vector<Arrow*> arrows;
    for (int i = 0; i < 4; ++i) {
        arrows.push_back(pool->GetArrow(0, 0));
        // Switched on by hand, so that being switched off at the end is proof of the shrink.
        arrows.back()->GetGameObject().SetActive(true);
        spent->AddArrow(*arrows.back());
    }
    // The oldest leaves the list at once, while its shrinking still takes time. That is why its
    // object is checked a good second later.
    EXPECT_EQ(spent->Arrows().size(), 3u);
    app.StepSeconds(1.1f);
    EXPECT_FALSE(arrows[0]->GetGameObject().ActiveSelf());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(arrows[static_cast<size_t>(i)]->GetGameObject().ActiveSelf()) << i;
}

TEST_F(Projectiles, AShrunkArrowGivesItsHolderBackForTheNextHit) {
    gameData->maxArrowsCount = 1;
    // The expected counts are relative to this, so the test does not depend on how many holders
    // the level makes.
    const int free = spent->FreeHolders();
    Arrow& first = Launch(ownArcher);
    first.OnTouch(Body(enemyArcher));
    engine::Transform* holder = first.GetGameObject().GetTransform().Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(spent->FreeHolders(), free - 1);
    // With a limit of 1 this second hit pushes the first arrow out. It takes one holder, and the
    // first gives its own back after shrinking: free - 2 + 1 = free - 1.
    Launch(ownArcher).OnTouch(Body(enemyArcher));
    app.StepSeconds(1.1f);
    ASSERT_FALSE(first.GetGameObject().ActiveSelf()) << "pushed out by the second and shrunk";
    EXPECT_NE(first.GetGameObject().GetTransform().Parent(), holder);
    EXPECT_EQ(spent->FreeHolders(), free - 1) << "one holder back, one still holding the second arrow";

    Arrow& third = Launch(ownArcher);
    // Placed before the touch, because the holder is put where the arrow is at the moment of the
    // hit.
    third.GetGameObject().GetTransform().SetPosition({14.0f, 1.9f, 0.2f});
    third.OnTouch(Head(enemyArcher));
    EXPECT_EQ(third.GetGameObject().GetTransform().Parent(), holder) << "the same node, reused";
    EXPECT_EQ(holder->Parent(), &Head(enemyArcher).GetGameObject().GetTransform());
    // The holder must be switched on again and so must its parents, or the reused node would hide
    // the arrow.
    EXPECT_TRUE(holder->GetGameObject().ActiveInHierarchy());
    EXPECT_LT(glm::distance(holder->Position(), engine::Vector3(14.0f, 1.9f, 0.2f)), 1e-4f);
    EXPECT_EQ(holder->LocalScale(), engine::Vector3(1.0f)) << "the shrink of its last arrow is not kept";
}

TEST_F(Projectiles, AShrunkArrowGoesBackToThePoolAndFliesAgainAsSpawned) {
    gameData->maxArrowsCount = 1;
    const int ready = pool->ReadyCount(0, 0);
    Arrow& first = Launch(enemyArcher);
    // A second arrow is drawn just to read the material of an unused one. It is never put back,
    // which counts in the sum below.
    const auto ownMaterial = pool->GetArrow(0, 0)->renderer->SharedMaterial();
    ASSERT_NE(first.renderer->SharedMaterial(), ownMaterial) << "an enemy's arrow looks different";
    static int ends = 0;
    // Reset here because a static keeps its value when the test is repeated in one process.
    ends = 0;
    first.OnEnd += [](Arrow*) { ++ends; };
    first.OnTouch(Body(ownArcher));
    Launch(enemyArcher).OnTouch(Body(ownArcher));
    app.StepSeconds(1.1f);
    // Three arrows were drawn: the first, the one for its material and the one that pushed the
    // first out. One came back.
    ASSERT_EQ(pool->ReadyCount(0, 0), ready - 3 + 1) << "the first, pushed out and shrunk, is ready again";

    engine::GameObject& object = first.GetGameObject();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(object.GetTransform().Parent(), &pool->GetGameObject().GetTransform());
    EXPECT_EQ(object.GetTransform().LocalScale(), engine::Vector3(1.0f));
    EXPECT_NE(object.Layer(), Arrow::SpentLayer);
    EXPECT_EQ(first.renderer->SharedMaterial(), ownMaterial);
    // These checks cover what the last flight changed: parent, scale, layer, material and the
    // active flag. One left over would show on the next shot.
    EXPECT_TRUE(first.actived);

    // This time the player shoots it, with an upward force, so a body that was still switched off
    // would not rise.
    first.Init({3.0f, 4.0f}, ownArcher.GetMan(), false);
    const float startY = object.GetTransform().Position().y;
    app.Step(10);
    EXPECT_GT(object.GetTransform().Position().y, startY) << "its body is back in the world";
    first.OnTouch(Body(enemyArcher));
    // The listener added above counted the first flight's end. The pool has to clear OnEnd, or
    // this second hit would make it 2.
    EXPECT_EQ(ends, 1) << "listeners of its last flight are not called again";
    EXPECT_EQ(enemyArcher.Health(), 2) << "it hits as a new arrow";
    EXPECT_EQ(object.Layer(), Arrow::SpentLayer);
}

TEST_F(Projectiles, AnAxeThatBouncedOffComesBackToThePoolWhenPushedOut) {
    gameData->maxArrowsCount = 1;
    engine::GameObject& wall = engine::GameObject::Create("wall");
    auto& solid = wall.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f));
    // Pushed out while it still tumbles, or after it has vanished and switched itself off.
    for (const float tumble : {0.5f, 4.0f}) {
        SCOPED_TRACE(tumble);
        const int ready = pool->ReadyCount(0, 1);
        auto* axe = dynamic_cast<Kelmor_Game::Gameplay::Axe*>(pool->GetArrow(0, 1));
        ASSERT_NE(axe, nullptr);
        axe->Init({0.0f, 0.0f}, ownArcher.GetMan(), false);
        // What its solid collider's first contact does.
        axe->hitByCollider = true;
        const int free = spent->FreeHolders();
        axe->OnTouch(solid);
        EXPECT_EQ(wall.GetTransform().ChildCount(), 0);
        EXPECT_EQ(spent->FreeHolders(), free) << "the bounced axe gave its holder back";
        app.StepSeconds(tumble);
        engine::GameObject& object = axe->GetGameObject();
        EXPECT_EQ(object.ActiveSelf(), tumble < 2.5f);

        Launch(enemyArcher).OnTouch(Body(ownArcher));
        app.StepSeconds(1.1f);
        EXPECT_EQ(pool->ReadyCount(0, 1), ready);
        EXPECT_EQ(object.GetTransform().Parent(), &pool->GetGameObject().GetTransform());
        EXPECT_FALSE(object.ActiveSelf());
        EXPECT_TRUE(axe->actived);
        EXPECT_FALSE(axe->hitByCollider);
        EXPECT_TRUE(axe->rb->Enabled());
        EXPECT_TRUE(axe->solidCollider->Enabled());
        EXPECT_EQ(object.GetTransform().LocalScale(), engine::Vector3(1.0f));

        axe->Init({0.0f, 0.0f}, ownArcher.GetMan(), false);
        axe->rb->SetUseGravity(false);
        app.StepSeconds(3.0f);
        EXPECT_TRUE(object.ActiveSelf()) << "its old tumble does not end its next flight";
    }
}

TEST_F(Projectiles, HitsBeyondTheLevelsWorstCaseAddHoldersWithANote) {
    engine::LogCapture log;
    const int free = spent->FreeHolders();
    EXPECT_GE(free, gameData->maxArrowsCount + 2) << "the spent limit and one arrow of each archer";
    // Runs once more than there are free holders. No frame passes in between, so no arrow finishes
    // shrinking and no holder comes back, and the last hit finds none left.
    for (int i = 0; i <= free; ++i) {
        Arrow& arrow = Launch(ownArcher);
        // The archer dies after a few of these hits, but arrows go on sticking in him and each
        // takes a holder.
        arrow.OnTouch(Body(enemyArcher));
        const engine::Transform* holder = arrow.GetGameObject().GetTransform().Parent();
        ASSERT_NE(holder, nullptr) << i;
        ASSERT_EQ(holder->GetGameObject().Name(), Arrow::HolderName) << i;
    }
    // One note for one shortage. Holders are added in a batch, which is why some are still free
    // after the last hit.
    EXPECT_EQ(log.Count("hit holders are in use"), 1);
    EXPECT_GT(spent->FreeHolders(), 0);
}

TEST_F(Projectiles, TheBattleStartPreparesForEveryArcherStandingThen) {
    const int kept = gameData->maxArrowsCount;
    // One archer a side, one arrow each: the spent ones kept and two volleys.
    EXPECT_EQ(pool->ReadyCount(0, 0), kept + 2 * 2);
    EXPECT_EQ(pool->ReadyCount(0, 1), 4) << "nobody throws axes";
    const int free = spent->FreeHolders();
    ArrowmanData& late = AddArcher(*player, {-13.0f, 0.0f, 0.0f});
    late.arrowsCount = 6;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        level->InitMans();
        EXPECT_EQ(spent->FreeHolders(), free + 6) << "room for the newcomer's whole volley, once";
        EXPECT_EQ(pool->ReadyCount(0, 0), kept + 2 * 8);
    }
}

TEST_F(Projectiles, AnExhaustedListOrAnUnknownTypeStillGivesAProjectile) {
    while (pool->ReadyCount(0, 0) > 0) ASSERT_NE(pool->GetArrow(0, 0), nullptr);
    EXPECT_NE(pool->GetArrow(0, 0), nullptr) << "spawned anew";
    EXPECT_EQ(pool->ReadyCount(0, 1), 4);
    Arrow* fallback = pool->GetArrow(0, 7);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetGameObject().Name(), "Arrow") << "type 7 falls back to type 0";
    EXPECT_FLOAT_EQ(bullets->GetCooldown(0, 7), bullets->GetCooldown(0, 0));
}

TEST_F(Projectiles, AWeakerShakeNeverInterruptsAStrongerOne) {
    Kelmor_Game::CameraShake::ShakeOptions strong;
    strong.shakeLayer = 2;
    strong.duration = 0.5f;
    Kelmor_Game::CameraShake::ShakeOptions weak;
    weak.shakeLayer = 1;
    weak.duration = 0.1f;
    shake->Shake(strong);
    // Layer 1 is below the running layer 2, so this call is ignored and the strong shake keeps its
    // own duration.
    shake->Shake(weak);
    EXPECT_EQ(shake->currentShakeLayer, 2);
    // Just past the strong shake's 0.5 s. The layer goes back to 0 then, and a weak shake can
    // start again.
    app.StepSeconds(0.6f);
    EXPECT_EQ(shake->currentShakeLayer, 0);
    shake->Shake(weak);
    EXPECT_EQ(shake->currentShakeLayer, 1);
}

TEST_F(Projectiles, APlayerWhoAsksForLessShakeGetsAMuchWeakerOne) {
    Kelmor_Game::CameraShake::ShakeOptions hit;
    hit.duration = 0.4f;
    hit.strength = 1.0f;
    auto widest = [&] {
        shake->Shake(hit);
        float widest = 0.0f;
        for (int i = 0; i < 25; ++i) {
            app.Step();
            widest = std::max(widest, glm::length(shake->GetTransform().LocalPosition()));
        }
        return widest;
    };
    const float full = widest();
    gameData->main.saves->SetPref(Template::Scriptable::Prefs::ReduceShake, true);
    const float reduced = widest();
    EXPECT_GT(full, 0.3f);
    EXPECT_GT(reduced, 0.0f) << "still a hint of the impact";
    EXPECT_LT(reduced, full * 0.3f);
}

TEST_F(Projectiles, ABeeArrowCarriesABeePerArrowAndAllBurstAtTheEnd) {
    ownArcher.arrowsCount = 4;
    auto* bee = engine::Templates::Spawn(Scenes::ProjectileTemplates::BeeArrowName)
                    ->GetComponent<Kelmor_Game::Gameplay::BeeArrow>();
    ASSERT_NE(bee, nullptr);
    bee->Init({0.0f, 0.0f}, ownArcher.GetMan(), false);
    bee->rb->SetUseGravity(false);
    app.Step();
    std::array<engine::Particle, 16> seen{};
    EXPECT_EQ(bee->arrowArroundParticles->GetParticles(seen), 4);
    bee->OnTouch(Body(enemyArcher));
    app.Step();
    EXPECT_EQ(bee->arrowArroundParticles->GetParticles(seen), 0) << "the swarm died at once";
    std::array<engine::Particle, 64> burst{};
    EXPECT_EQ(bee->subEmmiter->GetParticles(burst), 4 * bee->subEmmiter->bursts.front().count)
        << "each bee burst once";
}

}  // namespace
}  // namespace battletest
