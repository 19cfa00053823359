#include "game/Scenes/HorsemanTemplate.h"

#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/HorseAnimator.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/Figures/HorseFigure.h"

namespace Scenes::HorsemanTemplate {

Kelmor_Game::Gameplay::HorseAnimator& Build(int level, Scenes::Figures::Team team, engine::Transform& parent,
                                            engine::Vector3 at) {
    engine::GameObject& place = engine::GameObject::Create("Horseman");
    place.GetTransform().SetParent(&parent, false);
    place.GetTransform().SetPosition(at);
    Scenes::Figures::HorseParts horse = Scenes::Figures::HorseFigure::Build(team, level);
    engine::Transform& body = horse.root->GetTransform();
    body.SetParent(&place.GetTransform(), false);
    // The horse faces +z; the duel runs along x.
    body.SetLocalEulerAngles({0.0f, team == Scenes::Figures::Team::Player ? 90.0f : -90.0f, 0.0f});
    Kelmor_Game::Gameplay::ArrowmanData& rider = ArcherTemplate::Equip(*horse.rider, level);
    rider.isOnHorse = true;
    auto& animator = horse.root->AddComponent<Kelmor_Game::Gameplay::HorseAnimator>();
    animator.animator = horse.animator;
    animator.playerAnimator = horse.rider->animator;
    for (engine::MeshRenderer* renderer : horse.renderers) animator.renderers.emplace_back(renderer);
    animator.arrowman = &rider;
    animator.stopOnStart = true;
    return animator;
}

}  // namespace Scenes::HorsemanTemplate
