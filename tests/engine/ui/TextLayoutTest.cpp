#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLabel.h"

namespace engine::testing {
namespace {

class TextLayoutTest : public UiFixture {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests can use Font::Default()
        // without a null check.
        if (!Font::Default()) GTEST_SKIP() << "the UI font is not installed";
    }

    TextLabel& Label(const std::string& text, Vector2 size, TextAnchor alignment = TextAnchor::UpperLeft) {
        auto& label =
            Element("Label", {0.5f, 0.5f}, {0.0f, 0.0f}, size).GetGameObject().AddComponent<TextLabel>();
        label.SetText(text);
        // Tests that compare against MetricsAt(40.0f) depend on this size.
        label.fontSize = 40.0f;
        label.alignment = alignment;
        return label;
    }

    /// The text of each line as characters (sprites as '#').
    static std::vector<std::string> Lines(TextLabel& label) {
        const TextLayout& layout = label.Layout();
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            std::string text;
            // The line's range selects placed elements, and each of those holds an index into
            // label.Elements(), so the lookup takes two steps.
            for (int i = line.first; i < line.first + line.count; ++i) {
                const TextElement& e =
                    label.Elements()[static_cast<size_t>(layout.Elements()[static_cast<size_t>(i)].element)];
                text += e.kind == TextElement::Kind::Sprite ? '#' : static_cast<char>(e.codepoint);
            }
            lines.push_back(text);
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    TextLabel& label = Label("one two three four", {250.0f, 400.0f});
    // The space at the wrap belongs to neither line.
    EXPECT_EQ(Lines(label), (std::vector<std::string>{"one two", "three four"}));
    for (const TextLayout::Line& line : label.Layout().Lines()) EXPECT_LE(line.width, 250.0f);

    label.SetText("abcdefghijklmnopqrstuvwxyz");
    const auto broken = Lines(label);
    ASSERT_GT(broken.size(), 1u);
    // Joining the pieces shows that breaking inside a word neither drops a character nor adds a
    // hyphen.
    std::string joined;
    for (const std::string& line : broken) joined += line;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");

    label.wordWrap = false;
    EXPECT_EQ(Lines(label).size(), 1u);
    // Explicit breaks still split the text with wrapping off, and they appear in no line's range.
    label.SetText("top<br>middle\nbottom");
    EXPECT_EQ(Lines(label), (std::vector<std::string>{"top", "middle", "bottom"}));
}

TEST_F(TextLayoutTest, AlignsLinesInsideTheRectangle) {
    struct AlignCase {
        TextAnchor anchor;
        float expectedLeft;    // in 0..1 of the free width
        float expectedBottom;  // in 0..1 of the free height
    };
    const AlignCase cases[] = {{TextAnchor::UpperLeft, 0.0f, 1.0f},
                               {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                               {TextAnchor::LowerRight, 1.0f, 0.0f}};
    for (const AlignCase& c : cases) {
        TextLabel& label = Label("Hi", {400.0f, 300.0f}, c.anchor);
        const TextLayout& layout = label.Layout();
        const Rect rect = label.GetRectTransform().GetRect();
        // Space left around the block: a block 50 tall in this 300 tall rectangle leaves 250 free,
        // and MiddleCenter puts its top 125 below the rectangle's top.
        const Vector2 free = rect.Size() - layout.Size();
        EXPECT_NEAR(layout.Elements().front().pen.x, rect.x + free.x * c.expectedLeft, 0.01f);
        // The block of lines (top of line one to bottom of the last) sits where asked.
        const float blockTop = rect.y + rect.height - free.y * (1.0f - c.expectedBottom);
        const Font::Metrics metrics = Font::Default()->MetricsAt(40.0f);
        // Line height beyond the ascender-to-descender span is shared equally above and below, so
        // the first baseline lies this much plus the ascender under the block's top.
        const float spare = (metrics.lineHeight - (metrics.ascender - metrics.descender)) * 0.5f;
        EXPECT_NEAR(layout.Elements().front().pen.y, blockTop - spare - metrics.ascender, 0.01f);
        Destroy(label.GetGameObject());
        app.Step();
    }
}

TEST_F(TextLayoutTest, InlineSpritesAreAsTallAsTheLine) {
    TextLabel& label = Label("<sprite=15>250", {600.0f, 100.0f});
    const TextLayout& layout = label.Layout();
    ASSERT_EQ(layout.Elements().size(), 4u);
    const Font::Metrics metrics = Font::Default()->MetricsAt(40.0f);
    const TextLayout::Placed& coin = layout.Elements()[0];
    EXPECT_NEAR(coin.spriteHeight, metrics.ascender - metrics.descender, 1e-3f);
    // The first digit starts at least one sprite height after the coin, which leaves room for it.
    EXPECT_GE(layout.Elements()[1].pen.x - coin.pen.x, coin.spriteHeight);

    // The mesh draws the coin from the sprite sheet and the digits from the glyph atlas.
    UiMesh mesh;
    label.PopulateMesh(mesh, 1.0f);
    ASSERT_GE(mesh.Sections().size(), 2u);
    EXPECT_EQ(mesh.Sections()[0].texture.buffer, &SpriteSheet::Default().Texture());
    EXPECT_NE(mesh.Sections()[1].texture.buffer, &SpriteSheet::Default().Texture());
    // Four elements, the coin and three digits, with four vertices each.
    EXPECT_EQ(mesh.Vertices().size(), 16u);
}

TEST_F(TextLayoutTest, AutoSizingShrinksTheFontUntilTheTextFits) {
    TextLabel& label = Label("A long reward message that needs several lines", {300.0f, 100.0f});
    label.fontSize = 80.0f;
    label.enableAutoSizing = true;
    label.fontSizeMin = 10.0f;
    const float shown = label.DisplayedFontSize();
    EXPECT_LT(shown, 80.0f);
    EXPECT_GE(shown, 10.0f);
    EXPECT_LE(label.Layout().Size().y, 100.0f + 1e-3f);
    // Short text returns to the full 80, so sizing must not carry on from the last shrunken size.
    label.SetText("Hi");
    EXPECT_FLOAT_EQ(label.DisplayedFontSize(), 80.0f);
}

TEST_F(TextLayoutTest, AutoSizingShrinksRatherThanCutAWord) {
    // At 60 the long word is wider than the box, and wrapping would cut it in two.
    TextLabel& label = Label("Datenschutzerklärung lesen", {420.0f, 200.0f});
    label.fontSize = 60.0f;
    label.enableAutoSizing = true;
    label.fontSizeMin = 10.0f;
    EXPECT_LT(label.DisplayedFontSize(), 40.0f);
    EXPECT_FALSE(label.Layout().SplitsAWord());
    EXPECT_EQ(Lines(label).size(), 2u) << "broken at the space only";
    label.enableAutoSizing = false;
    EXPECT_TRUE(label.Layout().SplitsAWord()) << "without auto-sizing the word is cut";
}

TEST_F(TextLayoutTest, BalancedLinesLeaveNoWordAloneAtTheEnd) {
    const std::string text = "Drag one archer onto the other to merge them";
    TextLabel& measure = Label(text, {2000.0f, 200.0f});
    // A box a little narrower than the text: only the last word would not fit.
    const float width = measure.PreferredWidth() - 30.0f;
    TextLabel& label = Label(text, {width, 200.0f});
    ASSERT_EQ(Lines(label).size(), 2u);
    EXPECT_EQ(Lines(label).back(), "them") << "the fault this mends";
    label.balanceLines = true;
    const std::vector<std::string> lines = Lines(label);
    ASSERT_EQ(lines.size(), 2u) << "no more lines than before";
    EXPECT_NE(lines.back().find(' '), std::string::npos) << lines.back();
    EXPECT_LE(label.Layout().Size().x, width);
}

TEST(FontTest, AFontFileThatCannotBeReadIsNamedInTheLog) {
    // Capturing has to begin before Load, or its message would be missed.
    LogCapture log;
    EXPECT_EQ(Font::Load("/nowhere/Missing.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("/nowhere/Missing.ttf"));
}

}  // namespace
}  // namespace engine::testing
