#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {

void TextLayout::MeasureAll(const std::vector<TextElement>& elements, Font& regular, Font* bold,
                            float lineSpacing) {
    measures.clear();
    // Even a line break gets a measure, so that index i means the same in both lists and an empty
    // line has a height to take.
    for (size_t i = 0; i < elements.size(); ++i) {
        const TextElement& e = elements[i];
        Font& font = e.bold && bold ? *bold : regular;
        const Font::Metrics metrics = font.MetricsAt(e.size);
        Measure m{0.0f, metrics.ascender, metrics.descender, metrics.lineHeight * lineSpacing, false};
        if (e.kind == TextElement::Kind::Character) {
            m.advance = font.Advance(e.codepoint, e.size);
            m.space = e.codepoint == U' ' || e.codepoint == U'\t';
            const TextElement* next = i + 1 < elements.size() ? &elements[i + 1] : nullptr;
            // Kerning applies only between characters of the same weight and size, and is folded
            // into the advance of the left one.
            if (next && next->kind == TextElement::Kind::Character && next->bold == e.bold &&
                next->size == e.size) {
                m.advance += font.Kerning(e.codepoint, next->codepoint, e.size);
            }
        } else if (e.kind == TextElement::Kind::Sprite) {
            // The extra 4% leaves a small gap: a sprite 50 units high moves the pen by 52.
            m.advance = (metrics.ascender - metrics.descender) * 1.04f;
        }
        measures.push_back(m);
    }
}

void TextLayout::EndLine(int first, int end) {
    // Trailing spaces take no room at the end of a line.
    while (end > first && measures[static_cast<size_t>(end - 1)].space) --end;
    spans.push_back({first, std::max(end, first)});
}

void TextLayout::BreakLines(const std::vector<TextElement>& elements, const Settings& settings) {
    spans.clear();
    splitsAWord = false;
    const int count = static_cast<int>(elements.size());
    const float width = settings.rect.width;
    int start = 0;
    int lastSpace = -1;
    float pen = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Measure& m = measures[static_cast<size_t>(i)];
        if (elements[static_cast<size_t>(i)].kind == TextElement::Kind::LineBreak) {
            EndLine(start, i);
            start = i + 1;
            lastSpace = -1;
            pen = 0.0f;
            continue;
        }
        if (settings.wrap && !m.space && pen + m.advance > width + 1e-3f && i > start) {
            const bool atSpace = lastSpace >= start;
            const int breakAt = atSpace ? lastSpace : i;
            splitsAWord = splitsAWord || !atSpace;
            EndLine(start, breakAt);
            start = atSpace ? lastSpace + 1 : i;
            lastSpace = -1;
            pen = 0.0f;
            for (int k = start; k < i; ++k) pen += measures[static_cast<size_t>(k)].advance;
        }
        if (m.space) lastSpace = i;
        pen += m.advance;
    }
    EndLine(start, count);
}

void TextLayout::Position(const Settings& settings) {
    placed.clear();
    lines.clear();
    size = Vector2(0.0f);
    struct LineMetrics {
        float ascender, descender, height, width;
    };
    // Measure the lines first: vertical alignment needs the total height.
    float total = 0.0f;
    for (const Span& span : spans) {
        // An empty line takes the height of the break that made it.
        const size_t probe = static_cast<size_t>(std::min(span.first, static_cast<int>(measures.size()) - 1));
        LineMetrics line{measures[probe].ascender, measures[probe].descender, measures[probe].lineHeight,
                         0.0f};
        for (int i = span.first; i < span.end; ++i) {
            const Measure& m = measures[static_cast<size_t>(i)];
            line.ascender = std::max(line.ascender, m.ascender);
            line.descender = std::min(line.descender, m.descender);
            line.height = std::max(line.height, m.lineHeight);
            line.width += m.advance;
        }
        total += line.height;
        size.x = std::max(size.x, line.width);
        lines.push_back({0, 0, line.width, line.height});
    }
    size.y = total;
    const Rect& rect = settings.rect;
    const Vector2 anchor = AnchorPoint(settings.alignment);
    // With a rectangle 100 high and a total of 60, the middle anchor starts 20 below the top. A
    // total of 140 starts 20 above it, so the overflow is shared by both ends.
    float lineTop = rect.y + rect.height - (rect.height - total) * (1.0f - anchor.y);
    for (size_t l = 0; l < spans.size(); ++l) {
        const Span& span = spans[l];
        Line& line = lines[l];
        // Mixed sizes share one baseline, set by the tallest ascender and deepest descender. With
        // 30, -10 and a line height of 48, the spare 8 is split in two and the baseline lies 4 +
        // 30 = 34 below lineTop.
        float ascender = 0.0f, descender = 0.0f;
        for (int i = span.first; i < span.end; ++i) {
            ascender = std::max(ascender, measures[static_cast<size_t>(i)].ascender);
            descender = std::min(descender, measures[static_cast<size_t>(i)].descender);
        }
        if (span.first == span.end) ascender = descender = 0.0f;
        // Extra line spacing is shared above and below the glyphs.
        const float baseline = lineTop - (line.height - (ascender - descender)) * 0.5f - ascender;
        float x = rect.x + (rect.width - line.width) * anchor.x;
        line.first = static_cast<int>(placed.size());
        for (int i = span.first; i < span.end; ++i) {
            const Measure& m = measures[static_cast<size_t>(i)];
            placed.push_back({i, {x, baseline}, m.advance, m.ascender - m.descender});
            x += m.advance;
        }
        line.count = static_cast<int>(placed.size()) - line.first;
        lineTop -= line.height;
    }
}

void TextLayout::Build(const std::vector<TextElement>& elements, Font* regular, Font* bold,
                       const Settings& settings) {
    placed.clear();
    lines.clear();
    size = Vector2(0.0f);
    // Returning after the clearing leaves an empty layout of size zero, not the previous result.
    if (!regular || elements.empty()) return;
    MeasureAll(elements, *regular, bold, settings.lineSpacing);
    BreakLines(elements, settings);
    Position(settings);
}

}  // namespace engine
