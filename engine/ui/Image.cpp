/*
 * Builds the triangles for a sprite or a plain colour. PopulateMesh picks one path: nine slices,
 * one whole quad, a cropped quad or a fan around the centre. Without a valid sprite the sheet's
 * white one stands in, so the tint still shows; slicing needs the image's own sprite, because it
 * works from that sprite's borders and pixel size.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

namespace {
/// Starting angle of a radial fill in degrees for each origin: bottom, right, top, left.
constexpr float RadialStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};

/// The point where the ray at `degrees` from the centre leaves the square -1..1.
Vector2 SquareEdge(float degrees) {
    const Vector2 d(std::cos(degrees * math::Deg2Rad), std::sin(degrees * math::Deg2Rad));
    // Dividing by the larger component pushes the direction out to the border: at 30 degrees
    // (0.866, 0.5) becomes (1, 0.577). Sine and cosine are not zero together, so the divisor is
    // not either.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}
}  // namespace

void Image::SetSprite(SpriteId id) {
    sprite = SpriteSheet::Default().Get(id);
    // Only switches slicing on; a later sprite without borders leaves the type as it is.
    if (sprite.border != Vector4(0.0f)) type = Type::Sliced;
}

void Image::SetNativeSize() {
    if (sprite.Valid()) GetRectTransform().SetSizeDelta(sprite.pixelSize);
}

const Sprite& Image::DrawnSprite() const {
    return sprite.Valid() ? sprite : SpriteSheet::Default().Get(SpriteId::White);
}

engine::Rect Image::DrawRect() const {
    engine::Rect rect = GetRectTransform().GetRect();
    // Also keeps zero heights out of the two aspect divisions below.
    if (!preserveAspect || !sprite.Valid() || sprite.pixelSize.y <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = sprite.pixelSize.x / sprite.pixelSize.y;
    // The rectangle is wider than the sprite, so height sets the scale: a square sprite in 200 by
    // 100 is drawn 100 wide, moved right by 50.
    if (rect.width / rect.height > spriteAspect) {
        const float width = rect.height * spriteAspect;
        return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    }
    const float height = rect.width / spriteAspect;
    return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

void Image::PopulateMesh(UiMesh& mesh, float /*pixelsPerUnit*/) {
    const Sprite& drawn = DrawnSprite();
    mesh.SetTexture({drawn.texture, nullptr});
    const Color tint = DrawColor();
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // A sliced image without a valid sprite falls through to the whole quad, where fillAmount has
    // no effect. The sliced path takes the full rectangle, so preserveAspect does not apply to it.
    if (type == Type::Sliced && sprite.Valid()) {
        AddSliced(mesh, GetRectTransform().GetRect(), tint);
    } else if (type != Type::Filled || amount >= 1.0f) {
        AddSimple(mesh, DrawRect(), tint);
    } else if (amount <= 0.0f) {
        return;
    } else if (fillMethod == FillMethod::Radial360) {
        AddRadialFill(mesh, DrawRect(), tint);
    } else {
        AddLinearFill(mesh, DrawRect(), tint);
    }
}

void Image::AddSimple(UiMesh& mesh, const engine::Rect& rect, const Color& tint) const {
    mesh.AddQuad(rect, DrawnSprite().uv, tint);
}

// Crops the rectangle and the texture by the same fraction, so the sprite is cut off rather than
// squeezed.
void Image::AddLinearFill(UiMesh& mesh, const engine::Rect& rect, const Color& tint) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromFar = fillOrigin == 1;
    engine::Rect position = rect;
    engine::Rect uv = DrawnSprite().uv;
    float* positionStart = axis == 0 ? &position.x : &position.y;
    float* positionLength = axis == 0 ? &position.width : &position.height;
    float* uvStart = axis == 0 ? &uv.x : &uv.y;
    float* uvLength = axis == 0 ? &uv.width : &uv.height;
    // Filling from the far end moves the start past the hidden part: amount 0.25 on a bar at x 0,
    // 200 wide, starts at 150 and is 50 wide.
    if (fromFar) {
        *positionStart += *positionLength * (1.0f - amount);
        *uvStart += *uvLength * (1.0f - amount);
    }
    *positionLength *= amount;
    *uvLength *= amount;
    mesh.AddQuad(position, uv, tint);
}

void Image::AddRadialFill(UiMesh& mesh, const engine::Rect& rect, const Color& tint) const {
    const engine::Rect& uv = DrawnSprite().uv;
    // Maps the square -1..1 to the same fractions of the rectangle and the texture. Angles are
    // therefore measured in the square, and a fan on a wide rectangle is stretched with it.
    const auto vertexAt = [&](Vector2 square) {
        const Vector2 unit = square * 0.5f + 0.5f;
        return mesh.AddVertex(rect.PointAt(unit), uv.PointAt(unit), tint);
    };
    const float start = RadialStart[std::clamp(fillOrigin, 0, 3)];
    const float turn = fillClockwise ? -1.0f : 1.0f;
    const float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 360.0f;
    const std::uint32_t centre = vertexAt(Vector2(0.0f));
    std::uint32_t previous = vertexAt(SquareEdge(start));
    // Corners of the square lie at 45 + 90k degrees; the fan must pass through each one crossed.
    float corner = 45.0f + 90.0f * (fillClockwise ? std::floor((start - 45.0f) / 90.0f)
                                                  : std::ceil((start - 45.0f) / 90.0f));
    if (corner == start) corner += 90.0f * turn;
    // From the bottom, clockwise, at amount 0.5: start is -90 and sweep 180. Corners -135 and -225
    // lie 45 and 135 degrees away and are added; -315 is 225 away and ends the loop.
    for (; std::abs(corner - start) < sweep; corner += 90.0f * turn) {
        const std::uint32_t next = vertexAt(SquareEdge(corner));
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
    // Closes the fan at the exact fill angle, -270 in that case. It is the only triangle when the
    // sweep crosses no corner.
    mesh.AddTriangle(centre, previous, vertexAt(SquareEdge(start + turn * sweep)));
}

void Image::AddSliced(UiMesh& mesh, engine::Rect rect, const Color& tint) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Radial360 takes the other branch, so it shortens a sliced image horizontally. The cut comes
    // before the borders are fitted, so they adapt to the shortened rectangle.
    if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 1) rect.y += rect.height * (1.0f - amount);
        rect.height *= amount;
    } else {
        if (fillOrigin == 1) rect.x += rect.width * (1.0f - amount);
        rect.width *= amount;
    }
    // The floor keeps the border division finite for a zero or negative multiplier.
    const float multiplier = std::max(pixelsPerUnitMultiplier, 1e-3f);
    Vector4 border = sprite.border / multiplier;  // left, bottom, right, top
    // A rectangle smaller than its borders shrinks them alike, so round ends stay round.
    const float fitX = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
    // The tighter axis decides for both: borders of 20 on all sides in a width of 30 give 30 / 40
    // = 0.75, so all four become 15 if the height has room.
    const float fit = std::min(fitX, fitY);
    border *= fit;
    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    const engine::Rect& uv = sprite.uv;
    // Texture cuts use the unscaled border, since the multiplier and the fit change only the drawn
    // size: a border of 8 in a 32 pixel sprite cuts at a quarter of its uv range.
    const Vector4 uvBorder = sprite.border / Vector4(sprite.pixelSize, sprite.pixelSize);
    const float us[4] = {uv.x, uv.x + uv.width * uvBorder.x, uv.x + uv.width * (1.0f - uvBorder.z),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * uvBorder.y, uv.y + uv.height * (1.0f - uvBorder.w),
                         uv.y + uv.height};
    // Indices count from the vertices already in the mesh.
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.Vertices().size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            mesh.AddVertex({xs[column], ys[row]}, {us[column], vs[row]}, tint);
    }
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            // The cell's bottom-left vertex; a + 4 is the one above it, as each row holds four.
            // Both triangles share the diagonal from a to a + 5 and wind the same way.
            const std::uint32_t a = first + row * 4 + column;
            mesh.AddTriangle(a, a + 4, a + 5);
            mesh.AddTriangle(a, a + 5, a + 1);
        }
    }
}

}  // namespace engine
