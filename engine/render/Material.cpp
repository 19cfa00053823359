/*
 * Gives access to the main colour by shader name. IsMainColorName decides which names count, and
 * SetColor leaves the colour untouched for the rest.
 */
#include "engine/render/Material.h"

#include "engine/render/detail/ColorProperty.h"

namespace engine {

Material::Material(const Color& color, Shading shading) : color(color), shading(shading) {}

void Material::SetColor(std::string_view name, const Color& value) {
    if (detail::IsMainColorName(name, "Material::SetColor")) color = value;
}

Color Material::GetColor(std::string_view name) const {
    return detail::IsMainColorName(name, "Material::GetColor") ? color : Color(1.0f);
}

}  // namespace engine
