#include "game/Kelmor_Game/UI/detail/CoinNumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <charconv>

namespace Kelmor_Game::UI::detail {

namespace {

/// Significant digits a double is written with before the format rounds it.
constexpr int Precision = 15;
/// Powers of ten kept: from -Offset to Size - Offset - 1.
constexpr int Offset = 24;
constexpr int Size = 48;

/// The decimal digits of a number, by power of ten.
class Digits {
public:
    explicit Digits(double value) {
        char text[32];
        const auto written = fmt::format_to_n(text, sizeof text, "{:.{}e}", value, Precision - 1);
        const std::string_view view(text, written.size);  // "d.dddddddddddddde+XX"
        const std::string_view power = view.substr(view.find('e') + 1);
        std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), top);
        for (int k = 0; k < Precision; ++k) Set(top - k, view[static_cast<size_t>(k == 0 ? 0 : k + 1)] - '0');
    }

    /// Drops every digit below power `lowest`, rounding the first dropped one half up.
    void RoundAt(int lowest) {
        const bool up = At(lowest - 1) >= 5;
        for (int power = -Offset; power < lowest; ++power) Set(power, 0);
        for (int power = lowest; up; ++power) {
            const int digit = At(power) + 1;
            Set(power, digit % 10);
            top = std::max(top, power);
            if (digit < 10) break;
        }
    }

    int At(int power) const { return InRange(power) ? digits[static_cast<size_t>(power + Offset)] : 0; }
    /// The highest power that holds a written digit.
    int Top() const { return top; }

private:
    static bool InRange(int power) { return power >= -Offset && power < Size - Offset; }
    void Set(int power, int digit) {
        if (InRange(power)) digits[static_cast<size_t>(power + Offset)] = digit;
    }

    std::array<int, Size> digits{};
    int top = 0;
};

char DigitChar(int digit) {
    return static_cast<char>('0' + digit);
}

/// True when a number of `count` digits is written in groups at all.
bool Groups(int count, const NumberCulture& culture) {
    return culture.groupSize > 0 && count >= culture.groupSize + culture.minimumGrouping;
}

/// True when a group begins at the digit that has `remaining` digits from it to the end.
bool GroupStartsAt(int remaining, const NumberCulture& culture) {
    if (remaining < culture.groupSize) return false;
    return (remaining - culture.groupSize) % std::max(culture.secondaryGroupSize, 1) == 0;
}

}  // namespace

void CoinNumberFormat::Text::Append(std::string_view part) {
    const std::size_t room = chars.size() - size;
    assert(part.size() <= room && "a formatted number outgrew its buffer");
    const std::size_t count = std::min(part.size(), room);
    std::copy_n(part.data(), count, chars.data() + size);
    size += count;
}

CoinNumberFormat::Text CoinNumberFormat::Grouped(long long value, const NumberCulture& culture) {
    Text out;
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const fmt::format_int digits(magnitude);
    const std::string_view text(digits.data(), digits.size());
    if (value < 0) out.Append('-');
    const int count = static_cast<int>(text.size());
    const bool grouped = Groups(count, culture);
    for (int i = 0; i < count; ++i) {
        if (grouped && i > 0 && GroupStartsAt(count - i, culture)) out.Append(culture.group);
        out.Append(text[static_cast<size_t>(i)]);
    }
    return out;
}

CoinNumberFormat::Text CoinNumberFormat::Scaled(double value, int decimals, std::string_view suffix,
                                                const NumberCulture& culture) {
    assert(value >= 0.0 && value < 1e15 && "scaled formats are for amounts from 0 below 10^15");
    Text out;
    Digits number(std::clamp(value, 0.0, 1e15));
    number.RoundAt(-decimals);
    for (int power = std::max(number.Top(), 0); power >= 0; --power) out.Append(DigitChar(number.At(power)));
    int last = 0;  // the last decimal that is not 0
    for (int place = 1; place <= decimals; ++place) {
        if (number.At(-place) != 0) last = place;
    }
    if (last > 0) out.Append(culture.decimal);
    for (int place = 1; place <= last; ++place) out.Append(DigitChar(number.At(-place)));
    out.Append(suffix);
    return out;
}

}  // namespace Kelmor_Game::UI::detail
