#include "engine/figures/BowString.h"

#include <algorithm>
#include <array>

namespace engine::figures {

namespace {

int Depth(const Transform* t) {
    int depth = 0;
    for (; t; t = t->Parent()) ++depth;
    return depth;
}

const Transform* CommonAncestor(const Transform* a, const Transform* b) {
    // The tips hang below the bow: found without walking up to the root twice.
    for (const Transform* t = b; t; t = t->Parent()) {
        if (t == a) return a;
    }
    int da = Depth(a);
    int db = Depth(b);
    for (; da > db; --da) a = a->Parent();
    for (; db > da; --db) b = b->Parent();
    while (a != b) {
        a = a->Parent();
        b = b->Parent();
    }
    return a;
}

// A point of `from`'s space in the space of its ancestor `to` (the world for nullptr).
Vector3 UpTo(const Transform* from, const Transform* to, Vector3 point) {
    for (const Transform* t = from; t != to; t = t->Parent())
        point = t->LocalPosition() + t->LocalRotation() * (t->LocalScale() * point);
    return point;
}

// A point of the space of `from`, an ancestor of `to` (the world for nullptr), in `to`'s space.
Vector3 DownTo(const Transform* from, const Transform* to, Vector3 point) {
    if (to == from) return point;
    point = DownTo(from, to->Parent(), point);
    // Local rotations are kept of unit length, so the conjugate undoes one.
    return (glm::conjugate(to->LocalRotation()) * (point - to->LocalPosition())) / to->LocalScale();
}

// Where `t` is in the space of `space`, from local placements only: the string runs every
// frame and would otherwise force world matrices along both arms that nothing else needs.
Vector3 PlaceIn(const Transform& space, const Transform& t) {
    const Transform* shared = CommonAncestor(&space, &t);
    return DownTo(shared, &space, UpTo(&t, shared, Vector3(0.0f)));
}

}  // namespace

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
    const Transform& bow = GetTransform();
    const Vector3 a = PlaceIn(bow, *top);
    const Vector3 b = PlaceIn(bow, *bottom);
    Vector3 middle = point->LocalPosition();
    if (const Transform* hand = drawHand.Get()) {
        const Vector3 held = PlaceIn(bow, *hand);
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

}  // namespace engine::figures
