#include "engine/physics/PhysicsLayers.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/DataTable.h"

namespace engine {

namespace {

struct LayerEntry {
    int index = -1;
    std::string name;
    std::vector<std::string> ignores;
};

struct LayersFile {
    std::vector<LayerEntry> layers;
};

void RequireLayers(const DataReader& file, const LayersFile&) {
    if (!file.Has("layers"))
        file.Problem("layers", "expected a list of { \"index\", \"name\", \"ignores\" } entries");
}

const DataTable<LayerEntry> entryTable{
    {"index", &LayerEntry::index, [](int index) { return index >= 0 && index < PhysicsLayers::Count; },
     "expected a whole number from 0 to 31"},
    {"name", &LayerEntry::name, [](const std::string& name) { return !name.empty(); },
     "expected a non-empty text"},
    {"ignores", &LayerEntry::ignores},
};

const DataTable<LayersFile> fileTable({{"layers", &LayersFile::layers, entryTable}}, RequireLayers);

PhysicsLayers::Table BuiltIn() {
    PhysicsLayers::Table table;
    table.names[0] = "Default";
    table.masks.fill(~std::uint32_t{0});
    return table;
}

int IndexIn(const PhysicsLayers::Table& table, std::string_view name) {
    const auto found = std::find(table.names.begin(), table.names.end(), name);
    return name.empty() || found == table.names.end() ? -1 : static_cast<int>(found - table.names.begin());
}

std::string NamedList(const PhysicsLayers::Table& table) {
    std::string list;
    for (const std::string& name : table.names) {
        if (name.empty()) continue;
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// Turns the entries into a table; an index or name given twice, or an ignored name that no
// entry gives, is a problem at that entry.
class TableBuilder {
public:
    TableBuilder(const std::string& file, DataProblems& problems) : file(file), problems(problems) {
        table.masks.fill(~std::uint32_t{0});
        table.source = file;
    }

    PhysicsLayers::Table Build(const std::vector<LayerEntry>& layers) {
        for (size_t i = 0; i < layers.size(); ++i) Name(layers[i], fmt::format("layers[{}]", i));
        for (size_t i = 0; i < layers.size(); ++i) Ignore(layers[i], fmt::format("layers[{}].ignores", i));
        return table;
    }

private:
    void Problem(std::string field, std::string expectation) {
        problems.push_back({file, std::move(field), std::move(expectation)});
    }

    void Name(const LayerEntry& entry, const std::string& at) {
        if (entry.index < 0 || entry.index >= PhysicsLayers::Count || entry.name.empty()) return;
        std::string& slot = table.names[static_cast<size_t>(entry.index)];
        if (!slot.empty())
            return Problem(at + ".index", fmt::format("layer {} is already named '{}'", entry.index, slot));
        if (const int other = IndexIn(table, entry.name); other >= 0)
            return Problem(at + ".name",
                           fmt::format("'{}' is already the name of layer {}", entry.name, other));
        slot = entry.name;
    }

    void Ignore(const LayerEntry& entry, const std::string& at) {
        // An entry whose index or name was refused is told about already.
        if (entry.index < 0 || entry.index >= PhysicsLayers::Count ||
            IndexIn(table, entry.name) != entry.index)
            return;
        for (size_t k = 0; k < entry.ignores.size(); ++k) {
            const int other = IndexIn(table, entry.ignores[k]);
            if (other < 0) {
                Problem(fmt::format("{}[{}]", at, k),
                        fmt::format("\"{}\" is not a layer named in this file (named: {})", entry.ignores[k],
                                    NamedList(table)));
                continue;
            }
            table.masks[static_cast<size_t>(entry.index)] &= ~(std::uint32_t{1} << other);
            table.masks[static_cast<size_t>(other)] &= ~(std::uint32_t{1} << entry.index);
        }
    }

    const std::string& file;
    DataProblems& problems;
    PhysicsLayers::Table table;
};

// A problem of the whole file has no field; the log names it after what went wrong.
std::string_view FieldOf(const DataProblem& problem, const DataReader& file) {
    if (!problem.field.empty()) return problem.field;
    return file.Parsed() ? "(top level)" : "(file)";
}

PhysicsLayers::Table Read(const DataReader& file, DataProblems& problems) {
    LayersFile read;
    if (file.Loaded()) fileTable.Read(file, read);
    return TableBuilder(file.File(), problems).Build(read.layers);
}

}  // namespace

PhysicsLayers::PhysicsLayers(Engine&) : table(BuiltIn()) {
    Load(DefaultPath());
}

PhysicsLayers& PhysicsLayers::Current() {
    return Engine::Current().System<PhysicsLayers>();
}

bool PhysicsLayers::Load(const std::filesystem::path& path) {
    DataProblems problems;
    const DataReader file = DataReader::FromFile({}, path.string(), problems);
    Table loaded = Read(file, problems);
    if (!problems.empty()) {
        for (const DataProblem& problem : problems)
            spdlog::error("physics layers: {}: {}: {} (keeping the layers in use)", problem.file,
                          FieldOf(problem, file), problem.expectation);
        return false;
    }
    table = std::move(loaded);
    ++version;
    return true;
}

DataProblems PhysicsLayers::Check(const std::filesystem::path& root) {
    DataProblems problems;
    Read(DataReader::FromFile(root, FileName, problems), problems);
    return problems;
}

std::filesystem::path PhysicsLayers::DefaultPath() {
    return ContentFolder::Path() / FileName;
}

int PhysicsLayers::Index(std::string_view name) const {
    return IndexIn(table, name);
}

std::string_view PhysicsLayers::Name(int layer) const {
    if (layer < 0 || layer >= Count) return {};
    return table.names[static_cast<size_t>(layer)];
}

}  // namespace engine
