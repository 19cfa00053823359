#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Scenes::Figures {

/// Keeps a bow's string taut between the limb tips and the nock point. The nock
/// follows the drawing hand whenever that hand is behind the string and close to its
/// line, so the string comes back with the hand; otherwise it stays where the bow's own
/// animation puts it.
class BowString : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> upperTip;
    engine::Handle<engine::Transform> lowerTip;
    engine::Handle<engine::Transform> nock;
    /// Thin pieces stretched from each tip to the nock (unit length along +Y).
    engine::Handle<engine::Transform> upperString;
    engine::Handle<engine::Transform> lowerString;
    /// The hand that draws; may be empty.
    engine::Handle<engine::Transform> drawHand;
    /// How far from the string's line the hand may be and still hold it.
    float grip = 0.16f;
    /// Furthest the string stretches back.
    float maxDraw = 0.65f;

    /// Lays the string out now.
    void Stretch();

protected:
    void LateUpdate() override { Stretch(); }

private:
    void Span(engine::Transform& piece, const engine::Vector3& from, const engine::Vector3& to) const;

    std::array<engine::Vector3, 3> laidEnds{};  // tips and middle the pieces were last laid between
    std::array<const engine::Transform*, 2> laidPieces{};
};

}  // namespace Scenes::Figures
