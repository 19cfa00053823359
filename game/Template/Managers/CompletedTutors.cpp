#include "game/Template/Managers/CompletedTutors.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Template::Managers {

std::optional<CompletedTutors> CompletedTutors::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    CompletedTutors tutors;
    const auto found = json.find("list");
    if (found == json.end()) return tutors;
    if (!found->is_array()) return std::nullopt;
    for (const nlohmann::json& name : *found) {
        if (!name.is_string()) return std::nullopt;
        tutors.list.push_back(name.get<std::string>());
    }
    return tutors;
}

std::string CompletedTutors::ToJson() const {
    return nlohmann::json{{"list", list}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool CompletedTutors::Contains(std::string_view name) const {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace Template::Managers
