#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {

class DailyMissions;
class UIMissionCoinExplode;
class WindowAnimations;

/// The mission chest on the missions panel: its bar tells how many missions of the set are
/// still unpaid, and once all are paid it opens and pays the set's bonus, once per set.
class UIChest : public Template::Managers::InitObject {
public:
    /// The chest of the loaded scene, set when the initialiser starts it.
    static UIChest* Instance() { return instance.Get(); }

    /// The missions panel.
    engine::Handle<WindowAnimations> window;
    /// The coin burst of the bonus.
    engine::Handle<UIMissionCoinExplode> explode;
    /// The chest's picture, which jumps.
    engine::Handle<engine::Transform> finalAnimation;
    /// The open chest's mark, shown once the chest has paid.
    engine::Handle<engine::GameObject> finalAnimationUI;
    /// Covers the part of the bar still to earn: full with nothing paid, empty with all paid.
    engine::Handle<engine::Image> bar;
    /// The bonus, "+300" and the coin.
    engine::Handle<engine::TextLabel> rewardText;

    /// Publishes the chest.
    void StartObject() override;
    /// Shows the paid share; while the panel is open it animates it and pays the bonus when the
    /// last mission is paid. The number of missions paid when it animated or paid, else 0.
    int UpdateBar(DailyMissions& missions);
    /// The chest jumps.
    void JumpAnimation();
    /// The chest opens with a jump.
    void OpenAnimation();
    /// The chest stands closed.
    void ResetAnimation();
    /// The chest stands open.
    void OpenWithoutAnimation();

protected:
    void OnDestroy() override;

private:
    void Fill(float share);
    void ShowReward(int coins);

    static engine::Handle<UIChest> instance;
};

}  // namespace Kelmor_Game::UI
