#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextElement.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTypes.h"

namespace engine {

/// Rich text drawn in its rectangle with the UI font: sizes, colours, bold, inline
/// sprites ("<sprite=15>" is the coin) and line breaks written as tags (see RichText),
/// aligned and wrapped, with an optional outline and drop shadow. The layout is
/// rebuilt only when the text, a setting or the rectangle's size changes.
class TextLabel : public Graphic {
public:
    /// Font size in canvas units.
    float fontSize = 36.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Breaks lines to fit the rectangle's width.
    bool wordWrap = true;
    /// With wrapping, narrows the lines as far as their count allows, so they come out even
    /// and the last one holds more than a lone word.
    bool balanceLines = false;
    /// Reads tags; when false every character is shown as written.
    bool richText = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    /// Shrinks the font (down to fontSizeMin) until the text fits the rectangle without cutting a
    /// word; fontSize is the largest.
    bool enableAutoSizing = false;
    float fontSizeMin = 12.0f;
    /// Colour and width in canvas units of a rim around each character (0 for none).
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;
    /// Colour and offset of a copy drawn under the text (alpha 0 for none).
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 shadowOffset{0.0f, -4.0f};

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// The size the text is drawn at after auto-sizing.
    float DisplayedFontSize();
    /// The laid-out text, current as of this call.
    const TextLayout& Layout();
    /// The parsed elements the layout places.
    const std::vector<TextElement>& Elements();
    /// Width of the text on one line, without wrapping.
    float PreferredWidth();

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

private:
    struct LayoutInputs {
        float fontSize = 0.0f;
        float fontSizeMin = 0.0f;
        bool bold = false;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wordWrap = false;
        bool balanceLines = false;
        bool richText = false;
        bool autoSize = false;
        float lineSpacing = 0.0f;
        Vector2 size{-1.0f};
        bool operator==(const LayoutInputs&) const = default;
    };
    void Refresh();
    void LayOut(float size);
    void Balance(TextLayout::Settings settings);
    void AddCopies(UiMesh& mesh, float pixelsPerUnit, Vector2 offset, const Color* overrideColor);

    LayoutInputs Inputs() const;

    std::string text;
    bool textChanged = true;
    LayoutInputs built;
    float displayedSize = 0.0f;
    std::vector<TextElement> elements;
    TextLayout layout;
};

}  // namespace engine
