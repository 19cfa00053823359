#include "app/bot/BotRoulette.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "game/Kelmor_Game/UI/UIRouletteLogic.h"

namespace Bot {

namespace {

/// How long the bot waits for a video to load before it takes the plain reward instead.
constexpr float VideoReadySeconds = 5.0f;
/// The no-thanks button shows two seconds after the dial, and grows in.
constexpr float NoThanksSeconds = 3.0f;
/// A player watches the pointer a moment before pressing, so it is caught anywhere in its swing.
constexpr float LongestLook = 1.5f;
/// After the choice the Next button shows at once, or once the video has closed.
constexpr float NextSeconds = 2.0f;

bool BonusReady(const engine::Handle<Kelmor_Game::UI::UIRouletteLogic>& logic) {
    const Kelmor_Game::UI::UIRouletteLogic* found = logic.Get();
    const engine::Button* button = found ? found->_getBonusButton.Get() : nullptr;
    return button && button->Interactable() && BotFinger::Reachable("Bonus Button");
}

}  // namespace

void BotRoulette::Play(BotFinger& finger, LevelReport& report) {
    const engine::Handle<Kelmor_Game::UI::UIRouletteLogic> logic =
        engine::FindObjectOfType<Kelmor_Game::UI::UIRouletteLogic>();
    if (!logic) return;
    report.roulette = true;
    finger.WaitSeconds(engine::Random::Range(0.0f, LongestLook));
    if (finger.WaitUntil([&logic] { return BonusReady(logic); }, VideoReadySeconds) &&
        finger.Tap("Bonus Button")) {
        finger.SitThroughVideo();
    } else if (finger.WaitUntil([] { return BotFinger::Reachable("No Thanks Button"); }, NoThanksSeconds)) {
        finger.Tap("No Thanks Button");
    }
    finger.WaitUntil([] { return engine::GameObject::Find("Next Button") != nullptr; }, NextSeconds);
    if (const Kelmor_Game::UI::UIRouletteLogic* played = logic.Get())
        report.rouletteFactor = played->paidFactor;
}

}  // namespace Bot
