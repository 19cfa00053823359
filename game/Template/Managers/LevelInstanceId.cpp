#include "game/Template/Managers/LevelInstanceId.h"

#include "engine/core/Utf8.h"

namespace Template::Managers {
namespace {

constexpr char16_t Replacement = 0xFFFD;

}  // namespace

std::u16string LevelInstanceId::ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        char32_t code = 0;
        size_t used = 1;
        if (!engine::Utf8::Decode(utf8, at, code, used)) {
            units.push_back(Replacement);
        } else if (code < 0x10000) {
            units.push_back(static_cast<char16_t>(code));
        } else {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
        at += used;
    }
    return units;
}

std::int32_t LevelInstanceId::Of(std::u16string_view name) {
    // Even-indexed units feed h1 and odd ones h2, and unsigned arithmetic lets overflow wrap. For
    // "A", h1 becomes 177573 ^ 65 = 177636 and h2 stays 5381.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (size_t i = 0; i < name.size() && name[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ name[i];
        if (i + 1 >= name.size() || name[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ name[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t LevelInstanceId::Of(std::string_view utf8Name) {
    return Of(ToUtf16(utf8Name));
}

}  // namespace Template::Managers
