#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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
        *event -= Event<>::Listener::BindRaw<&Listener::LeaveWhileHearing>(*this);
    }
};

void Free() {
    journal.push_back("free");
}

/// A component that hears an event; one given a scene unloads it when it hears.
struct Hearer : engine::Behaviour {
    std::string name;
    engine::Scene* unloads = nullptr;
    void Hear() {
        journal.push_back(name);
        if (unloads) engine::Engine::Current().UnloadScene(*unloads);
    }
};

Hearer& MakeHearer(const std::string& name) {
    Hearer& hearer = engine::GameObject::Create(name).AddComponent<Hearer>();
    hearer.name = name;
    return hearer;
}

Event<>::Listener Hearing(Hearer& hearer) {
    return Event<>::Listener::Bind<&Hearer::Hear>(hearer);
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
    Event<> event;
    (event + Event<>::Listener::BindRaw<&Listener::Hear>(a) + Free) +=
        Event<>::Listener::BindRaw<&Listener::Hear>(b);
    event += Event<>::Listener::BindRaw<&Listener::Hear>(a);
    event.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "free", "b", "a"}));

    journal.clear();
    event - Event<>::Listener::BindRaw<&Listener::Hear>(a);
    event -= Free;
    event.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}))
        << "removing takes one subscription away, the latest";
}

TEST_F(EventTest, ChangesDuringARunAreSafe) {
    Event<> event;
    Listener leaver{"leaver", &event}, stayer{"stayer"};
    event += Event<>::Listener::BindRaw<&Listener::LeaveWhileHearing>(leaver);
    event += [] {
        journal.push_back("adder");
        // Not called in this run: it joins for the next one.
    };
    event += Event<>::Listener::BindRaw<&Listener::Hear>(stayer);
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
    event += Event<int>::Listener::BindRaw<&Listener::HearValue>(a);
    event += Event<int>::Listener::BindRaw<&Listener::HearValue>(b);
    event.Run(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a3", "b3"}));
}

TEST_F(EventTest, ListenersOfDestroyedObjectsAreSkippedAndDropped) {
    engine::TestApp app;
    engine::Engine& engine = app.GetEngine();
    Hearer& first = MakeHearer("first");
    Hearer& destroyed = MakeHearer("destroyed");
    engine::Scene& side = engine.CreateScene("side", -1);
    engine.SetBuildTarget(&side);
    Hearer& unloaded = MakeHearer("unloaded");
    engine.SetBuildTarget(nullptr);
    Hearer& last = MakeHearer("last");
    Event<> event;
    event += Hearing(first);
    event += Hearing(destroyed);
    event += Free;
    event += Hearing(unloaded);
    event += Hearing(last);

    engine::Destroy(destroyed.GetGameObject());
    app.Step();
    first.unloads = &side;  // the unloaded listener goes in the middle of the next run
    event.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "free", "last"}));
    EXPECT_EQ(event.Count(), 3u) << "the first, the function and the last";

    journal.clear();
    first.unloads = nullptr;
    event -= Hearing(first);
    event.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"free", "last"})) << "the dropped ones leave no holes";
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
