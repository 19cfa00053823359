/*
 * Holds an optional colour override, reached by shader name; a refused name leaves it unchanged.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/detail/ColorProperty.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    if (detail::IsMainColorName(name, "MaterialPropertyBlock::SetColor")) color = value;
}

bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return detail::IsMainColorName(name, "MaterialPropertyBlock::HasColor") && color.has_value();
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    // HasColor checks both the name and the value, so an empty optional is never dereferenced.
    return HasColor(name) ? *color : Color(1.0f);
}

}  // namespace engine
