#include "engine/render/detail/DrawItem.h"

#include <tuple>

#include "engine/render/Material.h"

namespace engine::detail {

namespace {
// What a batch switches between draws: everything but the colour, which travels per instance.
auto StateOf(const DrawItem& item) {
    const Material& m = *item.material;
    return std::make_tuple(static_cast<int>(m.shading), m.doubleSided, m.mainTexture.get(), item.mesh);
}
}  // namespace

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.material->transparent == b.material->transparent && StateOf(a) == StateOf(b);
}

bool OpaqueOrder(const DrawItem& a, const DrawItem& b) {
    return StateOf(a) < StateOf(b);
}

bool TransparentOrder(const DrawItem& a, const DrawItem& b) {
    return a.distance > b.distance;
}

}  // namespace engine::detail
