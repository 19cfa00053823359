#include "engine/platform/DataReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/platform/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string KindOf(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return fmt::format("{}", json.get<bool>());
        case Json::value_t::string:
            return "the text " + json.dump();
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "the number " + json.dump();
    }
}

}  // namespace

DataReader DataReader::FromFile(const std::filesystem::path& root, const std::string& relativePath,
                                DataProblems& problems) {
    const std::filesystem::path full = root / relativePath;
    DataReader reader(Json::object(), relativePath, "", problems);
    reader.loaded = false;
    reader.parsed = false;
    const auto refuse = [&](std::string why) {
        problems.push_back({relativePath, "", std::move(why)});
        return reader;
    };
    if (!Files::Exists(full)) return refuse("the file is missing (looked for " + full.string() + ")");
    const std::optional<std::string> text = Files::ReadAllText(full);
    if (!text) return refuse("the file cannot be read");
    Json parsed;
    try {
        parsed = Json::parse(*text);
    } catch (const Json::exception& error) {
        // Also a number past any type's range (1e309), which the parser reports apart.
        return refuse(std::string("not valid JSON: ") + error.what());
    }
    reader.parsed = true;
    if (!parsed.is_object()) return refuse("expected a JSON object {...} at the top");
    reader.object = std::move(parsed);
    reader.loaded = true;
    return reader;
}

DataReader::DataReader(const Json& object, std::string file, std::string path, DataProblems& problems)
    : object(object), file(std::move(file)), path(std::move(path)), problems(&problems) {}

bool DataReader::Has(std::string_view field) const {
    return Find(field) != nullptr;
}

const Json* DataReader::Find(std::string_view field) const {
    const auto found = object.find(field);
    return found == object.end() ? nullptr : &*found;
}

namespace {
bool FitsInt(const nlohmann::json& json) {
    return json.is_number_integer() && json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           json.get<std::int64_t>() <= std::numeric_limits<int>::max() &&
           !(json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<int>::max());
}
}  // namespace

std::string DataReader::FieldPath(std::string_view field) const {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

void DataReader::Problem(std::string_view field, std::string expectation) const {
    problems->push_back({file, FieldPath(field), std::move(expectation)});
}

void DataReader::Read(std::string_view field, bool& out) const {
    const Json* json = Find(field);
    if (!json) return;
    if (json->is_boolean())
        out = json->get<bool>();
    else
        Problem(field, "expected true or false, found " + KindOf(*json));
}

void DataReader::Read(std::string_view field, int& out) const {
    const Json* json = Find(field);
    if (!json) return;
    if (FitsInt(*json)) {
        out = json->get<int>();
    } else {
        Problem(field, "expected a whole number, found " + KindOf(*json));
    }
}

void DataReader::Read(std::string_view field, float& out) const {
    const Json* json = Find(field);
    if (!json) return;
    if (json->is_number() && std::fabs(json->get<double>()) <= std::numeric_limits<float>::max()) {
        out = json->get<float>();
    } else {
        Problem(field, "expected a number, found " + KindOf(*json));
    }
}

void DataReader::Read(std::string_view field, std::string& out) const {
    const Json* json = Find(field);
    if (!json) return;
    if (json->is_string())
        out = json->get<std::string>();
    else
        Problem(field, "expected a text in double quotes, found " + KindOf(*json));
}

void DataReader::Read(std::string_view field, std::vector<std::string>& out) const {
    const Json* json = Find(field);
    if (!json) return;
    if (!json->is_array()) return Problem(field, "expected an array of texts, found " + KindOf(*json));
    std::vector<std::string> texts;
    for (size_t i = 0; i < json->size(); ++i) {
        const Json& item = (*json)[i];
        if (item.is_string())
            texts.push_back(item.get<std::string>());
        else
            Problem(fmt::format("{}[{}]", field, i),
                    "expected a text in double quotes, found " + KindOf(item));
    }
    out = std::move(texts);
}

void DataReader::Read(std::string_view field, std::vector<int>& out) const {
    const Json* json = Find(field);
    if (!json) return;
    if (!json->is_array())
        return Problem(field, "expected an array of whole numbers, found " + KindOf(*json));
    std::vector<int> numbers;
    for (size_t i = 0; i < json->size(); ++i) {
        const Json& item = (*json)[i];
        if (FitsInt(item))
            numbers.push_back(item.get<int>());
        else
            Problem(fmt::format("{}[{}]", field, i), "expected a whole number, found " + KindOf(item));
    }
    out = std::move(numbers);
}

void DataReader::Read(std::string_view field, Vector3& out) const {
    const Json* json = Find(field);
    if (!json) return;
    const bool numbers =
        json->is_array() && json->size() == 3 &&
        std::all_of(json->begin(), json->end(), [](const Json& item) { return item.is_number(); });
    if (!numbers) return Problem(field, "expected three numbers [x, y, z], found " + KindOf(*json));
    out = Vector3((*json)[0].get<float>(), (*json)[1].get<float>(), (*json)[2].get<float>());
}

void DataReader::ReadObjects(std::string_view field,
                             const std::function<void(const DataReader&)>& each) const {
    const Json* json = Find(field);
    if (!json) return;
    if (!json->is_array()) return Problem(field, "expected an array of objects, found " + KindOf(*json));
    for (size_t i = 0; i < json->size(); ++i) {
        const std::string itemPath = fmt::format("{}[{}]", FieldPath(field), i);
        if (!(*json)[i].is_object()) {
            problems->push_back({file, itemPath, "expected an object {...}, found " + KindOf((*json)[i])});
            continue;
        }
        each(DataReader((*json)[i], file, itemPath, *problems));
    }
}

std::optional<DataReader> DataReader::Object(std::string_view field) const {
    const Json* json = Find(field);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        Problem(field, "expected an object {...}, found " + KindOf(*json));
        return std::nullopt;
    }
    return DataReader(*json, file, FieldPath(field), *problems);
}

void DataReader::RejectUnknown(std::initializer_list<std::string_view> known) const {
    RejectUnknown(std::span<const std::string_view>(known.begin(), known.size()));
}

void DataReader::RejectUnknown(std::span<const std::string_view> known) const {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        Problem(key, fmt::format("unknown field; expected one of: {}", fmt::join(known, ", ")));
    }
}

}  // namespace engine
