#include "game/Kelmor_Game/UI/Chests/ChestOpener.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/UI/Chests/KeyChest.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"

namespace Kelmor_Game::UI::Chests {

void ChestOpener::StartObject() {
    const Skins::BastionSkinsManager* skins = Skins::BastionSkinsManager::Instance();
    if (engine::GameObject* prize = bestReward.Get(); prize && (!skins || skins->NotUsedSkinID() == -1))
        prize->SetActive(false);
    SubscribeUpdateObject();
}

void ChestOpener::UpdateObject() {
    if (!IsActiveAndEnabled() || !engine::Input::GetMouseButtonUp(0)) return;
    const engine::Camera* view = camera.Get();
    if (!view) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(view->ScreenPointToRay(engine::Input::MousePosition()), hit) ||
        !hit.collider)
        return;
    auto* chest = hit.collider->GetGameObject().GetComponentInParent<KeyChest>();
    if (!chest || !chest->OpenChest()) return;
    if (engine::GameObject* burst = engine::Templates::Spawn(particles, hit.point))
        burst->SetLayer(engine::LayerMask::NameToLayer("TransparentFX"));
}

}  // namespace Kelmor_Game::UI::Chests
