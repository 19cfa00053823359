#include <gtest/gtest.h>

#include <sstream>

#include "engine/testing/TestApp.h"
#include "game/Template/Scriptable/SaveFileCheck.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/Template/Scriptable/StoreFiles.h"

using gametest::ReadText;
using gametest::WriteText;
namespace SaveFileCheck = Template::Scriptable::SaveFileCheck;
using Template::Scriptable::SavesDataObjectJson;

namespace {

class SaveFileCheckTest : public ::testing::Test {
protected:
    int Run(const std::string& text, bool rewrite = false) {
        WriteText(file, text);
        // Emptied first because a test may run the tool several times, and old messages would
        // satisfy a later check.
        out.str({});
        errors.str({});
        const auto target = rewrite ? std::optional<std::filesystem::path>(rewritten) : std::nullopt;
        return SaveFileCheck::Run(file, target, out, errors);
    }

    engine::TestApp app;
    std::filesystem::path file = app.DataFolder() / "old.json";
    std::filesystem::path rewritten = app.DataFolder() / "new.json";
    std::ostringstream out;
    std::ostringstream errors;
};

}  // namespace

TEST_F(SaveFileCheckTest, PrintsTheTableAsTheGameLoadsItAndWritesTheNormalisedFile) {
    const std::string old = R"({"prefsValue":[2,99,4],"prefsData":[)"
                            R"({"type":0,"intVal":70,"floatVal":0.0,"strVal":"","boolVal":false},)"
                            R"({"type":2,"intVal":0,"floatVal":1.5,"strVal":"","boolVal":false},)"
                            R"({"type":0,"intVal":0,"floatVal":0.0,"strVal":"{\"a\":1}","boolVal":false}]})";
    EXPECT_EQ(Run(old, true), 0) << errors.str();
    const std::string table = out.str();
    EXPECT_EQ(table.substr(0, table.find("\n0 ")),
              "2 Points Int 70\n99 unknown Float 1.5\n4 Saves String \"{\\\"a\\\":1}\"");
    EXPECT_NE(table.find("\n37 MergeHint Int 0\n"), std::string::npos) << "missing keys are added";
    EXPECT_EQ(ReadText(file), old) << "the checked file is never changed";

    const auto normalised = SavesDataObjectJson::FromJson(ReadText(rewritten));
    ASSERT_TRUE(normalised);
    EXPECT_EQ(normalised->prefsValue.size(), 42u);
    EXPECT_EQ(normalised->prefsData[0]->type, Template::Scriptable::PrefType::Int);
}

TEST_F(SaveFileCheckTest, AFileTheGameWouldNotReadFailsTheCheck) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"prefsValue\":[", "does not parse (not valid JSON)"},
        {R"({"prefsValue":[],"prefsData":[]})", "holds no keys"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run(text), 1);
        EXPECT_NE(errors.str().find(message), std::string::npos) << errors.str();
        EXPECT_EQ(ReadText(file), text);
        // The game's own loading would set an unreadable file aside under this name; the check
        // must not.
        EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "old.json.corrupt"));
    }
    EXPECT_EQ(SaveFileCheck::Run(app.DataFolder() / "none.json", std::nullopt, out, errors), 1);
}
