#include "game/Template/Managers/LevelInstanceId.h"

namespace Template::Managers {
namespace {

constexpr char16_t Replacement = 0xFFFD;

/// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

/// Decodes one character at `at`; false (with `used` = 1) for an invalid sequence.
bool Decode(std::string_view text, size_t at, char32_t& code, size_t& used) {
    used = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) return false;
    if (length == 1) {
        code = lead;
        return true;
    }
    code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) return false;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    used = static_cast<size_t>(length);
    return true;
}

}  // namespace

std::u16string LevelInstanceId::ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        char32_t code = 0;
        size_t used = 1;
        if (!Decode(utf8, at, code, used)) {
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
