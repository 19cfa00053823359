#include <gtest/gtest.h>

#include "game/Template/Managers/LevelInstanceId.h"

using Template::Managers::LevelInstanceId;

TEST(LevelInstanceId, HashesScenesNamesOverUtf16CodeUnits) {
    struct Case {
        std::string name;
        std::int32_t id;
    };
    // Ids kept in saves: these values must never change.
    const Case cases[] = {
        {"", 371857150},
        {"A", 372029405},
        {"Level1", -210929929},
        {"Level2", 192354598},
        {"BombTutorialLevel", -2070648894},
        {"Boss\xC3\xA9", 82802586},              // a character of the basic plane: one unit
        {"Level\xF0\x9F\x98\x80", -1888907029},  // outside it: a surrogate pair
        {"\xF0\x9F\x98\x80", 1126268081},
        {std::string("ab\0cd", 5), 1093630535},  // the walk stops at a zero unit
        {"\xFF", 372001873},                     // a byte that is not UTF-8 counts as U+FFFD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelInstanceId::Of(c.name), c.id);
    }
}

TEST(LevelInstanceId, ConvertsUtf8ToUtf16WithSurrogatePairs) {
    EXPECT_EQ(LevelInstanceId::ToUtf16("L\xC3\xA9\xF0\x9F\x98\x80"),
              (std::u16string{u'L', 0x00E9, 0xD83D, 0xDE00}));
    EXPECT_EQ(LevelInstanceId::ToUtf16("\xE2\x82"), (std::u16string{0xFFFD, 0xFFFD})) << "a cut sequence";
    EXPECT_EQ(LevelInstanceId::ToUtf16("\xED\xA0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}))
        << "an encoded surrogate is not a character";
}
