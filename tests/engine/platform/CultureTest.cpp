/*
 * Checks how the user's language tag is derived: first the pure conversion from a POSIX locale
 * name, then the choice of source among an override and three environment variables. The second
 * test changes process-wide state, so it works through scoped EnvironmentVariable objects and
 * clears its override before it ends.
 */
#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "tests/engine/platform/EnvironmentVariable.h"

namespace engine {
namespace {

using platformtest::EnvironmentVariable;

TEST(Culture, FromLocaleKeepsLanguageAndRegion) {
    struct Case {
        const char* locale;
        const char* tag;
    };
    // Encoding and modifier are cut off and letter case is normalised, so EN_gb gives en-GB. A
    // region may be three digits, an empty one is dropped, and names without a usable language
    // fall back to en-US.
    const Case cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"pt_BR", "pt-BR"},
        {"fr", "fr"},
        {"C", "en-US"},
        {"C.UTF-8", "en-US"},
        {"POSIX", "en-US"},
        {"", "en-US"},
        {"sr_RS@latin", "sr-RS"},
        {"ca_ES.UTF-8@valencia", "ca-ES"},
        {"es_419", "es-419"},
        {"EN_gb", "en-GB"},
        {"ast_ES", "ast-ES"},
        {"en_", "en"},
        {"1x_US", "en-US"},
        {"en_USA", "en-US"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Culture::FromLocale(c.locale), c.tag) << "locale '" << c.locale << "'";
}

TEST(Culture, NameReadsLcAllThenLcMessagesThenLang) {
    // The machine's own settings must not leak in, so all three start out removed.
    EnvironmentVariable all("LC_ALL", std::nullopt);
    EnvironmentVariable messages("LC_MESSAGES", std::nullopt);
    EnvironmentVariable lang("LANG", std::nullopt);
    EXPECT_EQ(Culture::Name(), "en-US");
    {
        EnvironmentVariable set("LANG", "it_IT.UTF-8");
        EXPECT_EQ(Culture::Name(), "it-IT");
        // An empty variable counts as not set, so LANG still decides.
        EnvironmentVariable emptyAll("LC_ALL", "");
        EXPECT_EQ(Culture::Name(), "it-IT");
        EnvironmentVariable setMessages("LC_MESSAGES", "nl_BE");
        EXPECT_EQ(Culture::Name(), "nl-BE");
        // This is a second guard on LC_ALL. Guards unwind in reverse order, so it puts back the
        // empty value before emptyAll removes the variable again.
        EnvironmentVariable setAll("LC_ALL", "ja_JP.eucJP");
        EXPECT_EQ(Culture::Name(), "ja-JP");

        Culture::SetOverride("tr-TR");
        EXPECT_EQ(Culture::Name(), "tr-TR");
        Culture::SetOverride(std::nullopt);
        EXPECT_EQ(Culture::Name(), "ja-JP");
    }
}

}  // namespace
}  // namespace engine
