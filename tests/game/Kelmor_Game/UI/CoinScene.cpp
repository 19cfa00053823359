#include "tests/game/Kelmor_Game/UI/CoinScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Scenes/LevelCanvasTemplate.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/Initer.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace cointest {

using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

namespace {

Kelmor_Game::Gameplay::Bastion& AddBastion(const char* name) {
    engine::GameObject& root = engine::GameObject::Create(name);
    auto& bastion = root.AddComponent<Kelmor_Game::Gameplay::Bastion>();
    bastion.mans = &root.AddComponent<Kelmor_Game::BastionMans>();
    return bastion;
}

}  // namespace

CoinScene::CoinScene() : gameData(std::make_shared<Template::Scriptable::GameDataObject>()) {
    Scenes::LevelCanvasTemplate::Register();
    gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    gameData->main.levelList = {"L0", "L1"};
    gameData->main.startByTap = false;
}

void CoinScene::Open(int points, int keys, bool keyGenerator, bool mergeBoard) {
    Store().SetPref(Prefs::Points, points);
    Store().SetPref(Prefs::KeysCount, keys);
    // The flags are captured by value because the builder stays registered after Open has
    // returned. The preferences are written beforehand, so the scene's objects find them from the
    // start.
    engine::SceneRegistry::Register("Coins", [this, keyGenerator, mergeBoard] {
        auto& initer = engine::GameObject::Create("Initer").AddComponent<Template::Managers::Initer>();
        auto& manager = engine::GameObject::Create("Game Manager").AddComponent<GameManager>();
        manager.GameDataAsset = gameData;
        level = &engine::GameObject::Create("Level Manager").AddComponent<Template::Managers::LevelManager>();
        level->player = &AddBastion("Player Bastion");
        level->enemy = &AddBastion("Enemy Bastion");
        enemyCrew = level->enemy->GetMans();
        if (keyGenerator)
            engine::GameObject::Create("Key Generator").AddComponent<Kelmor_Game::Keys::KeyGenerator>();
        board = mergeBoard ? &engine::GameObject::Create("Merge Board").AddComponent<Kelmor_Game::Merger>()
                           : nullptr;
        if (board) initer.startables = {board};
    });
    // A failed assertion leaves only this function, not the calling test, and the start frame
    // below is then skipped.
    ASSERT_TRUE(app.Load("Coins"));
    app.Step();  // the frame the scene's objects start in
}

// A missing object or label gives a text in angle brackets, such as "<no Win UI>", so a failed
// comparison names what was not found instead of crashing.
std::string CoinScene::LabelText(const char* root, const char* path) {
    engine::GameObject* object = engine::GameObject::Find(root);
    if (!object) return "<no " + std::string(root) + ">";
    engine::Transform* found = object->GetTransform().Find(path);
    auto* label = found ? found->GetGameObject().GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->Text() : "<no label " + std::string(path) + ">";
}

bool CoinScene::Shown(const char* name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    // An object that does not exist counts as not shown, as does one under an inactive parent.
    return object && object->ActiveInHierarchy();
}

}  // namespace cointest
