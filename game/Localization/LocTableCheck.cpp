#include "game/Localization/LocTableCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "game/Localization/CompareObject.h"
#include "game/Localization/LocalizationContent.h"
#include "game/Localization/LocalizationSettings.h"
#include "game/Localization/detail/CsvCells.h"
#include "game/Template/Scriptable/Resources.h"

namespace Localization {
namespace {

using engine::DataProblems;

// Holds what the checks share: the header's languages and the line on which each key first
// appeared. Header must come before Row and Cultures, which compare against those languages.
class Checker {
public:
    Checker(const std::string& file, DataProblems& problems) : file(file), problems(problems) {}

    void Header(std::string_view line) {
        detail::SplitPlain(line, cells);
        for (size_t k = 1; k < cells.size(); ++k) {
            std::string name = Clean(cells[k]);
            // An unnamed language is reported but still added, so that the number of languages
            // matches the columns and rows are not blamed for it.
            if (name.empty()) Problem(1, fmt::format("language column {} has no name", k));
            langs.push_back(std::move(name));
        }
        // The limit matches LocalizationManager, which turns down a table with one language or
        // none.
        if (langs.size() < 2)
            Problem(1,
                    fmt::format("the header names {} language(s); a table needs at least two (a downloaded "
                                "table with fewer is discarded)",
                                langs.size()));
    }

    void Row(std::string_view line, int number) {
        detail::SplitPlain(line, cells);
        // Splits as the parser does, plain first and with quotes only when there are too many
        // texts, so that both judge the same cells.
        if (cells.size() - 1 > langs.size()) detail::SplitQuoted(line, cells);
        if (cells.size() < 2) return;
        const std::string& key = cells[0];
        // The checks go on after a problem, so one row can be reported for several mistakes.
        if (cells.size() - 1 > langs.size())
            Problem(number,
                    fmt::format("the row \"{}\" has {} texts for {} language(s); put a text holding a "
                                "comma in double quotes",
                                key, cells.size() - 1, langs.size()));
        // The cell is cleaned first, because in a file with CRLF line ends a last cell that looks
        // empty still holds a carriage return.
        if (Clean(cells[1]).empty())
            Problem(number, fmt::format("the row \"{}\" has no first-language text", key));
        const auto [earlier, added] = firstLine.emplace(key, number);
        if (!added)
            Problem(number, fmt::format("the key \"{}\" is already used on line {}", key, earlier->second));
    }

    // Names must equal the header's exactly, including case and spaces, as they are compared as
    // plain strings.
    void Cultures(const CompareObject& cultures) {
        for (const CompareObject::LocName& entry : cultures.localizationsCompares) {
            if (std::find(langs.begin(), langs.end(), entry.name) == langs.end())
                problems.push_back(
                    {std::string(CompareObject::File), "localizationsCompares",
                     fmt::format("\"{}\" is not a language of {}'s header", entry.name, file)});
        }
    }

private:
    static std::string Clean(std::string_view cell) {
        std::string cleaned;
        for (const char c : cell) {
            if (c != '\r' && c != '\n') cleaned += c;
        }
        return cleaned;
    }
    void Problem(int line, std::string expectation) {
        problems.push_back({file, fmt::format("line {}", line), std::move(expectation)});
    }

    // Both references belong to the caller and must outlive the checker.
    const std::string& file;
    DataProblems& problems;
    std::vector<std::string> langs;
    std::vector<std::string> cells;
    std::map<std::string, int, std::less<>> firstLine;
};

}  // namespace

DataProblems LocTableCheck::Run(std::string_view text, const std::string& file,
                                const CompareObject* cultures) {
    DataProblems problems;
    Checker checker(file, problems);
    size_t start = 0;
    for (int number = 1; start <= text.size(); ++number) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (!engine::Utf8::IsValid(line))
            problems.push_back(
                {file, fmt::format("line {}", number), "is not valid UTF-8 text: save the table as UTF-8"});
        if (number == 1) {
            checker.Header(line);
        } else {
            checker.Row(line, number);
        }
        start = end + 1;
    }
    if (cultures) checker.Cultures(*cultures);
    return problems;
}

// Begins with the problems of the other two files, so these are reported even when the table is
// missing.
DataProblems LocTableCheck::RunShipped() {
    DataProblems problems = LocalizationContent::Check();
    const std::string file = LocalizationContent::TableFile;
    const auto text = engine::Files::ReadAllText(Template::Scriptable::Resources::Root() / file);
    if (!text) {
        problems.push_back({file, "", "the built-in text table is missing"});
        return problems;
    }
    DataProblems ignored;
    const auto cultures = CompareObject::Load(ignored);  // its own problems come from Check above
    // Run receives whatever part of the culture map could be read and compares it with the table's
    // header.
    for (auto& problem : Run(*text, file, cultures.get())) problems.push_back(std::move(problem));
    return problems;
}

int LocTableCheck::ShippedFiles() {
    const std::filesystem::path root = Template::Scriptable::Resources::Root();
    int present = 0;
    for (const std::string_view file :
         {std::string_view(LocalizationContent::TableFile), CompareObject::File, LocalizationSettings::File})
        present += std::filesystem::exists(root / file) ? 1 : 0;
    return present;
}

}  // namespace Localization
