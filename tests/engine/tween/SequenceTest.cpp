/*
 * Plays sequences of tweens, intervals and callbacks through an app with a fixed frame time and
 * compares values and notes at chosen moments. The fixture's helpers build linear tweens on plain
 * floats and callbacks that append to a shared list, so timing can be worked out by hand and order
 * read from the list. Tests build a sequence first, then step frames, since children are placed on
 * the timeline before it starts to play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    engine::TestApp app;
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> notes;

    // The lambdas hold v by reference, so the float must live as long as the tween can run. Linear
    // easing keeps the expected values simple fractions.
    Tween TweenOf(float& v, float end, float seconds) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    // Only the pointer is captured, so pass a string literal or text that outlives the callback.
    engine::TweenCallback Noting(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }
    void Frames(int count) { app.Step(count); }  // 0.02 s each
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceChildrenOnTheTimeline) {
    Sequence s = Tweens::CreateSequence();
    // Join shares the start of the tween appended before it, while the next Append waits for the
    // longer of the two: 0.2 + 0.4 = 0.6. Insert uses an absolute time, which PrependInterval then
    // shifts along with the rest.
    s.AppendInterval(0.2f)
        .Append(TweenOf(a, 1.0f, 0.2f))         // 0.2 .. 0.4
        .Join(TweenOf(b, 1.0f, 0.4f))           // 0.2 .. 0.6
        .Append(TweenOf(a, 3.0f, 0.2f))         // 0.6 .. 0.8
        .Insert(0.0f, TweenOf(b, -1.0f, 0.1f))  // 0.0 .. 0.1, before the joined one
        .PrependInterval(0.1f);                 // everything 0.1 later
    // The last append ends at 0.8, and the prepended 0.1 makes 0.9.
    EXPECT_NEAR(s.Duration(), 0.9f, 1e-5f);

    Frames(5);  // 0.1
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(5);  // 0.2: the inserted tween is done
    EXPECT_FLOAT_EQ(b, -1.0f);
    Frames(10);  // 0.4: halfway through the first append and the join
    // Shifted by 0.1, a runs from 0.3 to 0.5 and is halfway at 0.4, while b runs from 0.3 to 0.7
    // and is a quarter through.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, -1.0f + 2.0f * 0.25f, 1e-4f) << "the joined tween starts from b's value when it begins";
    Frames(15);  // 0.7
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    Frames(10);  // 0.9
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrderWithTheNoticesOfChildren) {
    Sequence s = Tweens::CreateSequence();
    s.AppendCallback(Noting("begin"))
        .Append(TweenOf(a, 1.0f, 0.1f).OnComplete(Noting("first done")))
        .InsertCallback(0.05f, Noting("inside"))
        .AppendInterval(0.1f)
        .AppendCallback(Noting("end"));
    s.OnComplete(Noting("sequence done")).OnKill(Noting("killed"));
    Frames(1);
    // A callback at time 0 runs in the first frame; the one at 0.05 is not yet due at 0.02.
    EXPECT_EQ(notes, std::vector<std::string>{"begin"});
    // Runs well past the 0.2 s of content, so the closing notices have fired too.
    Frames(20);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"begin", "inside", "first done", "end", "sequence done", "killed"}));
}

TEST_F(SequenceTest, LoopsReplayChildrenAndTheirCallbacks) {
    struct Case {
        LoopType type;
        int frames;
        float a;
        int calls;
    };
    // Content: a 0 -> 1 over 0.2 s, then a callback at 0.2 s.
    const Case cases[] = {
        {LoopType::Restart, 15, 0.5f, 1}, {LoopType::Restart, 30, 1.0f, 3}, {LoopType::Yoyo, 15, 0.5f, 1},
        {LoopType::Yoyo, 20, 0.0f, 1},  // notices fire only when played forwards
        {LoopType::Yoyo, 25, 0.5f, 1},    {LoopType::Yoyo, 30, 1.0f, 2},
    };
    // With Yoyo, 15 frames are 0.3 s, halfway back through the second loop, so the value is 0.5
    // and only the first pass has called. At 30 frames the third loop has played forwards and
    // called again, making 2, where Restart reaches 3.
    for (const Case& c : cases) {
        engine::TestApp local;
        float v = 0.0f;
        int calls = 0;
        Sequence s = Tweens::CreateSequence();
        s.Append(TweenOf(v, 1.0f, 0.2f)).AppendCallback([&calls] { ++calls; });
        s.SetLoops(3, c.type);
        // Steps this case's own app, not the fixture's.
        local.Step(c.frames);
        EXPECT_NEAR(v, c.a, 1e-4f) << static_cast<int>(c.type) << " after " << c.frames;
        EXPECT_EQ(calls, c.calls) << static_cast<int>(c.type) << " after " << c.frames;
    }
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    Sequence inner = Tweens::CreateSequence();
    inner.Append(TweenOf(a, 1.0f, 0.1f)).Append(TweenOf(a, 2.0f, 0.1f)).AppendCallback(Noting("inner"));
    Sequence outer = Tweens::CreateSequence();
    outer.Append(TweenOf(b, 1.0f, 0.1f)).Append(inner).AppendCallback(Noting("outer"));
    // The inner sequence counts as one child of 0.2 s after the first 0.1 s.
    EXPECT_NEAR(outer.Duration(), 0.3f, 1e-5f);
    Frames(10);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // At 0.2 s the inner sequence is 0.1 s in, exactly between its two tweens.
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    EXPECT_EQ(engine::TweenSystem::Get().Count(), 1) << "a sequence counts once, its children not at all";
    Frames(6);
    EXPECT_FLOAT_EQ(a, 2.0f);
    // Both callbacks fall at 0.3 s, and the inner one comes first.
    EXPECT_EQ(notes, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillCompleteAndNestedRefusals) {
    Tween child = TweenOf(a, 1.0f, 0.2f);
    Sequence s = Tweens::CreateSequence();
    s.Append(child).Append(TweenOf(b, 1.0f, 0.2f)).AppendCallback(Noting("end"));
    Frames(5);
    {
        engine::LogCapture log;
        // Both calls must be refused and logged, leaving the child alive.
        child.Kill();
        child.SetLoops(4);
        EXPECT_TRUE(child.IsActive()) << "a child is played by its sequence only";
        EXPECT_TRUE(log.Contains("inside a sequence"));
    }
    // Completing from 0.1 s takes both tweens to their ends and still runs the callback that had
    // not been reached.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(notes, std::vector<std::string>{"end"});
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(child.IsActive()) << "children die with their sequence";

    Sequence killed = Tweens::CreateSequence();
    killed.Append(TweenOf(a, 5.0f, 0.2f)).AppendCallback(Noting("never"));
    Frames(5);
    killed.Kill();
    Frames(20);
    // Killed halfway through, so a stays short of 5 and the pending callback does not run.
    EXPECT_LT(a, 5.0f);
    EXPECT_EQ(notes, std::vector<std::string>{"end"});

    engine::LogCapture log;
    Tween running = TweenOf(a, 1.0f, 1.0f);
    // One frame lets the tween begin, which is what makes the sequence refuse it below.
    Frames(1);
    Sequence late = Tweens::CreateSequence();
    // The second tween is refused for its -1 loops: without an end, nothing could be placed after
    // it.
    late.Append(running).Append(TweenOf(b, 1.0f, 1.0f).SetLoops(-1));
    EXPECT_TRUE(log.Contains("already begun"));
    EXPECT_TRUE(log.Contains("loops for ever"));
    EXPECT_TRUE(running.IsActive()) << "a refused tween plays on its own";
}

TEST_F(SequenceTest, StartButtonBounce) {
    // The start button: hidden, then after 0.5 s grows back over 0.2 s and punches.
    engine::GameObject& button = engine::GameObject::Create("start");
    auto& t = button.GetTransform();
    t.SetLocalScale(engine::Vector3(0.0f));
    Sequence s = Tweens::CreateSequence();
    s.AppendInterval(0.5f)
        .Append(engine::TransformTweens::Scale(t, 1.0f, 0.2f))
        .Append(engine::TransformTweens::PunchScale(t, engine::Vector3(0.2f), 1.0f, 5, 1.0f));
    // 25 frames are the 0.5 s wait, during which the later scale tweens may not touch the button.
    Frames(25);
    EXPECT_EQ(t.LocalScale().x, 0.0f);
    Frames(10);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-4f);
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        highest = std::max(highest, t.LocalScale().x);
        // The punch must start from the scale of 1 reached by the tween before it, not from the 0
        // at creation, so a strength of 0.2 keeps it within 0.8 and 1.2.
        EXPECT_LE(t.LocalScale().x, 1.2f + 1e-4f);
        EXPECT_GE(t.LocalScale().x, 0.8f - 1e-4f);
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetIsDestroyedIsSkippedAndTheRestPlays) {
    engine::GameObject& object = engine::GameObject::Create("doomed");
    Sequence s = Tweens::CreateSequence();
    s.Append(engine::TransformTweens::Move(object.GetTransform(), {5.0f, 0.0f, 0.0f}, 0.2f))
        .Append(TweenOf(a, 1.0f, 0.2f))
        .AppendCallback(Noting("end"));
    Frames(5);
    // Destroyed at 0.1 s, halfway through the move. The 0.4 s that follow are enough for the
    // remaining tween and the callback.
    engine::Destroy(object);
    Frames(20);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(notes, std::vector<std::string>{"end"});
}
