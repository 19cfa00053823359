#include "game/Kelmor_Game/Gameplay/ManWeapon.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/ManAnimation.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"

namespace Kelmor_Game {

namespace {
using ThrowListener = Template::Tweaks::Event<BastionMans::ThrownBullet>::Listener;
using Listener = Template::Tweaks::Event<>::Listener;

bool InRange(const std::vector<WeaponVisuals>& weapons, int id) {
    return id >= 0 && id < static_cast<int>(weapons.size());
}
}  // namespace

void ManWeapon::Init() {
    BastionMans* crew = man ? man->GetMans() : nullptr;
    if (!crew) return;
    crew->OnThrowBullet += ThrowListener::Bind<&ManWeapon::OnThrown>(*this);
    selector = crew->GetGameObject().GetComponent<BulletSelector>();
    if (BulletSelector* choice = selector.Get())
        choice->OnChangeBullet += Listener::Bind<&ManWeapon::UpdateWeapon>(*this);
}

void ManWeapon::ChangeBulletSize(Gameplay::Arrow& bullet, int id) {
    const Gameplay::Arrowman* archer = man.Get();
    // Every archer's component hears the launches of the whole crew, so the sender check keeps one
    // bomb from being scaled by its neighbours too.
    if (id != SelectedBullet::BombID || !archer || !bullet.CompareSender(*archer) || !archer->data) return;
    const int level = archer->data->level;
    // Levels up to 3 halve the bomb, 4 to 6 give about 0.77 and higher ones keep it: a scale of 2
    // becomes 1, 1.54 or 2.
    float factor = 1.0f;
    if (level <= 3) {
        factor = 0.5f;
    } else if (level <= 6) {
        factor = 1.0f / 1.3f;
    }
    engine::Transform& node = bullet.GetGameObject().GetTransform();
    node.SetLocalScale(node.LocalScale() * factor);
}

void ManWeapon::UpdateWeapon() {
    const Gameplay::Arrowman* archer = man.Get();
    const BulletSelector* choice = selector.Get();
    if (!archer || archer->IsDeath() || !choice) return;
    const int now = choice->GetBullet();
    const int before = choice->GetBulletOld();
    ManAnimation* pose = animator.Get();
    // IsBack holds back only the animation; layer weights and models below still change.
    if (InRange(weapons, now) && pose && !pose->IsBack()) {
        if (engine::Animator* controller = archer->animator.Get())
            controller->Play(weapons[static_cast<size_t>(now)].animation,
                             weapons[static_cast<size_t>(now)].layer);
    }
    if (now == SelectedBullet::BombID && pose) pose->BackShied();
    // The old weapon goes before the new one comes, so if both ids are equal the model still ends
    // up active.
    if (InRange(weapons, before)) {
        if (pose) pose->OnShoot(weapons[static_cast<size_t>(before)].layer);
        if (engine::GameObject* weapon = weapons[static_cast<size_t>(before)].weapon.Get())
            weapon->SetActive(false);
    }
    if (InRange(weapons, now)) {
        if (pose) pose->OnStartAim(weapons[static_cast<size_t>(now)].layer);
        if (engine::GameObject* weapon = weapons[static_cast<size_t>(now)].weapon.Get())
            weapon->SetActive(true);
    }
}

}  // namespace Kelmor_Game
