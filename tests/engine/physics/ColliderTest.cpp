#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/physics/PhysicsScene.h"

using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;
using physicstest::Ball;
using physicstest::StaticBox;

namespace {

class ColliderTest : public ::testing::Test {
protected:
    /// The height at which a ray from high above the x position first meets something.
    float SurfaceAt(float x) {
        RaycastHit hit;
        // A miss gives -1000, far below anything in these scenes, so a test can tell that a
        // collider is gone by a very low height.
        return Physics::Raycast(Ray(Vector3(x, 50.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)), hit) ? hit.point.y
                                                                                               : -1000.0f;
    }

    engine::TestApp app;
};

}  // namespace

TEST_F(ColliderTest, StaticColliderFollowsItsTransformAndWakesWhatRestsOnIt) {
    GameObject& shelf = StaticBox("shelf", Vector3(0.0f, 0.0f, 0.0f), Vector3(2.0f, 1.0f, 2.0f));
    GameObject& ball = Ball("ball", Vector3(0.0f, 1.0f, 0.0f));
    app.StepSeconds(4.0f);
    // The ball must be asleep first, since a sleeping body would hang in the air if moving the
    // shelf did not wake it.
    ASSERT_TRUE(ball.GetComponent<engine::Rigidbody>()->IsSleeping()) << "the ball has come to rest";

    shelf.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    app.Step();
    EXPECT_NEAR(SurfaceAt(10.0f), 0.5f, 1e-3f) << "queries see the collider where it was moved";
    app.StepSeconds(1.0f);
    EXPECT_LT(ball.GetTransform().Position().y, -2.0f) << "the ball it held falls once it is gone";

    shelf.GetTransform().SetLocalScale(Vector3(1.0f, 4.0f, 1.0f));
    app.Step();
    // The box is 1 high, so a y scale of 4 makes it 4 high and puts its top at 2.
    EXPECT_NEAR(SurfaceAt(10.0f), 2.0f, 1e-3f) << "a scaled object scales its collider";
}

TEST_F(ColliderTest, SizeCentreTriggerAndEnabledChangesTakeEffect) {
    engine::LogCapture log;  // misuses on purpose
    GameObject& block = StaticBox("block", Vector3(0.0f), Vector3(1.0f));
    auto& box = *block.GetComponent<engine::BoxCollider>();
    app.Step();
    EXPECT_NEAR(SurfaceAt(0.0f), 0.5f, 1e-3f);

    box.SetSize(Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_NEAR(SurfaceAt(0.0f), 1.5f, 1e-3f) << "a new size counts at once for queries";
    box.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(SurfaceAt(0.0f), 2.5f, 1e-3f);
    box.SetSize(Vector3(-1.0f));
    EXPECT_EQ(box.Size(), Vector3(1.0f, 3.0f, 1.0f)) << "a negative size is refused";

    box.SetEnabled(false);
    EXPECT_LT(SurfaceAt(0.0f), -100.0f) << "a switched-off collider is gone";
    box.SetEnabled(true);
    EXPECT_NEAR(SurfaceAt(0.0f), 2.5f, 1e-3f);

    GameObject& ball = Ball("ball", Vector3(0.0f, 4.0f, 0.0f));
    box.SetIsTrigger(true);
    app.StepSeconds(1.5f);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f) << "a trigger lets bodies through";
    EXPECT_TRUE(log.MisuseReported("Collider"));
}

TEST_F(ColliderTest, ShapesRestAtTheirTrueSize) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
    struct Case {
        const char* name;
        float expectedHeight;  // of the object's origin at rest
    };
    GameObject& cube = GameObject::Create("cube");
    cube.AddComponent<engine::BoxCollider>(Vector3(2.0f, 0.6f, 2.0f));
    GameObject& ball = GameObject::Create("ball");
    ball.AddComponent<engine::SphereCollider>(0.7f);
    GameObject& pill = GameObject::Create("pill");
    pill.AddComponent<engine::CapsuleCollider>(0.4f, 3.0f, engine::CapsuleCollider::Axis::X);
    GameObject& raised = GameObject::Create("raised");
    raised.AddComponent<engine::SphereCollider>(0.5f, Vector3(0.0f, -1.0f, 0.0f));
    // The ground's top is at 0, so the cube rests at half of 0.6 and the ball at its radius. The
    // pill lies along X and rests on its radius of 0.4, while the raised sphere's centre is 1
    // below its origin, giving 0.5 + 1.
    const Case cases[] = {{"cube", 0.3f}, {"ball", 0.7f}, {"pill", 0.4f}, {"raised", 1.5f}};
    float x = -15.0f;
    for (GameObject* object : {&cube, &ball, &pill, &raised}) {
        object->GetTransform().SetPosition(Vector3(x, 3.0f, 0.0f));
        // With rotation frozen nothing can tip or roll, which would change the height of an origin
        // that is not at the shape's centre.
        object->AddComponent<engine::Rigidbody>().SetConstraints(
            engine::RigidbodyConstraints::FreezeRotation);
        // The four objects stand at -15, -5, 5 and 15, apart from each other and within the
        // ground's reach of 20 either way.
        x += 10.0f;
    }
    app.StepSeconds(3.0f);
    for (const Case& c : cases) {
        // Objects are found by name, so the names in the table must match those given to Create.
        EXPECT_NEAR(GameObject::Find(c.name)->GetTransform().Position().y, c.expectedHeight, 0.03f) << c.name;
    }
}
