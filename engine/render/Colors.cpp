#include "engine/render/Colors.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {
int ToByte(float channel) {
    // Adding a half before the cast rounds to the nearest byte instead of truncating: 0.5 gives
    // 127.5 + 0.5 = 128, written as 80.
    return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color Colors::FromBytes(int r, int g, int b, int a) {
    return Color(static_cast<float>(std::clamp(r, 0, 255)), static_cast<float>(std::clamp(g, 0, 255)),
                 static_cast<float>(std::clamp(b, 0, 255)), static_cast<float>(std::clamp(a, 0, 255))) /
           255.0f;
}

Color Colors::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    const bool whole = error == std::errc() && end == hex.data() + hex.size();
    if (!whole || (hex.size() != 6 && hex.size() != 8)) {
        spdlog::warn("Colors: '{}' is not hexadecimal RRGGBB or RRGGBBAA (like #FF8800); using white", hex);
        return White;
    }
    if (hex.size() == 6) value = (value << 8) | 0xFFu;
    return FromBytes(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFFu),
                     static_cast<int>((value >> 8) & 0xFFu), static_cast<int>(value & 0xFFu));
}

std::string Colors::ToHex(const Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.x), ToByte(color.y), ToByte(color.z),
                       ToByte(color.w));
}

Color Colors::WithAlpha(const Color& color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

Color Colors::Lerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Color Colors::FromHsv(float hue, float saturation, float value, float alpha) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float s = std::clamp(saturation, 0.0f, 1.0f);
    const float v = std::clamp(value, 0.0f, 1.0f);
    // Each channel is a trapezoid over the hue circle, offset by a third of a turn.
    const auto channel = [&](float offset) {
        // For hue 0 the offsets 5, 3 and 1 are k itself: red's ramp clamps to 0 and keeps v, while
        // green and blue reach 1 and drop to v - v * s.
        const float k = std::fmod(offset + h, 6.0f);
        return v - v * s * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

Vector3 Colors::ToHsv(const Color& color) {
    const float high = MaxChannel(color);
    const float low = std::min({color.x, color.y, color.z});
    const float range = high - low;
    float hue = 0.0f;
    if (range > 0.0f) {
        // Equal channels skip this and keep hue 0, avoiding a division by zero. Adding 6 before
        // the remainder keeps the red sector from going negative: magenta gives -1 + 6 = 5, a hue
        // of 5/6.
        if (high == color.x)
            hue = std::fmod((color.y - color.z) / range + 6.0f, 6.0f);
        else if (high == color.y)
            hue = (color.z - color.x) / range + 2.0f;
        else
            hue = (color.x - color.y) / range + 4.0f;
    }
    return {hue / 6.0f, high > 0.0f ? range / high : 0.0f, high};
}

float Colors::MaxChannel(const Color& color) {
    return std::max({color.x, color.y, color.z});
}

}  // namespace engine
