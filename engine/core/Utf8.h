#pragma once
#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

/// Decodes the character at `at` into `code` and sets `used` to its byte count. False, with
/// `used` = 1, for a sequence that is not UTF-8 (cut short, overlong, a surrogate, past U+10FFFF).
bool Decode(std::string_view text, size_t at, char32_t& code, size_t& used);
/// True when every byte of `text` belongs to a valid UTF-8 character.
bool IsValid(std::string_view text);

}  // namespace engine::Utf8
