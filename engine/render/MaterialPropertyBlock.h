#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Values that override a shared material for one renderer only, without copying the
/// material: the main colour under its shader name "_Color" or "_BaseColor" (both name
/// the same colour), and "_Desaturate", how far the colour is drawn grey (0 as coloured,
/// 1 fully grey). Renderers with different overrides still draw in one batch.
class MaterialPropertyBlock {
public:
    /// Overrides the main colour; other names are refused with a logged message.
    void SetColor(std::string_view name, const Color& value);
    /// True when the main colour is overridden (and `name` is a colour name).
    bool HasColor(std::string_view name) const;
    /// The overriding colour, or white when none is set.
    Color GetColor(std::string_view name) const;
    /// Overrides a number: only "_Desaturate" (kept within 0..1); other names are refused
    /// with a logged message.
    void SetFloat(std::string_view name, float value);
    /// True when the number `name` is overridden.
    bool HasFloat(std::string_view name) const;
    /// The overriding number, or 0 when none is set.
    float GetFloat(std::string_view name) const;
    /// Removes every override.
    void Clear() {
        color.reset();
        desaturation.reset();
    }
    /// True when nothing is overridden.
    bool IsEmpty() const { return !color.has_value() && !desaturation.has_value(); }
    /// The main colour override, if any.
    const std::optional<Color>& MainColor() const { return color; }
    /// The desaturation override, if any.
    const std::optional<float>& Desaturation() const { return desaturation; }

private:
    std::optional<Color> color;
    std::optional<float> desaturation;
};

}  // namespace engine
