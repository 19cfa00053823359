#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::Gameplay {

using Template::Managers::GameManager;

void ArrowmanData::Awake() {
    man = GetGameObject().GetComponent<Arrowman>();
    // An archer standing on a merge board takes the cell under it.
    if (Merger* board = GetGameObject().GetComponentInParent<Merger>()) {
        pos = board->GetUnitPos(GetTransform());
        board->SetPos(*this);
    }
}

void ArrowmanData::Start() {
    for (Wear& piece : wear) {
        if (engine::GameObject* mesh = piece.mesh.Get()) BodyOf(piece, *mesh);
    }
}

// Safe to call repeatedly: an existing body is returned as it is. A new one stays disabled so the
// piece remains on the archer, and RemoveWear can still get one here if Start has not made it.
engine::Rigidbody& ArrowmanData::BodyOf(Wear& piece, engine::GameObject& mesh) {
    if (engine::Rigidbody* made = piece.body.Get()) return *made;
    engine::Rigidbody& body = mesh.AddComponent<engine::Rigidbody>();
    body.SetEnabled(false);
    piece.body = &body;
    return body;
}

Arrowman* ArrowmanData::GetMan() const {
    return man.Get();
}

bool ArrowmanData::TakeDamage(int damage, bool headShot) {
    if (isDead || godMode) return false;
    const int taken = std::clamp(damage, 0, std::max(health, 0));
    health -= damage;
    if (health > 0) {
        if (Arrowman* figure = man.Get()) figure->DamageAnim();
        RemoveWear();
        if (taken > 0) OnHurt.Run({this, taken, headShot, false});
        return false;
    }
    isDead = true;
    OnHurt.Run({this, taken, headShot, true});
    if (Arrowman* figure = man.Get()) figure->ChangeColor();
    GameManager::Store().AddToPref(Template::Scriptable::Prefs::EnemyKilled, 1);
    OnDeath.Run();
    return true;
}

void ArrowmanData::AddToAll(float addToArrows, float addToHealth) {
    // nearbyint rounds halves to even under the default rounding mode.
    health = static_cast<int>(std::nearbyint(static_cast<float>(health) + addToHealth));
    arrowsCount = static_cast<int>(std::nearbyint(static_cast<float>(arrowsCount) + addToArrows));
}

int ArrowmanData::GetArrows() const {
    const Arrowman* figure = man.Get();
    return figure && figure->SelectedBullet() == SelectedBullet::BombID ? bombsCount : arrowsCount;
}

int ArrowmanData::GetPower(bool addBonus) const {
    const auto& gameData = GameManager::GameData();
    return power + (addBonus && gameData ? gameData->afterGameOptions.powerBonus : 0);
}

void ArrowmanData::RemoveWear() {
    if (wear.empty()) return;
    Wear& front = wear.front();
    engine::GameObject* piece = front.mesh.Get();
    // An entry whose mesh is gone still uses up this hit; the next piece is not touched until the
    // following one.
    if (!piece) {
        wear.erase(wear.begin());
        return;
    }
    // The count drops by one per hit whatever the damage, so a piece with health 2 falls on the
    // second hit.
    if (--front.health > 0) return;
    engine::Transform& self = GetGameObject().GetTransform();
    // Detached first, so that the piece no longer follows the archer once its body is enabled and
    // pushed up and to the archer's left.
    piece->GetTransform().SetParent(nullptr);
    engine::Rigidbody& body = BodyOf(front, *piece);
    body.SetEnabled(true);
    body.AddForce(10.0f * self.Up() - 10.0f * self.Right(), engine::ForceMode::Impulse);
    body.AddForce(engine::Random::InsideUnitSphere() * 10.0f, engine::ForceMode::Impulse);
    body.AddTorque(engine::Random::InsideUnitSphere() * 10.0f, engine::ForceMode::Impulse);
    // The entry is erased only after its event has run, because front refers into the vector and
    // erasing ends that reference.
    front.OnDestroy.Run();
    wear.erase(wear.begin());
}

}  // namespace Kelmor_Game::Gameplay
