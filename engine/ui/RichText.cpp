#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "engine/core/Utf8.h"

namespace engine {

namespace {
// Slot 0 holds the base style, so 15 sizes and 15 colours can be open at once. Bold is only a
// counter and has no such limit.
constexpr int MaxDepth = 16;

/// The styles open at a point of the text: the base at the bottom, one entry per open tag.
struct StyleStack {
    struct Entry {
        float size;
        bool bold;
        bool hasColor;
        Color color;
    };
    std::array<Entry, MaxDepth> sizes{};
    std::array<Entry, MaxDepth> colors{};
    int sizeDepth = 0;
    int colorDepth = 0;
    int boldDepth = 0;
};

/// Decodes one UTF-8 character at `i` and moves past it; a bad byte reads as U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& i) {
    char32_t code = 0;
    size_t used = 1;
    const bool valid = Utf8::Decode(text, i, code, used);
    i += used;
    return valid ? code : U'\uFFFD';
}

// strtof, not from_chars: the browser build's standard library parses no floats with it.
// Tags are short, and the game never leaves the "C" locale, so '.' is the decimal point.
bool ParseFloat(std::string_view text, float& value) {
    std::array<char, 32> buffer{};
    // from_chars' grammar: no leading space or plus sign.
    if (text.empty() || text.size() >= buffer.size() || text.front() == ' ' || text.front() == '+') return false;
    std::copy(text.begin(), text.end(), buffer.begin());
    char* end = nullptr;
    value = std::strtof(buffer.data(), &end);
    return end == buffer.data() + text.size();
}

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Strips optional quotes around a tag value.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

class Parser {
public:
    Parser(const RichText::Style& base, std::vector<TextElement>& out) : out(out) {
        // The base entry has hasColor false, which is how an element outside any colour tag shows
        // that no tag chose its colour.
        stack.sizes[0] = {base.size, base.bold, false, Color(1.0f)};
        stack.colors[0] = stack.sizes[0];
        baseBold = base.bold;
    }

    /// Applies the tag between '<' and '>'; false when it is not one this parser knows.
    bool Tag(std::string_view tag) {
        if (tag == "b") return ++stack.boldDepth, true;
        // A closing tag with nothing open returns false and therefore appears as text; Pop does
        // the same for size and colour.
        if (tag == "/b") return stack.boldDepth > 0 ? (--stack.boldDepth, true) : false;
        if (tag == "br") return Push(TextElement::Kind::LineBreak, 0, 0), true;
        if (tag == "/size") return Pop(stack.sizeDepth);
        if (tag == "/color") return Pop(stack.colorDepth);
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquote(tag.substr(equals + 1));
        if (name == "size") return OpenSize(value);
        if (name == "color") return OpenColor(value);
        if (name == "sprite" || name == "sprite index") {
            int index = 0;
            if (!ParseInt(value, index)) return false;
            Push(TextElement::Kind::Sprite, 0, index);
            return true;
        }
        return false;
    }

    void Character(char32_t c) {
        if (c == U'\n') return Push(TextElement::Kind::LineBreak, 0, 0);
        // Dropping the carriage return makes "\r\n" a single line break.
        if (c == U'\r') return;
        Push(TextElement::Kind::Character, c, 0);
    }

private:
    bool OpenSize(std::string_view value) {
        // A full stack refuses the tag before anything is changed, which keeps slot indexes below
        // MaxDepth.
        if (stack.sizeDepth + 1 >= MaxDepth || value.empty()) return false;
        float size = 0.0f;
        const float outer = stack.sizes[static_cast<size_t>(stack.sizeDepth)].size;
        if (value.back() == '%') {
            if (!ParseFloat(value.substr(0, value.size() - 1), size)) return false;
            // Percentages build on the enclosing size, not the base: from 36, one 150% tag gives
            // 54 and a second inside it gives 81.
            size = outer * size / 100.0f;
        } else if (!ParseFloat(value, size)) {
            return false;
        }
        if (size <= 0.0f) return false;
        stack.sizes[static_cast<size_t>(++stack.sizeDepth)].size = size;
        return true;
    }

    bool OpenColor(std::string_view value) {
        Color color;
        // The colour is parsed into a local first, so a refused value leaves the stack as it was.
        if (stack.colorDepth + 1 >= MaxDepth || !RichText::ParseColor(value, color)) return false;
        auto& entry = stack.colors[static_cast<size_t>(++stack.colorDepth)];
        entry.hasColor = true;
        entry.color = color;
        return true;
    }

    static bool Pop(int& depth) { return depth > 0 ? (--depth, true) : false; }

    void Push(TextElement::Kind kind, char32_t c, int sprite) {
        const auto& color = stack.colors[static_cast<size_t>(stack.colorDepth)];
        TextElement element;
        element.kind = kind;
        element.codepoint = c;
        element.sprite = sprite;
        element.size = stack.sizes[static_cast<size_t>(stack.sizeDepth)].size;
        element.bold = baseBold || stack.boldDepth > 0;
        element.hasColor = color.hasColor;
        element.color = color.color;
        out.push_back(element);
    }

    std::vector<TextElement>& out;
    StyleStack stack;
    bool baseBold = false;
};

constexpr std::pair<std::string_view, unsigned> NamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF3B30},    {"green", 0x34C759},
    {"blue", 0x2F80ED},  {"yellow", 0xFFD60A}, {"orange", 0xFF9500}, {"grey", 0x8E8E93},
    {"gray", 0x8E8E93},  {"purple", 0xAF52DE}, {"cyan", 0x32D7F0},   {"magenta", 0xFF2D95},
};
}  // namespace

bool RichText::ParseColor(std::string_view value, Color& color) {
    if (value.empty()) return false;
    if (value.front() != '#') {
        for (const auto& [name, rgb] : NamedColors) {
            if (name == value) {
                color = Color(static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
                              static_cast<float>(rgb & 0xFF), 255.0f) /
                        255.0f;
                return true;
            }
        }
        return false;
    }
    const std::string_view digits = value.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // Starting from opaque white leaves alpha at 1 when only three channels are given. A bad digit
    // further on returns false with `color` already overwritten, so callers use it only after
    // true.
    color = Color(1.0f);
    for (size_t c = 0; c < channels; ++c) {
        int value8 = 0;
        if (shortForm) {
            const int d = HexDigit(digits[c]);
            if (d < 0) return false;
            // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, so #F80 equals
            // #FF8800.
            value8 = d * 17;
        } else {
            const int hi = HexDigit(digits[2 * c]), lo = HexDigit(digits[2 * c + 1]);
            if (hi < 0 || lo < 0) return false;
            value8 = hi * 16 + lo;
        }
        color[static_cast<int>(c)] = static_cast<float>(value8) / 255.0f;
    }
    return true;
}

void RichText::Parse(std::string_view text, const Style& base, bool rich, std::vector<TextElement>& out) {
    out.clear();
    Parser parser(base, out);
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // On refusal `i` has not moved, so the '<' alone becomes a character and scanning
            // resumes just after it. In "<x<b>" the tag "x<b" is refused, yet "<b>" still opens
            // bold.
            if (close != std::string_view::npos && parser.Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // NextCodepoint moves `i` forward by at least one byte even on bad input, so the loop
        // ends.
        parser.Character(NextCodepoint(text, i));
    }
}

}  // namespace engine
