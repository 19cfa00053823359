#include "engine/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(UiEventTest, ListenersChangedDuringACallTakeEffectAfterIt) {
    UiEvent event;
    std::string calls;
    int selfId = 0;
    selfId = event.AddListener([&] {
        calls += "a";
        event.RemoveListener(selfId);  // runs once only
    });
    event.AddListener([&] {
        calls += "b";
        // Added while running: heard from the next call on.
        event.AddListener([&] { calls += "c"; });
    });
    const int dId = event.AddListener([&] { calls += "d"; });
    event.Invoke();
    EXPECT_EQ(calls, "abd");
    EXPECT_EQ(event.ListenerCount(), 3);
    calls.clear();
    event.RemoveListener(dId);
    event.Invoke();
    EXPECT_EQ(calls, "bc");

    // Removing everything from inside a listener stops the rest of the call.
    UiEvent closing;
    calls.clear();
    closing.AddListener([&] {
        calls += "x";
        closing.RemoveAllListeners();
    });
    closing.AddListener([&] { calls += "y"; });
    closing.Invoke();
    closing.Invoke();
    EXPECT_EQ(calls, "x");
    EXPECT_EQ(closing.ListenerCount(), 0);
}

}  // namespace
}  // namespace engine
