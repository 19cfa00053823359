#pragma once
// A level scene with the level canvas and its windows, a scripted ads service and a fresh
// store, shared by the tests of the services, the loader and the pop-up windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Network.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/ScriptedAdsService.h"
#include "engine/services/Services.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/UI/PopupWindows.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/Initer.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/AnalyticsFile.h"

namespace servicetest {

class ServiceScene : public ::testing::Test {
protected:
    ServiceScene() : gameData(std::make_shared<Template::Scriptable::GameDataObject>()) {
        gameData->name = "TestData";
        gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
        gameData->main.levelList = {"L0"};
        // A canvas with only the pop-up windows, so the tests see them without the level screens.
        gameData->main.canvas = "Window Canvas";
        engine::Templates::Register("Window Canvas", []() -> engine::GameObject& {
            engine::RectTransform& root = engine::RectTransform::Create("Level Canvas");
            root.GetGameObject().AddComponent<engine::Canvas>();
            root.GetGameObject().AddComponent<engine::CanvasScaler>();
            Kelmor_Game::UI::PopupWindows::AddTo(root);
            return root.GetGameObject();
        });
        Analytics::ServicesSettings settings;
        settings.androidRewardedAdUnitId = "0123456789abcdef";
        settings.privacyPolicyUrl = "https://tolvenar.example/privacy";
        settings.desktopStorePage = "https://tolvenar.example/";
        Analytics::ServicesSettings::Set(settings);
        engine::Services::InstallAds(&ads);
        engine::Network::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::SceneRegistry::Register("L0", [this] {
            auto& manager =
                engine::GameObject::Create("Game Manager").AddComponent<Template::Managers::GameManager>();
            manager.GameDataAsset = gameData;
            auto& level =
                engine::GameObject::Create("Level Manager").AddComponent<Template::Managers::LevelManager>();
            level.player =
                &engine::GameObject::Create("Player Bastion").AddComponent<Kelmor_Game::Gameplay::Bastion>();
            engine::GameObject::Create("Initer").AddComponent<Template::Managers::Initer>();
        });
    }

    ~ServiceScene() override {
        engine::Services::InstallAds(nullptr);
        engine::Network::SetOverride(std::nullopt);
        Analytics::ServicesSettings::Reload();
    }

    /// Loads the level scene and runs until its objects have started.
    void LoadLevel() {
        ASSERT_TRUE(app.Load("L0"));
        app.Step();
    }

    /// Adds the analytics manager, as the start-up scene does, and lets it start.
    Analytics::AnalyticsManager& AddManager() {
        auto& manager = engine::GameObject::Create("Services").AddComponent<Analytics::AnalyticsManager>();
        app.Step();
        return manager;
    }

    Template::Scriptable::AbstractSavesDataObject& Store() { return *gameData->main.saves; }
    Kelmor_Game::Gameplay::Bastion& PlayerBastion() {
        return *Template::Managers::GameManager::CurrentLevel()->Player();
    }
    Kelmor_Game::UI::PrivacyWindowAnimations* Privacy() {
        return Kelmor_Game::UI::PrivacyWindowAnimations::Instance();
    }

    /// The analytics events written so far: name and parameters.
    std::vector<nlohmann::ordered_json> Events() const {
        engine::AnalyticsSink::Current().Flush();
        return ReadAnalyticsFile(app.DataFolder());
    }
    /// The events with this name.
    std::vector<nlohmann::ordered_json> Events(const std::string& name) const {
        std::vector<nlohmann::ordered_json> named;
        for (const auto& event : Events())
            if (event["event"] == name) named.push_back(event["params"]);
        return named;
    }

    // The service outlives the app, whose objects unsubscribe from it when they go.
    engine::ScriptedAdsService ads;
    engine::TestApp app;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
};

}  // namespace servicetest
