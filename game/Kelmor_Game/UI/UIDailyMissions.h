#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Kelmor_Game::UI {

class DailyMissions;
class UIMissionItem;
class WindowAnimations;

/// The missions panel: a row for each unpaid mission, paid while the panel is open, each paid
/// row flying into the chest; once all are paid, the countdown to the next set.
class UIDailyMissions : public engine::Behaviour {
public:
    /// The missions shown.
    engine::Handle<DailyMissions> missions;
    /// The panel's show and hide.
    engine::Handle<WindowAnimations> window;
    /// Builds one row under the holder.
    std::function<UIMissionItem&(engine::RectTransform& holder)> item;
    /// The parent of the rows.
    engine::Handle<engine::RectTransform> holder;
    /// Where paid rows fly to.
    engine::Handle<engine::RectTransform> chest;
    /// The rows, in the set's order.
    std::vector<engine::Handle<UIMissionItem>> items;
    /// The countdown and the offer of the next set.
    engine::Handle<engine::GameObject> timer;
    /// Closes the panel; off while a row flies.
    engine::Handle<engine::Button> closeBtn;
    /// The rows' layout; off while a row flies.
    engine::Handle<engine::VerticalLayoutGroup> verticalGroup;

    /// Rebuilds the rows for the current set.
    void Init();
    /// Shows every row's progress; with `checkComplete` and the panel open it pays each
    /// finished mission at once and sends its row into the chest.
    void UpdateVisual(bool checkComplete);
    /// Removes the rows and hides the countdown.
    void Clear();

protected:
    void OnDisable() override;

private:
    bool Open() const;
    void SettleChest();
    void Pay(UIMissionItem& row);
    engine::Routine FlyToChest(engine::Handle<UIMissionItem> row);
    void Landed(UIMissionItem& row);
    void LockClosing(bool locked);

    int flying = 0;
};

}  // namespace Kelmor_Game::UI
