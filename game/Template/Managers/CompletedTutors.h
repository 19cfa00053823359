#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Template::Managers {

/// The finished tutorials, kept in the store under EndedTutorial as {"list":[...]}.
struct CompletedTutors {
    std::vector<std::string> list;

    /// Reads the stored form; nullopt when it is not that JSON object.
    static std::optional<CompletedTutors> FromJson(std::string_view text);
    std::string ToJson() const;
    bool Contains(std::string_view name) const;
};

}  // namespace Template::Managers
