#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

namespace {
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) spdlog::error("Font: FreeType does not start; text will not draw");
        return made;
    }();
    return library;
}

/// The folders searched for the UI font, first the one named by TOLVENAR_FONT_DIR.
std::string FindFontFile(const char* file) {
    std::array<std::string, 4> folders = {"", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                          "/usr/local/share/fonts"};
    if (const char* custom = std::getenv("TOLVENAR_FONT_DIR")) folders[0] = custom;
    for (const std::string& folder : folders) {
        // The first slot stays empty when the variable is unset; joined with the file name it
        // would search the working directory.
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / file;
        std::error_code ignored;
        // The error_code overload turns an unreadable folder into no match instead of an
        // exception.
        if (std::filesystem::is_regular_file(candidate, ignored)) return candidate.string();
    }
    return {};
}

// Ids are not handed out twice, so glyphs left by a destroyed font cannot be found under a newer
// font's keys.
int NextAtlasId() {
    static int next = 0;
    return next++;
}

// The character fills bits 0 to 23, the pixel size starts at bit 24 and the font id at bit 40.
// Unicode ends at 0x10FFFF and GetGlyph limits sizes to 512, so the fields do not overlap: font 1,
// 'A' (65) at 16 pixels is (1 << 40) | (16 << 24) | 65.
std::uint64_t GlyphKey(int font, char32_t c, int pixelSize) {
    return (static_cast<std::uint64_t>(font) << 40) | (static_cast<std::uint64_t>(pixelSize) << 24) |
           static_cast<std::uint64_t>(c);
}
}  // namespace

struct Font::Face {
    FT_Face handle = nullptr;
    // The size last set on the handle; 0 lies below GetGlyph's minimum of 4, so the first glyph
    // sets it.
    int pixelSize = 0;
    ~Face() {
        if (handle) FT_Done_Face(handle);
    }
};

Font* Font::Default(bool bold) {
    static std::unique_ptr<Font> fonts[2];
    static bool tried[2] = {false, false};
    const int i = bold ? 1 : 0;
    if (!tried[i]) {
        // Set before the attempt, so a missing font is searched for and logged once per weight,
        // not on every call.
        tried[i] = true;
        const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        const std::string path = FindFontFile(file);
        if (path.empty()) {
            spdlog::error(
                "the UI font {} is missing from /usr/share/fonts/truetype/dejavu: install the package "
                "fonts-dejavu-core (scripts/setup does) or set TOLVENAR_FONT_DIR to a folder holding it",
                file);
        } else {
            fonts[i] = Load(path);
        }
    }
    return fonts[i].get();
}

std::unique_ptr<Font> Font::Load(const std::string& path) {
    if (!Library()) return nullptr;
    auto face = std::make_unique<Face>();
    if (FT_New_Face(Library(), path.c_str(), 0, &face->handle) != 0 || !FT_IS_SCALABLE(face->handle)) {
        spdlog::error("Font: cannot read the font file {}: it must be a TrueType or OpenType font", path);
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(path, std::move(face)));
}

Font::Font(std::string path, std::unique_ptr<Face> face)
    : path(std::move(path)), face(std::move(face)), atlasId(NextAtlasId()) {
    advances.reserve(256);
}

// Defined here, where Face is complete, as unique_ptr needs to delete it.
Font::~Font() = default;

Font::Metrics Font::MetricsAt(float size) const {
    const FT_Face f = face->handle;
    // With 2048 units per em, an ascender of 1024 at size 20 comes out as 10.
    const float scale = size / static_cast<float>(f->units_per_EM);
    return {static_cast<float>(f->ascender) * scale, static_cast<float>(f->descender) * scale,
            static_cast<float>(f->height) * scale};
}

bool Font::HasGlyph(char32_t c) const {
    return FT_Get_Char_Index(face->handle, c) != 0;
}

// Caches the advance as a fraction of an em, so one entry per character serves all sizes. A
// character the font lacks is measured as glyph 0, the font's missing-glyph shape.
float Font::Advance(char32_t c, float size) {
    auto found = advances.find(c);
    if (found == advances.end()) {
        FT_Fixed advance = 0;
        const FT_UInt index = FT_Get_Char_Index(face->handle, c);
        FT_Get_Advance(face->handle, index, FT_LOAD_NO_SCALE, &advance);
        found =
            advances.emplace(c, static_cast<float>(advance) / static_cast<float>(face->handle->units_per_EM))
                .first;
    }
    return found->second * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    const FT_Face f = face->handle;
    if (!FT_HAS_KERNING(f)) return 0.0f;
    FT_Vector kern{};
    FT_Get_Kerning(f, FT_Get_Char_Index(f, left), FT_Get_Char_Index(f, right), FT_KERNING_UNSCALED, &kern);
    return static_cast<float>(kern.x) / static_cast<float>(f->units_per_EM) * size;
}

// The reference points into the atlas, and a later Add may clear it, so use or copy the glyph
// before asking for another. A character that fails to load is stored empty, which avoids loading
// it again on each draw.
const Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Clamped before the key is built, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 512);
    const std::uint64_t key = GlyphKey(atlasId, c, pixelSize);
    if (const Glyph* known = atlas.Find(key)) return *known;
    const FT_Face f = face->handle;
    if (face->pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
        face->pixelSize = pixelSize;
    }
    // Light hinting sharpens the rows without changing advances, which layout relies on.
    if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return atlas.Add(key, nullptr, 0, 0, 0, {});
    // The bitmap belongs to the face's glyph slot and lasts only until the next load; Add copies
    // the coverage out at once.
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    return atlas.Add(key, bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                     bitmap.pitch,
                     {static_cast<float>(f->glyph->bitmap_left), static_cast<float>(f->glyph->bitmap_top)});
}

}  // namespace engine
