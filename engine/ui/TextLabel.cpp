#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

namespace {
/// Directions of the copies that make an outline.
const Vector2 OutlineDirections[8] = {{1.0f, 0.0f},   {-1.0f, 0.0f},   {0.0f, 1.0f},    {0.0f, -1.0f},
                                      {0.71f, 0.71f}, {-0.71f, 0.71f}, {0.71f, -0.71f}, {-0.71f, -0.71f}};
}  // namespace

void TextLabel::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    textChanged = true;
}

TextLabel::LayoutInputs TextLabel::Inputs() const {
    return {fontSize,    fontSizeMin,
            bold,        alignment,
            wordWrap,    balanceLines,
            richText,    enableAutoSizing,
            lineSpacing, GetRectTransform().Size()};
}

void TextLabel::LayOut(float size) {
    RichText::Parse(text, {size, bold}, richText, elements);
    TextLayout::Settings settings;
    settings.rect = GetRectTransform().GetRect();
    settings.wrap = wordWrap;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    layout.Build(elements, Font::Default(false), Font::Default(true), settings);
    if (wordWrap && balanceLines && layout.Lines().size() > 1) Balance(settings);
    displayedSize = size;
}

void TextLabel::Balance(TextLayout::Settings settings) {
    // The narrowest width that keeps the number of lines, found by halving the range.
    const size_t count = layout.Lines().size();
    const float full = settings.rect.width;
    const float pinned = settings.rect.x + full * AnchorPoint(alignment).x;
    float low = layout.Size().x / static_cast<float>(count), high = full;
    for (int step = 0; step < 8; ++step) {
        const float middle = (low + high) * 0.5f;
        settings.rect.width = middle;
        layout.Build(elements, Font::Default(false), Font::Default(true), settings);
        (layout.Lines().size() == count && !layout.SplitsAWord() ? high : low) = middle;
    }
    // The lines keep the place the full box gives them.
    settings.rect.width = high;
    settings.rect.x = pinned - high * AnchorPoint(alignment).x;
    layout.Build(elements, Font::Default(false), Font::Default(true), settings);
}

void TextLabel::Refresh() {
    const LayoutInputs inputs = Inputs();
    if (!textChanged && inputs == built) return;
    textChanged = false;
    built = inputs;
    LayOut(fontSize);
    if (!enableAutoSizing) return;
    const auto fits = [&] {
        const Vector2 need = layout.Size();
        // A word cut in two reads worse than a smaller size.
        return need.y <= inputs.size.y + 1e-3f && need.x <= inputs.size.x + 1e-3f && !layout.SplitsAWord();
    };
    if (fits()) return;
    // Halve the range of sizes a few times; the largest size that fits wins.
    float low = std::min(fontSizeMin, fontSize), high = fontSize;
    for (int step = 0; step < 8; ++step) {
        const float middle = (low + high) * 0.5f;
        LayOut(middle);
        (fits() ? low : high) = middle;
    }
    LayOut(low);
}

float TextLabel::DisplayedFontSize() {
    Refresh();
    return displayedSize;
}

const TextLayout& TextLabel::Layout() {
    Refresh();
    return layout;
}

const std::vector<TextElement>& TextLabel::Elements() {
    Refresh();
    return elements;
}

// Builds a separate layout from the auto-sized elements, so the kept one is untouched. Line breaks
// in the text still apply, which makes this the width of the widest line.
float TextLabel::PreferredWidth() {
    Refresh();
    TextLayout single;
    TextLayout::Settings settings;
    settings.rect = GetRectTransform().GetRect();
    settings.wrap = false;
    single.Build(elements, Font::Default(false), Font::Default(true), settings);
    return single.Size().x;
}

void TextLabel::AddCopies(UiMesh& mesh, float pixelsPerUnit, Vector2 offset, const Color* overrideColor) {
    const Color base = DrawColor();
    const SpriteSheet& sheet = SpriteSheet::Default();
    for (const TextLayout::Placed& placed : layout.Elements()) {
        const TextElement& e = elements[static_cast<size_t>(placed.element)];
        if (e.kind == TextElement::Kind::Sprite) {
            if (overrideColor) continue;
            const Sprite& sprite = sheet.Get(e.sprite);
            const float height = placed.spriteHeight;
            // The pen is on the baseline, so the square sprite is shifted by the descender to span
            // the height of the text.
            const float descender =
                Font::Default(e.bold) ? Font::Default(e.bold)->MetricsAt(e.size).descender : 0.0f;
            mesh.SetTexture({sprite.texture, nullptr});
            mesh.AddQuad({placed.pen.x + offset.x, placed.pen.y + descender + offset.y, height, height},
                         sprite.uv, Color(Vector3(stateTint), base.w));
            continue;
        }
        if (e.kind != TextElement::Kind::Character) continue;
        Font* font = Font::Default(e.bold);
        if (!font) font = Font::Default(false);
        if (!font) return;
        // A size of 36 at 1.5 pixels per unit gives a 54 pixel glyph, scaled back by 36 / 54. The
        // minimum of 1 also keeps the division below from dividing by zero.
        const int pixels = std::max(1, static_cast<int>(std::lround(e.size * pixelsPerUnit)));
        const Glyph& glyph = font->GetGlyph(e.codepoint, pixels);
        if (glyph.size.x <= 0.0f) continue;
        const float unitsPerPixel = e.size / static_cast<float>(pixels);
        const Vector2 corner =
            placed.pen + offset + Vector2(glyph.bearing.x, glyph.bearing.y - glyph.size.y) * unitsPerPixel;
        Color color = base;
        // Copies fade with the label: an override alpha of 0.5 and a label alpha of 0.5 give 0.25.
        if (overrideColor) {
            color = Color(Vector3(*overrideColor), overrideColor->w * base.w);
        } else if (e.hasColor) {
            color = Color(Vector3(e.color) * Vector3(stateTint), e.color.w * base.w);
        }
        mesh.SetTexture({&GlyphAtlas::Shared().Pixels(), nullptr});
        mesh.AddQuad({corner.x, corner.y, glyph.size.x * unitsPerPixel, glyph.size.y * unitsPerPixel},
                     glyph.uv, color);
        mesh.SnapLastQuad();
    }
}

// Copies are added from back to front, the text itself last, so a character with both shadow and
// outline costs ten quads.
void TextLabel::PopulateMesh(UiMesh& mesh, float pixelsPerUnit) {
    Refresh();
    if (shadowColor.w > 0.0f) AddCopies(mesh, pixelsPerUnit, shadowOffset, &shadowColor);
    if (outlineWidth > 0.0f && outlineColor.w > 0.0f) {
        for (const Vector2& direction : OutlineDirections) {
            AddCopies(mesh, pixelsPerUnit, direction * outlineWidth, &outlineColor);
        }
    }
    AddCopies(mesh, pixelsPerUnit, Vector2(0.0f), nullptr);
}

}  // namespace engine
