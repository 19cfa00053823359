#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Template::Managers {

/// The level instance id: a fixed 32-bit hash of a scene name over its UTF-16 code units.
/// Ids are kept in saves, so the function never changes.
class LevelInstanceId {
public:
    /// The id of a name given in UTF-8.
    static std::int32_t Of(std::string_view utf8Name);
    /// The id of a name given as UTF-16 code units; it stops at the first zero unit.
    static std::int32_t Of(std::u16string_view name);
    /// UTF-8 to UTF-16 code units; characters outside the basic plane become surrogate
    /// pairs, and each byte that is not valid UTF-8 becomes U+FFFD.
    static std::u16string ToUtf16(std::string_view utf8);
};

}  // namespace Template::Managers
