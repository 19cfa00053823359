#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A whole texture of the renderer drawn in its rectangle: a render texture a camera
/// draws into (a 3D preview), or a picture made in code. Without one it draws its colour.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// The part of the texture shown, in texture coordinates.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;
};

}  // namespace engine
