#include "game/Kelmor_Game/UI/UIQuestsDotIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"
#include "game/Kelmor_Game/UI/UIDailyMissions.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"

namespace Kelmor_Game::UI {

namespace {

constexpr float CheckEvery = 0.5f;

}  // namespace

void UIQuestsDotIndicator::Start() {
    const engine::Handle<UIQuestsDotIndicator> self = this;
    if (DailyMissions* watched = missions.Get())
        watched->InitQuests.AddListener([self] {
            if (UIQuestsDotIndicator* indicator = self.Get()) indicator->Check();
        });
    const UIDailyMissions* shownPanel = UImissions.Get();
    if (WindowAnimations* panel = shownPanel ? shownPanel->window.Get() : nullptr)
        panel->OnHide.AddListener([self] {
            UIQuestsDotIndicator* indicator = self.Get();
            if (engine::Transform* shown = indicator ? indicator->dot.Get() : nullptr)
                shown->GetGameObject().SetActive(false);
        });
}

void UIQuestsDotIndicator::OnEnable() {
    engine::Routines::Start(*this, Watch());
}

engine::Routine UIQuestsDotIndicator::Watch() {
    for (;;) {
        Check();
        co_await engine::WaitForSeconds(CheckEvery);
    }
}

void UIQuestsDotIndicator::Check() {
    const DailyMissions* watched = missions.Get();
    if (engine::Transform* shown = dot.Get())
        shown->GetGameObject().SetActive(watched && watched->HasUnpaidQuest());
}

}  // namespace Kelmor_Game::UI
