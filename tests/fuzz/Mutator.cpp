#include "tests/fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fuzz {
namespace {

constexpr std::array<std::string_view, 22> Tokens{
    "1e309", "-1e309", "99999999999", "-2147483649", "2147483648", "1.5",  "-0",           "NaN",
    "null",  "true",   "\"\"",        "NULL",        "\xff",       "\xc3", "\xed\xa0\x80", "{",
    "}",     "[",      "]",           ",",           "\"",         "\n"};

}  // namespace

Mutator::Mutator(std::vector<std::string> corpus, std::uint32_t seed)
    : corpus(std::move(corpus)), random(seed) {
    if (this->corpus.empty()) this->corpus.emplace_back();
}

std::string Mutator::Next() {
    std::string text = corpus[std::uniform_int_distribution<size_t>(0, corpus.size() - 1)(random)];
    const int changes = std::uniform_int_distribution<int>(1, 8)(random);
    for (int i = 0; i < changes; ++i) MutateOnce(text);
    return text;
}

size_t Mutator::Position(const std::string& text, bool end) {
    const size_t last = end ? text.size() : (text.empty() ? 0 : text.size() - 1);
    return std::uniform_int_distribution<size_t>(0, last)(random);
}

void Mutator::MutateOnce(std::string& text) {
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            if (!text.empty()) text[Position(text)] ^= static_cast<char>(1 << (random() % 8));
            break;
        case 1:
            if (!text.empty()) text[Position(text)] = static_cast<char>(random() % 256);
            break;
        case 2:
            text.insert(Position(text, true), Tokens[random() % Tokens.size()]);
            break;
        case 3: {
            const size_t from = Position(text, true);
            text.erase(from, std::min<size_t>(text.size() - from, random() % 16 + 1));
            break;
        }
        case 4: {
            const size_t from = Position(text, true);
            const std::string piece = text.substr(from, random() % 32 + 1);
            text.insert(Position(text, true), piece);
            break;
        }
        default: {
            const std::string& other = corpus[random() % corpus.size()];
            text = text.substr(0, Position(text, true)) +
                   other.substr(std::min(other.size(), Position(other, true)));
            break;
        }
    }
}

}  // namespace fuzz
