#include <gtest/gtest.h>

#include "engine/render/Colors.h"
#include "engine/ui/Contrast.h"

namespace {

using engine::Color;
namespace Contrast = engine::Contrast;

TEST(ContrastTest, RatiosMatchTheGuidelinesReferenceValues) {
    const struct {
        const char* a;
        const char* b;
        float ratio;
    } cases[] = {
        {"#000000", "#FFFFFF", 21.0f},                                 // the largest there is
        {"#FFFFFF", "#FFFFFF", 1.0f},  {"#777777", "#FFFFFF", 4.48f},  // the grey that just misses body text
        {"#767676", "#FFFFFF", 4.54f},                                 // and the one that just passes
        {"#FFD34A", "#FFF8EC", 1.35f},                                 // yellow on cream: unreadable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " on " + c.b);
        const Color a = engine::Colors::FromHex(c.a), b = engine::Colors::FromHex(c.b);
        EXPECT_NEAR(Contrast::Ratio(a, b), c.ratio, 0.01f);
        EXPECT_FLOAT_EQ(Contrast::Ratio(a, b), Contrast::Ratio(b, a));
    }
}

TEST(ContrastTest, ATranslucentColourBlendsIntoWhatIsUnderIt) {
    const Color half = Contrast::Over(Color(0.0f, 0.0f, 0.0f, 0.5f), Color(1.0f));
    EXPECT_NEAR(half.x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(half.w, 1.0f);
    EXPECT_NEAR(Contrast::Over(Color(0.2f, 0.4f, 0.6f, 1.0f), Color(1.0f)).z, 0.6f, 1e-5f) << "opaque hides";
}

}  // namespace
