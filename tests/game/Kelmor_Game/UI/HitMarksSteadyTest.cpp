// Counting allocations replaces operator new, which the address sanitizer owns; the
// other builds run this test.
#ifndef __SANITIZE_ADDRESS__
#include <gtest/gtest.h>

#include "bench/AllocationCounter.h"
#include "tests/game/Kelmor_Game/UI/BattleMarks.h"

namespace hitmarks {
namespace {

TEST_F(BattleMarks, BlowsAllocateNothingOnceTheMarksAreWarm) {
    StartBattle("Level3");
    Kelmor_Game::Gameplay::ArrowmanData& foe = Enemy();
    foe.health = 1'000'000;
    // Body blows and head shots, a few frames apart: bars, numbers and flashes all busy.
    const auto blows = [&] {
        for (int i = 0; i < 60; ++i) {
            foe.TakeDamage(1 + i % 2, i % 3 == 0);
            app.Step(i % 4);
        }
    };
    blows();
    const long before = bench::allocations;
    blows();
    EXPECT_EQ(bench::allocations - before, 0);
}

}  // namespace
}  // namespace hitmarks
#endif
