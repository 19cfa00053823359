#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game::UI::Skins {

using Template::Scriptable::Prefs;

engine::Handle<BastionSkinsManager> BastionSkinsManager::instance;

namespace {

// The store's lists grow to about this many skins; reserving keeps loads from reallocating.
constexpr size_t ListCapacity = 20;

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos || text == "NULL";
}

/// The ids of a stored list; a broken text reads as no ids (skin 0 is owned again).
std::vector<int> StoredIds(const std::string& text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<int> ids;
    if (!parsed.is_array()) {
        spdlog::warn("the store's OpenedSkins \"{}\" is not a JSON array of skin ids; only skin 0 is owned",
                     text);
        return ids;
    }
    for (const nlohmann::json& id : parsed)
        if (id.is_number_integer()) ids.push_back(id.get<int>());
    return ids;
}

}  // namespace

void BastionSkinsManager::Awake() {
    instance = this;
    openedSkins.reserve(ListCapacity);
    notOpened.reserve(ListCapacity);
}

void BastionSkinsManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void BastionSkinsManager::StartObject() {
    LoadSkins();
    SetSkin(detail::StoredInt(Prefs::BastionSkin));
}

void BastionSkinsManager::LoadSkins() {
    notOpened.clear();
    openedSkins.clear();
    for (int id = 0; id < static_cast<int>(skinsList.size()); ++id) notOpened.push_back(id);
    const std::string stored = detail::StoredText(Prefs::OpenedSkins);
    const std::vector<int> ids = Blank(stored) ? std::vector<int>{} : StoredIds(stored);
    if (ids.empty()) {
        AddSkin(0, true);
        return;
    }
    for (int id = 0; id < static_cast<int>(skinsList.size()); ++id)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) AddSkin(id, false);
    // A list that named no skin of this game still leaves the player the first one.
    if (openedSkins.empty()) AddSkin(0, true);
}

bool BastionSkinsManager::Valid(int skinID) const {
    return skinID >= 0 && skinID < static_cast<int>(skinsList.size());
}

bool BastionSkinsManager::IsOpened(int skinID) const {
    return std::find(openedSkins.begin(), openedSkins.end(), skinID) != openedSkins.end();
}

void BastionSkinsManager::AddSkin(int skinID, bool save) {
    if (!Valid(skinID)) {
        spdlog::warn("skin {} does not exist: the bastion has {} skins", skinID, skinsList.size());
        return;
    }
    if (!IsOpened(skinID)) openedSkins.push_back(skinID);
    notOpened.erase(std::remove(notOpened.begin(), notOpened.end(), skinID), notOpened.end());
    if (save) Save();
}

void BastionSkinsManager::Save() {
    detail::SetStored(Prefs::OpenedSkins, nlohmann::json(openedSkins).dump());
    detail::SaveStore();
}

int BastionSkinsManager::NotUsedSkinID() const {
    if (notOpened.empty()) return -1;
    return notOpened[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(notOpened.size())))];
}

const SkinObject* BastionSkinsManager::CurrentSkinObject() const {
    return Valid(current) ? &skinsList[static_cast<size_t>(current)] : nullptr;
}

void BastionSkinsManager::SetSkin(int skin) {
    if (!Valid(skin)) {
        spdlog::warn("skin {} does not exist: the bastion has {} skins; wearing skin 0", skin,
                     skinsList.size());
        skin = 0;
    }
    current = skin;
    ClearOldSkin();
    CreateNewSkin();
    if (Merger* board = merger.Get(); board && CurrentSkinObject()) board->UpdatePits(*CurrentSkinObject());
    detail::SetStored(Prefs::BastionSkin, current);
}

void BastionSkinsManager::ClearOldSkin() {
    for (const engine::Handle<engine::Transform>& podium : mergers)
        if (engine::Transform* shown = podium.Get()) engine::Destroy(shown->GetGameObject());
    mergers.clear();
    if (engine::Transform* shown = tower.Get()) engine::Destroy(shown->GetGameObject());
    tower = nullptr;
}

void BastionSkinsManager::CreateNewSkin() {
    const SkinObject* skin = CurrentSkinObject();
    if (!skin) return;
    if (engine::GameObject* model =
            engine::Templates::Spawn(skin->tower.model, GetTransform(), skin->tower.position,
                                     engine::math::Euler(skin->tower.rotation)))
        tower = &model->GetTransform();
    mergers.clear();
    Merger* board = merger.Get();
    engine::Transform* frame = board ? board->GetPersons() : nullptr;
    engine::Transform* parent = frame ? frame->Parent() : nullptr;
    if (!parent) return;
    for (size_t i = 0; i < skin->podiums.podiumLevels.size(); ++i) {
        engine::GameObject* podium = engine::Templates::Spawn(
            skin->podiums.podiumLevels[i], *parent, engine::Vector3(0.0f), engine::math::Identity());
        if (!podium) continue;
        mergers.emplace_back(&podium->GetTransform());
        if (i < board->pits.size()) board->pits[i].activeObject = podium;
    }
}

}  // namespace Kelmor_Game::UI::Skins
