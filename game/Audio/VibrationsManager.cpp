/*
 * Passes light taps to a motor, subject to the player's vibration switch and a minimum gap. The
 * static entry point goes through the manager that woke last.
 */
#include "game/Audio/VibrationsManager.h"

#include "engine/core/Time.h"
#include "game/Audio/LoggedHaptics.h"
#include "game/Audio/detail/CurrentStore.h"

namespace Audio {

engine::Handle<VibrationsManager> VibrationsManager::instance;

void VibrationsManager::Awake() {
    instance = this;
    if (!haptics) haptics = std::make_shared<LoggedHaptics>();
    haptics->Initialize();
}

void VibrationsManager::OnDestroy() {
    // A newer manager may have taken over the slot; only the current holder clears it.
    if (instance == this) instance.Reset();
}

void VibrationsManager::PlayHaptic() {
    if (VibrationsManager* manager = Instance()) manager->Tap();
}

void VibrationsManager::Tap() {
    const auto store = detail::CurrentStore(saves);
    if (store && store->GetPref(Template::Scriptable::Prefs::VibrationsIsOff).AsBool()) return;
    const float now = engine::Time::GameTime();
    // After a tap at 1.00, one at 1.03 is dropped and one at 1.06 passes. Dropped taps leave the
    // stored time alone, so a steady stream still taps at intervals.
    if (now - lastTimeHaptic < MinInterval) return;
    haptics->LightImpact();
    lastTimeHaptic = now;
}

}  // namespace Audio
