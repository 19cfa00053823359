#include "game/Kelmor_Game/UI/Chests/KeyChest.h"

#include "engine/core/Random.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game::UI::Chests {

using Template::Scriptable::Prefs;

namespace {

bool EverySkinOwned() {
    const Skins::BastionSkinsManager* skins = Skins::BastionSkinsManager::Instance();
    return !skins || skins->NotUsedSkinID() == -1;
}

}  // namespace

void KeyChest::Start() {
    if (engine::Animator* idle = animator.Get()) {
        idle->Play("ChestRotate");
        // Chests side by side would turn in step without their own pace.
        idle->speed = engine::Random::Range(0.9f, 1.1f);
    }
}

void KeyChest::Init() {
    rewardType = static_cast<RewardType>(engine::Random::Range(1, 4));
}

void KeyChest::SetSkin() {
    rewardType = EverySkinOwned() ? RewardType::MoneyX1 : RewardType::Skin;
}

bool KeyChest::OpenChest() {
    if (detail::StoredInt(Prefs::KeysCount) <= 0 || isOpened) return false;
    if (engine::Animator* opening = animator.Get()) opening->Play("ChestCustomNonRot");
    isOpened = true;
    if (UIKeyCounter* keys = counter.Get()) {
        keys->RemoveKey();
    } else {
        detail::AddToStored(Prefs::KeysCount, -1);
        detail::SaveStore();
    }
    engine::Routines::Start(*this, OpenLater());
    return true;
}

engine::Routine KeyChest::OpenLater() {
    co_await engine::WaitForSeconds(waitForAddMoney);
    OnOpen.Run(*this);
}

}  // namespace Kelmor_Game::UI::Chests
