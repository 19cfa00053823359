#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteId.h"

namespace engine {

/// A sprite (or a plain colour) drawn in its rectangle: whole, sliced into nine so
/// that panels keep their corners, or partly filled for bars and timers.
class Image : public Graphic {
public:
    /// How the sprite covers the rectangle.
    enum class Type {
        Simple,  // the sprite stretched over the rectangle
        Sliced,  // corners kept at their size, edges and middle stretched
        Filled,  // only `fillAmount` of the sprite, cut by `fillMethod`
    };
    /// How a filled image is cut: across, up, or around its centre.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// The picture; an empty sprite draws the plain colour.
    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// How much is shown (0..1). Filled images cut the sprite; sliced images shorten
    /// along the fill axis so rounded bars keep their ends.
    float fillAmount = 1.0f;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Radial fills turn clockwise when true.
    bool fillClockwise = true;
    /// Keeps the sprite's proportions inside the rectangle (simple and filled images).
    bool preserveAspect = false;
    /// Sliced borders are drawn at their pixel size divided by this.
    float pixelsPerUnitMultiplier = 1.0f;

    /// Shows a sprite of the built-in sheet (sliced when it has borders).
    void SetSprite(SpriteId id);
    /// Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

private:
    const Sprite& DrawnSprite() const;
    engine::Rect DrawRect() const;
    void AddSimple(UiMesh& mesh, const engine::Rect& rect, const Color& tint) const;
    void AddSliced(UiMesh& mesh, engine::Rect rect, const Color& tint) const;
    void AddLinearFill(UiMesh& mesh, const engine::Rect& rect, const Color& tint) const;
    void AddRadialFill(UiMesh& mesh, const engine::Rect& rect, const Color& tint) const;
};

}  // namespace engine
