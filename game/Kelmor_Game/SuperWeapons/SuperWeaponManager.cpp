#include "game/Kelmor_Game/SuperWeapons/SuperWeaponManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::SuperWeapons {

using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

engine::Handle<SuperWeaponManager> SuperWeaponManager::instance;

namespace {

constexpr size_t OwnedCapacity = 10;

bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

SuperWeaponManager::SuperWeaponManager() {
    openedWeapons.reserve(OwnedCapacity);
}

void SuperWeaponManager::StartObject() {
    instance = this;
    if (!GameManager::HasStore()) return;
    const std::string stored = GameManager::Store().GetPref(Prefs::OpenedWeapons).AsString();
    if (Blank(stored)) {
        AddWeapons(0, true);
        return;
    }
    LoadOwned(stored);
}

void SuperWeaponManager::LoadOwned(std::string_view stored) {
    const nlohmann::json ids = nlohmann::json::parse(stored, nullptr, false);
    if (!ids.is_array()) {
        // The stored text is left as it is, so whatever it held can still be mended by hand.
        spdlog::warn(
            "OpenedWeapons in the store is not a JSON array of weapon ids ('{}'); only weapon 0 "
            "is owned until it is",
            stored);
        if (!Owns(0)) AddWeapons(0, false);
        return;
    }
    for (const nlohmann::json& id : ids) {
        if (!id.is_number_integer() || id.get<int>() < 0) {
            spdlog::warn("OpenedWeapons in the store holds '{}', which is no weapon id; it is skipped",
                         id.dump());
            continue;
        }
        if (!Owns(id.get<int>())) AddWeapons(id.get<int>(), false);
    }
}

void SuperWeaponManager::AddWeapons(int id, bool save) {
    openedWeapons.push_back(id);
    if (save) Save();
}

void SuperWeaponManager::Save() {
    if (!GameManager::HasStore()) return;
    GameManager::Store().SetPref(Prefs::OpenedWeapons, nlohmann::json(openedWeapons).dump());
    GameManager::Store().Save();
}

bool SuperWeaponManager::Owns(int id) const {
    return std::find(openedWeapons.begin(), openedWeapons.end(), id) != openedWeapons.end();
}

void SuperWeaponManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

}  // namespace Kelmor_Game::SuperWeapons
