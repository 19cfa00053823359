/*
 * Registers two scenes that build a battle level and end it at once, one as a win and one as a
 * loss. Each adds an object whose Start calls the UI manager.
 */
#include "game/Scenes/ResultPreviewScenes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Scenes/BattleLevelScene.h"
#include "game/Template/Managers/UIManager.h"

namespace Scenes {

namespace {

/// Ends the level as soon as the scene has started.
class EndAtStart : public engine::Behaviour {
public:
    explicit EndAtStart(bool win) : win(win) {}

protected:
    // The call waits for Start, so it comes after the scene's builder has put the whole level
    // together. Without a UI manager the level simply stays open.
    void Start() override {
        Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance();
        if (!ui) return;
        if (win) {
            ui->Win();
        } else {
            ui->Loose();
        }
    }

private:
    bool win;
};

void Add(const char* name, bool win, const std::string& levelScene,
         std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    // Captured by copy, since the builder runs after Register has returned.
    engine::SceneRegistry::Register(name, [win, levelScene, gameData] {
        BattleLevelScene::Build(levelScene, gameData);
        engine::GameObject::Create("Result Preview").AddComponent<EndAtStart>(win);
    });
}

}  // namespace

void ResultPreviewScenes::Register(const std::string& levelScene,
                                   std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    Add(WinScene, true, levelScene, gameData);
    Add(LoseScene, false, levelScene, std::move(gameData));
}

}  // namespace Scenes
