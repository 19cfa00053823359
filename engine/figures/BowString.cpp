/*
 * Lays a bow's string as two straight pieces late in each frame, all in the bow's own space, so
 * the bow may move and turn freely.
 */
#include "engine/figures/BowString.h"

#include <algorithm>

namespace engine::figures {

// Fits a unit-long piece between two points: centred on their midpoint, turned from +Y, its length
// set as the Y scale.
void BowString::Span(Transform& piece, const Vector3& from, const Vector3& to) const {
    const Vector3 along = to - from;
    const float length = glm::length(along);
    piece.SetLocalPosition((from + to) * 0.5f);
    piece.SetLocalRotation(length > 1e-6f ? math::FromToRotation(math::Up, along / length)
                                          : math::Identity());
    // X and Z keep the string's thickness; the floor on Y avoids a zero scale when the ends meet.
    const Vector3 scale = piece.LocalScale();
    piece.SetLocalScale({scale.x, std::max(length, 1e-4f), scale.z});
}

void BowString::Stretch() {
    Transform* top = upperTip.Get();
    Transform* bottom = lowerTip.Get();
    Transform* point = nock.Get();
    Transform* upperPiece = upperString.Get();
    Transform* lowerPiece = lowerString.Get();
    if (!top || !bottom || !point || !upperPiece || !lowerPiece) return;
    // The pieces and the nock share the bow's space (children of the bow).
    Transform& bow = GetTransform();
    const Vector3 a = bow.InverseTransformPoint(top->Position());
    const Vector3 b = bow.InverseTransformPoint(bottom->Position());
    Vector3 middle = point->LocalPosition();
    if (Transform* hand = drawHand.Get()) {
        const Vector3 held = bow.InverseTransformPoint(hand->Position());
        const float restZ = std::min(a.z, b.z);
        // With both tips at z -0.1, a hand counts down to -0.75; beyond that the nock's own
        // position is used, not a clamped one.
        const bool behind = held.z < restZ && held.z > restZ - maxDraw;
        if (behind && std::abs(held.x) < grip && std::abs(held.y) < grip)
            middle = Vector3(0.0f, 0.0f, held.z);
    }
    Span(*upperPiece, a, middle);
    Span(*lowerPiece, b, middle);
}

}  // namespace engine::figures
