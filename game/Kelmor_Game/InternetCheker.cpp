/*
 * Blocks an offline level start: StartObject shows the window and starts a per-frame loop, which
 * hides it at the first check that finds the network reachable. An online start does neither, and
 * a later loss goes unwatched.
 */
#include "game/Kelmor_Game/InternetCheker.h"

#include "engine/platform/Network.h"
#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"

namespace Kelmor_Game {

bool InternetCheker::IsHaveInternet() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

void InternetCheker::StartObject() {
    if (IsHaveInternet()) return;
    if (UI::WindowAnimations* shown = window.Get()) shown->ShowWindow();
    engine::Routines::Start(*this, LoopCheck());
}

engine::Routine InternetCheker::LoopCheck() {
    while (!IsHaveInternet()) co_await engine::NextFrame();
    if (UI::WindowAnimations* shown = window.Get()) shown->HideWindow(true);
}

}  // namespace Kelmor_Game
