#include "game/Loader/LoaderManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/Template/Managers/GameManager.h"

namespace Loader {
namespace {

constexpr float FirstWait = 0.2f;
// With activation held back the load stops reporting at 0.9.
constexpr float HeldProgress = 0.9f;
constexpr float SwitchFill = 0.98f;

}  // namespace

void LoaderManager::Start() {
    engine::Routines::Start(*this, Waiter());
}

std::shared_ptr<engine::AsyncOperation> LoaderManager::StartLoad() {
    if (!gameData || !gameData->main.saves) {
        spdlog::error("Dorvik: Saves Not Found");
        return nullptr;
    }
    const int last = gameData->main.saves->GetPref(Template::Scriptable::Prefs::LastGameLevelName).AsInt();
    if (const std::optional<std::string> boss = gameData->bossOptions.IsNextBossLevel(last)) {
        if (auto loading = engine::SceneManager::LoadSceneAsync(*boss)) return loading;
        // As after a won level: a boss scene that cannot load must not hold the start-up screen.
        spdlog::error(
            "the boss scene '{}' paired with the last level cannot be loaded; opening the level instead",
            *boss);
    }
    return Template::Managers::GameManager::LoadLevel(*gameData, true);
}

engine::Routine LoaderManager::Waiter() {
    co_await engine::WaitForSeconds(FirstWait);
    operation.reset();
    operation = StartLoad();
    if (!operation) co_return;
    operation->allowSceneActivation = false;
    while (true) {
        const float progress = operation->Progress();
        if (engine::Image* bar = loadBar.Get()) bar->fillAmount = progress;
        co_await engine::NextFrame();
        if (progress >= HeldProgress) break;
    }
    while (true) {
        engine::Image* bar = loadBar.Get();
        // Without a bar the fill counts as full, so the scene switches at once and the code below
        // can rely on bar being set.
        const float fill = bar ? bar->fillAmount : 1.0f;
        if (fill >= SwitchFill) {
            operation->allowSceneActivation = true;
            co_return;
        }
        const float t = std::clamp(2.0f * engine::Time::DeltaTime(), 0.0f, 1.0f);
        // Closes a share of the remaining gap each frame: at 0.05 s per frame t is 0.1, so 0.9
        // goes to 0.91 and then 0.919. The steps keep shrinking, which is why the switch happens
        // at 0.98 and not at 1.
        bar->fillAmount = fill + (1.0f - fill) * t;
        co_await engine::NextFrame();
    }
}

}  // namespace Loader
