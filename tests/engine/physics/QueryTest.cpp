/*
 * Checks the physics queries: raycasts, sphere casts, overlaps and closest points, against boxes
 * whose faces lie at known coordinates. The fixture sets three boxes along +z, and the tests add
 * further objects away from that line when they need other shapes or bodies. Expected distances
 * and counts follow from those positions, so moving a box means working the numbers out again. The
 * later tests change colliders, scales or positions and then query, to see that the queries follow
 * the change.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/physics/PhysicsScene.h"

using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;
using physicstest::StaticBox;

namespace {

// Along +z from the origin: a trigger zone, a near box on layer 0 and a far box on layer 3.
class QueryTest : public ::testing::Test {
protected:
    // Size 1 puts the front faces half a unit before the centres, at z = 2.5, 4.5 and 9.5. These
    // are the distances the tests expect for a ray from the origin.
    QueryTest()
        : zone(StaticBox("zone", Vector3(0.0f, 0.0f, 3.0f), Vector3(1.0f))),
          nearBox(StaticBox("near", Vector3(0.0f, 0.0f, 5.0f), Vector3(1.0f))),
          farBox(StaticBox("far", Vector3(0.0f, 0.0f, 10.0f), Vector3(1.0f), 3)) {
        zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    }

    // Declared before the boxes because members are built in declaration order: the app must be in
    // place when the constructor's initialisers create objects.
    engine::TestApp app;
    GameObject& zone;
    GameObject& nearBox;
    GameObject& farBox;
    const Ray forward{Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)};
};

}  // namespace

TEST_F(QueryTest, RaycastFindsTheNearestColliderThatMaskAndTriggerSettingAllow) {
    struct Case {
        LayerMask mask;
        QueryTriggerInteraction triggers;
        bool globalTriggers;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // UseGlobal follows the global switch, while Ignore and Collide override it, so the first four
    // rows cross the two settings. The next rows filter by layer, 7 being one that no box uses,
    // and the last stops at 4.0, short of the near box at 4.5.
    const Case cases[] = {
        {LayerMask::Everything(), QueryTriggerInteraction::UseGlobal, true, Physics::Infinity, "zone", 2.5f},
        {LayerMask::Everything(), QueryTriggerInteraction::Ignore, true, Physics::Infinity, "near", 4.5f},
        {LayerMask::Everything(), QueryTriggerInteraction::UseGlobal, false, Physics::Infinity, "near", 4.5f},
        {LayerMask::Everything(), QueryTriggerInteraction::Collide, false, Physics::Infinity, "zone", 2.5f},
        {LayerMask::Of(3), QueryTriggerInteraction::Collide, true, Physics::Infinity, "far", 9.5f},
        {~LayerMask::Of(0), QueryTriggerInteraction::UseGlobal, true, Physics::Infinity, "far", 9.5f},
        {LayerMask::Of(7), QueryTriggerInteraction::Collide, true, Physics::Infinity, nullptr, 0.0f},
        {LayerMask::Everything(), QueryTriggerInteraction::Ignore, true, 4.0f, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        // Set for each row because the switch is static. The last row leaves it true, and other
        // tests here count the trigger zone by default.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast(forward, hit, c.maxDistance, c.mask, c.triggers);
        const std::string what = std::string("expecting ") + (c.expected ? c.expected : "nothing");
        EXPECT_EQ(found, c.expected != nullptr) << what;
        EXPECT_EQ(Physics::Raycast(forward, c.maxDistance, c.mask, c.triggers), found) << what;
        // The checks below dereference hit.gameObject and build a string from c.expected, so a
        // miss on either side has to stop here.
        if (!found || !c.expected) continue;
        EXPECT_EQ(hit.gameObject->Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << what;
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << what;
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << what;
        EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
}

TEST_F(QueryTest, RaycastNonAllocKeepsTheNearestHitsInOrder) {
    std::array<RaycastHit, 8> room;
    ASSERT_EQ(Physics::RaycastNonAlloc(forward, room), 3);
    EXPECT_EQ(room[0].gameObject, &zone);
    EXPECT_EQ(room[1].gameObject, &nearBox);
    EXPECT_EQ(room[2].gameObject, &farBox);

    // Three boxes lie on the ray but there are two slots: the result is the number of hits
    // written, not the number on the ray.
    std::array<RaycastHit, 2> small;
    ASSERT_EQ(Physics::RaycastNonAlloc(forward, small), 2);
    EXPECT_EQ(small[0].gameObject, &zone);
    EXPECT_EQ(small[1].gameObject, &nearBox) << "a full buffer keeps the nearest";

    EXPECT_EQ(Physics::RaycastNonAlloc(forward, room, Physics::Infinity, LayerMask::Everything(),
                                       QueryTriggerInteraction::Ignore),
              2);
    EXPECT_EQ(Physics::RaycastAll(forward).size(), 3u);
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3(0.0f), Vector3(0.0f)), room), 0)
        << "a ray needs a direction";
}

TEST_F(QueryTest, SphereCastSweepsWideAndReportsWhatItStartsIn) {
    std::array<RaycastHit, 8> hits;
    // Off to the side a thin ray misses every box, but a sphere of radius 1 clips their edges.
    const Ray aside(Vector3(1.4f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Physics::RaycastNonAlloc(aside, hits), 0);
    ASSERT_EQ(Physics::SphereCastNonAlloc(aside, 1.0f, hits, 20.0f, LayerMask::Everything(),
                                          QueryTriggerInteraction::Ignore),
              2);
    EXPECT_EQ(hits[0].gameObject, &nearBox);
    // The box's edge at x = 0.5 lies 0.9 from the sphere's path at x = 1.4. A sphere of radius 1
    // touches it when its centre is sqrt(1 - 0.81) = 0.436 short of the face, so the distance is
    // about 4.064.
    EXPECT_NEAR(hits[0].distance, 4.5f - std::sqrt(1.0f - 0.9f * 0.9f), 0.05f) << "within the shapes' skin";
    EXPECT_NEAR(hits[0].point.x, 0.5f, 0.02f);
    EXPECT_LT(hits[0].normal.z, 0.0f) << "the normal points out of the surface, back at the sphere";
    EXPECT_GT(hits[0].normal.x, 0.0f);
    EXPECT_EQ(hits[1].gameObject, &farBox);
    EXPECT_EQ(Physics::SphereCastNonAlloc(aside, 1.0f, hits, 20.0f, LayerMask::Of(3)), 1);

    // Cast from inside the zone: the zone is reported at the start.
    const Ray fromZone(Vector3(0.0f, 0.0f, 3.0f), Vector3(0.0f, 0.0f, 1.0f));
    // The near face is reached after 4.5 - 3 - 0.2 = 1.3 units. The far box would need 6.3, beyond
    // the limit of 3, which leaves two hits.
    ASSERT_EQ(Physics::SphereCastNonAlloc(fromZone, 0.2f, hits, 3.0f), 2);
    EXPECT_EQ(hits[0].gameObject, &zone);
    // An overlap at the start has no point of first touch, so fixed values stand in: distance 0,
    // the cast's origin as the point and the reversed direction as the normal. Callers must not
    // take that point for one on the surface.
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, fromZone.origin);
    EXPECT_EQ(hits[0].normal, -fromZone.direction);
    EXPECT_EQ(hits[1].gameObject, &nearBox);
    EXPECT_NEAR(hits[1].distance, 1.3f, 0.02f);
}

TEST_F(QueryTest, FloorProbeFindsWhatAFigureStandsOn) {
    GameObject& floor = StaticBox("floor", Vector3(0.0f, -10.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    std::array<RaycastHit, 10> hits;
    const Ray down(Vector3(0.0f, -10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
    // The sphere's centre starts level with the floor's top at y = -10, so the floor is overlapped
    // before the sweep begins and is found as a start overlap. The fixture's boxes around y = 0
    // are out of reach.
    const int count = Physics::SphereCastNonAlloc(down, 1.0f, hits, 1.0f, LayerMask::Everything(),
                                                  QueryTriggerInteraction::Ignore);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(hits[0].gameObject, &floor);
}

TEST_F(QueryTest, OverlapsFindCollidersInsideSpheresAndTurnedBoxes) {
    std::array<Collider*, 8> found{};
    // The zone ends at z = 3.5 and the near box starts at 4.5, each 0.5 from the centre at z = 4.
    // Radius 0.6 therefore touches both and 0.4 neither.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f, 0.0f, 4.0f), 0.6f, found), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f, 0.0f, 4.0f), 0.6f, found, LayerMask::Everything(),
                                             QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(found[0], nearBox.GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f, 0.0f, 4.0f), 0.4f, found), 0)
        << "the gap in between";
    // The sphere covers z from 4.5 to 10.5 and meets both the near and the far box; the mask
    // leaves the far one.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 7.5f), 3.0f, LayerMask::Of(3)).size(), 1u);

    // Two small boxes on a diagonal: a flat probe along x meets them only when turned 45 degrees.
    GameObject& upper = StaticBox("upper", Vector3(2.0f, 2.0f, -20.0f), Vector3(0.5f));
    GameObject& lower = StaticBox("lower", Vector3(-2.0f, -2.0f, -20.0f), Vector3(0.5f));
    const Vector3 centre(0.0f, 0.0f, -20.0f);
    const Vector3 half(3.0f, 0.1f, 0.1f);
    // Lying flat, the probe stays within 0.1 of y = 0, while the small boxes begin 1.75 away from
    // it. Turned, it runs 3 units along the diagonal each way and reaches their centres, about
    // 2.83 from the middle.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(centre, half, found), 0);
    const engine::Quaternion turned = engine::math::AngleAxis(45.0f, Vector3(0.0f, 0.0f, 1.0f));
    ASSERT_EQ(Physics::OverlapBoxNonAlloc(centre, half, found, turned), 2);
    // Either order is accepted, as overlaps carry no distance to sort by.
    EXPECT_TRUE((found[0] == upper.GetComponent<Collider>() && found[1] == lower.GetComponent<Collider>()) ||
                (found[1] == upper.GetComponent<Collider>() && found[0] == lower.GetComponent<Collider>()));
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(centre, half, one, turned), 1) << "no more than the buffer holds";
}

TEST_F(QueryTest, ColliderRaycastAndClosestPointSeeOnlyThatCollider) {
    auto& farCollider = *farBox.GetComponent<Collider>();
    RaycastHit hit;
    ASSERT_TRUE(farCollider.Raycast(forward, hit, 100.0f)) << "boxes in front do not hide it";
    EXPECT_EQ(hit.gameObject, &farBox);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_FALSE(farCollider.Raycast(forward, hit, 9.0f));
    EXPECT_FALSE(farCollider.Raycast(Ray(Vector3(5.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)), hit, 100.0f));

    struct Case {
        Vector3 from;
        Vector3 expected;
    };
    // The far box spans -0.5 to 0.5 in x and y and 9.5 to 10.5 in z. A closest point is the input
    // clamped to those ranges, so (3, 3, 10) becomes (0.5, 0.5, 10).
    const Case cases[] = {
        {Vector3(0.0f, 0.0f, 20.0f), Vector3(0.0f, 0.0f, 10.5f)},
        {Vector3(3.0f, 3.0f, 10.0f), Vector3(0.5f, 0.5f, 10.0f)},
        {Vector3(0.1f, 0.2f, 10.1f), Vector3(0.1f, 0.2f, 10.1f)},  // inside: the point itself
    };
    for (const Case& c : cases) {
        const Vector3 closest = farCollider.ClosestPoint(c.from);
        EXPECT_LT(glm::length(closest - c.expected), 1e-3f) << c.from.x << "," << c.from.y << "," << c.from.z;
    }
    GameObject& pill = GameObject::Create("pill");
    pill.GetTransform().SetPosition(Vector3(0.0f, 20.0f, 0.0f));
    // The height of 3 includes the round ends, so along X the tip lies 1.5 from the centre, not
    // 1.5 plus the radius. Straight up, the side is one radius away, at y = 20.5.
    auto& capsule = pill.AddComponent<engine::CapsuleCollider>(0.5f, 3.0f, engine::CapsuleCollider::Axis::X);
    EXPECT_LT(glm::length(capsule.ClosestPoint(Vector3(10.0f, 20.0f, 0.0f)) - Vector3(1.5f, 20.0f, 0.0f)),
              1e-3f);
    EXPECT_LT(glm::length(capsule.ClosestPoint(Vector3(0.0f, 25.0f, 0.0f)) - Vector3(0.0f, 20.5f, 0.0f)),
              1e-3f);

    // No step runs between switching off and the queries below, so the change must take effect at
    // once, both for the collider's own Raycast and for the scene query.
    farCollider.SetEnabled(false);
    EXPECT_FALSE(farCollider.Raycast(forward, hit, 100.0f)) << "a switched-off collider is never hit";
    EXPECT_EQ(Physics::RaycastNonAlloc(forward, std::span<RaycastHit>(&hit, 1), 100.0f, LayerMask::Of(3)), 0);
}

TEST_F(QueryTest, ChildCollidersFormOneBodyAndAnswerQueriesAsThemselves) {
    StaticBox("ground", Vector3(0.0f, -30.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    GameObject& cart = GameObject::Create("cart");
    cart.GetTransform().SetPosition(Vector3(0.0f, -27.0f, 0.0f));
    // The body is added while the cart has no collider yet, so the parts created below have to
    // join a body that already exists.
    auto& body = cart.AddComponent<engine::Rigidbody>();
    const auto wheel = [&](const char* name, float x, int layer) -> GameObject& {
        GameObject& part = GameObject::Create(name);
        part.SetLayer(layer);
        part.GetTransform().SetParent(&cart.GetTransform(), false);
        part.GetTransform().SetLocalPosition(Vector3(x, 0.0f, 0.0f));
        part.AddComponent<engine::BoxCollider>(Vector3(1.0f));
        return part;
    };
    GameObject& left = wheel("left", -2.0f, 0);
    GameObject& right = wheel("right", 2.0f, 5);
    app.StepSeconds(2.0f);

    EXPECT_NEAR(cart.GetTransform().Position().y, -29.5f, 0.05f) << "both parts rest on the ground";
    EXPECT_NEAR(left.GetTransform().Position().y, right.GetTransform().Position().y, 0.01f)
        << "it lands level";
    EXPECT_NEAR(right.GetTransform().Position().x - left.GetTransform().Position().x, 4.0f, 1e-3f);

    RaycastHit hit;
    const Ray downRight(Vector3(2.0f, -20.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(Physics::Raycast(downRight, hit));
    EXPECT_EQ(hit.gameObject, &right);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.collider->AttachedRigidbody(), &body);
    // This mask skips the right part on layer 5, and the ray goes on to the ground on layer 0.
    // Below, the mask is 5 while the left part and the ground are both on layer 0, so that ray
    // finds nothing.
    ASSERT_TRUE(Physics::Raycast(downRight, hit, Physics::Infinity, LayerMask::Of(0)));
    EXPECT_EQ(hit.gameObject->Name(), "ground") << "each part is filtered by its own layer";
    const Ray downLeft(Vector3(-2.0f, -20.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_FALSE(Physics::Raycast(downLeft, hit, Physics::Infinity, LayerMask::Of(5)));
    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(2.0f, -29.5f, 0.0f), 0.2f, found, LayerMask::Of(5)), 1);
    EXPECT_EQ(found[0], right.GetComponent<Collider>());

    right.GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(downRight, hit));
    EXPECT_EQ(hit.gameObject->Name(), "ground") << "a part switched off leaves the body's shape";
    app.StepSeconds(2.0f);
    // The part rested at -29.5 and its transform still follows the cart, so a height under -29.6
    // shows that this side has sunk.
    EXPECT_LT(right.GetTransform().Position().y, -29.6f) << "and the body tips over the missing side";
}

TEST_F(QueryTest, ABodyScaledUpFromNothingIsFoundAtItsNewSize) {
    // A figure that grows in: the parts' shapes must follow the scale, not keep their first size.
    GameObject& figure = GameObject::Create("figure");
    figure.GetTransform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    figure.GetTransform().SetLocalScale(Vector3(0.0f));
    figure.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    GameObject& chest = GameObject::Create("chest");
    chest.GetTransform().SetParent(&figure.GetTransform(), false);
    chest.AddComponent<engine::BoxCollider>(Vector3(1.0f));
    app.Step();
    // The ray runs 0.3 to the side of the figure's centre, so it meets the chest once half its
    // width exceeds 0.3. Scale 0.5 gives 0.25 and a miss; scale 1 gives 0.5 and a hit at y = 0.5.
    const Ray down(Vector3(4.3f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(down, hit)) << "no size yet";
    for (const float scale : {0.5f, 1.0f}) {
        figure.GetTransform().SetLocalScale(Vector3(scale));
        app.Step();
        const bool reaches = 0.5f * scale > 0.3f;
        EXPECT_EQ(Physics::Raycast(down, hit), reaches) << "scale " << scale;
        if (reaches) {
            EXPECT_NEAR(hit.point.y, 0.5f * scale, 1e-4f);
        }
    }
}

TEST_F(QueryTest, ASleepingKinematicBodyMovedSlowlyIsFoundWhereItIsNow) {
    // An idle sway: too slow to keep the body awake, yet its box must follow it.
    GameObject& bone = GameObject::Create("bone");
    bone.GetTransform().SetPosition(Vector3(-5.0f, 0.0f, 0.0f));
    bone.AddComponent<engine::SphereCollider>(0.1f);
    auto& body = bone.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    app.StepSeconds(3.0f);
    // An assertion that ends the test, because with a body still awake the slow move below would
    // show nothing about sleeping ones.
    ASSERT_TRUE(body.IsSleeping());
    for (int step = 0; step < 120; ++step) {
        // Steps of 0.005 add up to 120 * 0.005 = 0.6, the height that the queries below probe.
        bone.GetTransform().SetPosition(Vector3(-5.0f, 0.005f * static_cast<float>(step + 1), 0.0f));
        app.Step();
    }
    std::array<Collider*, 2> found{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(-5.0f, 0.6f, 0.0f), 0.05f, found), 1);
    // The old place must be empty too. The centres are now 0.6 apart, more than the two radii of
    // 0.1 and 0.05 together, so a hit here would mean that the queries still use the old position.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(-5.0f, 0.0f, 0.0f), 0.05f, found), 0);
    const Ray across(Vector3(-6.0f, 0.6f, 0.0f), Vector3(1.0f, 0.0f, 0.0f));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(across, hit, 2.0f));
}
