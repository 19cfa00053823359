#include "app/StartupProbe.h"

#include <cstdio>

#include <fmt/format.h>

#include "app/bot/BotFinger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

bool StartupProbe::Check() {
    if (moment.empty()) return false;
    // Only this moment needs a test of its own: for first-frame, being called at all means that a
    // frame was presented.
    if (moment == BattleReady && !BattleTakesTaps()) return false;
    fmt::print("{}\n", moment);
    // Output to a pipe is usually buffered, so without the flush the program outside would see the
    // line late.
    std::fflush(stdout);
    return true;
}

bool StartupProbe::BattleTakesTaps() {
    const Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    if (!level || level->gameStage != Template::Managers::LevelManager::GameStage::Merge) return false;
    const auto* panel = Kelmor_Game::UI::PrivacyWindowAnimations::Instance();
    // On a fresh save the privacy panel comes first; its Accept is the level's first tap.
    if (panel && panel->isShowed) return Bot::BotFinger::Reachable("Accept");
    const engine::GameObject* start = engine::GameObject::Find("Start Button");
    // The button sits on a child of the object the canvas names "Start Button".
    const engine::Button* button = start ? start->GetComponentInChildren<engine::Button>() : nullptr;
    return button && button->IsInteractable() && Bot::BotFinger::Reachable("Start Button");
}
