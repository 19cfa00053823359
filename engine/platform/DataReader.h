#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/platform/DataProblem.h"

namespace engine {

/// Reads fields of one JSON object of a data file into records. A missing field keeps the
/// record's default; a field of the wrong kind keeps it too and adds a problem that names
/// the file, the field and what was expected.
class DataReader {
public:
    /// Reads the file `relativePath` under `root`; a missing or broken file adds a problem and
    /// gives a reader of an empty object (check Loaded()).
    static DataReader FromFile(const std::filesystem::path& root, const std::string& relativePath,
                               DataProblems& problems);
    /// A reader of an object already parsed.
    DataReader(const nlohmann::json& object, std::string file, std::string path, DataProblems& problems);

    /// True when the file could be read and holds an object.
    bool Loaded() const { return loaded; }
    /// True when the file holds JSON, of whatever kind.
    bool Parsed() const { return parsed; }
    bool Has(std::string_view field) const;

    void Read(std::string_view field, bool& out) const;
    void Read(std::string_view field, int& out) const;
    void Read(std::string_view field, float& out) const;
    void Read(std::string_view field, std::string& out) const;
    void Read(std::string_view field, std::vector<std::string>& out) const;
    void Read(std::string_view field, std::vector<int>& out) const;
    /// A 3-vector written [x, y, z].
    void Read(std::string_view field, Vector3& out) const;
    /// Calls `each` with a reader for every object of the array `field`.
    void ReadObjects(std::string_view field, const std::function<void(const DataReader&)>& each) const;
    /// A reader of the nested object `field`; nullopt (with a problem if it is not an object) when absent.
    std::optional<DataReader> Object(std::string_view field) const;
    /// Adds a problem for every field not in `known` (usually a typo).
    void RejectUnknown(std::span<const std::string_view> known) const;
    void RejectUnknown(std::initializer_list<std::string_view> known) const;
    /// Adds a problem about `field` of this object.
    void Problem(std::string_view field, std::string expectation) const;

    const std::string& File() const { return file; }

private:
    std::string FieldPath(std::string_view field) const;
    const nlohmann::json* Find(std::string_view field) const;

    nlohmann::json object;  // data files are small; each reader keeps its own copy
    std::string file;
    std::string path;
    DataProblems* problems;
    bool loaded = true;
    bool parsed = true;
};

}  // namespace engine
