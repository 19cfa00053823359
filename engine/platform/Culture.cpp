#include "engine/platform/Culture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr std::string_view FallbackTag = "en-US";

// Guards overrideName, which may be set and read from different threads.
std::mutex overrideMutex;
std::optional<std::string> overrideName;

std::string_view SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty variable decides alone: LC_ALL=C gives the fallback even when LANG
        // names a real language.
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
    }
    return {};
}

template <typename Test>
bool AllOf(std::string_view text, Test test) {
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)); });
}

template <typename Change>
std::string Cased(std::string_view text, Change change) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return result;
}

bool IsLetter(unsigned char c) {
    return std::isalpha(c) != 0;
}
bool IsDigit(unsigned char c) {
    return std::isdigit(c) != 0;
}
int Lower(unsigned char c) {
    return std::tolower(c);
}
int Upper(unsigned char c) {
    return std::toupper(c);
}

}  // namespace

std::string Culture::Name() {
    {
        std::lock_guard lock(overrideMutex);
        // Copied while the lock is held, so a later SetOverride cannot alter the result.
        if (overrideName) return *overrideName;
    }
    return FromLocale(SystemLocale());
}

// language[_territory][.codeset][@modifier]: only language and territory make the tag.
std::string Culture::FromLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string_view language = locale.substr(0, locale.find('_'));
    std::string_view region = language.size() < locale.size() ? locale.substr(language.size() + 1) : "";
    bool languageValid = language.size() >= 2 && language.size() <= 3 && AllOf(language, IsLetter);
    bool regionValid = region.empty() || (region.size() == 2 && AllOf(region, IsLetter)) ||
                       (region.size() == 3 && AllOf(region, IsDigit));
    if (!languageValid || !regionValid) return std::string(FallbackTag);
    std::string tag = Cased(language, Lower);
    if (!region.empty()) {
        tag += '-';
        tag += Cased(region, Upper);
    }
    return tag;
}

void Culture::SetOverride(std::optional<std::string> name) {
    std::lock_guard lock(overrideMutex);
    overrideName = std::move(name);
}

}  // namespace engine
