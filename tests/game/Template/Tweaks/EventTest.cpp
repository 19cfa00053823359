/*
 * Checks the order in which an event calls its listeners, how subscriptions are removed, and that
 * an argument reaches the listeners; a last test covers prepared animation callbacks. Listeners
 * append their names to one shared journal, so a run is judged by comparing the journal with the
 * expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "game/Template/Tweaks/Event.h"
#include "game/Template/Tweaks/UIAnimate.h"

using Template::Tweaks::Event;

namespace {

std::vector<std::string> journal;

struct Listener {
    std::string name;
    Event<>* event = nullptr;
    void Hear() { journal.push_back(name); }
    void HearValue(int value) { journal.push_back(name + std::to_string(value)); }
    void LeaveWhileHearing() {
        journal.push_back(name);
        *event -= Event<>::Listener::Bind<&Listener::LeaveWhileHearing>(*this);
    }
};

void Free() {
    journal.push_back("free");
}

class EventTest : public ::testing::Test {
protected:
    // The journal outlives the single test, so it is emptied before each one; otherwise earlier
    // entries would break the exact comparisons.
    EventTest() { journal.clear(); }
};

}  // namespace

TEST_F(EventTest, ListenersRunInSubscriptionOrderAndLeaveOneByOne) {
    Listener a{"a"}, b{"b"};
    // The chained + has to change this event itself, not a copy, since the run below expects a,
    // free and b from that one statement.
    Event<> event;
    (event + Event<>::Listener::Bind<&Listener::Hear>(a) + Free) +=
        Event<>::Listener::Bind<&Listener::Hear>(b);
    event += Event<>::Listener::Bind<&Listener::Hear>(a);
    event.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "free", "b", "a"}));

    journal.clear();
    event - Event<>::Listener::Bind<&Listener::Hear>(a);
    // The four subscriptions a, free, b, a lose the last a first and then free, leaving a, b. Had
    // the earliest a been taken, the journal would read b, a.
    event -= Free;
    event.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}))
        << "removing takes one subscription away, the latest";
}

TEST_F(EventTest, ChangesDuringARunAreSafe) {
    Event<> event;
    Listener leaver{"leaver", &event}, stayer{"stayer"};
    // Subscribed first so that its removal happens while later listeners are still waiting. They
    // must still be called in that run, and the second run must call just those two.
    event += Event<>::Listener::Bind<&Listener::LeaveWhileHearing>(leaver);
    event += [] {
        journal.push_back("adder");
        // Not called in this run: it joins for the next one.
    };
    event += Event<>::Listener::Bind<&Listener::Hear>(stayer);
    event.Run();
    event.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"leaver", "adder", "stayer", "adder", "stayer"}));
    EXPECT_EQ(event.Count(), 2u);
    event.Clear();
    event.Run();
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, AnEventWithAnArgumentPassesItToEveryListener) {
    Listener a{"a"}, b{"b"};
    Event<int> event;
    event += Event<int>::Listener::Bind<&Listener::HearValue>(a);
    event += Event<int>::Listener::Bind<&Listener::HearValue>(b);
    event.Run(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a3", "b3"}));
}

TEST(UIAnimate, PlaysThePreparedAnimations) {
    engine::TestApp app;
    auto& animate = engine::GameObject::Create("panel").AddComponent<Template::Tweaks::UIAnimate>();
    animate.PlayForward();  // nothing prepared yet: nothing happens
    std::vector<std::string> played;
    animate.forward = [&played] { played.push_back("forward"); };
    animate.backward = [&played] { played.push_back("backward"); };
    animate.PlayForward();
    animate.PlayBackward();
    EXPECT_EQ(played, (std::vector<std::string>{"forward", "backward"}));
}
