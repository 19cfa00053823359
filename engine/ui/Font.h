#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Glyph.h"

namespace engine {

/// A TrueType font read with FreeType. Layout uses its outline metrics, which scale
/// exactly with the size; glyphs are rasterised into the shared glyph atlas at the
/// pixel size they appear on screen.
class Font {
public:
    /// Vertical measures at one size, in the units of that size.
    struct Metrics {
        float ascender = 0.0f;   // above the baseline
        float descender = 0.0f;  // below it (negative)
        float lineHeight = 0.0f;
    };

    /// The UI's font (DejaVu Sans, regular or bold), found at run time and loaded on
    /// first use; nullptr, with an error naming the missing file, when it is absent.
    static Font* Default(bool bold = false);
    /// Reads a font file; nullptr with a logged reason when it cannot.
    static std::unique_ptr<Font> Load(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path; }
    Metrics MetricsAt(float size) const;
    /// How far the pen moves after `c` at `size`.
    float Advance(char32_t c, float size);
    /// The extra gap between `left` and `right` at `size` (negative pulls them together).
    float Kerning(char32_t left, char32_t right, float size) const;
    /// True when the font has a glyph for `c`.
    bool HasGlyph(char32_t c) const;
    /// `c` rasterised at `pixelSize` pixels per em, added to the atlas on first use.
    const Glyph& GetGlyph(char32_t c, int pixelSize);

private:
    struct Face;
    Font(std::string path, std::unique_ptr<Face> face);

    std::string path;
    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;  // in em units
    int atlasId;
};

}  // namespace engine
