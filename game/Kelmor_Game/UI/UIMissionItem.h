#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"

namespace Kelmor_Game::UI {

class UIDailyMissions;

/// One mission's row on the missions panel: its title, its progress as a bar and a number,
/// its reward, and a video that skips it.
class UIMissionItem : public engine::Behaviour {
public:
    /// The title.
    engine::Handle<engine::TextLabel> text;
    /// The progress, "3/5".
    engine::Handle<engine::TextLabel> valueText;
    /// The reward, "+100" and the coin.
    engine::Handle<engine::TextLabel> addmoney;
    /// The progress bar's fill.
    engine::Handle<engine::Image> bar;
    /// The missions whose set holds the mission shown.
    engine::Handle<DailyMissions> missions;
    /// The mission's place in the set.
    int questIndex = 0;
    /// The skip offer.
    engine::Handle<engine::Transform> skipBtn;
    /// Skips the mission for a video.
    engine::Handle<engine::Button> _skipButton;
    /// Shown in place of the skip offer once the mission is done.
    engine::Handle<engine::GameObject> doneMark;
    /// The panel the row belongs to; the skip pays through it.
    engine::Handle<UIDailyMissions> panel;
    /// The skip video granted its reward.
    bool reciveAd = false;

    /// Shows mission `index` of the set of `from` and follows the video offer.
    void Init(DailyMissions& from, int index);
    /// The mission shown; nullptr once its set is gone.
    DailyMissions::Quest* Shown() const;
    /// Shows the progress; with the panel open a growth since it was last shown fills the bar and
    /// counts the number up, and is then remembered. Marks a mission that reached its target.
    void UpdateBar(bool isOpenWindow, DailyMissions& from);
    /// Bound to `_skipButton`: ignored while more than one finger touches the screen.
    void Skip();
    bool IsCompleted() const;
    bool IsRewarded() const;
    void SetRewarded(bool value);
    int GetReward() const;
    /// `_skipButton` takes taps exactly when a video is ready.
    void UpdateSkipButton();

private:
    void ShowTitle(int language);
    /// The skip offer while the mission is open, the done mark once it is done.
    void ShowState();
    void ShowValue(const DailyMissions::Quest& shown, int counter);
    void OnSkipHidden();
    engine::Routine CountUp(int from, int to);
    engine::Routine FillLater(float share);
};

}  // namespace Kelmor_Game::UI
