#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/Voice.h"

namespace {

// Unheard output only moves a voice on; it must end up exactly where mixing would have put it.
TEST(VoiceTest, AdvancingWithoutMixingMovesAVoiceExactlyAsMixingDoes) {
    struct Case {
        double step;
        bool loop;
        double start = 0.0;
    };
    const Case cases[] = {{1.0, false},      {1.07, false},       {0.93, true},       {1.0, true},
                          {1.0, true, 0.25}, {1.0, false, 990.0}, {1.0, true, 1500.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "step " << c.step << " from " << c.start << (c.loop ? ", looping" : ""));
        const engine::AudioClipRef clip = engine::AudioClip::Create("tone", 1000, 1, 48000);
        engine::detail::Voice mixed;
        engine::detail::Voice advanced;
        mixed.Start(clip, c.start, 1.0f);
        advanced.Start(clip, c.start, 1.0f);
        std::vector<float> out(2 * 256);
        for (int block = 0; block < 6; ++block) {
            const bool mixing = mixed.Mix(out, 0.5f, c.step, c.loop);
            EXPECT_EQ(advanced.Advance(256, 0.5f, c.step, c.loop), mixing) << "block " << block;
            EXPECT_EQ(advanced.position, mixed.position) << "block " << block;
            EXPECT_EQ(advanced.lastGain, mixed.lastGain);
        }
    }
}

}  // namespace
