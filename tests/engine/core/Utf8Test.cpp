#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, DecodesCharactersAndRefusesWhatIsNotUtf8) {
    struct Case {
        const char* what;
        std::string text;
        char32_t code;  // 0 where the sequence is refused
        size_t used;
    };
    const Case cases[] = {
        {"ascii", "a", U'a', 1},
        {"two bytes", "\xc3\xa4", U'\u00e4', 2},
        {"three bytes", "\xe2\x82\xac", U'\u20ac', 3},
        {"four bytes", "\xf0\x9f\x8e\xaf", U'\U0001F3AF', 4},
        {"latin-1 byte", "\xe4 ", 0, 1},
        {"cut short", "\xe2\x82", 0, 1},
        {"overlong", "\xc0\xaf", 0, 1},
        {"surrogate", "\xed\xa0\x80", 0, 1},
        {"past U+10FFFF", "\xf4\x90\x80\x80", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char32_t code = 0;
        size_t used = 0;
        EXPECT_EQ(Utf8::Decode(c.text, 0, code, used), c.code != 0);
        EXPECT_EQ(used, c.used);
        if (c.code != 0) {
            EXPECT_EQ(code, c.code);
        }
        EXPECT_EQ(Utf8::IsValid(c.text), c.code != 0 && c.used == c.text.size());
    }
    EXPECT_TRUE(Utf8::IsValid(""));
}

}  // namespace
}  // namespace engine
