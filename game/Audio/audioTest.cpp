/*
 * Turns key presses into calls on the audio manager, so that sounds can be tried by hand. Update
 * does nothing until a manager exists. The music and bow flags and the volume live in the
 * component, and each change is passed on to the manager in the same frame.
 */
#include "game/Audio/audioTest.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"
#include "game/Audio/audioManager.h"

namespace Audio {
namespace {

using engine::Input;
using engine::KeyCode;

constexpr std::array<std::pair<KeyCode, FxType>, 10> OneKeyEffects{{
    {KeyCode::H, FxType::arrowHit},
    {KeyCode::S, FxType::bowShot},
    {KeyCode::F, FxType::bowOverlap},
    {KeyCode::Q, FxType::victory},
    {KeyCode::W, FxType::getCoins},
    {KeyCode::E, FxType::buySoldier},
    {KeyCode::R, FxType::upgradeSoldier},
    {KeyCode::T, FxType::chooseSquare},
    {KeyCode::Y, FxType::buttonClick},
    {KeyCode::D, FxType::bloodSplash},
}};

}  // namespace

void audioTest::Update() {
    audioManager* manager = audioManager::Instance();
    if (!manager) return;
    if (Input::GetKeyDown(KeyCode::M)) {
        playMusic = !playMusic;
        manager->ActivatePlayingMusic(playMusic);
    }
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::UpArrow)) {
        // Up wins when both arrows go down in one frame. From 0, Up gives 0.5 and a following Down
        // returns to 0; no range is enforced here.
        muzVolume += Input::GetKeyDown(KeyCode::UpArrow) ? 0.5f : -0.5f;
        manager->SetMusicVolume(muzVolume);
    }
    for (const auto& [key, type] : OneKeyEffects) {
        if (!Input::GetKeyDown(key)) continue;
        // D tries the per-kind limit: four splashes at once.
        const int times = type == FxType::bloodSplash ? 4 : 1;
        for (int i = 0; i < times; ++i) manager->PlayFxAudio(type);
    }
    if (Input::GetKeyDown(KeyCode::Space)) {
        loadBow = true;
        manager->ActivateBowLoad(true);
    }
    if (Input::GetKeyUp(KeyCode::Space)) {
        loadBow = false;
        manager->ActivateBowLoad(false);
    }
}

}  // namespace Audio
