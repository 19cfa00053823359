#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/core/HookRecorder.h"

using engine::GameObject;
using enginetest::HookRecorder;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the app: behaviours still write to it while the app shuts down
    engine::TestApp app;
};

// The same behaviour under its own type, because execution order is set per type: EarlyRecorder
// can be moved without moving HookRecorder.
class EarlyRecorder : public HookRecorder {
    using HookRecorder::HookRecorder;
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderThroughAFrameAndDestruction) {
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<HookRecorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
    journal.clear();

    app.Step();
    EXPECT_EQ(journal, (Journal{"a:Start", "a:Update", "a:LateUpdate"}))
        << "a behaviour added between frames starts after the physics step of its first frame";
    journal.clear();

    app.Step();
    EXPECT_EQ(journal, (Journal{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    journal.clear();

    // The handle is taken while the component lives and can be asked about it afterwards; the
    // plain recorder reference must not be used once the next step has destroyed it.
    engine::Handle<HookRecorder> handle = &recorder;
    engine::Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(handle);
    app.Step();
    EXPECT_EQ(journal, (Journal{"a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(handle) << "a handle to a destroyed component reads as empty";
}

TEST_F(LifecycleTest, ExecutionOrderWinsOverCreationOrderInASpawn) {
    engine::ExecutionOrder::Set<EarlyRecorder>(-100);
    {
        engine::SpawnScope spawn;
        GameObject::Create("late").AddComponent<HookRecorder>(journal, "late");
        GameObject::Create("early").AddComponent<EarlyRecorder>(journal, "early");
        EXPECT_TRUE(journal.empty()) << "a spawn wakes only when it is complete";
    }
    app.Step();
    EXPECT_EQ(journal,
              (Journal{"early:Awake", "early:OnEnable", "late:Awake", "late:OnEnable", "early:Start",
                       "late:Start", "early:Update", "late:Update", "early:LateUpdate", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationPropagatesDownTheHierarchy) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    // The child is active itself but its parent is not, so the new component does not wake until
    // the parent is switched on.
    auto& recorder = child.AddComponent<HookRecorder>(journal, "child");
    EXPECT_TRUE(journal.empty()) << "no Awake while the parent is inactive";
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    recorder.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"child:Awake"})) << "Awake comes with activation even when disabled";
    journal.clear();

    // The object is already active and awake, so this call alone brings OnEnable; the two calls
    // after it reach the child through the hierarchy.
    recorder.SetEnabled(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"child:OnEnable", "child:OnDisable", "child:OnEnable"}));
    journal.clear();

    app.Step();
    EXPECT_EQ(journal.front(), "child:Start") << "Start waits for the first frame in which it is enabled";
}

TEST_F(LifecycleTest, DestroyingAParentTakesChildrenAndEmptiesTheirHandles) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<HookRecorder>(journal, "child");
    // The child is never destroyed directly, so its handles can only empty because the parent took
    // it along.
    engine::Handle<GameObject> childHandle = &child;
    engine::Handle<engine::Transform> transformHandle = &child.GetTransform();

    engine::Destroy(parent);
    engine::Destroy(parent);  // twice is harmless
    app.Step();
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(transformHandle);
    EXPECT_EQ(journal.back(), "child:OnDestroy");
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, ObjectsCreatedInsideHooksAreSafe) {
    // Destroys its own object in its first Update, so it spawns once although three steps run.
    struct Spawner : engine::Behaviour {
        Journal* journal = nullptr;
        void Update() override {
            // AddComponent has already run Awake and OnEnable when recordFrames is cleared; those
            // two are noted regardless of it, and the frame hooks are left out.
            GameObject::Create("spawned").AddComponent<HookRecorder>(*journal, "spawned").recordFrames =
                false;
            engine::Destroy(GetGameObject());
        }
    };
    GameObject::Create("spawner").AddComponent<Spawner>().journal = &journal;
    app.Step(3);
    EXPECT_EQ(journal, (Journal{"spawned:Awake", "spawned:OnEnable", "spawned:Start"}));
    EXPECT_EQ(GameObject::Find("spawner"), nullptr);
}

TEST_F(LifecycleTest, AnObjectDestroyedBeforeItsStartNeverStartsAndSparesTheOthers) {
    // Spawned in an Update, they wait for the next frame's Start; the doomed one is gone by then.
    struct Spawner : engine::Behaviour {
        Journal* journal = nullptr;
        void Update() override {
            for (const char* name : {"first", "doomed", "last"}) {
                GameObject::Create(name).AddComponent<HookRecorder>(*journal, name).recordFrames = false;
            }
            // The object can be found in the same frame that created it. It was already awake, so
            // it still gets one OnDestroy although Start never runs.
            engine::Destroy(*GameObject::Find("doomed"));
            engine::Destroy(GetGameObject());
        }
    };
    GameObject::Create("spawner").AddComponent<Spawner>().journal = &journal;
    // The first step spawns all three and removes the doomed one, the second starts the other two,
    // and the third would reveal a repeated Start.
    app.Step(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "doomed:Start"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "doomed:OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "first:Start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "last:Start"), 1);
}

TEST_F(LifecycleTest, TagsLayersAndLookups) {
    engine::LogCapture log;  // misuses on purpose
    GameObject& root = GameObject::Create("root");
    GameObject& leaf = GameObject::Create("leaf");
    leaf.GetTransform().SetParent(&root.GetTransform());
    leaf.SetTag("Head");
    leaf.AddComponent<HookRecorder>(journal, "leaf");
    leaf.SetLayer(40);  // refused, stays 0
    EXPECT_EQ(leaf.Layer(), 0);
    leaf.SetLayer(9);
    EXPECT_EQ(leaf.Layer(), 9);
    EXPECT_EQ(GameObject::FindWithTag("Head"), &leaf);
    EXPECT_NE(root.GetComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<HookRecorder>(), leaf.GetComponent<HookRecorder>());
    EXPECT_EQ(root.GetTransform().Find("leaf"), &leaf.GetTransform());
    leaf.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<HookRecorder>(true), nullptr);
    EXPECT_TRUE(log.MisuseReported("GameObject"));
}

TEST_F(LifecycleTest, FindByTypeSkipsInactiveUnlessAsked) {
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<HookRecorder>(journal, "hidden");
    hidden.SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<HookRecorder>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<HookRecorder>(true), nullptr);
    GameObject::Create("shown").AddComponent<HookRecorder>(journal, "shown");
    std::vector<HookRecorder*> all;
    // With true, the hidden object's recorder is counted as well as the shown one.
    engine::FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 2u);
}
