#include "game/Kelmor_Game/UI/UIDailyMissions.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"
#include "game/Kelmor_Game/UI/UIChest.h"
#include "game/Kelmor_Game/UI/UIMissionCoinExplode.h"
#include "game/Kelmor_Game/UI/UIMissionItem.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"

namespace Kelmor_Game::UI {

namespace {

/// A paid row stays this long, so the player sees its bar fill and its coins burst.
constexpr float StayBeforeFlight = 2.0f;
constexpr float MoveSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.6f;
constexpr float TurnSeconds = 0.8f;
constexpr float HideAfter = 0.5f;

}  // namespace

bool UIDailyMissions::Open() const {
    const WindowAnimations* panel = window.Get();
    return panel && panel->isShowed;
}

void UIDailyMissions::Clear() {
    for (const engine::Handle<UIMissionItem>& row : items) {
        if (UIMissionItem* found = row.Get()) {
            // Off at once, so a replaced row's routines stop before it is gone.
            found->GetGameObject().SetActive(false);
            engine::Destroy(found->GetGameObject());
        }
    }
    items.clear();
    if (engine::GameObject* countdown = timer.Get()) countdown->SetActive(false);
}

void UIDailyMissions::Init() {
    Clear();
    DailyMissions* from = missions.Get();
    engine::RectTransform* parent = holder.Get();
    if (!from || !from->quests || !parent || !item) return;
    const int count = static_cast<int>(from->quests->quests.size());
    bool allDone = true;
    for (int i = 0; i < count; ++i) {
        UIMissionItem& row = item(*parent);
        row.panel = this;
        row.Init(*from, i);
        // A mission finished but not yet paid keeps its row, so the next opening pays it.
        const bool waiting = !row.IsRewarded();
        row.GetGameObject().SetActive(waiting);
        allDone = allDone && row.IsCompleted() && !waiting;
        items.emplace_back(&row);
    }
    if (allDone) {
        if (UIChest* shownChest = UIChest::Instance()) shownChest->OpenWithoutAnimation();
        if (engine::GameObject* countdown = timer.Get()) countdown->SetActive(true);
    }
    if (engine::VerticalLayoutGroup* layout = verticalGroup.Get()) layout->SetDirty();
}

void UIDailyMissions::UpdateVisual(bool checkComplete) {
    DailyMissions* from = missions.Get();
    if (!from) return;
    const bool open = Open();
    for (const engine::Handle<UIMissionItem>& handle : items) {
        UIMissionItem* row = handle.Get();
        if (!row) continue;
        row->UpdateBar(open, *from);
        if (checkComplete && open && row->IsCompleted() && !row->IsRewarded() &&
            row->GetGameObject().ActiveSelf())
            Pay(*row);
    }
    // A set whose last row was paid just before the game stopped still opens its chest.
    if (checkComplete && open && flying == 0) SettleChest();
}

void UIDailyMissions::Pay(UIMissionItem& row) {
    DailyMissions& from = *missions.Get();
    // The flag and the coins go into the same save, so a restart neither loses nor repeats them.
    row.SetRewarded(true);
    DailyMissions::Pay(row.GetReward());
    from.Save();
    if (auto* burst = row.GetGameObject().GetComponent<UIMissionCoinExplode>()) burst->ExplodeCoins();
    LockClosing(true);
    if (engine::VerticalLayoutGroup* layout = verticalGroup.Get()) layout->Rebuild();
    engine::Routines::Start(*this, FlyToChest(&row));
}

void UIDailyMissions::LockClosing(bool locked) {
    flying += locked ? 1 : -1;
    const bool closable = flying <= 0;
    if (engine::Button* close = closeBtn.Get()) close->SetInteractable(closable);
    const WindowAnimations* panel = window.Get();
    if (engine::Image* backdrop = panel ? panel->background.Get() : nullptr)
        if (auto* outside = backdrop->GetGameObject().GetComponent<engine::Button>())
            outside->SetInteractable(closable);
}

engine::Routine UIDailyMissions::FlyToChest(engine::Handle<UIMissionItem> handle) {
    co_await engine::WaitForSeconds(StayBeforeFlight);
    UIMissionItem* row = handle.Get();
    const engine::RectTransform* target = chest.Get();
    if (row && target) {
        if (engine::VerticalLayoutGroup* layout = verticalGroup.Get()) layout->SetEnabled(false);
        engine::Transform& moved = row->GetTransform();
        engine::Transform* parent = moved.Parent();
        if (parent && parent->Parent()) moved.SetParent(parent->Parent(), true);
        moved.SetLocalScale(engine::Vector3(1.0f));
        engine::GameObject& object = row->GetGameObject();
        engine::TransformTweens::Move(moved, target->Position(), MoveSeconds).SetLink(object);
        engine::TransformTweens::Scale(moved, 0.001f, ShrinkSeconds).SetLink(object);
        engine::TransformTweens::LocalRotate(moved, {0.0f, 0.0f, -90.0f}, TurnSeconds).SetLink(object);
    }
    co_await engine::WaitForSeconds(HideAfter);
    if (UIMissionItem* landed = handle.Get()) Landed(*landed);
    LockClosing(false);
}

void UIDailyMissions::Landed(UIMissionItem& row) {
    row.GetGameObject().SetActive(false);
    SettleChest();
    if (engine::VerticalLayoutGroup* layout = verticalGroup.Get()) layout->SetEnabled(true);
}

void UIDailyMissions::SettleChest() {
    DailyMissions* from = missions.Get();
    UIChest* shownChest = UIChest::Instance();
    if (!from || !shownChest || !from->quests) return;
    if (shownChest->UpdateBar(*from) == static_cast<int>(from->quests->quests.size()))
        if (engine::GameObject* countdown = timer.Get()) countdown->SetActive(true);
}

void UIDailyMissions::OnDisable() {
    // Flights end with the panel; its close controls must not stay locked.
    flying = 1;
    LockClosing(false);
}

}  // namespace Kelmor_Game::UI
