#include "engine/core/Utf8.h"

namespace engine::Utf8 {
namespace {

/// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool Decode(std::string_view text, size_t at, char32_t& code, size_t& used) {
    used = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) return false;
    if (length == 1) {
        code = lead;
        return true;
    }
    char32_t decoded = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) return false;
        decoded = (decoded << 6) | (next & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (decoded < Smallest[length] || decoded > 0x10FFFF || (decoded >= 0xD800 && decoded <= 0xDFFF))
        return false;
    code = decoded;
    used = static_cast<size_t>(length);
    return true;
}

bool IsValid(std::string_view text) {
    char32_t code = 0;
    size_t used = 1;
    for (size_t at = 0; at < text.size(); at += used) {
        if (!Decode(text, at, code, used)) return false;
    }
    return true;
}

}  // namespace engine::Utf8
