#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

#include "engine/core/Misuse.h"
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

namespace {
bool IsDesaturateName(std::string_view name, std::string_view who) {
    if (name == "_Desaturate") return true;
    ReportMisuse({who}, "the only number is '_Desaturate'", "no number property '{}'", name);
    return false;
}
}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    if (IsDesaturateName(name, "MaterialPropertyBlock::SetFloat"))
        desaturation = std::clamp(value, 0.0f, 1.0f);
}

bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return IsDesaturateName(name, "MaterialPropertyBlock::HasFloat") && desaturation.has_value();
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return HasFloat(name) ? *desaturation : 0.0f;
}

}  // namespace engine
