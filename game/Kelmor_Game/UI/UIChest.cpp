#include "game/Kelmor_Game/UI/UIChest.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"
#include "game/Kelmor_Game/UI/UIMissionCoinExplode.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

engine::Handle<UIChest> UIChest::instance;

namespace {

constexpr float FillSeconds = 0.2f;
constexpr float JumpSeconds = 0.5f;

}  // namespace

void UIChest::StartObject() {
    instance = this;
}

void UIChest::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

int UIChest::UpdateBar(DailyMissions& from) {
    engine::Image* cover = bar.Get();
    if (!from.quests) {
        if (cover) cover->fillAmount = 1.0f;
        return 0;
    }
    DailyMissions::QuestsHolder& set = *from.quests;
    ShowReward(set.reward);
    const int paid =
        static_cast<int>(std::count_if(set.quests.begin(), set.quests.end(),
                                       [](const auto& quest) { return quest.completed && quest.rewarded; }));
    const int all = static_cast<int>(set.quests.size());
    const float share = all > 0 ? 1.0f - static_cast<float>(paid) / static_cast<float>(all) : 0.0f;
    const WindowAnimations* panel = window.Get();
    const bool open = panel && panel->isShowed;
    if (open && !set.moneyGetted) {
        if (paid != all) {
            Fill(share);
            JumpAnimation();
            return paid;
        }
        // The flag and the coins go into the same save, so a restart neither loses nor repeats them.
        set.moneyGetted = true;
        DailyMissions::Pay(set.reward);
        if (UIMissionCoinExplode* burst = explode.Get()) burst->ExplodeCoins();
        JumpAnimation();
        OpenAnimation();
        Fill(0.0f);
        from.Save();
        return all;
    }
    if (open) return 0;
    if (cover) cover->fillAmount = share;
    return 0;
}

void UIChest::Fill(float share) {
    engine::Image* cover = bar.Get();
    if (!cover) return;
    engine::Tweens::Kill(*cover);
    if (engine::Transform* frame = cover->GetTransform().Parent())
        frame->SetLocalScale(engine::Vector3(1.0f));
    engine::UiTweens::FillAmount(*cover, share, FillSeconds).SetLink(cover->GetGameObject());
}

void UIChest::ShowReward(int coins) {
    if (engine::TextLabel* label = rewardText.Get())
        label->SetText(Template::Tweaks::NonAllocString::Get()
                           .Append("+")
                           .Append(coins)
                           .Append("<sprite=15>")
                           .ToString());
}

void UIChest::JumpAnimation() {
    engine::Transform* chest = finalAnimation.Get();
    if (!chest) return;
    engine::Tweens::Kill(*chest);
    chest->SetLocalScale(engine::Vector3(1.0f));
    engine::TransformTweens::PunchScale(*chest, engine::Vector3(0.25f), JumpSeconds, 8, 1.0f)
        .SetLink(chest->GetGameObject());
}

void UIChest::OpenAnimation() {
    OpenWithoutAnimation();
    if (engine::GameObject* mark = finalAnimationUI.Get()) {
        auto& shown = mark->GetTransform();
        shown.SetLocalScale(engine::Vector3(0.0f));
        engine::TransformTweens::Scale(shown, 1.0f, JumpSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLink(*mark);
    }
}

void UIChest::ResetAnimation() {
    if (engine::GameObject* mark = finalAnimationUI.Get()) mark->SetActive(false);
}

void UIChest::OpenWithoutAnimation() {
    if (engine::GameObject* mark = finalAnimationUI.Get()) {
        mark->GetTransform().SetLocalScale(engine::Vector3(1.0f));
        mark->SetActive(true);
    }
}

}  // namespace Kelmor_Game::UI
