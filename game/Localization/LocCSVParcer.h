#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/Localization/LocParseError.h"
#include "game/Localization/Localizations.h"

namespace Localization {

/// Reads the comma-separated text table: a header row "key,Lang1,Lang2,...", then one row
/// per key with its text in each language. Cells are split on commas; a row with more cells
/// than languages is split again honouring double quotes, so a quoted text may hold commas.
/// An empty cell, and the missing cells at the end of a short row, take the first language's
/// text. Line feeds end rows; carriage returns are dropped.
class LocCSVParcer {
public:
    /// The parsed table, or nullopt with the reason in `error` (when given): a repeated key,
    /// an empty first-language cell, or more cells than languages even with quotes honoured.
    static std::optional<Localizations> GetLocalizations(std::string_view data,
                                                         LocParseError* error = nullptr);
    /// `text` with every line feed and carriage return removed.
    static std::string RemoveSpecialCharacters(std::string_view text);
};

}  // namespace Localization
