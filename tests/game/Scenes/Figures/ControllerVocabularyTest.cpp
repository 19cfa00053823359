#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "game/Scenes/Figures/ArcherAnimations.h"
#include "game/Scenes/Figures/BossFigure.h"
#include "game/Scenes/Figures/ChestFigure.h"
#include "game/Scenes/Figures/HorseFigure.h"
#include "game/Scenes/Figures/MapFigure.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorParameter;
using Type = AnimatorParameter::Type;
using namespace Scenes::Figures;

struct Parameter {
    const char* controller;
    const AnimatorController* asset;
    const char* name;
    Type type;
};

struct State {
    const char* controller;
    const AnimatorController* asset;
    int layer;
    const char* name;
};

TEST(ControllerVocabularyTest, EveryControllerHasTheParametersGameCodeSets) {
    const Parameter cases[] = {
        {"archer", ArcherAnimations::Battle().get(), "WeaponID", Type::Int},
        {"archer", ArcherAnimations::Battle().get(), "Idle", Type::Int},
        {"archer", ArcherAnimations::Battle().get(), "BackShoot", Type::Bool},
        {"rider", ArcherAnimations::Rider().get(), "WeaponID", Type::Int},
        {"boss archer", ArcherAnimations::BossBattle().get(), "Aim", Type::Trigger},
        {"boss archer", ArcherAnimations::BossBattle().get(), "Idle", Type::Trigger},
        {"boss archer", ArcherAnimations::BossBattle().get(), "Victory", Type::Trigger},
        {"horse", HorseFigure::Controller().get(), "Walk", Type::Bool},
        {"map", MapFigure::Controller().get(), "animInt", Type::Int},
        {"boss", BossFigure::Controller().get(), "WalkSpeed", Type::Float},
        {"boss", BossFigure::Controller().get(), "LeftLegHitVariant", Type::Float},
        {"boss", BossFigure::Controller().get(), "RightLegHitVariant", Type::Float},
    };
    for (const Parameter& c : cases) {
        const int index = c.asset->FindParameter(engine::Animator::StringToHash(c.name));
        ASSERT_GE(index, 0) << c.controller << " lacks " << c.name;
        EXPECT_EQ(c.asset->Parameters()[static_cast<size_t>(index)].type, c.type)
            << c.controller << " " << c.name;
    }
    for (const char* trigger : {"Idle", "Walk", "TurnRight", "TurnLeft", "Attack", "AttackV2", "AttackLeg",
                                "HeadHit", "LeftHandHit", "RightHandHit", "LeftLegHit", "RightLegHit"}) {
        const int index = BossFigure::Controller()->FindParameter(engine::Animator::StringToHash(trigger));
        ASSERT_GE(index, 0) << "boss lacks " << trigger;
        EXPECT_EQ(BossFigure::Controller()->Parameters()[static_cast<size_t>(index)].type, Type::Trigger)
            << trigger;
    }
}

TEST(ControllerVocabularyTest, EveryControllerHasTheStatesGameCodePlays) {
    const AnimatorController* archer = ArcherAnimations::Battle().get();
    const State cases[] = {
        {"archer", archer, 0, "BackIdle"},
        {"archer", archer, 0, "Hit"},
        {"archer", archer, 1, "BackShoot"},
        {"archer", archer, 4, "BackShoot"},
        {"archer", archer, 4, "Hit"},
        {"archer", archer, 2, "Land"},
        {"archer", archer, 2, "Falling"},
        {"archer", archer, 2, "Jumping"},
        {"archer", archer, 7, "BombAim"},
        {"boss archer", ArcherAnimations::BossBattle().get(), 0, "Die"},
        {"boss archer", ArcherAnimations::BossBattle().get(), 0, "Idle"},
        {"chest", ChestFigure::Controller().get(), 0, "ChestRotate"},
        {"chest", ChestFigure::Controller().get(), 0, "ChestCustomNonRot"},
    };
    for (const State& c : cases) {
        EXPECT_GE(c.asset->FindState(c.layer, engine::Animator::StringToHash(c.name)), 0)
            << c.controller << " lacks state " << c.name << " on layer " << c.layer;
    }
    ASSERT_EQ(archer->Layers().size(), 8u);
    for (size_t layer = 0; layer < archer->Layers().size(); ++layer) {
        const bool full = layer == 0 || layer == 4;
        EXPECT_FLOAT_EQ(archer->Layers()[layer].defaultWeight, full ? 1.0f : 0.0f) << "layer " << layer;
    }
}

TEST(ControllerVocabularyTest, ClipsFireTheEventsGameCodeListensFor) {
    struct Event {
        const AnimatorController* asset;
        const char* state;
        const char* event;
    };
    const AnimatorController* boss = BossFigure::Controller().get();
    const Event cases[] = {
        {boss, "Walk", "StepDown"},
        {boss, "TurnRight", "TurnStepDown"},
        {boss, "TurnLeft", "TurnStepDown"},
        {boss, "Attack", "Attack"},
        {boss, "Attack", "AttackEnd"},
        {boss, "AttackV2", "Attack"},
        {boss, "AttackLeg", "AttackEnd"},
        {boss, "HeadHit", "HitFinished"},
        {boss, "RightHandHit", "HitFinished"},
        {ArcherAnimations::BossBattle().get(), "Draw", "StartAim"},
        {ArcherAnimations::BossBattle().get(), "Draw", "AimReady"},
        {MapFigure::Controller().get(), "Attack", "MakeSwordAttack"},
    };
    for (const Event& c : cases) {
        const int index = c.asset->FindState(0, engine::Animator::StringToHash(c.state));
        ASSERT_GE(index, 0) << c.state;
        const engine::AnimatorState& state = c.asset->Layers()[0].states[static_cast<size_t>(index)];
        ASSERT_TRUE(state.clip) << c.state;
        const auto& events = state.clip->Events();
        EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                                [&](const engine::AnimationEvent& e) { return e.functionName == c.event; }))
            << c.state << " never fires " << c.event;
    }
}

}  // namespace
