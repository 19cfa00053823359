#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/anim/AnimTestRig.h"

using animtest::PitchOf;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;

namespace {

// Gives each test a fresh app and figure; the tests attach their own Animator, because the
// controllers differ.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : figure(animtest::MakeFigure()) {}

    // Idle holds the spine at 0°, Walk at 30°, Jump at 60°; Attack and Die turn it to 80° once.
    std::shared_ptr<AnimatorController> Locomotion() {
        // Two separate transitions lead from Idle to Walk, one on the bool and one on Speed, so
        // either condition is enough by itself. Two conditions on one transition could not express
        // that choice.
        auto c = std::make_shared<AnimatorController>("Locomotion");
        c->AddBool("Walk");
        c->AddTrigger("Jump");
        c->AddInt("Mode");
        c->AddFloat("Speed", 0.0f);
        const int base = c->AddLayer("Base");
        const int idle = c->AddState(base, "Idle", animtest::Hold("idle", "Spine", 0.0f));
        const int walk = c->AddState(base, "Walk", animtest::Hold("walk", "Spine", 30.0f));
        const int jump = c->AddState(base, "Jump", animtest::Hold("jump", "Spine", 60.0f));
        const int attack = c->AddState(base, "Attack", animtest::Turn("attack", "Spine", 80.0f, 0.5f));
        // No transition leads to Die, so its index is not kept; a test reaches it by calling Play
        // with the name.
        c->AddState(base, "Die", animtest::Turn("die", "Spine", 80.0f, 0.5f));
        c->AddTransition(base, idle, walk, 0.0f).When(AnimatorCondition::If("Walk"));
        // Walk entered through Speed alone already meets this condition, because the Walk bool is
        // still false. The Speed case therefore looks at the state just one step after the change.
        c->AddTransition(base, walk, idle, 0.0f).When(AnimatorCondition::IfNot("Walk"));
        c->AddTransition(base, engine::AnimatorTransition::AnyState, jump, 0.0f)
            .When(AnimatorCondition::If("Jump"));
        c->AddTransition(base, idle, attack, 0.0f).When(AnimatorCondition::Equals("Mode", 2));
        c->AddTransition(base, idle, walk, 0.0f).When(AnimatorCondition::Greater("Speed", 0.5f));
        // Exit time is counted in clip lengths, not seconds: 1.0 on this 0.5 s clip means half a
        // second after Attack begins.
        c->AddTransition(base, attack, idle, 0.0f).AfterExitTime(1.0f);
        c->AddTransition(base, jump, idle, 0.2f).AfterExitTime(1.0f);
        return c;
    }

    Animator& AddAnimator(std::shared_ptr<AnimatorController> controller) {
        Animator& a = figure.root->AddComponent<Animator>();
        a.SetController(std::move(controller));
        return a;
    }

    // Declared before the figure, so it is constructed first and destroyed last, although the
    // constructor's initialiser list names just the figure. Swapping the two members would build
    // the figure before there is an app.
    engine::TestApp app;
    animtest::Figure figure;
};

TEST_F(AnimatorTest, ParametersAndTriggersChangeStates) {
    engine::LogCapture log;  // misuses on purpose
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* state;
        float spine;
    };
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "Idle", 0.0f},
        {"bool", [](Animator& a) { a.SetBool("Walk", true); }, "Walk", 30.0f},
        {"bool by id", [](Animator& a) { a.SetBool(Animator::StringToHash("Walk"), true); }, "Walk", 30.0f},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("Jump"); }, "Jump", 60.0f},
        {"int equal", [](Animator& a) { a.SetInteger("Mode", 2); }, "Attack", 0.0f},
        {"int different", [](Animator& a) { a.SetInteger("Mode", 3); }, "Idle", 0.0f},
        {"float above", [](Animator& a) { a.SetFloat("Speed", 0.8f); }, "Walk", 30.0f},
        {"float below", [](Animator& a) { a.SetFloat("Speed", 0.3f); }, "Idle", 0.0f},
        {"wrong type is ignored", [](Animator& a) { a.SetFloat("Walk", 1.0f); }, "Idle", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = AddAnimator(Locomotion());
        app.Step();
        c.set(animator);
        app.Step();
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(c.state));
        EXPECT_NEAR(PitchOf(*figure.spine), c.spine, 0.01f);
        engine::Destroy(animator);
        app.Step();
    }
    EXPECT_TRUE(log.MisuseReported("Animator"));
}

// Covers a name that does not exist and a name used with the wrong type. Both calls must leave the
// state machine alone, and each must log a single line however often it is repeated.
TEST_F(AnimatorTest, MisusedNamesAreIgnoredAndReportedOnceWithTheFix) {
    Animator& animator = AddAnimator(Locomotion());
    engine::LogCapture log;
    // Five frames make ten bad calls. Gameplay code calls setters every frame, so a line for each
    // call would flood the log.
    for (int frame = 0; frame < 5; ++frame) {
        animator.SetBool("Wlak", true);
        animator.SetInteger("Walk", 1);
        app.Step();
    }
    EXPECT_EQ(log.Count("no such parameter"), 1) << log.Lines().size() << " lines";
    EXPECT_EQ(log.Count("is a bool, not an int"), 1);
    EXPECT_TRUE(log.Contains("fix the name"));
    // An int of 1 must not be taken for true: had it switched the Walk bool on, the figure would
    // be walking by now.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator.Play("Sprint");
    EXPECT_TRUE(log.Contains("check the state name"));
}

// Follows one jump from trigger to idle, checking the stages in order: trigger consumed, exit time
// reached, cross-fade under way, idle again.
TEST_F(AnimatorTest, TriggerIsUsedUpAndExitTimeReturnsToIdle) {
    Animator& animator = AddAnimator(Locomotion());
    animator.SetTrigger("Jump");
    app.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator.GetTrigger(Animator::StringToHash("Jump"))) << "the transition used the trigger";

    // The held clip lasts one second, so its exit time comes at about 1.0 s. These 1.05 s end
    // roughly 0.05 s into the 0.2 s fade, where both states still contribute. A longer step could
    // finish the fade and miss it.
    app.StepSeconds(1.05f);
    EXPECT_TRUE(animator.IsInTransition(0)) << "the jump ends with a 0.2 s cross-fade back to idle";
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Idle"));
    // About a quarter of the way from 60° to 0°. The wide bounds ask just for a real mixture, not
    // for an exact frame of the fade.
    const float mid = PitchOf(*figure.spine);
    EXPECT_GT(mid, 0.5f);
    EXPECT_LT(mid, 59.5f);
    // Longer than the rest of the fade, so Idle has become the current state and no longer the
    // next one.
    app.StepSeconds(0.3f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(PitchOf(*figure.spine), 0.0f, 0.01f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"))
        << "a used trigger does not jump again";
}

TEST_F(AnimatorTest, PlaySamplesAStateAtANormalisedTime) {
    Animator& animator = AddAnimator(Locomotion());
    app.Step();
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        animator.Play("Die", 0, t);
        // Evaluating with zero seconds poses the bones without moving the clip on. A normal step
        // would add a frame, and the pitch would no longer be exactly 80° times the normalised
        // time, for example 20° at 0.25. At 1.0 the time must stay at 1 and not wrap to 0.
        animator.Evaluate(0.0f);
        EXPECT_NEAR(PitchOf(*figure.spine), 80.0f * t, 0.05f) << "normalised time " << t;
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, t, 1e-5f);
    }
}

// Checks that speed scales clip time and that a disabled animator writes no pose.
TEST_F(AnimatorTest, SpeedAndEnabledSwitch) {
    Animator& animator = AddAnimator(Locomotion());
    animator.Play("Attack");
    animator.speed = 2.0f;
    app.StepSeconds(0.1f);
    // 0.1 s at double speed is 0.2 s of the clip, so 80 * 0.2 / 0.5 = 32°. One frame moves the
    // spine by 6.4° here, so the tolerance of 1° would catch a frame too many or too few.
    EXPECT_NEAR(PitchOf(*figure.spine), 80.0f * 0.2f / 0.5f, 1.0f) << "twice the speed, twice as far";

    animator.SetEnabled(false);
    const float frozen = PitchOf(*figure.spine);
    app.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(PitchOf(*figure.spine), frozen) << "a switched-off animator leaves the bones alone";
    animator.SetEnabled(true);
    // About 0.24 s of the 0.5 s clip have played by now, so the exit to Idle is still far off and
    // the pitch must grow.
    app.Step();
    EXPECT_GT(PitchOf(*figure.spine), frozen);
}

TEST_F(AnimatorTest, LayerWeightsOverrideOnlyTheBonesTheyAnimate) {
    auto c = std::make_shared<AnimatorController>("Layers");
    const int base = c->AddLayer("Base");
    auto idle = std::make_shared<engine::AnimationClip>("idle", 1.0f, true);
    idle->Track("Spine").Rotation(0.0f, engine::Vector3(20.0f, 0.0f, 0.0f));
    idle->Track("Arm").Rotation(0.0f, engine::Vector3(10.0f, 0.0f, 0.0f));
    c->AddState(base, "Idle", idle);
    const int aim = c->AddLayer("Aim", 0.0f);
    auto aimClip = std::make_shared<engine::AnimationClip>("aim", 1.0f, true);
    aimClip->Track("Hips/Spine/Arm");  // no keys, and the same bone as the keyed track: laid over once
    aimClip->Track("Arm").Rotation(0.0f, engine::Vector3(70.0f, 0.0f, 0.0f));
    c->AddState(aim, "Aim", aimClip);

    Animator& animator = AddAnimator(c);
    struct Case {
        float weight;
        float arm;
    };
    for (const Case& k : {Case{0.0f, 10.0f}, Case{0.5f, 40.0f}, Case{1.0f, 70.0f}}) {
        animator.SetLayerWeight(1, k.weight);
        app.Step();
        EXPECT_NEAR(PitchOf(*figure.arm), k.arm, 0.05f) << "aim layer weight " << k.weight;
        EXPECT_NEAR(PitchOf(*figure.spine), 20.0f, 0.01f) << "the aim layer does not touch the spine";
    }
    EXPECT_EQ(animator.GetLayerIndex("Aim"), 1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f) << "the first layer always counts fully";
}

TEST_F(AnimatorTest, BlendStateMixesClipsByAFloat) {
    auto c = std::make_shared<AnimatorController>("Blend");
    c->AddFloat("Variant");
    const int base = c->AddLayer("Base");
    // Each clip is paired with the parameter value at which it plays alone; between two values the
    // neighbours are mixed.
    c->AddBlendState(base, "LegHit", "Variant",
                     {{animtest::Hold("a", "Spine", 0.0f), 0.0f},
                      {animtest::Hold("b", "Spine", 40.0f), 0.5f},
                      {animtest::Hold("c", "Spine", 80.0f), 1.0f}});
    Animator& animator = AddAnimator(c);
    struct Case {
        float value;
        float spine;
    };
    // 0.25 lies halfway between the thresholds 0 and 0.5, so 0° and 40° give 20°. 2.0 is beyond
    // the last threshold and stays at that clip's 80° instead of extrapolating.
    for (const Case& k : {Case{0.0f, 0.0f}, Case{0.25f, 20.0f}, Case{0.5f, 40.0f}, Case{0.75f, 60.0f},
                          Case{1.0f, 80.0f}, Case{2.0f, 80.0f}}) {
        animator.SetFloat("Variant", k.value);
        app.Step();
        EXPECT_NEAR(PitchOf(*figure.spine), k.spine, 0.1f) << "variant " << k.value;
    }
}

// One log sits on the animated root and one on a child bone, to show that events do not travel
// down the hierarchy.
TEST_F(AnimatorTest, EventsFireOncePerLoopToReceiversOnTheSameObject) {
    std::vector<std::string> own;
    std::vector<std::string> child;
    figure.root->AddComponent<animtest::EventLog>(own);
    figure.hips->GetGameObject().AddComponent<animtest::EventLog>(child);
    auto clip = animtest::Hold("step", "Spine", 0.0f);
    clip->AddEvent(0.0f, "Begin");
    clip->AddEvent(0.5f, "StepDown");
    auto c = std::make_shared<AnimatorController>("Events");
    c->AddState(c->AddLayer("Base"), "Walk", clip);
    AddAnimator(c);

    // Just over three passes: StepDown falls at 0.5, 1.5 and 2.5 s, Begin at 0, 1, 2 and 3 s. The
    // small excess carries playback over the third loop point, hence the fourth Begin.
    app.StepSeconds(3.01f);
    EXPECT_EQ(std::count(own.begin(), own.end(), "StepDown"), 3) << "three passes of a one-second loop";
    EXPECT_EQ(std::count(own.begin(), own.end(), "Begin"), 4) << "the start of each pass, the first included";
    EXPECT_TRUE(child.empty()) << "events go to the animated object only";
}

// The node is turned 90° about Y first, so motion along the clip's z must come out along world x.
// That separates movement in the node's own frame from movement in world axes.
TEST_F(AnimatorTest, RootMotionMovesTheAnimatedNode) {
    auto walk = std::make_shared<engine::AnimationClip>("walk", 1.0f, true);
    // Linear keys give an even speed, which lets the last frame's delta be compared with 2 *
    // frameSeconds.
    walk->RootMotion().interpolation = engine::Interpolation::Linear;
    walk->RootMotion()
        .Position(0.0f, engine::Vector3(0.0f))
        .Position(1.0f, engine::Vector3(0.0f, 0.0f, 2.0f));
    auto c = std::make_shared<AnimatorController>("Walker");
    c->AddState(c->AddLayer("Base"), "Walk", walk);

    figure.root->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Animator& animator = AddAnimator(c);
    app.StepSeconds(0.5f);
    EXPECT_NEAR(figure.root->GetTransform().Position().z, 0.0f, 1e-4f) << "root motion is off by default";

    animator.applyRootMotion = true;
    // 2.5 s at 2 units per second make 5 units. The clip's position returns to 0 at each loop, and
    // that must not pull the node back. The half second played before the switch is not made up
    // for, or x would be 6.
    app.StepSeconds(2.5f);
    const engine::Vector3 p = figure.root->GetTransform().Position();
    EXPECT_NEAR(p.x, 5.0f, 0.05f)
        << "2 units per second along the node's own forward (turned to +x), across loops";
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_NEAR(animator.DeltaPosition().x, 2.0f * app.frameSeconds, 1e-3f);
}

}  // namespace

namespace {

/// Switches its own object off when told to by a clip (the way a clip hides a prop).
class HideOnEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        // Counted before the object goes off, so the Hide event itself is included in the count.
        ++heard;
        if (event.functionName == "Hide") GetGameObject().SetActive(false);
    }
    int heard = 0;
};

// Three figures share one controller and are cued in the same frame. One object going off in the
// middle of event delivery must end its own events without disturbing the other figures.
TEST(AnimatorEventTest, AReceiverSwitchingItsObjectOffStopsTheRestSafely) {
    engine::TestApp app;
    std::vector<Animator*> animators;
    std::vector<HideOnEvent*> receivers;
    auto clip = animtest::Hold("pop", "Spine", 0.0f, false);
    clip->AddEvent(0.1f, "Hide");
    // Same time as Hide but added after it, so it is the event that must no longer arrive.
    clip->AddEvent(0.1f, "AfterHide");
    auto c = std::make_shared<AnimatorController>("Pop");
    c->AddState(c->AddLayer("Base"), "Pop", clip);
    for (int i = 0; i < 3; ++i) {
        // The local Figure ends with each pass while the pointers taken from it are used later, so
        // it refers to the objects and does not own them.
        animtest::Figure f = animtest::MakeFigure();
        receivers.push_back(&f.root->AddComponent<HideOnEvent>());
        animators.push_back(&f.root->AddComponent<Animator>());
        animators.back()->SetController(c);
    }
    app.StepSeconds(0.2f);
    for (size_t i = 0; i < receivers.size(); ++i) {
        EXPECT_FALSE(receivers[i]->GetGameObject().ActiveSelf()) << "figure " << i << " heard its cue";
        EXPECT_EQ(receivers[i]->heard, 1) << "nothing after the object went off";
    }
    animators[1]->GetGameObject().SetActive(true);
    app.Step();
    EXPECT_EQ(receivers[1]->heard, 1) << "an event already passed does not fire again";
}

}  // namespace

namespace {

// State One is blended by X and has clips with events; state Two is blended by Y and has silent
// clips. During the fade One must still be heard, and just through its strongest clip.
TEST(AnimatorEventTest, ABlendSpeaksThroughItsStrongestClipEvenWhileFadingIntoAnother) {
    engine::TestApp app;
    animtest::Figure figure = animtest::MakeFigure();
    std::vector<std::string> heard;
    figure.root->AddComponent<animtest::EventLog>(heard);
    // A null event name gives a silent clip. With a length of 0.5 s and the event at 0.25 s, a
    // clip speaks about twice a second.
    const auto stepClip = [](const char* name, const char* event) {
        auto clip = animtest::Hold(name, "Spine", 0.0f);
        clip->SetLength(0.5f);
        if (event) clip->AddEvent(0.25f, event);
        return clip;
    };
    auto c = std::make_shared<AnimatorController>("Blends");
    c->AddFloat("X");
    // With Y at 1 the strongest clip in Two is its second, while in One it is the first. Using one
    // state's choice for the other would let High through.
    c->AddFloat("Y", 1.0f);
    const int base = c->AddLayer("Base");
    c->AddBlendState(base, "One", "X", {{stepClip("low", "Low"), 0.0f}, {stepClip("high", "High"), 1.0f}});
    c->AddBlendState(base, "Two", "Y", {{stepClip("a", nullptr), 0.0f}, {stepClip("b", nullptr), 1.0f}});
    auto& animator = figure.root->AddComponent<Animator>();
    animator.SetController(c);
    app.Step();
    // The fade is far longer than the second that follows, so both states are still active when
    // the log is read.
    animator.CrossFadeInFixedTime("Two", 5.0f);
    app.StepSeconds(1.0f);
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_FALSE(heard.empty());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "High"), 0) << "X is 0: the low clip is the strongest";
}

}  // namespace

namespace {

/// Reads a bone after Update, in LateUpdate and in a routine waiting for the end of animation.
class PoseReader : public engine::Behaviour {
public:
    // Must be set before the first step, since the update methods use it without a check.
    engine::Transform* bone = nullptr;
    float inUpdate = 0.0f;
    float inLateUpdate = 0.0f;
    float afterAnimation = 0.0f;

    // Runs for as long as the routine lives. The second wait limits it to one reading per frame,
    // and the first places that reading after the animators have posed the bones.
    engine::Routine Watch() {
        for (;;) {
            co_await engine::WaitAfterAnimation();
            afterAnimation = PitchOf(*bone);
            co_await engine::NextFrame();
        }
    }

protected:
    void Update() override { inUpdate = PitchOf(*bone); }
    void LateUpdate() override { inLateUpdate = PitchOf(*bone); }
};

// The spine turns at 80° per second, so ten frames of 0.02 s bring it to 16°. Update still sees
// the frame before, 14.4°, which shows that Update comes ahead of animation even though the
// Animator was added before the reader.
TEST(AnimatorFrameOrderTest, LateUpdateAndAfterAnimationRoutinesSeeThisFramesPose) {
    engine::TestApp app;
    animtest::Figure figure = animtest::MakeFigure();
    auto c = std::make_shared<AnimatorController>("Turn");
    c->AddState(c->AddLayer("Base"), "Turn", animtest::Turn("turn", "Spine", 80.0f, 1.0f));
    figure.root->AddComponent<Animator>().SetController(c);
    auto& reader = figure.root->AddComponent<PoseReader>();
    reader.bone = figure.spine;
    engine::Routines::Start(reader, reader.Watch());
    app.Step(10);
    const float now = 80.0f * 10.0f * app.frameSeconds;
    EXPECT_NEAR(reader.inLateUpdate, now, 0.01f);
    EXPECT_NEAR(reader.afterAnimation, now, 0.01f);
    EXPECT_NEAR(reader.inUpdate, now - 80.0f * app.frameSeconds, 0.01f)
        << "Update runs before this frame's animation";
}

}  // namespace
