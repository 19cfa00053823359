#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a surface looks: colour, optional texture, shading and transparency. Materials
/// are shared between renderers (std::shared_ptr): changing one changes all its users;
/// use a MaterialPropertyBlock on a renderer to recolour only that renderer.
class Material {
public:
    /// A material of one colour with this shading.
    explicit Material(const Color& color = Color(1.0f), Shading shading = Shading::Flat);

    /// Sets the main colour by its shader name, "_Color" or "_BaseColor".
    void SetColor(std::string_view name, const Color& value);
    /// The main colour by its shader name (white, logged, for other names).
    Color GetColor(std::string_view name) const;

    /// The main colour ("_Color" / "_BaseColor"); alpha counts when transparent.
    Color color;
    /// Multiplied with the colour; nullptr for none.
    std::shared_ptr<Texture> mainTexture;
    /// Flat, smooth or unlit.
    Shading shading;
    /// Blended over what is behind it (alpha from the colour and texture), drawn after opaque surfaces.
    bool transparent = false;
    /// Draws both sides of each triangle (flat cards, leaves, flags).
    bool doubleSided = false;
};

}  // namespace engine
