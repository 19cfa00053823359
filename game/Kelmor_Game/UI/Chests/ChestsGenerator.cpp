#include "game/Kelmor_Game/UI/Chests/ChestsGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"

namespace Kelmor_Game::UI::Chests {

engine::Handle<ChestsGenerator> ChestsGenerator::instance;

namespace {

constexpr size_t Capacity = 9;
// The prize stands a size smaller than in the studio, and faces the room's camera.
constexpr float PrizeShrink = 1.5f;
constexpr float PrizeTurn = 180.0f;
constexpr int LastButOne = 8;

}  // namespace

void ChestsGenerator::Awake() {
    instance = this;
    notOpened.reserve(Capacity);
    onOpened.reserve(Capacity);
}

void ChestsGenerator::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void ChestsGenerator::Start() {
    for (const engine::Handle<KeyChest>& handle : chests) {
        KeyChest* chest = handle.Get();
        if (!chest) continue;
        chest->Init();
        chest->counter = counter;
        notOpened.push_back(chest);
        chest->OnOpen += Template::Tweaks::Event<KeyChest&>::Listener::Bind<&ChestsGenerator::Open>(*this);
    }
    ShowPrize();
    if (UIKeyCounter* keys = counter.Get()) keys->StartObject();
}

void ChestsGenerator::ShowPrize() {
    const Skins::BastionSkinsManager* skins = Skins::BastionSkinsManager::Instance();
    offered = skins ? skins->NotUsedSkinID() : -1;
    engine::Transform* spawn = towerSpawn.Get();
    if (offered < 0) {
        if (spawn) spawn->GetGameObject().SetActive(false);
        if (engine::GameObject* caption = prizeCaption.Get()) caption->SetActive(false);
        return;
    }
    if (!spawn) return;
    const Skins::SkinObject& skin = skins->skinsList[static_cast<size_t>(offered)];
    engine::GameObject* model = engine::Templates::Spawn(skin.tower.model, *spawn, engine::Vector3(0.0f),
                                                         engine::math::Euler({0.0f, PrizeTurn, 0.0f}));
    if (!model) return;
    model->GetTransform().SetLocalScale(skin.preview.localScale / skin.chest.scaleDivider / PrizeShrink);
}

void ChestsGenerator::MakeSkinChest(KeyChest& chest) {
    chest.SetSkin();
    haveSkin = true;
    skinChest = &chest;
}

void ChestsGenerator::Open(KeyChest& chest) {
    ++openedCount;
    notOpened.erase(std::remove(notOpened.begin(), notOpened.end(), engine::Handle<KeyChest>(&chest)),
                    notOpened.end());
    onOpened.emplace_back(&chest);
    if (openedCount == minimalChestCount && !haveSkin) {
        for (const engine::Handle<KeyChest>& closed : notOpened) {
            if (engine::Random::Value() > spawnChestChance) continue;
            if (KeyChest* picked = closed.Get()) MakeSkinChest(*picked);
            break;
        }
    }
    if (openedCount == LastButOne && !haveSkin && !notOpened.empty())
        if (KeyChest* last = notOpened.front().Get()) MakeSkinChest(*last);
    OnOpenChest.Run(chest);
}

}  // namespace Kelmor_Game::UI::Chests
