/*
 * Checks a callable wrapper with inline storage, using a shared pointer's use count to see when
 * captures are moved or destroyed and a counting lambda to see that state survives a move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/tween/InlineFunction.h"

using Callback = engine::InlineFunction<int(int), 32>;

TEST(InlineFunctionTest, KeepsCapturesAliveThroughMovesAndDestroysThemOnce) {
    auto shared = std::make_shared<int>(5);
    {
        Callback a = [shared](int x) { return *shared + x; };
        // One count is the local pointer, the other the capture held by a.
        EXPECT_EQ(shared.use_count(), 2);
        Callback b = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_EQ(b(1), 6);
        EXPECT_EQ(shared.use_count(), 2) << "moving neither copies nor drops the capture";
        Callback c;
        c = std::move(b);
        EXPECT_EQ(c(2), 7);
        c = [](int x) { return x * 2; };
        EXPECT_EQ(shared.use_count(), 1) << "replacing the callable destroys the old captures";
        EXPECT_EQ(c(4), 8);
    }
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(InlineFunctionTest, MutableCallablesKeepTheirState) {
    Callback counter = [n = 0](int step) mutable { return n += step; };
    counter(2);
    EXPECT_EQ(counter(3), 5);
    // The running total 5 moves along, so adding 1 gives 6.
    Callback moved = std::move(counter);
    EXPECT_EQ(moved(1), 6);
    moved.Reset();
    EXPECT_FALSE(moved);
}
