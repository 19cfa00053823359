#include "game/Kelmor_Game/SuperWeapons/UIWeaponEnabler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::SuperWeapons {

using Template::Managers::GameManager;
using Template::Scriptable::GameDataObject;
using Template::Scriptable::Prefs;

namespace {

using Kelmor_Game::UI::detail::SetShown;

constexpr float PanelGrowSeconds = 1.0f;
constexpr float FillSpeed = 2.0f;

bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* found = object.Get();
    return found && found->ActiveInHierarchy();
}

float Share(int level, int openLevel) {
    return std::clamp(static_cast<float>(level) / static_cast<float>(std::max(openLevel, 1)), 0.0f, 1.0f);
}

}  // namespace

void UIWeaponEnabler::Awake() {
    SubscribeUpdateObject();
}

void UIWeaponEnabler::StartObject() {
    SetShown(holder, false);
    SetShown(luchi, false);
    if (!GameManager::HasStore()) return;
    level = GameManager::Store().GetPref(Prefs::CompletedLevels).AsInt();
    current = -1;
    for (size_t i = 0; i < enabler.size(); ++i) {
        WeaponEnabler& entry = enabler[i];
        if (entry.openLevel < level) {
            SetShown(entry.button, true);
            continue;
        }
        for (const engine::Handle<engine::Image>& picture : {back, forward})
            if (engine::Image* image = picture.Get()) image->SetSprite(entry.sprite);
        if (engine::Image* fill = forward.Get()) fill->fillAmount = Share(level - 1, entry.openLevel);
        SetShown(entry.button, false);
        current = static_cast<int>(i);
        break;
    }
    if (Localization::LocalizationManager* loc = Localization::LocalizationManager::Instance())
        loc->OnChangeLanguage +=
            Localization::LocalizationManager::LanguageEvent::Listener::Bind<&UIWeaponEnabler::ShowProgress>(
                *this);
    if (Template::Managers::LevelManager* battle = GameManager::CurrentLevel()) {
        battle->OnChangeTurn += Template::Tweaks::Event<>::Listener::Bind<&UIWeaponEnabler::TurnCheck>(*this);
        TurnCheck();
    }
}

void UIWeaponEnabler::TurnCheck() {
    if (enabler.empty()) return;
    const WeaponEnabler& first = enabler.front();
    const Template::Managers::LevelManager* battle = GameManager::CurrentLevel();
    const Bomb::BombAdder* bombs = Bomb::BombAdder::Instance();
    // Before the enemy's first turn an uncharged bomb has nothing to offer yet.
    const bool waiting = battle && battle->enemyTurns == 0 && bombs && bombs->GetTime() == 0.0f;
    SetShown(first.button, first.openLevel < level && !waiting);
}

void UIWeaponEnabler::Enable() {
    if (level == -1 || current == -1) {
        Play(1, "OpenPanel2");
        return;
    }
    time = 0.0f;
    if (engine::GameObject* panel = holder.Get()) {
        engine::Transform& transform = panel->GetTransform();
        transform.SetLocalScale(engine::Vector3(0.0f));
        SetShown(holder, true);
        SetShown(luchi, true);
        engine::TransformTweens::Scale(transform, 1.0f, PanelGrowSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLink(*panel);
    }
    const WeaponEnabler& entry = enabler[static_cast<size_t>(current)];
    if (Localization::LocalizedText* name = weaponName.Get()) {
        name->key = entry.caption;
        name->OnChangeLang(Localization::LocalizationManager::CurrentLang());
    }
    ShowProgress(Localization::LocalizationManager::CurrentLang());
    Play(0, "OpenPanel");
}

void UIWeaponEnabler::Play(int clip, std::string_view name) {
    engine::Animation* player = animation.Get();
    const engine::AnimationClip* chosen = animationClips[static_cast<size_t>(clip)].get();
    if (player && chosen) player->Play(chosen->Name());
    spdlog::info("{} is Played {}", name, player && player->IsPlaying());
}

void UIWeaponEnabler::ShowProgress(int) {
    engine::TextLabel* label = progress.Get();
    if (!label || level == -1 || current == -1) return;
    const int left = enabler[static_cast<size_t>(current)].openLevel - level;
    label->SetText(Localization::LocalizationManager::WordWith(
        left > 0 ? "weapon_levels_left" : "weapon_unlocked", std::to_string(left)));
}

void UIWeaponEnabler::UpdateObject() {
    if (!IsActiveAndEnabled() || !Shown(holder) || current == -1) return;
    time += engine::Time::UnscaledDeltaTime();
    if (time < delay) return;
    engine::Image* fill = forward.Get();
    if (!fill) return;
    const float target = Share(level, enabler[static_cast<size_t>(current)].openLevel);
    fill->fillAmount = std::lerp(fill->fillAmount, target, FillSpeed * engine::Time::DeltaTime());
}

bool UIWeaponEnabler::Reached() const {
    return level != -1 && current != -1 &&
           Share(level, enabler[static_cast<size_t>(current)].openLevel) >= 1.0f;
}

void UIWeaponEnabler::EnableChangeLevel() {
    if (!Reached() || !GameManager::HasStore()) return;
    GameManager::Store().SetPref(
        Prefs::TutorialLevelName,
        GameDataObject::TutorTypeName(enabler[static_cast<size_t>(current)].tutorialName));
}

}  // namespace Kelmor_Game::SuperWeapons
