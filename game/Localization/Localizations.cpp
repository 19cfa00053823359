/*
 * Answers look-ups in a parsed text table whose lists langs and translates run in parallel, so a
 * result of IndexOf can go straight to GetWordByKey, where -1 falls back to language 0.
 */
#include "game/Localization/Localizations.h"

namespace Localization {

Localizations::Localizations() {
    langs.reserve(12);
    translates.reserve(12);
}

const std::string* Localizations::GetWordByKey(int lang, std::string_view key) const {
    if (translates.empty()) return nullptr;
    if (lang < 0 || lang >= static_cast<int>(translates.size())) lang = 0;
    const auto& words = translates[static_cast<size_t>(lang)].words;
    const auto found = words.find(key);
    return found == words.end() ? nullptr : &found->second;
}

int Localizations::IndexOf(std::string_view langName) const {
    for (size_t i = 0; i < langs.size(); ++i) {
        // The match is exact and case-sensitive; of two equal names the first wins.
        if (langs[i] == langName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Localization
