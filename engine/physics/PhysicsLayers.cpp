/*
 * Keeps the table of 32 layer names and collision masks, read from a JSON file, and answers
 * lookups from it. The table is one process-wide state, filled on the first lookup from the
 * default path unless Load was called before. A file is read into a fresh table that replaces the
 * current one only when the whole file is valid, so a bad file changes nothing. Each replacement
 * raises the version, by which callers can notice that masks they took earlier are out of date.
 */
#include "engine/physics/PhysicsLayers.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/ContentFolder.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// An empty name marks an unnamed layer. Bit j of masks[i] is set when layers i and j meet, and the
// reader keeps this symmetric. `source` stays empty for the built-in table.
struct LayerTable {
    std::array<std::string, PhysicsLayers::Count> names;
    std::array<std::uint32_t, PhysicsLayers::Count> masks;
    std::filesystem::path source;
};

LayerTable BuiltIn() {
    LayerTable table;
    table.names[0] = "Default";
    table.masks.fill(~std::uint32_t{0});
    return table;
}

struct SharedState {
    LayerTable table = BuiltIn();
    std::uint64_t version = 0;
    bool loadAttempted = false;
};

// Created on first use, so lookups made during static initialization of other files find it ready.
SharedState& Shared() {
    static SharedState state;
    return state;
}

const LayerTable& Table() {
    SharedState& state = Shared();
    // Load marks the attempt even when it fails, so a missing file is reported once and not at
    // every lookup. Load itself must not call Table(), which would lead back here.
    if (!state.loadAttempted) PhysicsLayers::Load(PhysicsLayers::DefaultPath());
    return state.table;
}

// Reads one layers file; the first problem found becomes `error`, phrased for a level designer.
class LayerFileReader {
public:
    explicit LayerFileReader(std::filesystem::path file) : file(std::move(file)) {}

    std::optional<LayerTable> Read() {
        std::optional<Json> root = Parse();
        if (!root) return std::nullopt;
        LayerTable table;
        // Layers start out meeting everything and "ignores" only clears bits, so layers the file
        // does not mention collide with all. Names start empty: layer 0 is called "Default" only
        // if the file says so.
        table.masks.fill(~std::uint32_t{0});
        table.source = file;
        // The order matters: ReadRoot proves that "layers" is a list, and ReadIgnores relies on
        // the indices and names that ReadNames has checked.
        if (!ReadRoot(*root) || !ReadNames(*root, table) || !ReadIgnores(*root, table)) return std::nullopt;
        return table;
    }

    const std::string& Error() const { return error; }

private:
    // Returns false so that a check can record its message and leave in one statement.
    bool Fail(const std::string& field, const std::string& problem) {
        error = fmt::format("{}: {}: {}", file.string(), field, problem);
        return false;
    }

    std::optional<Json> Parse() {
        std::ifstream in(file);
        if (!in) {
            Fail("(file)", "cannot be opened; check that it exists and is readable");
            return std::nullopt;
        }
        try {
            return Json::parse(in);
        } catch (const Json::parse_error& e) {
            Fail("(file)", fmt::format("is not valid JSON ({})", e.what()));
            return std::nullopt;
        }
    }

    bool ReadRoot(const Json& root) {
        if (!root.is_object()) return Fail("(top level)", "expected an object with a \"layers\" list");
        for (const auto& [key, value] : root.items()) {
            if (key != "layers") return Fail(key, "unknown field; the only field is \"layers\"");
        }
        if (!root.contains("layers") || !root["layers"].is_array()) {
            return Fail("layers", "expected a list of { \"index\", \"name\", \"ignores\" } entries");
        }
        return true;
    }

    bool ReadNames(const Json& root, LayerTable& table) {
        const Json& layers = root["layers"];
        for (size_t i = 0; i < layers.size(); ++i) {
            const std::string at = fmt::format("layers[{}]", i);
            const Json& entry = layers[i];
            if (!entry.is_object()) return Fail(at, "expected an object with \"index\" and \"name\"");
            for (const auto& [key, value] : entry.items()) {
                if (key != "index" && key != "name" && key != "ignores") {
                    return Fail(at + "." + key, "unknown field; expected index, name or ignores");
                }
            }
            if (!entry.contains("index") || !entry["index"].is_number_integer() ||
                entry["index"].get<int>() < 0 || entry["index"].get<int>() >= PhysicsLayers::Count) {
                return Fail(at + ".index", "expected a whole number from 0 to 31");
            }
            const int index = entry["index"].get<int>();
            // An empty slot means the index is free, which works because empty names are refused
            // below.
            if (!table.names[index].empty()) {
                return Fail(at + ".index",
                            fmt::format("layer {} is already named '{}'", index, table.names[index]));
            }
            if (!entry.contains("name") || !entry["name"].is_string() ||
                entry["name"].get<std::string>().empty()) {
                return Fail(at + ".name", "expected a non-empty text");
            }
            const std::string name = entry["name"].get<std::string>();
            for (int other = 0; other < PhysicsLayers::Count; ++other) {
                if (table.names[other] == name) {
                    return Fail(at + ".name",
                                fmt::format("'{}' is already the name of layer {}", name, other));
                }
            }
            table.names[index] = name;
        }
        return true;
    }

    // A second pass over the entries, made once all names are known, so a layer may ignore one
    // that is listed after it.
    bool ReadIgnores(const Json& root, LayerTable& table) {
        const Json& layers = root["layers"];
        for (size_t i = 0; i < layers.size(); ++i) {
            if (!layers[i].contains("ignores")) continue;
            const std::string at = fmt::format("layers[{}].ignores", i);
            const Json& ignores = layers[i]["ignores"];
            if (!ignores.is_array()) return Fail(at, "expected a list of layer names");
            const int self = layers[i]["index"].get<int>();
            for (size_t k = 0; k < ignores.size(); ++k) {
                // Anything that is not text gets -1 as well, and so ends in the same message as an
                // unknown name.
                const int other = ignores[k].is_string() ? IndexIn(table, ignores[k].get<std::string>()) : -1;
                if (other < 0) {
                    return Fail(fmt::format("{}[{}]", at, k),
                                fmt::format("{} is not a layer named in this file (named: {})",
                                            ignores[k].dump(), NamedList(table)));
                }
                // Cleared on both sides, so one entry is enough for a pair. If layer 3 ignores
                // layer 5, masks[3] loses bit 5 (0x20) and masks[5] loses bit 3 (0x8). A layer
                // that names itself stops meeting its own kind.
                table.masks[self] &= ~(std::uint32_t{1} << other);
                table.masks[other] &= ~(std::uint32_t{1} << self);
            }
        }
        return true;
    }

    static int IndexIn(const LayerTable& table, const std::string& name) {
        for (int i = 0; i < PhysicsLayers::Count; ++i) {
            if (table.names[i] == name) return i;
        }
        return -1;
    }

    static std::string NamedList(const LayerTable& table) {
        std::string list;
        for (const std::string& name : table.names) {
            if (name.empty()) continue;
            if (!list.empty()) list += ", ";
            list += name;
        }
        return list;
    }

    std::filesystem::path file;
    std::string error;
};

}  // namespace

bool PhysicsLayers::Load(const std::filesystem::path& path) {
    SharedState& state = Shared();
    // Set before reading, so an explicit Load, successful or not, also keeps later lookups from
    // loading the default file.
    state.loadAttempted = true;
    LayerFileReader reader(path);
    std::optional<LayerTable> table = reader.Read();
    if (!table) {
        spdlog::error("physics layers: {} (keeping the layers in use)", reader.Error());
        return false;
    }
    // Replaces the strings that Name() hands out views of and the path that Source() refers to;
    // copy those if they must outlive a reload.
    state.table = std::move(*table);
    ++state.version;
    return true;
}

std::filesystem::path PhysicsLayers::DefaultPath() {
    return ContentFolder::Path() / "physics_layers.json";
}

const std::filesystem::path& PhysicsLayers::Source() {
    return Table().source;
}

int PhysicsLayers::Index(std::string_view name) {
    const LayerTable& table = Table();
    for (int i = 0; i < Count; ++i) {
        // Unnamed slots are skipped, otherwise an empty name would match the first of them instead
        // of giving -1.
        if (!table.names[i].empty() && table.names[i] == name) return i;
    }
    return -1;
}

std::string_view PhysicsLayers::Name(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Table().names[layer];
}

// `b` is checked before the shift, which is undefined for a negative or too large count; a bad `a`
// gets an empty mask from CollisionMask, so either way the answer is false.
bool PhysicsLayers::Collide(int a, int b) {
    return b >= 0 && b < Count && (CollisionMask(a) & (std::uint32_t{1} << b)) != 0;
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) {
    if (layer < 0 || layer >= Count) return 0;
    return Table().masks[layer];
}

std::uint64_t PhysicsLayers::Version() {
    // Triggers the first load before the number is read. Otherwise a caller could note 0 and see
    // the version change at its next lookup; this way it gets 1 at once when the default file
    // loads, or 0 when it fails.
    Table();
    return Shared().version;
}

}  // namespace engine
