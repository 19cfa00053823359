#include "app/bot/BotChests.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Kelmor_Game/UI/Chests/ChestOpener.h"
#include "game/Kelmor_Game/UI/Chests/ChestsGenerator.h"
#include "game/Template/Managers/GameManager.h"

namespace Bot {

using Kelmor_Game::UI::Chests::ChestOpener;
using Kelmor_Game::UI::Chests::ChestsGenerator;
using Kelmor_Game::UI::Chests::KeyChest;
using Template::Scriptable::Prefs;

namespace {

// A chest's card comes 1.2 s after its tap; a player looks at it before the next tap.
constexpr float LookAtCard = 1.4f;
constexpr float RoomSeconds = 120.0f;
// The middle of a chest's front, where a finger lands on it.
constexpr float ChestMiddle = 0.45f;

int Keys() {
    return Template::Managers::GameManager::Store().GetPref(Prefs::KeysCount).AsInt();
}

KeyChest* FirstClosed(const ChestsGenerator& room) {
    for (const auto& chest : room.chests)
        if (KeyChest* closed = chest.Get(); closed && !closed->isOpened) return closed;
    return nullptr;
}

void TapChest(BotFinger& finger, const engine::Camera& camera, const KeyChest& chest) {
    const engine::Vector3 at = chest.GetTransform().Position() + engine::Vector3(0.0f, ChestMiddle, 0.0f);
    const engine::Vector3 screen = camera.WorldToScreenPoint(at);
    finger.Press({screen.x, screen.y});
    finger.Release();
}

/// Dismisses a skin card by wearing the skin; true when there was one.
bool ApplySkin(BotFinger& finger, LevelReport& report) {
    if (!finger.Tap("Skin Apply Button")) return false;
    report.skinWon = true;
    finger.WaitSeconds(1.0f);
    return true;
}

}  // namespace

bool BotChests::Visit(BotFinger& finger, LevelReport& report) {
    ChestsGenerator* room = ChestsGenerator::Instance();
    if (!room || !room->GetGameObject().ActiveInHierarchy()) return false;
    const auto* opener = room->GetGameObject().GetComponent<ChestOpener>();
    const engine::Camera* camera = opener ? opener->GetCamera() : nullptr;
    if (!camera) return false;
    report.chestRoom = true;
    const engine::Handle<ChestsGenerator> alive = room;
    bool videoTaken = false;
    const double until = finger.Seconds() + RoomSeconds;
    while (alive && finger.Seconds() < until) {
        if (ApplySkin(finger, report)) continue;
        KeyChest* closed = FirstClosed(*room);
        if (closed && Keys() > 0) {
            TapChest(finger, *camera, *closed);
            finger.WaitSeconds(LookAtCard);
            continue;
        }
        if (closed && !videoTaken && finger.Tap("Get Keys Button")) {
            videoTaken = true;
            finger.SitThroughVideo();
            continue;
        }
        // Every chest open, or no keys left: wait for the last card, then leave.
        finger.WaitSeconds(LookAtCard);
        if (ApplySkin(finger, report)) continue;
        report.chestsOpened = room->opened();
        if (finger.Tap("Chest Next Button") || finger.Tap("No Thanks Button")) return true;
        finger.WaitSeconds(0.5f);
    }
    if (alive) report.chestsOpened = room->opened();
    return true;
}

}  // namespace Bot
