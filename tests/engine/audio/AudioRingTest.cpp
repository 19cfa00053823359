/*
 * Drives one small ring through a fill, a partial read, a refill past its end and a drain, and
 * checks the frames that come out. Counts are in stereo frames, so a buffer of 8 floats holds 4.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/detail/AudioRing.h"

using engine::detail::AudioRing;

namespace {

/// `frames` stereo frames counting up from `first` (left) and down (right).
std::vector<float> Frames(int first, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        out.push_back(static_cast<float>(first + i));
        out.push_back(-static_cast<float>(first + i));
    }
    return out;
}

TEST(AudioRingTest, KeepsOrderAcrossTheWrapAndRefusesOverflow) {
    AudioRing ring(6);
    ASSERT_EQ(ring.Capacity(), 8) << "rounded up to a power of two";
    EXPECT_EQ(ring.Write(Frames(0, 5)), 5);
    std::vector<float> out(8);
    EXPECT_EQ(ring.Read(out), 4);
    EXPECT_EQ(out, Frames(0, 4));

    // Frame 4 is still unread, so 7 of the 8 places are free: frames 5 to 11 go in and 12 to 14
    // are refused.
    EXPECT_EQ(ring.Write(Frames(5, 10)), 7) << "only the free space is written";
    EXPECT_EQ(ring.Filled(), 8);
    std::vector<float> all(20);
    EXPECT_EQ(ring.Read(all), 8);
    all.resize(16);
    EXPECT_EQ(all, Frames(4, 8)) << "the frames written across the end come out in order";

    std::vector<float> empty(4, 9.0f);
    EXPECT_EQ(ring.Read(empty), 0) << "an empty ring gives nothing and leaves the buffer alone";
    EXPECT_EQ(empty, std::vector<float>(4, 9.0f));
}

}  // namespace
