#include "game/Kelmor_Game/UI/OptionSettings.h"

#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI::OptionSettings {
namespace {

using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

int StoredInt(Prefs key) {
    return GameManager::HasStore() ? GameManager::Store().GetPref(key).AsInt() : 0;
}

bool StoredFlag(Prefs key) {
    return GameManager::HasStore() && GameManager::Store().GetPref(key).AsBool();
}

}  // namespace

int FrameRate() {
    return StoredInt(Prefs::FrameRateCap) == LowFrameRate ? LowFrameRate : FullFrameRate;
}

bool ReduceShake() {
    return StoredFlag(Prefs::ReduceShake);
}

bool LeftHanded() {
    return StoredFlag(Prefs::LeftHanded);
}

int TextSize() {
    return StoredInt(Prefs::TextSize) == TextLarge ? TextLarge : TextNormal;
}

float TextScale() {
    return TextSize() == TextLarge ? LargeTextScale : 1.0f;
}

}  // namespace Kelmor_Game::UI::OptionSettings
