#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::GameObject;
using engine::Routine;
using engine::Routines;

namespace {

/// A behaviour whose routines write the frame in which each step ran.
struct Runner : engine::Behaviour {
    std::vector<std::string> steps;
    bool flag = false;

    void Note(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
    }
    Routine Frames() {
        Note("begin");
        co_await engine::NextFrame();
        Note("next");
        co_await engine::NextFrame();
        Note("end");
    }
    Routine Seconds(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        Note("seconds");
    }
    Routine RealSeconds(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        Note("real");
    }
    Routine Fixed() {
        co_await engine::WaitForFixedUpdate();
        // Notes whether the resume really happened inside a fixed step, since the frame number
        // alone could not tell.
        Note(engine::Time::InFixedStep() ? "fixed" : "not-fixed");
    }
    Routine Late() {
        co_await engine::WaitAfterAnimation();
        Note("late");
    }
    Routine LowRate() {
        co_await engine::WaitForLowRateTick();
        Note("tick");
    }
    Routine Until() {
        // The lambda captures the behaviour and not the flag's value, so each poll sees a later
        // change made by the test.
        co_await engine::WaitUntil([this] { return flag; });
        Note("until");
    }
    Routine Forever() {
        for (;;) {
            Note("tick");
            co_await engine::NextFrame();
        }
    }
    Routine Parent(Runner& other) {
        // The child belongs to another behaviour, so the wait crosses owners. It waits on the
        // handle that Start returns.
        co_await engine::WaitForRoutine(Routines::Start(other, other.Seconds(0.1f)));
        Note("after-child");
    }
    Routine StopsItself() {
        Note("before");
        // StopAll returns into the body that is still running, so the stop takes effect at the
        // next co_await and the last note is never written.
        Routines::StopAll(*this);
        co_await engine::NextFrame();
        Note("never");
    }
    Routine Throws() {
        // Waiting first means the exception is thrown while the scheduler resumes the routine and
        // not inside the Start call.
        co_await engine::NextFrame();
        throw std::runtime_error("bad data");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    engine::TestApp app;
    // Creating the object needs a running engine, so the app has to be declared above this member.
    Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNextFrameWaitsOneFrame) {
    Routines::Start(runner, runner.Frames());
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin@0"}));
    app.Step(3);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin@0", "next@1", "end@2"}))
        << "started before frame 0, the routine counts as suspended in frame 0";
}

TEST_F(RoutineTest, EachWaitResumesInItsPhase) {
    engine::Time::SetTimeScale(0.5f);
    Routines::Start(runner, runner.Seconds(0.1f));      // 0.01 s of game time per 0.02 s frame
    Routines::Start(runner, runner.RealSeconds(0.1f));  // unaffected by the time scale
    Routines::Start(runner, runner.Fixed());
    Routines::Start(runner, runner.Late());
    Routines::Start(runner, runner.LowRate());
    app.Step(12);
    // At half speed 0.1 s takes ten frames, 0 to 9, while real time takes five, 0 to 4. The list
    // is in order of running, so it also fixes that the real-time wait resumes before the low-rate
    // tick within frame 4.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"late@0", "fixed@1", "real@4", "tick@4", "seconds@9"}));
}

TEST_F(RoutineTest, UntilPollsAfterUpdate) {
    Routines::Start(runner, runner.Until());
    app.Step(2);
    EXPECT_TRUE(runner.steps.empty());
    runner.flag = true;
    app.Step();
    // Frames 0 and 1 polled a false flag; the third step runs frame 2 and finds it set.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"until@2"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
    Routines::Start(runner, runner.Forever());
    app.Step(2);
    runner.GetGameObject().SetActive(false);
    // Checked without a step in between: the routines end during the SetActive call itself.
    EXPECT_EQ(runner.runningRoutines, 0) << "deactivating ends the routines";
    runner.GetGameObject().SetActive(true);
    app.Step(2);
    // One note came from Start and one from frame 1, as frame 0 counts as the frame of suspension.
    // Reactivating must add none.
    EXPECT_EQ(runner.steps.size(), 2u) << "and they do not come back";

    Routines::Start(runner, runner.Forever());
    // From here on only the scheduler is asked, because the runner goes away with its object.
    engine::Destroy(runner.GetGameObject());
    app.Step(3);
    EXPECT_EQ(engine::RoutineScheduler::Get().Count(), 0);
}

TEST_F(RoutineTest, DisablingTheBehaviourAloneKeepsItsRoutines) {
    Routines::Start(runner, runner.Forever());
    runner.SetEnabled(false);
    app.Step(2);
    // The same two notes as for an enabled behaviour: the object's active state ends routines, the
    // behaviour's enabled state does not.
    EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(RoutineTest, StoppingOneOrAllAndFromInside) {
    const auto a = Routines::Start(runner, runner.Forever());
    const auto b = Routines::Start(runner, runner.Forever());
    Routines::Stop(a);
    EXPECT_FALSE(Routines::IsRunning(a));
    EXPECT_TRUE(Routines::IsRunning(b));
    Routines::Stop(a);  // stale: no effect
    Routines::StopAll(runner);
    EXPECT_FALSE(Routines::IsRunning(b));

    // Both endless routines wrote a note as they started, so the list is emptied before the next
    // check.
    runner.steps.clear();
    Routines::Start(runner, runner.StopsItself());
    app.Step(2);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"before@0"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutine) {
    Runner& other = GameObject::Create("other").AddComponent<Runner>();
    Routines::Start(runner, runner.Parent(other));
    app.Step(7);
    // At normal speed 0.1 s is five frames, 0 to 4. The parent resumes in the same frame in which
    // the child ends, not one later.
    EXPECT_EQ(other.steps, (std::vector<std::string>{"seconds@4"}));
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"after-child@4"}));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndStopped) {
    engine::LogCapture log;
    Routines::Start(runner, runner.Throws());
    app.Step(2);
    EXPECT_TRUE(log.Contains("bad data"));
    EXPECT_EQ(engine::RoutineScheduler::Get().Count(), 0);
}

TEST_F(RoutineTest, InactiveOwnerStartsNothing) {
    engine::LogCapture log;  // misuses on purpose
    runner.GetGameObject().SetActive(false);
    EXPECT_FALSE(Routines::IsRunning(Routines::Start(runner, runner.Forever())));
    EXPECT_TRUE(runner.steps.empty());
    EXPECT_TRUE(log.MisuseReported("Routines"));
}
