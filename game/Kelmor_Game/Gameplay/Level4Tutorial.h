#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {
class Trajectory;
}
namespace Kelmor_Game::Gameplay {
class Arrowman;
class Player_Bastion;
}  // namespace Kelmor_Game::Gameplay

/// The fifth level's lesson: the ghost trajectory guides the player through up to three groups
/// of enemy archers, nearest first, each with the force that reaches it, and turns green when
/// the aim is on it. The groups are the enemy crew split where it stands apart, so the lesson
/// follows the level's layout.
class Level4Tutorial : public Template::Managers::InitObject {
public:
    using Group = std::vector<engine::Handle<Kelmor_Game::Gameplay::Arrowman>>;

    /// Completed levels of the level that teaches.
    static constexpr int LessonLevel = 4;
    /// Archers this far apart along the field stand in different groups.
    static constexpr float GroupGap = 2.5f;

    /// The level's lesson, set when it starts teaching.
    static Level4Tutorial* Instance() { return instance.Get(); }
    /// The force of the group being taught; none before the battle and after the last group.
    std::optional<engine::Vector2> PrescribedNow() const;

    /// The first group with a living archer becomes the one taught and the ghost is laid out
    /// with its force; nullptr once all are dead.
    const Group* CalcTrajectory();
    /// Eases the dots to green while the aim is on `force`, else to grey.
    void ChangeColors(engine::Vector2 force);
    /// Splits the enemy crew into the groups and works out their forces.
    void FormGroups();

    Group data1;
    Group data2;
    Group data3;
    engine::Vector2 data1Force{0.0f};
    engine::Vector2 data2Force{0.0f};
    engine::Vector2 data3Force{0.0f};
    /// The ghost.
    engine::Handle<Kelmor_Game::Trajectory> trajectory;
    engine::Handle<Kelmor_Game::Gameplay::Player_Bastion> bastion;
    /// The ghost's dots.
    std::vector<engine::Handle<engine::MeshRenderer>> renderer;
    /// The dots' colour while the aim is off.
    engine::Color gray;
    /// The force of the group being taught.
    engine::Vector2 currentForce{0.0f};

protected:
    void Start() override;

private:
    engine::Routine Lesson();
    std::array<Group*, 3> Groups() { return {&data1, &data2, &data3}; }
    std::array<engine::Vector2*, 3> Forces() { return {&data1Force, &data2Force, &data3Force}; }

    bool teaching = false;
    static engine::Handle<Level4Tutorial> instance;
};
