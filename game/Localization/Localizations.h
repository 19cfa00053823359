#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Localization {

/// A parsed text table: the language names of the header row and, for each of them in the
/// same order, the texts by key.
class Localizations {
public:
    /// Hashes keys given as any kind of string, so a look-up builds no string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    /// The texts of one language.
    struct Localization {
        /// Key → translated text.
        std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> words;
        /// The translated texts in row order.
        std::vector<std::string> listWords;
    };

    Localizations();

    /// Language names from the header row, in column order.
    std::vector<std::string> langs;
    /// One entry per language, in the order of `langs`.
    std::vector<Localization> translates;

    /// The text of `key` in language `lang` (an index outside the list reads language 0),
    /// or nullptr when there are no languages or the key is unknown. The pointer lives as long
    /// as the table.
    const std::string* GetWordByKey(int lang, std::string_view key) const;
    /// The index of the language with this header name, or -1.
    int IndexOf(std::string_view langName) const;
};

}  // namespace Localization
