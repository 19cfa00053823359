#include "game/Scenes/ReinforceTemplate.h"

#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/Gameplay/HorseAnimator.h"
#include "game/Kelmor_Game/Gameplay/Reinforce.h"
#include "game/Kelmor_Game/Gameplay/ReinforceData.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/HorsemanTemplate.h"
#include "game/Template/Managers/LevelManager.h"

namespace Scenes::ReinforceTemplate {

using namespace Kelmor_Game::Gameplay;
using Scenes::Figures::Team;

namespace {

ReinforceData& BuildGroup(const ReinforceSettings& settings, engine::Transform& parent,
                          engine::Vector3 foot) {
    engine::GameObject& root = engine::GameObject::Create("Reinforcement");
    root.GetTransform().SetParent(&parent, false);
    auto& group = root.AddComponent<ReinforceData>();
    group.place = settings.place;
    group.marchFrom = settings.from;
    // Built where the march starts, so the group is out of the picture until it arrives.
    const engine::Vector3 start = foot + settings.place + settings.from;
    root.GetTransform().SetLocalPosition(settings.place + settings.from);
    for (const ReinforceSettings::Archer& archer : settings.archers) {
        if (archer.horse) {
            HorseAnimator& horse =
                HorsemanTemplate::Build(archer.level, Team::Enemy, root.GetTransform(), start + archer.at);
            group.horses.emplace_back(&horse);
            group.arrowmans.emplace_back(horse.arrowman->man);
            continue;
        }
        ArrowmanData& man = ArcherTemplate::Build(archer.level, Team::Enemy, start + archer.at);
        man.GetGameObject().GetTransform().SetParent(&root.GetTransform());
        group.arrowmans.emplace_back(man.man);
    }
    return group;
}

}  // namespace

void Build(const std::vector<ReinforceSettings>& groups, Enemy_Bastion& enemy,
           Template::Managers::LevelManager& level) {
    if (groups.empty()) return;
    engine::GameObject& root = engine::GameObject::Create("Reinforcements");
    root.GetTransform().SetParent(enemy.persons.Get(), false);
    auto& reinforce = root.AddComponent<Reinforce>();
    const engine::Vector3 foot = enemy.GetGameObject().GetTransform().Position();
    for (const ReinforceSettings& settings : groups) {
        Reinforce::ReinforceOption& option = reinforce.reinforces.emplace_back();
        option.reinforceTemplate = &BuildGroup(settings, root.GetTransform(), foot);
        option.turn = settings.turn;
        option.speed = settings.speed;
    }
    level.OnChangeTurn += Template::Tweaks::Event<>::Listener::Bind<&Reinforce::CheckReinforce>(reinforce);
}

}  // namespace Scenes::ReinforceTemplate
