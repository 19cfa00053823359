/*
 * Checks how LocCSVParcer turns comma-separated text into languages and words, which rows it fills
 * up or skips and which tables it refuses. WordLookup parses a table and reads one cell by
 * language index and key, while RejectedTable expects no result and looks into the LocParseError
 * filled in instead. Plain tests cover the header, the order of the word lists and the removal of
 * line ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Localization/LocCSVParcer.h"

using Localization::LocCSVParcer;
using Localization::LocParseError;

namespace {

struct WordCase {
    const char* name;
    const char* table;
    int lang;
    const char* key;
    std::optional<std::string> expected;  // nullopt: no text
};

class WordLookup : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordLookup, ReadsTheTextOfTheCell) {
    const WordCase& c = GetParam();
    LocParseError error;
    const auto table = LocCSVParcer::GetLocalizations(c.table, &error);
    // Stops here on a refused table, since the next line dereferences it; the parser's own error
    // becomes the failure text.
    ASSERT_TRUE(table) << error.ToString();
    const std::string* word = table->GetWordByKey(c.lang, c.key);
    if (!c.expected) {
        EXPECT_EQ(word, nullptr);
    } else {
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(*word, *c.expected);
    }
}

// Language indexes leave out the key column: English is 0, Deutsch 1 and Français 2. The "hi" row
// has no Deutsch text, so index 1 falls back to "Hello".
constexpr const char* Three = "key,English,Deutsch,Français\nbuy,Buy,Kaufen,Acheter\nhi,Hello,,Salut\n";

// In "buy,Buy,\r\n" the last cell holds nothing but a carriage return, so it counts as empty and
// takes "Buy". The row "ok,OK" has one text for three languages, and index 2 gets "OK" too. A row
// with a key alone is dropped without an error: the table still parses, but "lonely" has no word.
// A header without languages parses as well.
INSTANTIATE_TEST_SUITE_P(
    Cells, WordLookup,
    ::testing::Values(
        WordCase{"PlainCell", Three, 2, "buy", "Acheter"},
        WordCase{"EmptySecondCellTakesTheFirstText", Three, 1, "hi", "Hello"},
        WordCase{"IndexBelowZeroReadsTheFirstLanguage", Three, -1, "buy", "Buy"},
        WordCase{"IndexPastTheEndReadsTheFirstLanguage", Three, 3, "buy", "Buy"},
        WordCase{"UnknownKey", Three, 0, "sell", std::nullopt},
        WordCase{"CrlfCellLosesItsCarriageReturn", "key,A,B\r\nbuy,Buy,Kaufen\r\n", 1, "buy", "Kaufen"},
        WordCase{"LoneCarriageReturnTakesTheFirstText", "key,A,B\r\nbuy,Buy,\r\n", 1, "buy", "Buy"},
        WordCase{"OneCharacterLastCellIsKept", "key,A,B\nmark,?,!\n", 1, "mark", "!"},
        WordCase{"QuotedCommaStaysInTheText", "key,A,B\nhi,\"Hello, friend\",Hallo\n", 0, "hi",
                 "Hello, friend"},
        WordCase{"CellAfterAQuotedCommaIsTheNextLanguage", "key,A,B\nhi,\"Hello, friend\",Hallo\n", 1, "hi",
                 "Hallo"},
        WordCase{"ShortRowFillsTheMissingLanguages", "key,A,B,C\nok,OK\n", 2, "ok", "OK"},
        WordCase{"RowOfOneCellIsSkipped", "key,A,B\nlonely\nok,OK,Gut\n", 1, "lonely", std::nullopt},
        WordCase{"LastLineWithoutLineFeed", "key,A,B\nok,OK,Gut", 1, "ok", "Gut"},
        WordCase{"NoLanguagesNoText", "key\n", 0, "ok", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocCSVParcerTest, HeaderNamesTheLanguagesInColumnOrderWithoutLineEnds) {
    const auto table =
        LocCSVParcer::GetLocalizations("key,English,Deutsch\r\nbuy,Buy,Kaufen\r\nhi,Hi,Hallo\r\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->langs, (std::vector<std::string>{"English", "Deutsch"}));
    ASSERT_EQ(table->translates.size(), 2u);
    // Each language has its own list, filled in row order: entry 1 takes "Kaufen" from the first
    // row and "Hallo" from the second.
    EXPECT_EQ(table->translates[1].listWords, (std::vector<std::string>{"Kaufen", "Hallo"}));
    EXPECT_EQ(table->IndexOf("Deutsch"), 1);
    EXPECT_EQ(table->IndexOf("Klingon"), -1);
}

struct ErrorCase {
    const char* name;
    const char* table;
    int line;
    const char* mentions;
};

class RejectedTable : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RejectedTable, NamesTheLineAndTheFault) {
    const ErrorCase& c = GetParam();
    LocParseError error;
    EXPECT_FALSE(LocCSVParcer::GetLocalizations(c.table, &error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RejectedTable,
    ::testing::Values(ErrorCase{"RepeatedKey", "key,A\nbuy,Buy\nhi,Hi\nbuy,Get\n", 4, "already used"},
                      ErrorCase{"EmptyFirstLanguage", "key,A,B\nbuy,,Kaufen\n", 2, "first language"},
                      ErrorCase{"LoneCarriageReturnInTheOnlyLanguage", "key,A\r\nbuy,\r\n", 2,
                                "first language"},
                      ErrorCase{"MoreCellsThanLanguages", "key,A,B\nbuy,Buy,Kaufen,x\n", 2, "3 texts"},
                      ErrorCase{"UnquotedCommaInAText", "key,A\nhi,Hello, friend\n", 2, "double quotes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Carriage returns and line feeds go wherever they stand, alone or in pairs, while the space
// stays: "c\r d" becomes "c d".
TEST(LocCSVParcerTest, RemoveSpecialCharactersDropsOnlyLineEnds) {
    EXPECT_EQ(LocCSVParcer::RemoveSpecialCharacters("a\r\nb\nc\r d"), "abc d");
}

}  // namespace
