#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Localization::detail {

/// The cells of one row split at every comma.
void SplitPlain(std::string_view line, std::vector<std::string>& cells);
/// The cells of one row split at commas outside double quotes; the quotes are dropped.
void SplitQuoted(std::string_view line, std::vector<std::string>& cells);

}  // namespace Localization::detail
