#include "game/Kelmor_Game/Gameplay/Level4Tutorial.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"
#include "game/Kelmor_Game/Gameplay/TutorGhost.h"
#include "game/Kelmor_Game/Gameplay/TutorTrajectory.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

using Kelmor_Game::Gameplay::Arrowman;
using Template::Managers::GameManager;
namespace TutorGhost = Kelmor_Game::TutorGhost;

engine::Handle<Level4Tutorial> Level4Tutorial::instance;

namespace {

constexpr int Passes = 3;

bool Merging() {
    const Template::CameraFollow* camera = Template::CameraFollow::Instance();
    return !camera || camera->GetMode() == Template::CameraFollow::CameraMode::Merge;
}

bool AnyAlive(const Level4Tutorial::Group& group) {
    return std::any_of(group.begin(), group.end(), [](const auto& man) { return man && !man->IsDeath(); });
}

float AlongField(const Arrowman* man) {
    return man->GetGameObject().GetTransform().Position().x;
}

}  // namespace

void Level4Tutorial::Start() {
    if (Kelmor_Game::detail::StoredInt(Template::Scriptable::Prefs::CompletedLevels) != LessonLevel) return;
    gray = TutorGhost::OffForce;
    if (!bastion) {
        if (Template::Managers::LevelManager* level = GameManager::CurrentLevel())
            bastion = dynamic_cast<Kelmor_Game::Gameplay::Player_Bastion*>(level->Player());
    }
    Kelmor_Game::Gameplay::Player_Bastion* player = bastion.Get();
    if (!player) return;
    // The ghost is the one the bastion keeps for its last shot; the lesson takes it over.
    player->RemoveLastTrajectory();
    if (const auto* ghost = player->GetGameObject().GetComponent<TutorTrajectory>())
        trajectory = ghost->Trajectory();
    Kelmor_Game::Trajectory* line = trajectory.Get();
    if (!line) return;
    line->PrepareDots();
    TutorGhost::Emphasise(*line);
    line->Hide();
    TutorGhost::CollectDots(*line, renderer);
    instance = this;
    engine::Routines::Start(*this, Lesson());
}

engine::Routine Level4Tutorial::Lesson() {
    while (Merging()) co_await engine::NextFrame();
    FormGroups();
    teaching = true;
    for (int pass = 0; pass < Passes; ++pass) {
        co_await engine::NextFrame();
        const Group* group = CalcTrajectory();
        if (Kelmor_Game::Trajectory* line = trajectory.Get()) line->Show();
        while (group && AnyAlive(*group)) {
            group = CalcTrajectory();
            ChangeColors(currentForce);
            co_await engine::NextFrame();
        }
    }
    teaching = false;
    if (Kelmor_Game::Trajectory* line = trajectory.Get()) line->Hide();
}

std::optional<engine::Vector2> Level4Tutorial::PrescribedNow() const {
    if (!teaching) return std::nullopt;
    return currentForce;
}

void Level4Tutorial::FormGroups() {
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    const Kelmor_Game::Gameplay::Bastion* enemy = level ? level->Enemy() : nullptr;
    const Kelmor_Game::BastionMans* crew = enemy ? enemy->GetMans() : nullptr;
    const Kelmor_Game::Gameplay::Player_Bastion* player = bastion.Get();
    if (!crew || !player) return;
    std::vector<Arrowman*> standing;
    for (const auto& man : crew->arrowmans())
        if (man && !man->IsDeath()) standing.push_back(man.Get());
    std::sort(standing.begin(), standing.end(),
              [](const Arrowman* a, const Arrowman* b) { return AlongField(a) < AlongField(b); });
    // Nearest first; a crew standing together is taught one archer at a time.
    const bool together =
        standing.size() > 1 && AlongField(standing.back()) - AlongField(standing.front()) < GroupGap;
    const std::array<Group*, 3> groups = Groups();
    size_t current = 0;
    for (size_t i = 0; i < standing.size(); ++i) {
        const bool apart =
            i > 0 && (together || AlongField(standing[i]) - AlongField(standing[i - 1]) >= GroupGap);
        if (apart && current + 1 < groups.size() && !groups[current]->empty()) ++current;
        groups[current]->emplace_back(standing[i]);
    }
    const std::array<engine::Vector2*, 3> forces = Forces();
    for (size_t g = 0; g < groups.size(); ++g) {
        if (const auto target = TutorGhost::ChestOf(*groups[g]))
            *forces[g] = TutorGhost::ForceTo(*player, *target);
    }
}

const Level4Tutorial::Group* Level4Tutorial::CalcTrajectory() {
    const std::array<Group*, 3> groups = Groups();
    const std::array<engine::Vector2*, 3> forces = Forces();
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!AnyAlive(*groups[g])) continue;
        currentForce = *forces[g];
        const Kelmor_Game::Gameplay::Player_Bastion* player = bastion.Get();
        if (Kelmor_Game::Trajectory* line = trajectory.Get(); line && player)
            line->UpdateDots(player->GetTrajectoryOffcet(), currentForce);
        return groups[g];
    }
    return nullptr;
}

void Level4Tutorial::ChangeColors(engine::Vector2 force) {
    const Kelmor_Game::Gameplay::Player_Bastion* player = bastion.Get();
    const bool on = player && TutorGhost::OnIt(player->currentForce, force);
    TutorGhost::EaseDots(renderer, on ? TutorGhost::OnForce : gray, engine::Time::DeltaTime());
}
