#include "game/Localization/LocCSVParcer.h"

#include <algorithm>

#include <fmt/format.h>

#include <vector>

#include "game/Localization/detail/CsvCells.h"

namespace Localization {
namespace {

// Keys in messages may come from a downloaded file, which ends up in logs and analytics:
// they are cut short (on a character boundary) and control characters become '?'.
std::string Shown(std::string_view cell) {
    constexpr size_t Longest = 40;
    size_t end = std::min(cell.size(), Longest);
    while (end < cell.size() && end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) --end;
    std::string shown;
    for (const char c : cell.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    if (end < cell.size()) shown += "...";
    return shown;
}

std::optional<Localizations> Fail(LocParseError* error, int line, std::string message) {
    if (error) *error = {line, std::move(message)};
    return std::nullopt;
}

// A CRLF row leaves its carriage return in the last cell; a cell holding only that is empty.
bool IsEmptyCell(const std::string& cell, bool last) {
    return cell.empty() || (last && cell == "\r");
}

class TableReader {
public:
    TableReader(Localizations& table, LocParseError* error) : table(table), error(error) {}

    void ReadHeader(std::string_view line) {
        detail::SplitPlain(line, cells);
        // Cell 0 is the title of the key column. "key,English,German" yields two languages, and
        // langs[k] and translates[k] belong together from here on.
        for (size_t k = 1; k < cells.size(); ++k) {
            table.langs.push_back(LocCSVParcer::RemoveSpecialCharacters(cells[k]));
            table.translates.emplace_back();
        }
    }

    bool ReadRow(std::string_view line, int lineNumber) {
        const size_t languages = table.langs.size();
        detail::SplitPlain(line, cells);
        if (cells.size() - 1 > languages) detail::SplitQuoted(line, cells);
        if (cells.size() < 2) return true;
        if (cells.size() - 1 > languages) {
            Fail(error, lineNumber,
                 fmt::format("the row \"{}\" has {} texts but the header names {} language(s); "
                             "put a text holding a comma in double quotes",
                             Shown(cells[0]), cells.size() - 1, languages));
            return false;
        }
        const std::string& key = cells[0];
        if (IsEmptyCell(cells[1], cells.size() == 2)) {
            Fail(error, lineNumber,
                 fmt::format("the row \"{}\" has no text in the first language ({}); every row needs one",
                             Shown(key), table.langs.front()));
            return false;
        }
        const std::string first = LocCSVParcer::RemoveSpecialCharacters(cells[1]);
        for (size_t lang = 0; lang < languages; ++lang) {
            const size_t c = lang + 1;
            const bool missing = c >= cells.size() || IsEmptyCell(cells[c], c == cells.size() - 1);
            std::string text = missing ? first : LocCSVParcer::RemoveSpecialCharacters(cells[c]);
            auto& translation = table.translates[lang];
            if (!translation.words.emplace(key, text).second) {
                Fail(error, lineNumber,
                     fmt::format("the key \"{}\" is already used by an earlier row", Shown(key)));
                return false;
            }
            translation.listWords.push_back(std::move(text));
        }
        table.keys.push_back(key);
        return true;
    }

private:
    Localizations& table;
    LocParseError* error;
    std::vector<std::string> cells;
};

}  // namespace

std::optional<Localizations> LocCSVParcer::GetLocalizations(std::string_view data, LocParseError* error) {
    Localizations table;
    TableReader reader(table, error);
    size_t start = 0;
    int lineNumber = 1;
    // The bound includes the end of the text: after a final line feed one empty line is still
    // read, and ReadRow skips it.
    while (start <= data.size()) {
        const size_t end = std::min(data.find('\n', start), data.size());
        const std::string_view line = data.substr(start, end - start);
        if (lineNumber == 1) {
            reader.ReadHeader(line);
        } else if (!reader.ReadRow(line, lineNumber)) {
            return std::nullopt;
        }
        start = end + 1;
        ++lineNumber;
    }
    return table;
}

std::string LocCSVParcer::RemoveSpecialCharacters(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (c != '\n' && c != '\r') cleaned += c;
    }
    return cleaned;
}

}  // namespace Localization
