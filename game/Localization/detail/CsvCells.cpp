/*
 * Both splitters replace the contents of cells and yield one cell more than there are separating
 * commas, so an empty line gives one empty cell.
 */
#include "game/Localization/detail/CsvCells.h"

namespace Localization::detail {

void SplitPlain(std::string_view line, std::vector<std::string>& cells) {
    cells.clear();
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        cells.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The text after the last comma: "a,,b" ends with "b", and "a," ends with an empty cell.
    cells.emplace_back(line.substr(start));
}

void SplitQuoted(std::string_view line, std::vector<std::string>& cells) {
    cells.clear();
    std::string field;
    bool inQuotes = false;
    for (const char c : line) {
        if (c == ',' && !inQuotes) {
            cells.push_back(std::move(field));
            // A moved-from string has unspecified contents, so it is emptied before the next cell.
            field.clear();
            inQuotes = false;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else {
            field += c;
        }
    }
    cells.push_back(std::move(field));
}

}  // namespace Localization::detail
