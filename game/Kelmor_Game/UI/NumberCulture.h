#pragma once
#include <string_view>

namespace Kelmor_Game::UI {

/// How one culture writes numbers: its group and decimal separators (UTF-8) and the sizes
/// of its digit groups. The table covers the cultures of the game's languages; a tag it
/// does not hold falls back to its language ("de-BE" to "de") and then to "en-US".
struct NumberCulture {
    /// The culture tag, such as "de-DE", or a bare language, such as "de".
    std::string_view tag;
    std::string_view group;
    std::string_view decimal;
    /// Digits in the group next to the units.
    int groupSize = 3;
    /// Digits in every group after that ("12,34,567" has 2).
    int secondaryGroupSize = 3;

    /// The entry for `tag`, or its language's, or "en-US"'s.
    static const NumberCulture& For(std::string_view tag);
    /// The entry for the device's culture (engine::Culture::Name), looked up once.
    static const NumberCulture& Current();
    /// Looks the device's culture up again (after it has changed, as tests do).
    static void Reload();
};

}  // namespace Kelmor_Game::UI
