/*
 * Checks how RichText::Parse turns tagged text into a flat list of styled elements, and how
 * ParseColor reads hex and named colours. Shape reduces a parsed list to one string, which settles
 * the kind and order of the elements; size, bold and colour are then compared by index. The same
 * vector goes to Parse again and again, so the tests count on it replacing the old contents.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using Kind = TextElement::Kind;

/// The elements written back as text: characters as themselves, sprites as [N], breaks as |.
std::string Shape(const std::vector<TextElement>& elements) {
    std::string out;
    for (const TextElement& e : elements) {
        if (e.kind == Kind::Sprite) {
            out += "[" + std::to_string(e.sprite) + "]";
        } else if (e.kind == Kind::LineBreak) {
            out += "|";
        } else if (e.codepoint < 0x80) {
            out += static_cast<char>(e.codepoint);
        } else {
            // One mark per code point, not per byte: the three bytes E2 82 AC must come out as a
            // single ?.
            out += "?";
        }
    }
    return out;
}

struct ParseCase {
    const char* text;
    const char* shape;
};

TEST(RichTextTest, TagsBecomeStylesAndGlyphsUnknownTagsStayText) {
    // A tag that is unknown, unclosed, badly valued or closes nothing must keep all its characters
    // as text. The carriage return before a newline gives no element, so the two make one break.
    const ParseCase cases[] = {
        {"plain", "plain"},
        {"<sprite=15> 250", "[15] 250"},
        {"<sprite=14>Watch<sprite index=3>", "[14]Watch[3]"},
        {"a<br>b\nc\r\n", "a|b|c|"},
        {"<b>bold</b> <color=red>red</color> <size=50%>small</size>", "bold red small"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<sprite=x> <size=abc>a", "<sprite=x> <size=abc>a"},
        {"</b></color></size>", "</b></color></size>"},  // closing what was never opened
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"a <b", "a <b"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf? ?"},  // two- and three-byte UTF-8
    };
    std::vector<TextElement> elements;
    for (const ParseCase& c : cases) {
        RichText::Parse(c.text, {}, true, elements);
        EXPECT_EQ(Shape(elements), c.shape) << c.text;
    }
    RichText::Parse("<b>raw</b>", {}, false, elements);
    EXPECT_EQ(Shape(elements), "<b>raw</b>");
}

TEST(RichTextTest, StylesNestAndRestoreWhenTheyClose) {
    std::vector<TextElement> elements;
    RichText::Parse("a<size=60><b>b<color=#FF000080>c<size=150%>d</size></color>e</b></size>f",
                    {40.0f, false}, true, elements);
    // Stops here on a wrong count, since the loop below indexes six expected rows by element.
    ASSERT_EQ(Shape(elements), "abcdef");
    struct Expected {
        float size;
        bool bold;
        bool colored;
    };
    // The 150% applies to the enclosing 60, not the base 40, so d is 90; closing it returns e to
    // 60, and f is back at 40.
    const Expected expected[] = {{40, false, false}, {60, true, false}, {60, true, true},
                                 {90, true, true},   {60, true, false}, {40, false, false}};
    for (size_t i = 0; i < elements.size(); ++i) {
        EXPECT_FLOAT_EQ(elements[i].size, expected[i].size) << i;
        EXPECT_EQ(elements[i].bold, expected[i].bold) << i;
        EXPECT_EQ(elements[i].hasColor, expected[i].colored) << i;
    }
    EXPECT_NEAR(elements[2].color.x, 1.0f, 1e-6f);
    EXPECT_NEAR(elements[2].color.w, 128.0f / 255.0f, 1e-6f);
    // A bold base style stays bold outside tags; sprites take the size around them.
    RichText::Parse("x<size=20><sprite=15></size>", {30.0f, true}, true, elements);
    EXPECT_TRUE(elements[0].bold);
    EXPECT_EQ(elements[1].kind, Kind::Sprite);
    EXPECT_FLOAT_EQ(elements[1].size, 20.0f);
}

TEST(RichTextTest, ParsesColourForms) {
    struct ColorCase {
        const char* text;
        bool valid;
        Color color;
    };
    // A short form doubles each digit, so the 8 in #f008 becomes 0x88, which is 136. Without alpha
    // digits the colour is opaque.
    const ColorCase cases[] = {
        {"#FFF", true, {1, 1, 1, 1}},    {"#f008", true, {1, 0, 0, 136.0f / 255.0f}},
        {"#00FF00", true, {0, 1, 0, 1}}, {"#0000FF40", true, {0, 0, 1, 64.0f / 255.0f}},
        {"white", true, {1, 1, 1, 1}},   {"black", true, {0, 0, 0, 1}},
        {"#12345", false, {}},           {"#GG0000", false, {}},
        {"chartreuse", false, {}},       {"", false, {}},
    };
    for (const ColorCase& c : cases) {
        // Starts outside 0..1 so that a result left unwritten fails the channel checks.
        Color color(-1.0f);
        EXPECT_EQ(RichText::ParseColor(c.text, color), c.valid) << c.text;
        if (!c.valid) continue;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(color[i], c.color[i], 1e-6f) << c.text << " channel " << i;
    }
}

}  // namespace
}  // namespace engine
