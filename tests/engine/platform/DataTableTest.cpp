#include "engine/platform/DataTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using engine::DataProblems;
using engine::DataReader;
using engine::DataTable;
using engine::Vector2;
using engine::Vector3;

struct Pit {
    Vector2 range{0.0f, 1.0f};
    Vector3 offset{0.0f};
};

struct Board {
    float size = 1.6f;
    std::vector<Pit> pits = std::vector<Pit>(1);
    std::string name = "board";
    bool open = false;
};

const DataTable<Vector2> rangeTable({{"min", &Vector2::x}, {"max", &Vector2::y}},
                                    [](const DataReader& range, const Vector2& read) {
                                        if (read.x > read.y) range.Problem("min", "expected min at most max");
                                    });
const DataTable<Pit> pitTable{{"range", &Pit::range, rangeTable}, {"offset", &Pit::offset}};
const DataTable<Board> looksTable{{"name", &Board::name}, {"open", &Board::open}};
const DataTable<Board> boardTable{
    {"size", &Board::size, [](float size) { return size > 0.0f; }, "expected a size above 0"},
    {"pits", &Board::pits, pitTable, "expected at least one pit"},
    {"looks", looksTable, "expected the looks section"},
};

std::vector<std::string> ProblemsOf(const char* text, Board& board) {
    DataProblems problems;
    boardTable.Read(DataReader(nlohmann::json::parse(text), "board.json", "", problems), board);
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

TEST(DataTable, EveryMistakeIsToldByFieldInTheTablesOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {R"({"looks": {}})", {}},
        {R"({})", {"board.json: looks: expected the looks section"}},
        {R"({"sise": 2, "looks": {}})",
         {"board.json: sise: unknown field; expected one of: size, pits, looks"}},
        {R"({"pits": [], "size": 0, "looks": {}})",
         {"board.json: size: expected a size above 0", "board.json: pits: expected at least one pit"}},
        {R"({"pits": [{"range": {"min": 2, "max": 1}}, {"offcet": [0, 0, 0]}], "looks": {}})",
         {"board.json: pits[0].range.min: expected min at most max",
          "board.json: pits[1].offcet: unknown field; expected one of: range, offset"}},
        {R"({"looks": {"name": 3, "open": "yes"}})",
         {"board.json: looks.name: expected a text in double quotes, found the number 3",
          "board.json: looks.open: expected true or false, found the text \"yes\""}},
    };
    for (const Case& c : cases) {
        Board board;
        EXPECT_EQ(ProblemsOf(c.text, board), c.problems) << c.text;
    }
}

TEST(DataTable, FieldsLandInTheirMembersAndTheMissingOnesKeepTheirDefaults) {
    Board board;
    ASSERT_EQ(
        ProblemsOf(R"({"pits": [{"range": {"min": -2}}, {"offset": [1, 2, 3]}], "looks": {"open": true}})",
                   board),
        std::vector<std::string>{});
    EXPECT_FLOAT_EQ(board.size, 1.6f);
    ASSERT_EQ(board.pits.size(), 2u) << "a list in the file replaces the default one";
    EXPECT_EQ(board.pits[0].range, Vector2(-2.0f, 1.0f));
    EXPECT_EQ(board.pits[1].offset, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(board.name, "board");
    EXPECT_TRUE(board.open) << "a section's fields land in the record itself";
}

}  // namespace
