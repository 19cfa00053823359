#include "game/Kelmor_Game/Merger.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/CostList.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Gameplay::ArrowmanData;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

engine::Handle<Merger> Merger::instance;

namespace {

constexpr float PickUpSeconds = 0.05f;
constexpr float SettleSeconds = 0.2f;
constexpr float ScaleInSeconds = 0.5f;
constexpr float LiftCells = 1.0f;
constexpr float HighlightHeight = 0.01f;
constexpr float HighlightSpeed = 10.0f;
constexpr float ColourSpeed = 3.0f;
constexpr float SwingDegrees = 10.0f;
constexpr float SwingSpeed = 10.0f;
// The platform's pointer axis reads a tenth of the pixel motion per frame.
constexpr float PointerAxisPerPixel = 0.1f;
constexpr int FallingLayer = 2;
constexpr int BaseLayer = 0;
constexpr int TutorialLevel = 2;
constexpr int FirstLevel = 1;
const engine::Color FreeColour{0.25f, 0.9f, 0.35f, 0.8f};
const engine::Color BlockedColour{0.95f, 0.2f, 0.2f, 0.8f};
const engine::Color NoColour{0.0f, 0.0f, 0.0f, 0.0f};

// A cell's y runs along the board's z axis: cell (2, -1) with a cell size of 1.5 lies at (3, 0,
// -1.5).
engine::Vector3 CellPosition(Merger::Cell cell, float cellSize) {
    return {static_cast<float>(cell.x) * cellSize, 0.0f, static_cast<float>(cell.y) * cellSize};
}

bool InMergeTutorial(int level) {
    return level == TutorialLevel && !detail::StoredBool(Prefs::TutorEnd);
}

void PlaySound(Audio::FxType type) {
    Audio::audioManager::PlayFxAudioStatic(type);
}

// The wait lets archers created in the meantime join startArrowmans before the tutorial reads the
// list.
engine::Routine TwoFramesLater(Merger& board) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    board.mergeTutorial.Init(board.startArrowmans);
}

}  // namespace

void Merger::StartObject() {
    SubscribeUpdateObject();
    instance = this;
    _materialPropertyBlock.Clear();
    // The highlight starts fully transparent; Move fades it in once a drag begins.
    _materialPropertyBlock.SetColor("_BaseColor", NoColour);
    if (engine::MeshRenderer* highlight = cellSelect.Get())
        highlight->SetPropertyBlock(_materialPropertyBlock);
    Init();
}

void Merger::OnDestroy() {
    // A newer board may already have taken the slot, and its registration must survive the end of
    // this one.
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void Merger::Init() {
    camera = GameManager::Camera();
    currentLevel = detail::StoredInt(Prefs::CompletedLevels);
    UpdatePits();
    cellsBuilt = false;
    if (const MergetPit* pit = CurrentPit()) ShiftMergeView(pit->cameraOffcet);
    firstLevelLock = !detail::StoredBool(Prefs::TutorEnd) && currentLevel == FirstLevel;
    if (firstLevelLock) SetEnabled(false);
}

void Merger::ShiftMergeView(engine::Vector3 offset) {
    Template::CameraFollow* follow = Template::CameraFollow::Instance();
    if (!follow || follow->cameras.empty()) return;
    // The offset is added to the stored pose, so each further call would shift the view again.
    follow->cameras.front().pos += offset;
    // A level opens on the merge view: the camera standing on it moves along, rather than easing over.
    if (follow->GetMode() == Template::CameraFollow::CameraMode::Merge) {
        engine::Transform& placed = follow->GetTransform();
        placed.SetPosition(placed.Position() + offset);
    }
}

// The larger of the stored and the current index wins, so progress never goes back: stored 1 with
// current 0 gives 1, while stored 0 with current 1 writes 1 to the store. The limit to the last
// pit changes only currentPit: with three pits and a stored 5, the board uses pit 2 and the store
// keeps 5.
void Merger::GetCurrentPit() {
    const int stored = detail::StoredInt(Prefs::MaxPit);
    if (stored < currentPit)
        detail::SetStored(Prefs::MaxPit, currentPit);
    else
        currentPit = stored;
    const int last = static_cast<int>(pits.size()) - 1;
    if (currentPit > last && last >= 0) {
        spdlog::warn("the store's MaxPit {} is past the board's last pit {}; using the last pit", currentPit,
                     last);
        currentPit = last;
    }
}

void Merger::UpdatePits() {
    GetCurrentPit();
    for (size_t i = 0; i < pits.size(); ++i) {
        if (engine::GameObject* model = pits[i].activeObject.Get())
            model->SetActive(static_cast<int>(i) == currentPit);
    }
}

void Merger::UpdatePits(const UI::Skins::SkinObject& skin) {
    UpdatePits();
    const MergetPit* pit = CurrentPit();
    engine::Transform* parent = UnitsParent();
    if (!pit || !parent) return;
    const auto index = static_cast<size_t>(currentPit);
    const auto offset = [index](const std::vector<engine::Vector3>& list) {
        return index < list.size() ? list[index] : engine::Vector3(0.0f);
    };
    if (engine::GameObject* model = pit->activeObject.Get())
        model->GetTransform().SetLocalPosition(offset(skin.podiums.offcets));
    // Shifts start from the unshifted place, so wearing skins in turn never adds them up.
    if (!unshiftedPersons) unshiftedPersons = parent->LocalPosition() * engine::Vector3(0.0f, 1.0f, 1.0f);
    parent->SetLocalPosition(*unshiftedPersons + offset(skin.podiums.personsOffcet));
}

const MergetPit* Merger::CurrentPit() const {
    if (currentPit < 0 || currentPit >= static_cast<int>(pits.size())) return nullptr;
    return &pits[static_cast<size_t>(currentPit)];
}

// Builds the cell list on first use and keeps it until cellsBuilt is cleared, which must happen
// whenever the pit changes. Both ends of a range are included: XSize (-1, 1) gives x = -1, 0, 1,
// and with the same ZSize the pit has nine cells. Without a valid pit the list is empty.
const std::vector<Merger::Cell>& Merger::Cells() {
    if (cellsBuilt) return cells;
    cells.clear();
    if (const MergetPit* pit = CurrentPit()) {
        for (int x = static_cast<int>(pit->XSize.x); static_cast<float>(x) < pit->XSize.y + 1.0f; ++x)
            for (int z = static_cast<int>(pit->ZSize.x); static_cast<float>(z) < pit->ZSize.y + 1.0f; ++z)
                cells.emplace_back(x, z);
    }
    cellsBuilt = true;
    return cells;
}

// Limits the pointer's position to the pit, so an archer dragged past the edge stays over the
// outermost cells. The height comes from where the drag began, plus the lift.
engine::Vector3 Merger::GetPos() const {
    const MergetPit* pit = CurrentPit();
    if (!pit) return {currentUnitPos.x, selectedUnitStartPos.y + LiftCells, currentUnitPos.z};
    return {std::clamp(currentUnitPos.x, pit->XSize.x, pit->XSize.y), selectedUnitStartPos.y + LiftCells,
            std::clamp(currentUnitPos.z, pit->ZSize.x, pit->ZSize.y)};
}

Merger::Cell Merger::GetRoundedPos() const {
    const engine::Vector3 at = GetPos();
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return {static_cast<int>(std::nearbyint(at.x)), static_cast<int>(std::nearbyint(at.z))};
}

// Overwrites currentUnitPos, the same field the drag uses, so a call during a drag also changes
// the held archer's target until the pointer is next read.
Merger::Cell Merger::GetUnitPos(const engine::Transform& unit) {
    currentUnitPos = ToBoard(unit.Position());
    return GetRoundedPos();
}

// Dropping the height leaves only the place on the board, whether the ray met a tall figure or the
// ground. Without a frame, world coordinates are used as they are.
engine::Vector3 Merger::ToBoard(engine::Vector3 world) const {
    const engine::Transform* frame = persons.Get();
    engine::Vector3 local = frame ? frame->InverseTransformPoint(world) : world;
    local.y = 0.0f;
    return local;
}

engine::Transform* Merger::UnitsParent() const {
    const engine::Transform* frame = persons.Get();
    return frame ? frame->Parent() : nullptr;
}

void Merger::SetPos(ArrowmanData& unit) {
    unitPoses.emplace_back(&unit);
}

// Archers already marked for destruction still have live handles, so they are left out explicitly.
int Merger::GetUnitsCount() const {
    return static_cast<int>(std::count_if(unitPoses.begin(), unitPoses.end(), [](const auto& unit) {
        const ArrowmanData* live = unit.Get();
        return live && !live->GetGameObject().IsDestroyPending();
    }));
}

void Merger::Clear() {
    unitPoses.clear();
    cellsBuilt = false;
    Cells();
}

void Merger::RemoveEmpty() {
    std::erase_if(unitPoses, [](const auto& unit) { return unit.Empty(); });
}

ArrowmanData* Merger::UnitAt(Cell cell) const {
    for (const auto& unit : unitPoses) {
        ArrowmanData* live = unit.Get();
        if (live && live->pos == cell) return live;
    }
    return nullptr;
}

bool Merger::IsCanPlaceUnit() {
    // Both Cells() calls must return the same list for the iterators to match; the first call
    // builds it and the second finds it cached.
    return std::any_of(Cells().begin(), Cells().end(), [this](Cell cell) { return !UnitAt(cell); });
}

void Merger::InitTutorial() {
    engine::Routines::Start(*this, TwoFramesLater(*this));
}

void Merger::HideTutorial() {
    mergeTutorial.Hide(false);
}

// Drop runs before Move so that on the release frame Move already finds no held archer and begins
// fading the highlight. Drop itself uses the last position PickUpDrag stored while the button was
// down.
void Merger::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    PickUpDrag();
    Drop();
    Move();
}

// While the player's bastion reports Locker, neither a pickup nor a drag makes progress. With an
// archer in hand this only updates the target position; otherwise it times how long the pointer
// rests on a figure.
void Merger::PickUpDrag() {
    const Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    const Gameplay::Bastion* bastion = level ? level->Player() : nullptr;
    if (bastion && bastion->Locker()) return;
    if (!engine::Input::GetMouseButton(0)) {
        pickupTime = 0.0f;
        return;
    }
    const engine::Camera* view = camera.Get();
    if (!view) return;
    const engine::Ray ray = view->ScreenPointToRay(engine::Input::MousePosition());
    engine::RaycastHit hit;
    if (selectedUnit) {
        // With a figure hit at x = 1 and the board behind it at 1.4, the offset is 0.4, so a still
        // pointer keeps giving 1.4 - 0.4 = 1. If the ray misses the board, the last position
        // stands.
        if (BoardPointUnder(ray, hit)) currentUnitPos = ToBoard(hit.point) - grabOffset;
        return;
    }
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::Infinity,
                                  engine::LayerMask::GetMask({"Player"}))) {
        pickupTime = 0.0f;
        return;
    }
    // The hold must exceed 0.05 s: at 0.016 s a frame, three frames give 0.048 and the fourth
    // picks the archer up. Releasing the button or leaving the figure starts the count again.
    pickupTime += engine::Time::DeltaTime();
    if (pickupTime <= PickUpSeconds || !hit.gameObject) return;
    ArrowmanData* unit = hit.gameObject->GetComponentInParent<ArrowmanData>();
    if (!unit) return;
    // The finger rests on the figure, above the board: the board point behind it lies further
    // on, and the drag keeps that distance so that a drop without a move stays in place.
    engine::RaycastHit behind;
    grabOffset =
        BoardPointUnder(ray, behind) ? ToBoard(behind.point) - ToBoard(hit.point) : engine::Vector3(0.0f);
    PickUp(*unit, hit.point);
}

bool Merger::BoardPointUnder(const engine::Ray& ray, engine::RaycastHit& hit) const {
    return engine::Physics::Raycast(ray, hit, engine::Physics::Infinity,
                                    engine::LayerMask::GetMask({"ArrowsPlayer", "Default"}));
}

void Merger::PickUp(ArrowmanData& unit, engine::Vector3 hitPoint) {
    selectedUnit = &unit;
    selectedUnitStartPos = unit.GetTransform().LocalPosition();
    const Cell freed = unit.pos;
    // Taking the archer off the list frees its cell for the highlight and for drops. Its own `pos`
    // is left unchanged, because Drop needs it to send the archer home.
    std::erase_if(unitPoses, [freed](const auto& standing) {
        const ArrowmanData* live = standing.Get();
        return live && live->pos == freed;
    });
    currentUnitPos = ToBoard(hitPoint);
    if (Gameplay::Arrowman* man = unit.GetMan()) {
        man->PlayAnim(FallingLayer, "Falling");
        man->StartTransition(FallingLayer);
    }
    if (engine::MeshRenderer* highlight = cellSelect.Get())
        highlight->GetTransform().SetLocalPosition(GetPos());
    mergeTutorial.Hide(false);
}

// An archer let go over an empty cell settles there. Over one of its own level it merges, so two
// of level 3 become one of level 4; over a different level, or when the merge is refused, it goes
// back to its old cell.
void Merger::Drop() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    ArrowmanData* dragged = selectedUnit.Get();
    if (!dragged) return;
    Cell target = GetRoundedPos();
    ArrowmanData* occupant = UnitAt(target);
    if (occupant) {
        if (occupant->level == dragged->level && TryMerge(*dragged, *occupant))
            dragged = nullptr;
        else
            target = dragged->pos;
    }
    if (dragged && InMergeTutorial(currentLevel)) {
        // The tutorial asks for a merge: any other drop is undone.
        ReturnToCell(*dragged, dragged->pos);
        // Returning here skips OnMerge and the army notice, since an undone move leaves the board
        // as it was.
        EndDrag();
        return;
    }
    if (dragged) ReturnToCell(*dragged, target);
    EndDrag();
    OnMerge.Run();
    if (SaveLoad* army = SaveLoad::Instance()) army->ArmyChanged();
}

// Both conditions are checked before anything changes, so a refusal, such as at the highest level
// with a template, leaves both archers intact for Drop to handle. The new archer is created first
// because it takes its parent, rotation and cell from the occupant, which is destroyed further
// down.
bool Merger::TryMerge(ArrowmanData& dragged, ArrowmanData& occupant) {
    const std::string* nextLevel = detail::UnitTemplate(occupant.level + 1);
    engine::Transform* parent = occupant.GetTransform().Parent();
    if (!nextLevel || !parent) return false;
    CreateData(*nextLevel, CellPosition(occupant.pos, cellSize), occupant.GetTransform().LocalRotation(),
               *parent, occupant.pos, false);
    // Destroyed objects can still be reached through their handles for a while, so both archers
    // leave the list now and their cell stops counting as taken by them.
    std::erase_if(unitPoses, [&](const auto& unit) {
        const ArrowmanData* live = unit.Get();
        return !live || live == &occupant || live == &dragged;
    });
    detail::AddToStored(Prefs::MergeCount, 1);
    engine::Destroy(occupant.GetGameObject());
    engine::Destroy(dragged.GetGameObject());
    PlaySound(Audio::FxType::upgradeSoldier);
    selectedUnit = nullptr;
    mergeTutorial.Hide(true);
    return true;
}

// Ends a drag that did not merge. The archer glides into place, but its cell and its list entry
// are set at once, so occupancy is right before the movement ends.
void Merger::ReturnToCell(ArrowmanData& unit, Cell cell) {
    if (Gameplay::Arrowman* man = unit.GetMan()) man->Fall();
    engine::Transform& placed = unit.GetTransform();
    engine::TransformTweens::LocalMove(placed, CellPosition(cell, cellSize), SettleSeconds)
        .SetLink(unit.GetGameObject());
    engine::TransformTweens::LocalRotate(placed, engine::Vector3(0.0f), SettleSeconds)
        .SetLink(unit.GetGameObject());
    unit.pos = cell;
    unitPoses.emplace_back(&unit);
}

void Merger::EndDrag() {
    selectedUnit = nullptr;
    pickupTime = 0.0f;
}

Merger::Verdict Merger::CellVerdict() const {
    const ArrowmanData* dragged = selectedUnit.Get();
    if (!dragged) return Verdict::None;
    const ArrowmanData* under = UnitAt(GetRoundedPos());
    return under && under->level != dragged->level ? Verdict::Blocked : Verdict::Room;
}

engine::Color Merger::HighlightTarget() const {
    switch (CellVerdict()) {
        case Verdict::Room:
            return FreeColour;
        case Verdict::Blocked:
            return BlockedColour;
        case Verdict::None:
            break;
    }
    return NoColour;
}

void Merger::ShowVerdictMark(Verdict verdict) {
    if (engine::GameObject* ring = roomMark.Get(); ring && ring->ActiveSelf() != (verdict == Verdict::Room))
        ring->SetActive(verdict == Verdict::Room);
    if (engine::GameObject* cross = blockedMark.Get();
        cross && cross->ActiveSelf() != (verdict == Verdict::Blocked))
        cross->SetActive(verdict == Verdict::Blocked);
}

void Merger::Move() {
    const float dt = engine::Time::DeltaTime();
    engine::MeshRenderer* highlight = cellSelect.Get();
    if (ArrowmanData* dragged = selectedUnit.Get()) {
        const engine::Vector3 lifted = GetPos();
        const Cell cell = GetRoundedPos();
        if (cell != lastCell) {
            PlaySound(Audio::FxType::chooseSquare);
            lastCell = cell;
        }
        engine::Transform& moved = dragged->GetTransform();
        const float follow = engine::math::Clamp01(lerpSpeed * dt);
        moved.SetLocalPosition(moved.LocalPosition() + (lifted * cellSize - moved.LocalPosition()) * follow);
        const engine::Vector2 axis = engine::Input::MouseDelta() * PointerAxisPerPixel;
        const engine::Quaternion swing =
            engine::math::Euler({SwingDegrees * axis.x, 0.0f, SwingDegrees * axis.y});
        moved.SetLocalRotation(
            engine::math::Slerp(moved.LocalRotation(), swing, engine::math::Clamp01(SwingSpeed * dt)));
        if (highlight) {
            engine::Transform& mark = highlight->GetTransform();
            const engine::Vector3 goal{static_cast<float>(cell.x), HighlightHeight,
                                       static_cast<float>(cell.y)};
            mark.SetLocalPosition(mark.LocalPosition() +
                                  (goal - mark.LocalPosition()) * engine::math::Clamp01(HighlightSpeed * dt));
        }
    }
    ShowVerdictMark(CellVerdict());
    if (!highlight) return;
    const engine::Color now = _materialPropertyBlock.GetColor("_BaseColor");
    const engine::Color goal = HighlightTarget();
    _materialPropertyBlock.SetColor("_BaseColor",
                                    now + (goal - now) * engine::math::Clamp01(ColourSpeed * dt));
    highlight->SetPropertyBlock(_materialPropertyBlock);
}

void Merger::AddUnit(bool withoutCost) {
    // A purchase on the first level would reach the merge tutorial with an army it cannot teach with.
    if (firstLevelLock) return;
    RemoveEmpty();
    const int cellCount = static_cast<int>(Cells().size());
    const CostList* prices = costList.Get();
    const int price = prices ? prices->GetCost() : 0;
    const bool affordable = withoutCost || detail::StoredInt(Prefs::Points) >= price;
    if (affordable && cellCount >= GetUnitsCount()) {
        std::vector<Cell> free;
        for (Cell cell : Cells())
            if (!UnitAt(cell)) free.push_back(cell);
        if (!free.empty()) PlaceBoughtUnit(free, withoutCost, price);
    }
    if (SaveLoad* army = SaveLoad::Instance()) army->ArmyChanged();
    detail::SaveStore();
}

void Merger::PlaceBoughtUnit(const std::vector<Cell>& free, bool withoutCost, int price) {
    Cell cell = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    // The tutorial's first purchases land where its pointer shows.
    if (InMergeTutorial(currentLevel) && !UnitAt(Cell{0})) cell = Cell{0};
    const std::string* firstLevel = detail::UnitTemplate(1);
    engine::Transform* parent = UnitsParent();
    if (!firstLevel || !parent) {
        spdlog::error("the merge board cannot place an archer: {}",
                      parent ? "the game data's units list is empty; add the level-1 archer template"
                             : "its board frame `persons` has no parent to hold the archers");
        return;
    }
    ArrowmanData* unit =
        CreateData(*firstLevel, CellPosition(cell, cellSize), engine::math::Identity(), *parent, cell, false);
    if (!unit) return;
    if (Gameplay::Arrowman* man = unit->GetMan()) man->PlayAnim(BaseLayer, "Jumping");
    // Payment comes only after the archer exists, so a purchase that fails above costs no points.
    // Free units skip the payment but still count in BuyCount.
    if (!withoutCost) detail::AddToStored(Prefs::Points, -price);
    detail::AddToStored(Prefs::BuyCount, 1);
    PlaySound(Audio::FxType::buySoldier);
    spdlog::info("Update money");
    OnByUnit.Run();
}

ArrowmanData* Merger::CreateData(const std::string& unitTemplate, engine::Vector3 localPosition,
                                 engine::Quaternion rotation, engine::Transform& parent, Cell cell,
                                 bool loadPitFromSave) {
    engine::GameObject* copy = engine::Templates::Spawn(unitTemplate, parent, localPosition, rotation);
    ArrowmanData* unit = copy ? copy->GetComponent<ArrowmanData>() : nullptr;
    if (!unit) {
        if (copy) {
            spdlog::error("template '{}' makes no archer (no ArrowmanData); fix the game data's units list",
                          unitTemplate);
            engine::Destroy(*copy);
        }
        return nullptr;
    }
    unit->pos = cell;
    engine::Transform& placed = copy->GetTransform();
    placed.SetLocalScale(engine::Vector3(0.0f));
    engine::TransformTweens::Scale(placed, 1.0f, ScaleInSeconds).SetLink(*copy);
    if (Gameplay::Arrowman* man = unit->GetMan()) man->AutoInit();
    if (engine::ParticleSystem* burst = particles.Get()) {
        burst->GetTransform().SetPosition(placed.Position());
        burst->Play();
    }
    startArrowmans.emplace_back(unit);
    CheckPitBuy(*unit, loadPitFromSave);
    return unit;
}

// Offers the next pit when an archer of level 6 appears in pit 0 or one of level 8 in pit 1; other
// combinations leave the button state alone. loadPitFromSave makes the check use the stored pit
// instead of currentPit.
void Merger::CheckPitBuy(const ArrowmanData& unit, bool loadPitFromSave) {
    const int pit = loadPitFromSave ? detail::StoredInt(Prefs::MaxPit) : currentPit;
    const bool offered = (unit.level == 6 && pit == 0) || (unit.level == 8 && pit == 1);
    if (!offered) return;
    buyButtonActive = true;
    buyButtonActiveChanged.Run();
}

void Merger::NextPit() {
    ++currentPit;
    for (size_t i = 0; i < pits.size(); ++i) {
        engine::GameObject* model = pits[i].activeObject.Get();
        if (!model) continue;
        const bool current = static_cast<int>(i) == currentPit;
        model->SetActive(current);
        if (!current) continue;
        const float punch = 0.1f * jointScale;
        engine::TransformTweens::PunchScale(model->GetTransform(), {punch, 0.0f, punch}, jointTime,
                                            static_cast<int>(jointVibrato), 1.0f)
            .SetLink(*model);
        break;
    }
    detail::SetStored(Prefs::MaxPit, currentPit);
    const auto* skins = GetGameObject().GetComponent<UI::Skins::BastionSkinsManager>();
    if (const UI::Skins::SkinObject* worn = skins ? skins->CurrentSkinObject() : nullptr)
        UpdatePits(*worn);
    else
        UpdatePits();
    cellsBuilt = false;
}

}  // namespace Kelmor_Game
