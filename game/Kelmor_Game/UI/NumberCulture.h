#pragma once
#include <string_view>

namespace Kelmor_Game::UI {

/// How one culture writes numbers: its group and decimal separators (UTF-8) and the sizes
/// of its digit groups. The table is generated at build time from the common locale data
/// and holds every culture there; a tag it does not hold falls back by dropping its last
/// subtag ("sr-Latn-XK" to "sr-Latn" to "sr") and then to "en".
struct NumberCulture {
    /// The culture tag, such as "de-DE", or a bare language, such as "de".
    std::string_view tag;
    /// Between groups of digits ("," in "1,234").
    std::string_view group;
    /// Before the decimals ("." in "1.5").
    std::string_view decimal;
    /// Digits in the group next to the units; 0 when the culture does not group.
    int groupSize = 3;
    /// Digits in every group after that ("12,34,567" has 2).
    int secondaryGroupSize = 3;
    /// Digits the leftmost group needs before grouping starts ("1234" but "12.345" at 2).
    int minimumGrouping = 1;

    /// The entry for `tag` ("de-CH" or "de_CH"), or its nearest parent's, or "en"'s.
    static const NumberCulture& For(std::string_view tag);
    /// The entry for the device's culture (engine::Culture::Name), looked up once.
    static const NumberCulture& Current();
    /// Looks the device's culture up again (after it has changed, as tests do).
    static void Reload();
};

}  // namespace Kelmor_Game::UI
