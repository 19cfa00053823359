#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/platform/Culture.h"
#include "game/Kelmor_Game/UI/NumberCulture.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"

using Kelmor_Game::UI::NumberCulture;
using Kelmor_Game::UI::UIMoneyDisplay;

namespace {

/// Formats under a chosen device culture.
class CoinFormatTest : public ::testing::Test {
protected:
    // Without this the last culture set would stay in force for the tests that follow.
    ~CoinFormatTest() override { UseCulture(std::nullopt); }
    static void UseCulture(std::optional<std::string> tag) {
        // The override has to come first, so that the reload reads the new tag.
        engine::Culture::SetOverride(std::move(tag));
        NumberCulture::Reload();
    }
};

struct Case {
    int num;
    const char* enUS;
    const char* deDE;
};

}  // namespace

TEST_F(CoinFormatTest, BalancesFollowTheFiveRangesWithTheCulturesSeparators) {
    // Below 10,000 the number is written whole and grouped; above, k and M forms keep two
    // decimals, or one from 100k and 100M on, without trailing zeros. The range is chosen before
    // rounding, so 999999 becomes 1000k and not 1M. Scaled numbers are not grouped, as 2147.5M
    // shows.
    const Case cases[] = {
        // one example per range
        {9999, "9,999", "9.999"},
        {12340, "12.34k", "12,34k"},
        {123400, "123.4k", "123,4k"},
        {1230000, "1.23M", "1,23M"},
        {123400000, "123.4M", "123,4M"},
        // the edges
        {10000, "10k", "10k"},
        {99999, "100k", "100k"},
        {100000, "100k", "100k"},
        {999999, "1000k", "1000k"},
        {1000000, "1M", "1M"},
        {99999999, "100M", "100M"},
        {100000000, "100M", "100M"},
        // .NET-style rounding: 12.345 is stored just below, yet rounds up
        {12345, "12.35k", "12,35k"},
        {10005, "10.01k", "10,01k"},
        {1005000, "1.01M", "1,01M"},
        {0, "0", "0"},
        {999, "999", "999"},
        // negatives use the first range
        {-5, "-5", "-5"},
        {-12345, "-12,345", "-12.345"},
        {std::numeric_limits<int>::min(), "-2,147,483,648", "-2.147.483.648"},
        {std::numeric_limits<int>::max(), "2147.5M", "2147,5M"},
    };
    for (const char* tag : {"en-US", "de-DE"}) {
        SCOPED_TRACE(tag);
        UseCulture(tag);
        for (const Case& c : cases) {
            EXPECT_EQ(UIMoneyDisplay::FormatNumber(c.num), std::string(tag) == "en-US" ? c.enUS : c.deDE)
                << c.num;
        }
    }
}

TEST_F(CoinFormatTest, PrizesStayInThousands) {
    // From 1000 up there is one range with at most two decimals: 123456 gives 123.46k, and 2500000
    // stays 2500k without M or grouping. Negatives are written whole.
    const Case cases[] = {
        {999, "999", "999"},         {1000, "1k", "1k"},          {1500, "1.5k", "1,5k"},
        {2500000, "2500k", "2500k"}, {-1500, "-1,500", "-1.500"}, {123456, "123.46k", "123,46k"},
    };
    for (const char* tag : {"en-US", "de-DE"}) {
        SCOPED_TRACE(tag);
        UseCulture(tag);
        for (const Case& c : cases) {
            EXPECT_EQ(UIMoneyDisplay::FormatNumberToK(c.num), std::string(tag) == "en-US" ? c.enUS : c.deDE)
                << c.num;
        }
    }
}

TEST_F(CoinFormatTest, EveryCultureHasItsSeparatorsAndUnknownOnesReadAsEnglish) {
    struct CultureCase {
        const char* tag;
        const char* grouped;  // 1234567
        const char* scaled;   // 12340
        const char* short_;   // 1234: some cultures group only from five digits
    };
    const CultureCase cases[] = {
        {"en-GB", "1,234,567", "12.34k", "1,234"},
        {"en-IN", "12,34,567", "12.34k", "1,234"},
        {"en-ZA", "1\u00A0234\u00A0567", "12,34k", "1\u00A0234"},
        {"ru-RU", "1\u00A0234\u00A0567", "12,34k", "1\u00A0234"},
        {"be-BY", "1\u00A0234\u00A0567", "12,34k", "1234"},
        {"fr-FR", "1\u202F234\u202F567", "12,34k", "1\u202F234"},
        {"fr-CA", "1\u00A0234\u00A0567", "12,34k", "1\u00A0234"},
        {"de-AT", "1\u00A0234\u00A0567", "12,34k", "1\u00A0234"},
        {"de-CH", "1\u2019234\u2019567", "12.34k", "1\u2019234"},
        {"es-ES", "1.234.567", "12,34k", "1234"},
        {"es-MX", "1,234,567", "12.34k", "1,234"},
        {"ca-ES", "1.234.567", "12,34k", "1.234"},
        {"pt-BR", "1.234.567", "12,34k", "1.234"},
        {"pt-PT", "1\u00A0234\u00A0567", "12,34k", "1234"},
        {"it-IT", "1.234.567", "12,34k", "1.234"},
        {"nl_NL", "1.234.567", "12,34k", "1.234"},  // the device's own spelling of a tag
        {"hi-IN", "12,34,567", "12.34k", "1,234"},
        {"sr-Latn-BA", "1.234.567", "12,34k", "1.234"},
        {"en-US-POSIX", "1234567", "12.34k", "1234"},  // a culture that does not group
        {"de-XX", "1.234.567", "12,34k", "1.234"},     // an unknown region of a known language
        {"xx-YY", "1,234,567", "12.34k", "1,234"},     // an unknown language
        {"en-US", "1,234,567", "12.34k", "1,234"},
    };
    for (const CultureCase& c : cases) {
        SCOPED_TRACE(c.tag);
        UseCulture(c.tag);
        // Negatives of the grouped range show the grouping of the whole number.
        EXPECT_EQ(UIMoneyDisplay::FormatNumber(-1234567), std::string("-") + c.grouped);
        EXPECT_EQ(UIMoneyDisplay::FormatNumber(-1234), std::string("-") + c.short_);
        EXPECT_EQ(UIMoneyDisplay::FormatNumber(12340), c.scaled);
    }
}
