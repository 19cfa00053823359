#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

/// The dotted preview of a shot: a row of shrinking dots laid on the ballistic path of a
/// launch force. The dots are spawned once and from then on only moved.
class Trajectory : public Template::Managers::InitObject {
public:
    /// Hides the preview and builds its dots.
    void StartObject() override;
    /// Builds the dots once; a prepared preview is left as it is.
    void PrepareDots();
    /// Places every dot on the path of `forceApplied` launched from `ballPos`.
    void UpdateDots(const engine::Vector3& ballPos, const engine::Vector2& forceApplied);
    /// Places `dots` on the path of `forceApplied` from `ballPos`, `dotSpacing` seconds apart.
    static void UpdateDots(const engine::Vector3& ballPos, const engine::Vector2& forceApplied,
                           std::span<const engine::Handle<engine::Transform>> dots, float dotSpacing);
    /// Where a projectile launched with `force` from `start` is after `t` seconds.
    static engine::Vector3 PointAt(const engine::Vector3& start, const engine::Vector2& force, float t);
    void Show();
    void Hide();
    /// The dot nodes (empty until PrepareDots).
    const std::vector<engine::Handle<engine::Transform>>& GetDots() const { return dotsList; }
    /// True while the preview is on screen.
    bool Shown() const;
    /// Where and with what force the dots were last laid out.
    const engine::Vector3& LaunchStart() const { return launchStart; }
    const engine::Vector2& LaunchForce() const { return launchForce; }

    /// Number of dots.
    int dotsNumber = 10;
    /// Parent of all dots; showing and hiding switches it on and off.
    engine::Handle<engine::GameObject> dotsParent;
    /// Name of the dot template that is copied.
    std::string dotTemplate;
    /// Flight time between two dots, and the time of the first.
    float dotSpacing = 0.1f;
    /// Size at which the shrinking of the dots stops.
    float dotMinScale = 0.1f;
    /// Size of the first dot.
    float dotMaxScale = 0.3f;
    /// The dot copies.
    std::vector<engine::Handle<engine::Transform>> dotsList;
    /// Position of the last dot laid out.
    engine::Vector3 pos{0.0f};
    /// Flight time of the dot being laid out.
    float timeStamp = 0.0f;

private:
    engine::Vector3 launchStart{0.0f};
    engine::Vector2 launchForce{0.0f};
};

}  // namespace Kelmor_Game
