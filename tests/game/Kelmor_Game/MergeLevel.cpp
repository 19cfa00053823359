#include "tests/game/Kelmor_Game/MergeLevel.h"

#include <algorithm>

#include "engine/figures/Humanoid.h"
#include "engine/render/Camera.h"
#include "game/Kelmor_Game/CostList.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"

namespace mergetest {

using Kelmor_Game::Gameplay::ArrowmanData;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

// Static, so the OnMerge handler captures nothing and does not depend on the fixture's lifetime.
int MergeLevel::drops = 0;

namespace {
// The chest box sits this far above the chest bone.
constexpr float ChestBoxCentre = 0.12f;

// Searches depth first, the root included, and returns the first match, or null when no transform
// has the name.
const engine::Transform* Named(const engine::Transform& root, std::string_view name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (const engine::Transform* child : root.Children())
        if (const engine::Transform* found = Named(*child, name)) return found;
    return nullptr;
}
}  // namespace

MergeLevel::MergeLevel() {
    Scenes::GameScenes::RegisterAll();
    Store().SetPref(Prefs::CompletedLevels, 3);
    Store().SetPref(Prefs::TutorEnd, true);
    drops = 0;
}

// Works before any level is loaded, which the constructor and the tests rely on to set values
// ahead of Open.
Template::Scriptable::AbstractSavesDataObject& MergeLevel::Store() {
    return *Template::Scriptable::GameDataObject::GetData(true)->main.saves;
}

int MergeLevel::Stored(Prefs key) {
    return Store().GetPref(key).AsInt();
}

std::string MergeLevel::SavedArmy() {
    return Store().GetPref(Prefs::Saves).AsString();
}

void MergeLevel::Open(const std::string& savedArmy, const char* level) {
    Store().SetPref(Prefs::Saves, savedArmy);
    ASSERT_TRUE(app.Load(level));
    app.StepSeconds(0.7f);
    board = Kelmor_Game::Merger::Instance();
    ASSERT_NE(board, nullptr);
    // A test may open several levels in a row. Each load brings a new board, so the count starts
    // again and the handler is added to that board.
    drops = 0;
    board->OnMerge += [] { ++drops; };
}

void MergeLevel::SetPrices(std::vector<int> prices) {
    Kelmor_Game::CostList::Instance()->cost = std::move(prices);
    if (Kelmor_Game::UI::UIBuyButton* buy = Kelmor_Game::UI::UIBuyButton::Instance()) buy->UpdateButton();
}

std::vector<Standing> MergeLevel::Board() const {
    std::vector<Standing> units;
    // Merged archers can still be listed while their destruction is pending, so they are left out
    // along with empty entries.
    for (const auto& unit : board->unitPoses)
        if (const ArrowmanData* live = unit.Get(); live && !live->GetGameObject().IsDestroyPending())
            units.emplace_back(live->pos, live->level);
    // Sorts by x and then by y, so tests can compare the board with a fixed list whatever order
    // the units were added in.
    std::sort(units.begin(), units.end(), [](const Standing& a, const Standing& b) {
        return std::pair(a.first.x, a.first.y) < std::pair(b.first.x, b.first.y);
    });
    return units;
}

ArrowmanData* MergeLevel::At(glm::ivec2 cell) const {
    for (const auto& unit : board->unitPoses)
        if (ArrowmanData* live = unit.Get(); live && live->pos == cell) return live;
    return nullptr;
}

engine::Vector2 MergeLevel::OnScreen(engine::Vector3 world) const {
    const engine::Vector3 screen = GameManager::Camera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The cell's y becomes z in the space of the board's persons. The result depends on grabHeight, so
// Hold has to come first; until then the height is 0 and the point lies on the ground.
engine::Vector2 MergeLevel::CellOnScreen(glm::ivec2 cell) const {
    const engine::Vector3 ground =
        board->GetPersons()->TransformPoint({static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)});
    return OnScreen(ground + engine::Vector3(0.0f, grabHeight, 0.0f));
}

void MergeLevel::Hold(glm::ivec2 cell, int frames) {
    ArrowmanData* unit = At(cell);
    ASSERT_NE(unit, nullptr) << "no archer in cell " << cell.x << "," << cell.y;
    // A finger on the chest: the carried figure then keeps its place under the finger.
    const engine::Transform* chest = Named(unit->GetTransform(), engine::figures::bones::Chest);
    ASSERT_NE(chest, nullptr);
    const engine::Vector3 grabbed = chest->TransformPoint({0.0f, ChestBoxCentre, 0.0f});
    grabHeight = grabbed.y - unit->GetTransform().Position().y;
    const engine::Vector2 at = OnScreen(grabbed);
    app.Press(at);
    // The press counts as the first frame, so a hold of 4 is the press and 3 more steps.
    app.Step(frames - 1);
}

void MergeLevel::Carry(glm::ivec2 from, glm::ivec2 to) {
    Hold(from, 4);
    // A failed assertion inside Hold returns only from Hold, so this check also stops the carry in
    // that case.
    ASSERT_TRUE(board->selectedUnit) << "the archer was not picked up";
    app.Drag(CellOnScreen(to), 10);
    app.Step(30);
}

void MergeLevel::Move(glm::ivec2 from, glm::ivec2 to) {
    Carry(from, to);
    app.Release();
    app.StepSeconds(0.3f);
}

// Keeps the given order, so a text compared with the saved army must list the archers in the order
// they are saved.
std::string ArmyText(const std::vector<Standing>& units) {
    Kelmor_Game::SaveLoad::SaveData data;
    for (const auto& [cell, level] : units) data.units.push_back({cell, level});
    return data.ToJson();
}

}  // namespace mergetest
