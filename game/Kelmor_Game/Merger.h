#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/Kelmor_Game/MergerTutorial.h"
#include "game/Kelmor_Game/MergetPit.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::Gameplay {
class ArrowmanData;
}

namespace Kelmor_Game::UI::Skins {
struct SkinObject;
}

namespace Kelmor_Game {

class CostList;

/// The merge board on the player's bastion roof: archers are bought onto free cells, dragged
/// from cell to cell, and an archer dropped on an equal one merges into the next level.
/// The board grows through its pit sizes; it is switched off when the battle starts.
class Merger : public Template::Managers::InitObject {
public:
    using ArrowmanData = Gameplay::ArrowmanData;
    using Cell = glm::ivec2;

    /// The board of the current scene.
    static Merger* Instance() { return instance.Get(); }

    /// Publishes the board, creates the highlight's parameters and initialises the pit.
    void StartObject() override;
    /// Per frame: pick-up, drop, then the drag's motion.
    void UpdateObject() override;

    /// Buys (or, with `withoutCost`, grants) one level-1 archer on a random free cell; saves
    /// the army whether or not an archer was added.
    void AddUnit(bool withoutCost);
    /// True when at least one cell of the current pit is free.
    bool IsCanPlaceUnit();
    /// False on the first level before the tutorials end, where the board is off and
    /// nothing may be bought.
    bool OffersPurchases() const { return !firstLevelLock; }
    /// Opens the next pit size.
    void NextPit();
    /// Spawns an archer from `unitTemplate` under `parent` at `localPosition`, turned by `rotation`
    /// relative to `parent`, standing in `cell`, and scales it in; nullptr for an unknown template.
    ArrowmanData* CreateData(const std::string& unitTemplate, engine::Vector3 localPosition,
                             engine::Quaternion rotation, engine::Transform& parent, Cell cell,
                             bool loadPitFromSave);
    /// Registers an archer standing on the board.
    void SetPos(ArrowmanData& unit);
    /// The cell under `unit`'s local position (sets `currentUnitPos`).
    Cell GetUnitPos(const engine::Transform& unit);
    /// Number of live archers on the board.
    int GetUnitsCount() const;
    /// Forgets every archer and rebuilds the cells.
    void Clear();
    /// Two frames later, lets the merge hint decide whether to show itself.
    void InitTutorial();
    /// Hides the merge hint.
    void HideTutorial();
    /// The board frame.
    engine::Transform* GetPersons() const { return persons.Get(); }
    /// The pointer position clamped into the current pit, in the board frame.
    engine::Vector3 GetPos() const;
    /// The cell nearest to GetPos(), halves to even.
    Cell GetRoundedPos() const;
    /// Offers the pit extension when `unit` is the first of its level on a too small pit.
    void CheckPitBuy(const ArrowmanData& unit, bool loadPitFromSave);
    /// The cells of the current pit, x-major (built on demand).
    const std::vector<Cell>& Cells();
    /// The current pit, or nullptr without pits.
    const MergetPit* CurrentPit() const;
    /// Shows the current pit's podium of `skin` and shifts it and the archers by the skin's
    /// offsets for that pit.
    void UpdatePits(const UI::Skins::SkinObject& skin);

    /// Camera used for pointer rays.
    engine::Handle<engine::Camera> camera;
    /// How long the pointer has been held on an archer, seconds.
    float pickupTime = 0.0f;
    /// The board frame, one unit per cell; a child of the archers' parent.
    engine::Handle<engine::Transform> persons;
    /// The cell highlight under a dragged archer.
    engine::Handle<engine::MeshRenderer> cellSelect;
    /// Shapes on the highlight that tell its green from its red without colour: a ring over
    /// a cell that takes the archer, a cross over one that refuses it.
    engine::Handle<engine::GameObject> roomMark;
    engine::Handle<engine::GameObject> blockedMark;
    /// The archers standing on the board.
    std::vector<engine::Handle<ArrowmanData>> unitPoses;
    /// Played where a new archer is created.
    engine::Handle<engine::ParticleSystem> particles;
    /// Distance between cell centres in the archers' parent frame.
    float cellSize = 2.0f;
    /// Index of the current pit size in `pits`.
    int currentPit = 0;
    /// The pit sizes, smallest first.
    std::vector<MergetPit> pits;
    /// Strength of the punch played on a newly opened pit.
    float jointScale = 1.0f;
    /// Duration of that punch, seconds.
    float jointTime = 0.5f;
    /// Vibrations of that punch.
    float jointVibrato = 10.0f;
    /// Local position of the dragged archer when it was picked up.
    engine::Vector3 selectedUnitStartPos{0.0f};
    /// Pointer position in the board frame, y forced to 0.
    engine::Vector3 currentUnitPos{0.0f};
    /// The archer being dragged.
    engine::Handle<ArrowmanData> selectedUnit;
    /// Raised after an archer is bought.
    Template::Tweaks::Event<> OnByUnit;
    /// Raised after every completed drop.
    Template::Tweaks::Event<> OnMerge;
    /// The price list.
    engine::Handle<CostList> costList;
    /// The pit extension may be bought.
    bool buyButtonActive = false;
    /// Called when `buyButtonActive` is set.
    Template::Tweaks::Event<> buyButtonActiveChanged;
    /// CompletedLevels when the board started.
    int currentLevel = 0;
    /// The merge hint.
    MergerTutorial mergeTutorial;
    /// Last cell under the dragged archer, for the move sound.
    Cell lastCell{0};
    /// Follow speed of the dragged archer.
    float lerpSpeed = 10.0f;
    /// Every archer created on the board in this scene, in creation order.
    std::vector<engine::Handle<ArrowmanData>> startArrowmans;

protected:
    void OnDestroy() override;

private:
    void Init();
    void GetCurrentPit();
    void ShiftMergeView(engine::Vector3 offset);
    void UpdatePits();
    void PickUpDrag();
    void Drop();
    void Move();
    void PickUp(ArrowmanData& unit, engine::Vector3 hitPoint);
    bool TryMerge(ArrowmanData& dragged, ArrowmanData& occupant);
    void ReturnToCell(ArrowmanData& unit, Cell cell);
    void EndDrag();
    void PlaceBoughtUnit(const std::vector<Cell>& free, bool withoutCost, int price);
    void RemoveEmpty();
    ArrowmanData* UnitAt(Cell cell) const;
    engine::Transform* UnitsParent() const;
    engine::Vector3 ToBoard(engine::Vector3 world) const;
    /// What the cell under a dragged archer would do with it.
    enum class Verdict { None, Room, Blocked };
    Verdict CellVerdict() const;
    engine::Color HighlightTarget() const;
    void ShowVerdictMark(Verdict verdict);

    static engine::Handle<Merger> instance;

    bool BoardPointUnder(const engine::Ray& ray, engine::RaycastHit& hit) const;

    engine::MaterialPropertyBlock _materialPropertyBlock;
    /// Board point behind the finger minus the picked point of the figure.
    engine::Vector3 grabOffset{0.0f};
    std::vector<Cell> cells;
    bool cellsBuilt = false;
    /// The archers' parent's place before a skin shifted it.
    std::optional<engine::Vector3> unshiftedPersons;
    bool firstLevelLock = false;
};

}  // namespace Kelmor_Game
