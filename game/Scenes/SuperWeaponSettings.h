#pragma once
#include <string>
#include <vector>

#include "engine/platform/DataProblem.h"
#include "engine/ui/SpriteId.h"
#include "game/Kelmor_Game/SuperWeapons/SuperWeaponObject.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace Scenes {

/// The super weapons' designer values (data/weapons.json): the list of weapons, the unlock
/// steps of the win screen's panel and how long the panel waits before it fills.
struct SuperWeaponSettings {
    /// One weapon to unlock.
    struct Unlock {
        /// The picture that fills up.
        engine::SpriteId sprite = engine::SpriteId::White;
        /// Name of the weapon's battle button on the level canvas; empty for none.
        std::string button;
        /// Completed levels needed.
        int openLevel = 10;
        /// The tutorial played once it is unlocked.
        Template::Scriptable::GameDataObject::TutorType tutorialName =
            Template::Scriptable::GameDataObject::TutorType::BombTutorial;
        /// Text-table key of the weapon's name on the panel.
        std::string caption;
    };

    /// The data file, under the data folder.
    static constexpr const char* File = "weapons.json";

    /// Every super weapon; a weapon's id is its place.
    std::vector<Kelmor_Game::SuperWeapons::SuperWeaponObject> weapons;
    /// The weapons to unlock, in unlock order.
    std::vector<Unlock> unlocks;
    /// Seconds the panel waits before its picture fills.
    float delay = 0.5f;

    /// Reads the file, adding a problem for each mistake; unreadable fields keep their defaults.
    static SuperWeaponSettings Load(engine::DataProblems& problems);
    /// The shipped file, read once; its problems are logged.
    static const SuperWeaponSettings& Shipped();
};

}  // namespace Scenes
