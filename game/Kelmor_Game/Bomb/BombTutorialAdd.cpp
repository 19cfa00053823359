#include "game/Kelmor_Game/Bomb/BombTutorialAdd.h"

#include <vector>

#include "engine/core/Find.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Bomb {

using Listener = Template::Tweaks::Event<>::Listener;
using Template::Managers::GameManager;

void BombTutorialAdd::Start() {
    if (BombAdder* bombs = BombAdder::Instance()) bombs->AddBullet();
    if (!build) build = engine::FindObjectOfType<Destroyable>();
    // The enemy waits behind the structure, out of reach until it has been blasted.
    SetEnemyGodMode(true);
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    if (level) level->OnChangeTurn += Listener::Bind<&BombTutorialAdd::GiveBombIfNone>(*this);
    if (Destroyable* structure = build.Get())
        structure->OnDestroyLayer += Listener::Bind<&BombTutorialAdd::OnFirstLoosened>(*this);
}

void BombTutorialAdd::GiveBombIfNone() {
    BombAdder* bombs = BombAdder::Instance();
    if (bombs && BombAdder::BombsCount() <= 0) bombs->AddBullet();
}

void BombTutorialAdd::OnFirstLoosened() {
    if (blasted) return;
    blasted = true;
    if (Template::Managers::LevelManager* level = GameManager::CurrentLevel())
        level->OnChangeTurn += Listener::Bind<&BombTutorialAdd::MakeEnemyMortal>(*this);
}

void BombTutorialAdd::MakeEnemyMortal() {
    SetEnemyGodMode(false);
}

void BombTutorialAdd::SetEnemyGodMode(bool on) {
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    Gameplay::Bastion* enemy = level ? level->Enemy() : nullptr;
    if (!enemy) return;
    // Under the bastion, since the crew collects its archers only when the battle starts.
    std::vector<Gameplay::ArrowmanData*> archers;
    enemy->GetGameObject().GetComponentsInChildren(archers, true);
    for (Gameplay::ArrowmanData* record : archers) record->godMode = on;
}

}  // namespace Kelmor_Game::Bomb
