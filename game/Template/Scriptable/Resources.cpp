#include "game/Template/Scriptable/Resources.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/DataReader.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Scriptable/ContentFile.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "game/Template/Scriptable/SavesDataObjectPrefs.h"
#include "game/Template/Scriptable/detail/GameDataObjectReader.h"

namespace Template::Scriptable {
namespace {

using engine::DataProblems;
using engine::DataReader;

LoadedAssets& State() {
    return Managers::GameContext::Get().assets;
}

constexpr std::string_view RegistryName = "GameTypes";

void Report(const DataProblems& problems, DataProblems* sink) {
    if (sink) {
        sink->insert(sink->end(), problems.begin(), problems.end());
        return;
    }
    engine::LogDataProblems(problems);
}

}  // namespace

std::filesystem::path Resources::Root() {
    // Shipped files can be read with no game running; they come from the default folder then.
    if (engine::Engine::HasCurrent() && !State().root.empty()) return State().root;
    return engine::ContentFolder::Path();
}

void Resources::SetRoot(const std::filesystem::path& root) {
    State().root = root;
}

bool Resources::IsSafeName(std::string_view name) {
    // Slashes fail the character test below, so "a/b" is refused, while "a..b" passes because it
    // is still a single file name.
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' ';
    });
}

std::string Resources::GameDataFile(std::string_view name) {
    if (name == "GameData") return "GameData.json";
    return "GameData/" + std::string(name) + ".json";
}

std::vector<std::string> Resources::GameDataNames() {
    std::vector<std::string> names{"GameData"};
    std::error_code error;
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "GameData", error)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".json" || !entry.is_regular_file(error)) continue;
        const std::string stem = file.stem().string();
        if (stem != RegistryName && stem != "GameData" && IsSafeName(stem)) others.push_back(stem);
    }
    std::sort(others.begin(), others.end());
    names.insert(names.end(), others.begin(), others.end());
    return names;
}

std::shared_ptr<GameDataObject> Resources::LoadGameData(std::string_view name, DataProblems* problems) {
    LoadedAssets& state = State();
    if (const auto found = state.gameDatas.find(name); found != state.gameDatas.end()) return found->second;
    if (!IsSafeName(name) || name == RegistryName) return nullptr;
    const std::string file = GameDataFile(name);
    if (!std::filesystem::exists(Root() / file)) return nullptr;
    DataProblems found;
    const DataReader reader = ContentFile::Read(file, found);
    std::shared_ptr<GameDataObject> asset =
        reader.Loaded() ? detail::GameDataObjectReader::ReadGameData(reader, std::string(name)) : nullptr;
    Report(found, problems);
    if (asset) state.gameDatas.emplace(std::string(name), asset);
    return asset;
}

std::shared_ptr<GameDatasManagerObject> Resources::LoadGameTypes(DataProblems* problems) {
    LoadedAssets& state = State();
    if (state.gameTypesLookedFor) return state.gameTypes;
    state.gameTypesLookedFor = true;
    const std::string file = "GameData/" + std::string(RegistryName) + ".json";
    if (!std::filesystem::exists(Root() / file)) return nullptr;
    DataProblems found;
    const DataReader reader = ContentFile::Read(file, found);
    if (reader.Loaded()) state.gameTypes = detail::GameDataObjectReader::ReadGameTypes(reader);
    Report(found, problems);
    return state.gameTypes;
}

std::shared_ptr<AbstractSavesDataObject> Resources::SharedStore(const std::string& backend) {
    // Indexing inserts a null pointer for a new backend, and the code below fills it in place
    // through the reference. Each distinct string gets its own store, and every string other than
    // "prefs" gets a JSON one.
    std::shared_ptr<AbstractSavesDataObject>& store = State().stores[backend];
    if (store) return store;
    if (backend == "prefs") {
        store = std::make_shared<SavesDataObjectPrefs>();
    } else {
        // The table is read at its first use (LoadCheck), as the first scene that uses it comes up.
        store = std::make_shared<SavesDataObjectJson>();
    }
    store->name = backend == "prefs" ? "SavesDataPrefs" : "SavesDataJson";
    return store;
}

}  // namespace Template::Scriptable
