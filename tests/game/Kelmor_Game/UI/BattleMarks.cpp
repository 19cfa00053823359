#include "tests/game/Kelmor_Game/UI/BattleMarks.h"

#include <vector>

#include "engine/core/Find.h"
#include "engine/physics/Rigidbody.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"

namespace hitmarks {

using Kelmor_Game::Gameplay::ArrowmanData;
using Template::Managers::LevelManager;

BattleMarks::BattleMarks() {
    Scenes::GameScenes::RegisterAll();
}

void BattleMarks::StartBattle(const char* name) {
    ASSERT_TRUE(app.Load(name));
    app.Step(2);
    level = Template::Managers::GameManager::CurrentLevel();
    ASSERT_NE(level, nullptr);
    marks = engine::FindObjectOfType<Kelmor_Game::UI::HitMarks>();
    counter = engine::FindObjectOfType<Kelmor_Game::UI::KillCounter>();
    ASSERT_NE(marks, nullptr) << "the level canvas carries the battle's marks";
    ASSERT_NE(counter, nullptr);
    level->InitMans();
    level->gameStage = LevelManager::GameStage::Game;
    app.Step();
}

ArrowmanData& BattleMarks::Enemy(size_t i) const {
    return *level->Enemy()->GetMans()->Arrowmans.at(i)->data;
}

engine::Collider& BattleMarks::Part(ArrowmanData& archer, bool head) {
    std::vector<engine::Collider*> colliders;
    archer.GetGameObject().GetComponentsInChildren(colliders);
    for (engine::Collider* collider : colliders) {
        if (!collider->IsTrigger() && collider->GetGameObject().CompareTag("Head") == head) return *collider;
    }
    ADD_FAILURE() << "the archer has no " << (head ? "head" : "body") << " collider";
    return *colliders.front();
}

void BattleMarks::Strike(ArrowmanData& target, bool atHead) {
    Kelmor_Game::Gameplay::Arrowman* shooter = level->Player()->GetMans()->Arrowmans.front().Get();
    Kelmor_Game::Gameplay::Arrow* arrow = Kelmor_Game::Gameplay::ArrowsPool::Instance()->GetArrow(0, 0);
    ASSERT_NE(arrow, nullptr);
    arrow->Init({0.0f, 0.0f}, shooter, false);
    arrow->rb->SetUseGravity(false);
    arrow->OnTouch(Part(target, atHead));
}

}  // namespace hitmarks
