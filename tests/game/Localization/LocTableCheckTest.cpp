#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Localization/CompareObject.h"
#include "game/Localization/LocTableCheck.h"

namespace LocTableCheck = Localization::LocTableCheck;

namespace {

std::vector<std::string> Findings(std::string_view table,
                                  const Localization::CompareObject* cultures = nullptr) {
    std::vector<std::string> found;
    // The table comes in as text; "loc.csv" is the name the messages show for it.
    for (const auto& problem : LocTableCheck::Run(table, "loc.csv", cultures))
        found.push_back(problem.ToString());
    return found;
}

struct CheckCase {
    const char* name;
    const char* table;
    std::vector<std::string> expected;
};

class TableCheck : public ::testing::TestWithParam<CheckCase> {};

// Whole lists are compared, so a missing, additional or reordered message fails the case.
TEST_P(TableCheck, ReportsEveryFaultWithItsLine) {
    EXPECT_EQ(Findings(GetParam().table), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableCheck,
    ::testing::Values(
        CheckCase{"Clean", "key,A,B\r\nbuy,Buy,\r\nhi,\"Hi, you\",Hallo\r\n", {}},
        CheckCase{"EveryRepeatAndEveryEmptyFirstCell",
                  "key,A,B\nbuy,Buy,Kaufen\nhi,,Hallo\nbuy,Get,Holen\nbye,\r\nbuy,x,y\n",
                  {"loc.csv: line 3: the row \"hi\" has no first-language text",
                   "loc.csv: line 4: the key \"buy\" is already used on line 2",
                   "loc.csv: line 5: the row \"bye\" has no first-language text",
                   "loc.csv: line 6: the key \"buy\" is already used on line 2"}},
        CheckCase{
            "TooManyTexts",
            "key,A,B\nhi,Hello, you,Hallo\n",
            {"loc.csv: line 2: the row \"hi\" has 3 texts for 2 language(s); put a text holding a comma in "
             "double quotes"}},
        CheckCase{
            "OneLanguage",
            "key,A\nbuy,Buy\n",
            {"loc.csv: line 1: the header names 1 language(s); a table needs at least two (a downloaded "
             "table with fewer is discarded)"}},
        CheckCase{"UnnamedLanguage",
                  "key,A,,C\nbuy,Buy,Kaufen,Acheter\n",
                  {"loc.csv: line 1: language column 2 has no name"}},
        // A table saved in another encoding passed the check and drew as replacement boxes.
        CheckCase{"NotUtf8",
                  "key,A,B\nbuy,Buy,K\xe4ufen\nhi,Hi,Gr\xc3\xbc\xc3\x9f\n",
                  {"loc.csv: line 2: is not valid UTF-8 text: save the table as UTF-8"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocTableCheckTest, CultureMapMustNameHeaderLanguages) {
    Localization::CompareObject cultures;
    // "English" is in the header and passes; "Deutch" lacks the "s" of "Deutsch", so exactly one
    // message is expected.
    cultures.localizationsCompares = {{"English", {"en"}}, {"Deutch", {"de"}}};
    EXPECT_EQ(Findings("key,English,Deutsch\nbuy,Buy,Kaufen\n", &cultures),
              std::vector<std::string>{
                  "cultures.json: localizationsCompares: \"Deutch\" is not a language of loc.csv's header"});
}

// ADD_FAILURE does not end the loop, so a single run lists every problem found in the shipped
// data.
TEST(LocTableCheckTest, ShippedTableMapAndSettingsAreClean) {
    for (const auto& problem : LocTableCheck::RunShipped()) ADD_FAILURE() << problem.ToString();
}

}  // namespace
