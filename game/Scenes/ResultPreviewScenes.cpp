#include "game/Scenes/ResultPreviewScenes.h"

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/UI/UIRouletteChance.h"
#include "game/Scenes/BattleLevelScene.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/UIManager.h"

namespace Scenes {

namespace {

/// How the previewed level ends.
enum class Ending { Win, Roulette, Lose };

/// Ends the level as soon as the scene has started.
class EndAtStart : public engine::Behaviour {
public:
    explicit EndAtStart(Ending ending) : ending(ending) {}

protected:
    void Start() override {
        Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance();
        if (!ui) return;
        if (ending == Ending::Roulette) OfferTheRoulette(*ui);
        if (ending == Ending::Lose) {
            ui->Loose();
        } else {
            ui->Win();
        }
    }

private:
    /// A streak of refusals as long as allowed leaves the draw no choice but to offer it; the
    /// notice counts as accepted, so a video loads for its bonus button.
    static void OfferTheRoulette(const Template::Managers::UIManager& ui) {
        const Kelmor_Game::UI::UIRouletteChance* draw = ui.roulette.Get();
        if (!draw) return;
        Template::Managers::GameManager::Store().SetPref(Template::Scriptable::Prefs::Privacy, true);
        Template::Managers::GameContext::Get().randomStreaks.insert_or_assign(
            std::string(Kelmor_Game::UI::UIRouletteChance::ScriptName),
            std::array<int, 2>{0, draw->randomClamp});
    }

    Ending ending;
};

void Add(const char* name, Ending ending, const std::string& levelScene,
         std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    engine::SceneRegistry::Register(name, [ending, levelScene, gameData] {
        BattleLevelScene::Build(levelScene, gameData);
        // The roulette is offered where an ads service can pay its bonus.
        if (ending == Ending::Roulette && !Analytics::AnalyticsManager::Instance())
            engine::GameObject::Create("Services").AddComponent<Analytics::AnalyticsManager>();
        engine::GameObject::Create("Result Preview").AddComponent<EndAtStart>(ending);
    });
}

}  // namespace

void ResultPreviewScenes::Register(const std::string& levelScene,
                                   std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    Add(WinScene, Ending::Win, levelScene, gameData);
    Add(RouletteScene, Ending::Roulette, levelScene, gameData);
    Add(LoseScene, Ending::Lose, levelScene, std::move(gameData));
}

}  // namespace Scenes
