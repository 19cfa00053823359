#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace gametest {

using Journal = std::vector<std::string>;

/// Writes the game events it hears into a journal; subscribes when it wakes, like the
/// components of a level.
class EventRecorder : public engine::Behaviour {
public:
    explicit EventRecorder(Journal& journal) : journal(&journal) {}
    void Hear(const char* what) { journal->push_back(what); }
    void HearStart() { Hear("StartGame"); }
    void HearTap() { Hear("TapToPlayUI"); }
    void HearEnd() { Hear("EndGame"); }

protected:
    void Awake() override;

private:
    Journal* journal;
};

/// An InitObject that notes its start and its per-frame hook.
class NamedInitObject : public Template::Managers::InitObject {
public:
    NamedInitObject(Journal& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    void StartObject() override { journal->push_back(name + ":StartObject"); }
    void UpdateObject() override { journal->push_back(name + ":UpdateObject"); }
    void FixedUpdateObject() override { ++fixedSteps; }
    int fixedSteps = 0;

protected:
    void Awake() override {
        SubscribeUpdateObject();
        SubscribeFixedUpdateObject();
    }

private:
    Journal* journal;
    std::string name;
};

/// A bastion that counts the starts of its turns.
class CountingBastion : public Kelmor_Game::Gameplay::Bastion {
public:
    void Init() override {
        Bastion::Init();
        ++turnsStarted;
    }
    void InitCrew() override { ++crewsCollected; }
    int turnsStarted = 0;
    int crewsCollected = 0;
};

/// A game-data asset with levels L0, L1, L2, the tutorial scene "Tutor" and the boss "Boss"
/// after L1, and the scenes registered for them: a game manager, a level manager with two
/// bastions, an Initer and an event recorder in each.
class SpineScenes : public ::testing::Test {
protected:
    SpineScenes();

    Template::Scriptable::AbstractSavesDataObject& Store() { return *gameData->main.saves; }
    /// Chooses and loads the level as the game does, and runs until its objects have started.
    void LoadLevel();
    std::string ActiveScene() const;

    Journal journal;
    engine::TestApp app;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
};

}  // namespace gametest
