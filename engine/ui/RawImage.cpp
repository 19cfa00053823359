/*
 * Emits one quad over the element's rectangle, taking the uvRect part of the texture when one is
 * set and the default sheet's White sprite when none is.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh, float /*pixelsPerUnit*/) {
    if (texture) {
        mesh.SetTexture({nullptr, texture.get()});
        mesh.AddQuad(GetRectTransform().GetRect(), uvRect, DrawColor());
        return;
    }
    const Sprite& white = SpriteSheet::Default().Get(SpriteId::White);
    mesh.SetTexture({white.texture, nullptr});
    mesh.AddQuad(GetRectTransform().GetRect(), white.uv, DrawColor());
}

}  // namespace engine
