#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Managers/UIManager.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace cointest {

/// A battle level cut down to what the coin and key read-outs need: a game manager that
/// spawns the game's level canvas, a level with a reward, two bastions with crews, the
/// scene's Initer and, when asked, a key generator.
class CoinScene : public ::testing::Test {
protected:
    CoinScene();

    /// Builds the level with `points` coins and `keys` keys stored and runs until it has started.
    void Open(int points, int keys = 0, bool keyGenerator = true, bool mergeBoard = true);
    Template::Scriptable::AbstractSavesDataObject& Store() { return *gameData->main.saves; }
    int Stored(Template::Scriptable::Prefs key) { return Store().GetPref(key).AsInt(); }
    Template::Managers::UIManager& Ui() { return *Template::Managers::UIManager::Instance(); }
    /// The text of the label on the active object `path` below the object `root`.
    static std::string LabelText(const char* root, const char* path);
    static bool Shown(const char* name);

    engine::TestApp app;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    Template::Managers::LevelManager* level = nullptr;
    Kelmor_Game::BastionMans* enemyCrew = nullptr;
    Kelmor_Game::Merger* board = nullptr;
};

}  // namespace cointest
