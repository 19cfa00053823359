/*
 * Exercises single tweens from creation to the end of their handle: easing, delays, loops,
 * notices, control calls, time scaling, and ties to objects. The fixture owns one float and one
 * list of notes; tweens read and write the float through lambdas, and notices append to the list.
 * Tests create a tween, step the app by frames or seconds, then check the value, the notes and
 * whether the handle is still active. Since many tweens share the one float, a test that reuses it
 * first ends the earlier tween or lets it finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

namespace {

// One frame is 0.02 s with one physics step; tweens see the whole frame time.
class TweenTest : public ::testing::Test {
protected:
    engine::TestApp app;
    float value = 0.0f;
    std::vector<std::string> notes;

    // No ease is set, so the default applies unless the caller sets one. The getter lets the tween
    // read its start value when it begins rather than when it is made.
    Tween FloatTo(float end, float seconds) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
    void Note(std::string what) { notes.push_back(std::move(what)); }
};

}  // namespace

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    FloatTo(10.0f, 1.0f);
    app.StepSeconds(0.5f);
    // OutQuad at 0.5 is 0.75, so 10 gives 7.5.
    EXPECT_NEAR(value, 7.5f, 1e-3f);

    // The first tween is only half done and would keep writing to value beside the new one.
    Tweens::KillAll();
    value = 0.0f;
    Tweens::SetDefaultEase(Ease::Linear);
    FloatTo(10.0f, 1.0f);
    app.StepSeconds(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenTest, EaseByEnumNameAndCurve) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::InQuad);
    app.StepSeconds(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);

    Tweens::KillAll();
    value = 0.0f;
    FloatTo(1.0f, 1.0f).SetEase("InOutSine");
    app.StepSeconds(0.2f);
    EXPECT_NEAR(value, engine::Easing::Evaluate(Ease::InOutSine, 0.2f), 1e-4f);

    Tweens::KillAll();
    value = 0.0f;
    // A curve in seconds 0..2 maps onto the tween's progress.
    FloatTo(10.0f, 1.0f).SetEase(engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 0.5f));
    app.StepSeconds(1.0f);
    // The curve ends at 0.5, and the tween follows it even at full progress: 0.5 * 10 = 5.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItBegins) {
    // The delay comes first, so the tween runs from 0.5 s to 0.7 s.
    Tween t = FloatTo(10.0f, 0.2f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([this] { Note("start"); });
    app.StepSeconds(0.3f);
    EXPECT_EQ(value, 0.0f);
    value = 5.0f;  // changed during the delay
    app.StepSeconds(0.3f);
    EXPECT_EQ(notes, std::vector<std::string>{"start"});
    EXPECT_NEAR(value, 7.5f, 1e-3f) << "from 5 to 10, halfway";
    // Elapsed leaves out the delay: 0.6 s stepped less 0.5 s of waiting.
    EXPECT_NEAR(t.Elapsed(), 0.1f, 1e-4f);
    app.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        int loops;
        float at;  // seconds; each loop lasts 1 s
        float expected;
    };
    // Yoyo ends where its last loop ends: at 0 after two loops, at 10 after three. Incremental
    // starts each loop from the previous end, so 1.5 s gives 10 + 5 = 15. At 101.5 s an endless
    // Yoyo is in its 102nd loop, which runs backwards, and is at 5.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5f, 5.0f},      {LoopType::Restart, 3, 2.2f, 2.0f},
        {LoopType::Restart, 3, 3.5f, 10.0f},     {LoopType::Yoyo, 2, 1.2f, 8.0f},
        {LoopType::Yoyo, 2, 3.1f, 0.0f},         {LoopType::Yoyo, 3, 3.1f, 10.0f},
        {LoopType::Incremental, 3, 1.5f, 15.0f}, {LoopType::Incremental, 3, 5.0f, 30.0f},
        {LoopType::Restart, -1, 100.5f, 5.0f},   {LoopType::Yoyo, -1, 101.5f, 5.0f},
    };
    for (const Case& c : cases) {
        engine::TestApp local;
        float v = 0.0f;
        int steps = 0;
        Tween t = Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&steps] { ++steps; });
        local.Step(engine::math::RoundToInt(c.at / local.frameSeconds));
        EXPECT_NEAR(v, c.expected, 1e-2f) << static_cast<int>(c.type) << " x" << c.loops << " at " << c.at;
        // A negative count loops without end, so such a case is never over.
        const bool over = c.loops > 0 && c.at >= static_cast<float>(c.loops);
        EXPECT_EQ(t.IsActive(), !over);
        // The cast drops the fraction: at 2.2 s two loops are finished. Once the tween is over,
        // the count stays at the number of loops.
        EXPECT_EQ(steps, over ? c.loops : static_cast<int>(c.at)) << "a step notice per finished loop";
    }
}

TEST_F(TweenTest, NoticesRunInOrderAndTheHandleDiesAtTheEnd) {
    // Two loops of 0.1 s give two step notices but a single start, complete and kill.
    Tween t = FloatTo(1.0f, 0.1f)
                  .SetLoops(2)
                  .OnStart([this] { Note("start"); })
                  .OnStepComplete([this] { Note("step"); })
                  .OnComplete([this] { Note("complete"); })
                  .OnKill([this] { Note("kill"); });
    int updates = 0;
    t.OnUpdate([&updates] { ++updates; });
    app.StepSeconds(0.3f);
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    // Ten frames of 0.02 s cover the two loops; the five frames stepped after the end add no
    // update.
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.SetDelay(1.0f).Pause();  // harmless on a dead handle

    Tween next = FloatTo(2.0f, 0.1f);
    // Old and new handles share an index, so the index alone cannot tell whether a handle is still
    // valid.
    EXPECT_EQ(next.Index(), t.Index()) << "the record is reused";
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(t.IsActive()) << "the old handle stays dead";
}

TEST_F(TweenTest, PausePlayRestartCompleteAndKill) {
    Tween t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    app.StepSeconds(0.2f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time spent paused does not count: after the next 0.2 s the value is 4, not 9.
    app.StepSeconds(0.5f);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    t.Play();
    app.StepSeconds(0.2f);
    EXPECT_NEAR(value, 4.0f, 1e-3f);

    t.Restart();
    // The rewind is written at once, before another frame is stepped.
    EXPECT_FLOAT_EQ(value, 0.0f) << "restart rewinds to the start value";
    app.StepSeconds(0.1f);
    EXPECT_NEAR(value, 1.0f, 1e-3f);

    t.OnComplete([this] { Note("complete"); }).OnKill([this] { Note("kill"); });
    // Complete sets the end value and runs both notices inside the call, so no step is needed
    // before the checks.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(notes, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());

    notes.clear();
    value = 0.0f;
    Tween k = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { Note("complete"); });
    app.StepSeconds(0.5f);
    k.Kill();
    app.StepSeconds(1.0f);
    EXPECT_NEAR(value, 5.0f, 1e-3f) << "a killed tween leaves the value where it was";
    // Kill must not run the complete notice, neither at once nor when the end would have been due.
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, CompletingAnInfiniteLoopEndsAfterTheCurrentLoop) {
    // At 2.5 s the third loop is half done. There is no last loop to jump to, so Complete finishes
    // this one, at 3 * 10 = 30.
    Tween t = FloatTo(10.0f, 1.0f).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
    app.StepSeconds(2.5f);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 30.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeEndAddsToTheStart) {
    value = 3.0f;
    // The end 2 is taken as a distance: 3 + 2 = 5.
    FloatTo(2.0f, 0.2f).SetRelative();
    app.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float unscaled = 0.0f;
    Tween a = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    bool called = false;
    // The final true makes the call count unscaled time, so it comes due while the time scale is
    // 0.
    Tweens::DelayedCall(
        0.5f, [&called] { called = true; }, true);
    engine::Time::SetTimeScale(0.0f);
    app.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(value, 0.0f) << "scaled time stood still";
    EXPECT_NEAR(unscaled, 0.6f, 1e-3f);
    EXPECT_TRUE(called);
    // Stopped time is not a pause: the tween still counts as playing.
    EXPECT_TRUE(a.IsPlaying());
    engine::Time::SetTimeScale(0.5f);
    app.StepSeconds(0.4f);
    // 0.4 s at half speed adds 0.2 s of scaled time to a tween that had not moved.
    EXPECT_NEAR(value, 0.2f, 1e-3f);
}

TEST_F(TweenTest, FixedStepTweensAdvanceInsidePhysicsSteps) {
    app.frameSeconds = 0.05f;  // 2 or 3 physics steps of 0.02 s per frame
    bool inStep = false;
    Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(engine::UpdateType::Fixed);
    // Records whether the update came from inside a physics step, which the value alone would not
    // show.
    t.OnUpdate([&inStep] { inStep = engine::Time::InFixedStep(); });
    app.Step(2);
    EXPECT_TRUE(inStep);
    EXPECT_NEAR(value, 0.1f, 1e-4f) << "five whole steps of 0.02 s, not two frames of 0.05 s";
}

TEST_F(TweenTest, DelayedCallRunsOnce) {
    int calls = 0;
    Tween call = Tweens::DelayedCall(0.1f, [&calls] { ++calls; });
    app.Step(4);
    // Four frames are only 0.08 s; the next four pass 0.1 s and go on to 0.16 s.
    EXPECT_EQ(calls, 0);
    app.Step(4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, TweensMadeInANoticeStartNextFrame) {
    Tween second;
    // The first tween lasts one frame, so its notice makes the second while tweens are being
    // updated.
    FloatTo(1.0f, 0.02f).OnComplete([&] { second = FloatTo(5.0f, 1.0f).SetEase(Ease::Linear); });
    app.Step();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(second.IsActive());
    app.Step();
    // One frame of the new tween, from 1 to 5 over 1 s: 1 + 4 * 0.02 = 1.08.
    EXPECT_NEAR(value, 1.08f, 1e-4f);
}

TEST_F(TweenTest, ManyTweensGrowThePoolOnce) {
    auto& system = engine::TweenSystem::Get();
    const int capacity = system.Capacity();
    // Sized in full before the tweens are made, because their lambdas hold references to the
    // elements and a later reallocation would leave them dangling.
    std::vector<float> values(static_cast<size_t>(capacity) + 10, 0.0f);
    for (float& v : values) Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f);
    // Ten more than the pool held forces it to grow while it already has live tweens.
    EXPECT_EQ(system.Count(), capacity + 10);
    EXPECT_GT(system.Capacity(), capacity);
    app.StepSeconds(0.2f);
    EXPECT_EQ(system.Count(), 0);
    // Each float reaching 1 shows that the tweens kept their own getters and setters when the pool
    // grew.
    for (float v : values) ASSERT_FLOAT_EQ(v, 1.0f);
}

// ---- targets and links ----------------------------------------------------------

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutWriting) {
    GameObject& object = GameObject::Create("moving");
    engine::Transform& transform = object.GetTransform();
    Tween t =
        engine::TransformTweens::Move(transform, {10.0f, 0.0f, 0.0f}, 1.0f).OnKill([this] { Note("kill"); });
    app.StepSeconds(0.2f);
    engine::Destroy(object);
    // The kill notice must arrive without anyone calling Kill on the handle.
    app.Step(3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(notes, std::vector<std::string>{"kill"});
}

TEST_F(TweenTest, LinkedTweensDieWithTheirObject) {
    struct Case {
        engine::LinkBehaviour behaviour;
        bool deactivate;  // else destroy
        bool dies;
    };
    // KillOnDisable covers destruction as well, while KillOnDestroy lets a tween live on when its
    // owner is only switched off.
    const Case cases[] = {
        {engine::LinkBehaviour::KillOnDestroy, false, true},
        {engine::LinkBehaviour::KillOnDestroy, true, false},
        {engine::LinkBehaviour::KillOnDisable, true, true},
        {engine::LinkBehaviour::KillOnDisable, false, true},
    };
    for (const Case& c : cases) {
        GameObject& owner = GameObject::Create("owner");
        Tween t = FloatTo(1.0f, 1.0f).SetLink(owner, c.behaviour);
        app.Step();
        if (c.deactivate) {
            owner.SetActive(false);
        } else {
            engine::Destroy(owner);
        }
        app.Step();
        EXPECT_EQ(t.IsActive(), !c.dies)
            << static_cast<int>(c.behaviour) << (c.deactivate ? " off" : " destroyed");
        // The surviving tween and its owner are removed by hand so that they do not run on into
        // the next case.
        if (!c.dies) {
            t.Kill();
            engine::Destroy(owner);
        }
    }
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    auto& ta = a.GetTransform();
    Tween move = engine::TransformTweens::Move(ta, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tween scale = engine::TransformTweens::Scale(ta, 2.0f, 1.0f);
    Tween other = engine::TransformTweens::Move(b.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    app.Step();
    EXPECT_EQ(Tweens::Kill(a), 2) << "the object's tweens include those of its transform";
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(other.IsActive());

    // The last argument ties a plain value tween to a transform, so Kill finds it by target just
    // like the move.
    Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 4.0f, 1.0f,
                      &b.GetTransform());
    // With true the tweens jump to their ends before they die, hence the value 4 and x = 1 without
    // a step.
    EXPECT_EQ(Tweens::Kill(b.GetTransform(), true), 2) << "complete then kill";
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(b.GetTransform().Position().x, 1.0f);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, NoticesMayKillAndMakeTweensSafely) {
    // Declared before it is assigned, because the notice captures this variable and kills the
    // tween through it during that tween's own update.
    Tween self;
    self = FloatTo(1.0f, 1.0f).OnUpdate([&self] { self.Kill(); });
    float other = 0.0f;
    Tween victim = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    // Ends in the first frame, so its notice kills another tween, then all of them including
    // itself, and makes a new one while the update is still going on. The new one must survive the
    // KillAll that ran before it.
    Tween killer = FloatTo(1.0f, 0.02f).OnComplete([&] {
        victim.Kill();
        Tweens::KillAll();
        FloatTo(3.0f, 0.02f).OnKill([this] { Note("replacement ended"); });
    });
    app.Step();
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(killer.IsActive());
    // The replacement does not advance in the frame that made it, so it needs further frames to
    // run its 0.02 s and end.
    app.Step(2);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(notes, std::vector<std::string>{"replacement ended"});
}

TEST_F(TweenTest, UnscaledFixedStepTweensKeepRealPace) {
    engine::Time::SetTimeScale(0.5f);
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(engine::UpdateType::Fixed, true);
    app.Step(50);  // one real second: 25 physics steps of 0.02 s game time
    // Each of the 25 steps has to count as 0.04 s of real time to reach 1; counted as 0.02 s they
    // would stop at 0.5.
    EXPECT_NEAR(value, 1.0f, 1e-3f);
}

TEST_F(TweenTest, RestartWaitsForTheDelayAgain) {
    Tween t = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.2f);
    // 30 frames are 0.6 s, of which the first 0.2 s are delay.
    app.Step(30);  // 0.4 s into the tween
    EXPECT_NEAR(value, 4.0f, 1e-3f);
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    app.Step(5);
    EXPECT_FLOAT_EQ(value, 0.0f) << "still in the delay";
    app.Step(10);
    // 15 frames after the restart are 0.3 s; less the 0.2 s delay that leaves 0.1 s, a tenth of
    // the way to 10.
    EXPECT_NEAR(value, 1.0f, 1e-3f);
}
