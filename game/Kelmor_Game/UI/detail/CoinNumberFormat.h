#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "game/Kelmor_Game/UI/NumberCulture.h"

namespace Kelmor_Game::UI::detail {

/// Writes numbers as the game's custom numeric formats do: "#,0" (digits in groups) and
/// "0.##k"-like scaled forms (at least one integer digit, up to a few decimals without
/// trailing zeros, a literal suffix). A double is first taken to 15 significant digits and
/// then rounded half away from zero, so 12.345 shows as 12.35 although its binary value
/// lies just below. Texts go into a fixed buffer: formatting never allocates.
class CoinNumberFormat {
public:
    /// A formatted number.
    class Text {
    public:
        std::string_view View() const { return {chars.data(), size}; }

    private:
        friend class CoinNumberFormat;
        void Append(std::string_view part);
        void Append(char c) { Append(std::string_view(&c, 1)); }

        std::array<char, 64> chars{};
        std::size_t size = 0;
    };

    /// "#,0": the integer with the culture's group separators, a minus sign before negatives.
    static Text Grouped(long long value, const NumberCulture& culture);
    /// `value` (0 or more) with up to `decimals` decimals and then `suffix`, without groups.
    static Text Scaled(double value, int decimals, std::string_view suffix, const NumberCulture& culture);
};

}  // namespace Kelmor_Game::UI::detail
