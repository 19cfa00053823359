#include "game/Scenes/Figures/BowString.h"

#include <algorithm>
#include <array>
#include <span>

namespace Scenes::Figures {

using namespace engine;

namespace {

using Lineage = std::span<const Transform* const>;

// `space` and its parents, itself first, written to `out`; empty when deeper than `out` holds.
Lineage LineageOf(const Transform& space, std::array<const Transform*, 64>& out) {
    size_t count = 0;
    const Transform* a = &space;
    for (; a && count < out.size(); a = a->Parent()) out[count++] = a;
    return a ? Lineage{} : Lineage(out.data(), count);
}

// Where `t` is in the space at the start of `lineage`, from local placements only: the string
// runs every frame and would otherwise force world matrices along both arms that nothing else needs.
Vector3 PlaceIn(Lineage lineage, const Transform& t) {
    // Up from `t` to the first parent the two share (none: the world) ...
    Vector3 point(0.0f);
    auto shared = lineage.end();
    for (const Transform* u = &t; u; u = u->Parent()) {
        shared = std::find(lineage.begin(), lineage.end(), u);
        if (shared != lineage.end()) break;
        point = u->LocalPosition() + u->LocalRotation() * (u->LocalScale() * point);
    }
    // ... then down. Local rotations are kept of unit length: the conjugate undoes one.
    for (auto d = shared; d != lineage.begin();) {
        const Transform& down = **--d;
        point = (glm::conjugate(down.LocalRotation()) * (point - down.LocalPosition())) / down.LocalScale();
    }
    return point;
}

}  // namespace

void BowString::Span(Transform& piece, const Vector3& from, const Vector3& to) const {
    const Vector3 along = to - from;
    const float length = glm::length(along);
    piece.SetLocalPosition((from + to) * 0.5f);
    piece.SetLocalRotation(length > 1e-6f ? math::FromToRotation(math::Up, along / length)
                                          : math::Identity());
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
    const Transform& bow = GetTransform();
    std::array<const Transform*, 64> lineageStore;
    const Lineage lineage = LineageOf(bow, lineageStore);
    const auto placeIn = [&](const Transform& t) {
        return lineage.empty() ? bow.InverseTransformPoint(t.Position()) : PlaceIn(lineage, t);
    };
    const Vector3 a = placeIn(*top);
    const Vector3 b = placeIn(*bottom);
    Vector3 middle = point->LocalPosition();
    if (const Transform* hand = drawHand.Get()) {
        const Vector3 held = placeIn(*hand);
        const float restZ = std::min(a.z, b.z);
        const bool behind = held.z < restZ && held.z > restZ - maxDraw;
        if (behind && std::abs(held.x) < grip && std::abs(held.y) < grip)
            middle = Vector3(0.0f, 0.0f, held.z);
    }
    // An unchanged string leaves its pieces, and whatever caches their placement, alone.
    const std::array<Vector3, 3> ends{a, b, middle};
    if (ends == laidEnds && laidPieces[0] == upperPiece && laidPieces[1] == lowerPiece) return;
    laidEnds = ends;
    laidPieces = {upperPiece, lowerPiece};
    Span(*upperPiece, a, middle);
    Span(*lowerPiece, b, middle);
}

}  // namespace Scenes::Figures
