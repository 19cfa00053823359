#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// Makes inputs for a parser from a corpus of good ones: bit flips, bytes and values that
/// parsers trip over (huge numbers, "NULL", broken UTF-8, stray brackets), cuts, repeats and
/// splices of two entries. A seed makes the whole series repeatable.
class Mutator {
public:
    Mutator(std::vector<std::string> corpus, std::uint32_t seed);

    /// The next input: a corpus entry changed one to eight times.
    std::string Next();

private:
    void MutateOnce(std::string& text);
    size_t Position(const std::string& text, bool end = false);

    std::vector<std::string> corpus;
    std::mt19937 random;
};

}  // namespace fuzz
