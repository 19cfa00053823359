/*
 * Registers three scenes that share one scripted drag and differ only in the target cell and in
 * whether the finger lets go. Each scene builds the level and adds a ScriptedDrag, which swaps the
 * board's army for a set one and carries its first archer through the virtual pointer. The steps
 * depend on their order: the board is switched on and cleared before the army is loaded, and the
 * cells are projected to the screen only after a pause.
 */
#include "game/Scenes/MergePreviewScenes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Scenes/BattleLevelScene.h"
#include "game/Template/Managers/GameManager.h"

namespace Scenes {

namespace {

using Kelmor_Game::Merger;
using Kelmor_Game::SaveLoad;

// The finger rests about on the archer's chest.
constexpr float FingerHeight = 1.3f;
constexpr int MoveFrames = 20;

engine::Vector2 OnScreen(const engine::Vector3& world) {
    const engine::Camera* camera = Template::Managers::GameManager::Camera();
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : engine::Vector3(0.0f);
    return {screen.x, screen.y};
}

// The cell goes through the transform of the board's persons, cell (1, 0) as the local point (1,
// 0, 0). The height is added afterwards, so it stays in world units along world up whatever that
// transform's turn or scale.
engine::Vector3 AboveCell(const Merger& board, glm::ivec2 cell, float height) {
    return board.GetPersons()->TransformPoint(
               {static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)}) +
           engine::Vector3(0.0f, height, 0.0f);
}

/// Puts the army on the board and carries the archer of the first cell towards `over`,
/// dropping it there when `drop`.
class ScriptedDrag : public engine::Behaviour {
public:
    ScriptedDrag(SaveLoad::SaveData army, glm::ivec2 over, bool drop)
        : army(std::move(army)), over(over), drop(drop) {}

protected:
    void Start() override { engine::Routines::Start(*this, Play()); }

private:
    engine::Routine Play() {
        // The level's objects get two frames to start before the board and the save are looked up.
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        SaveLoad* save = SaveLoad::Instance();
        Merger* board = Merger::Instance();
        // The check for an empty army also guards the front() call below.
        if (!save || !board || army.units.empty()) co_return;
        // The first level keeps its board switched off; the preview wants it on everywhere.
        board->SetEnabled(true);
        save->Clear();
        co_await engine::NextFrame();
        // The army goes in as JSON text through SaveLoad's own loading, so the board is filled by
        // the loader rather than by hand.
        save->LoadFromFile(army.ToJson());
        co_await engine::WaitForSeconds(0.7f);
        // Taken by the chest and carried by it: the figure keeps its place under the finger.
        const engine::Vector2 from = OnScreen(AboveCell(*board, army.units.front().pos, FingerHeight));
        // Uses the same height as the press point, so the finger's offset from the cell is alike
        // at both ends.
        const engine::Vector2 to = OnScreen(AboveCell(*board, over, FingerHeight));
        engine::VirtualInput::PointerDown(from);
        // The finger rests six frames before it moves, and ten more at the target before a drop.
        for (int i = 0; i < 6; ++i) co_await engine::NextFrame();
        for (int i = 1; i <= MoveFrames; ++i) {
            engine::VirtualInput::PointerMove(glm::mix(from, to, static_cast<float>(i) / MoveFrames));
            co_await engine::NextFrame();
        }
        for (int i = 0; i < 10; ++i) co_await engine::NextFrame();
        // Without `drop` the finger is never lifted, which leaves the scene standing in the middle
        // of the drag.
        if (drop) engine::VirtualInput::PointerUp(to);
    }

    SaveLoad::SaveData army;
    glm::ivec2 over;
    bool drop;
};

void Add(const char* name, glm::ivec2 over, bool drop, const std::string& levelScene,
         std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    engine::SceneRegistry::Register(name, [over, drop, levelScene, gameData] {
        BattleLevelScene::Build(levelScene, gameData);
        SaveLoad::SaveData army;
        // The first entry is the archer that gets carried, so its place in the list matters. It
        // stands on (0, 0) with level 2. Of the targets used below, (1, 0) is free, (1, 1) holds a
        // level 3 and (-1, 1) holds another level 2.
        army.units = {{{0, 0}, 2}, {{1, 1}, 3}, {{-1, 1}, 2}, {{-1, 0}, 1}};
        engine::GameObject::Create("Merge Preview").AddComponent<ScriptedDrag>(army, over, drop);
    });
}

}  // namespace

void MergePreviewScenes::Register(const std::string& levelScene,
                                  std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    Add(DragScene, {1, 0}, false, levelScene, gameData);
    Add(BlockedScene, {1, 1}, false, levelScene, gameData);
    // Only the last call may move gameData; the earlier ones still need their copy.
    Add(MergeScene, {-1, 1}, true, levelScene, std::move(gameData));
}

}  // namespace Scenes
