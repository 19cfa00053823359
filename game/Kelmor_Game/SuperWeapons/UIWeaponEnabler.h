#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteId.h"
#include "engine/ui/TextLabel.h"
#include "game/Localization/LocalizedText.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace Kelmor_Game::SuperWeapons {

/// The unlock panel of the win screen: the picture of the next special weapon fills up level
/// by level; once its level is won the next level played is the weapon's tutorial. Weapons
/// already unlocked get their battle button.
class UIWeaponEnabler : public Template::Managers::InitObject {
public:
    /// One weapon to unlock.
    struct WeaponEnabler {
        /// The weapon's picture.
        engine::SpriteId sprite = engine::SpriteId::White;
        /// The weapon's button in battle.
        engine::Handle<engine::GameObject> button;
        /// Completed levels needed.
        int openLevel = 1;
        /// The tutorial level played once it is unlocked.
        Template::Scriptable::GameDataObject::TutorType tutorialName =
            Template::Scriptable::GameDataObject::TutorType::BombTutorial;
        /// Text-table key of the weapon's name, shown on the panel.
        std::string caption;
    };

    /// The weapons to unlock, in unlock order.
    std::vector<WeaponEnabler> enabler;
    /// The panel's content, and the rays shown with it.
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::GameObject> luchi;
    /// The weapon's picture, dim, and the same picture filled over it.
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> forward;
    /// The weapon's name and how many levels are left.
    engine::Handle<Localization::LocalizedText> weaponName;
    engine::Handle<engine::TextLabel> progress;
    /// Seconds before the fill starts moving.
    float delay = 0.5f;
    /// Seconds since the panel was shown.
    float time = 0.0f;
    /// Completed levels when the level started.
    int level = -1;
    /// Index of the next weapon to unlock; -1 when none is left.
    int current = -1;
    /// Plays the two flourishes.
    engine::Handle<engine::Animation> animation;
    /// [0] "OpenPanel" with the panel, [1] "OpenPanel2" when nothing is left to unlock.
    std::array<std::shared_ptr<const engine::AnimationClip>, 2> animationClips;

    /// Hides the panel, shows the unlocked weapons' buttons and readies the next one's picture.
    void StartObject() override;
    /// Shows or hides the first weapon's battle button for this turn.
    void TurnCheck();
    /// Opens the panel on the win screen, or plays the other flourish with nothing to unlock.
    void Enable();
    /// Names the reached weapon's tutorial as the next level once its picture is full.
    void EnableChangeLevel();
    /// Moves the fill towards this level's share once the delay is over.
    void UpdateObject() override;

protected:
    void Awake() override;

private:
    bool Reached() const;
    void ShowProgress(int lang);
    void Play(int clip, std::string_view name);
};

}  // namespace Kelmor_Game::SuperWeapons
