#pragma once
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextElement.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Font;

/// Places parsed text in a rectangle: lines broken at "\n", "<br>" and, with wrapping,
/// at spaces (or inside a word too long for a line), aligned as asked.
class TextLayout {
public:
    /// Where and how to lay out.
    struct Settings {
        Rect rect;
        bool wrap = true;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        /// Multiplies the font's line height.
        float lineSpacing = 1.0f;
    };
    /// An element's place: its pen on the baseline and its width.
    struct Placed {
        int element = 0;
        Vector2 pen{0.0f};
        float advance = 0.0f;
        /// Height of an inline sprite (the line's ascender to descender).
        float spriteHeight = 0.0f;
    };
    /// One line: its elements in Elements() and its measures.
    struct Line {
        int first = 0;  // index into Placed
        int count = 0;
        float width = 0.0f;
        float height = 0.0f;
    };

    /// Lays `elements` out with `regular` and `bold` fonts (bold may be null: regular is used).
    void Build(const std::vector<TextElement>& elements, Font* regular, Font* bold, const Settings& settings);

    const std::vector<Placed>& Elements() const { return placed; }
    const std::vector<Line>& Lines() const { return lines; }
    /// Width of the widest line and height of all lines.
    Vector2 Size() const { return size; }
    /// True when a word too long for a line had to be cut inside it.
    bool SplitsAWord() const { return splitsAWord; }

private:
    struct Measure {
        float advance = 0.0f;
        float ascender = 0.0f;
        float descender = 0.0f;
        float lineHeight = 0.0f;
        bool space = false;
    };
    void MeasureAll(const std::vector<TextElement>& elements, Font& regular, Font* bold, float lineSpacing);
    void BreakLines(const std::vector<TextElement>& elements, const Settings& settings);
    void EndLine(int first, int end);
    void Position(const Settings& settings);

    struct Span {
        int first;
        int end;  // one past the last element drawn
    };
    std::vector<Measure> measures;
    std::vector<Span> spans;
    std::vector<Placed> placed;
    std::vector<Line> lines;
    Vector2 size{0.0f};
    bool splitsAWord = false;
};

}  // namespace engine
