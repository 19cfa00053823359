#include "game/Kelmor_Game/UI/UIMissionItem.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/UI/UIDailyMissions.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

using Analytics::AnalyticsManager;
using Localization::LocalizationManager;
using Template::Tweaks::NonAllocString;

namespace {

constexpr float WaitBeforeGrowth = 0.5f;
constexpr float FillSeconds = 0.5f;
/// The number counts up over about this long, whatever the target.
constexpr float CountSeconds = 0.4f;

float BarShare(float share) {
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

void UIMissionItem::Init(DailyMissions& from, int index) {
    missions = &from;
    questIndex = index;
    ShowTitle(0);
    if (engine::TextLabel* label = addmoney.Get()) {
        if (const DailyMissions::Quest* shown = Shown())
            label->SetText(
                NonAllocString::Get().Append("+").Append(shown->reward).Append("<sprite=15>").ToString());
    }
    if (LocalizationManager* manager = LocalizationManager::Instance())
        manager->OnChangeLanguage +=
            LocalizationManager::LanguageEvent::Listener::Bind<&UIMissionItem::ShowTitle>(*this);
    if (AnalyticsManager* ads = AnalyticsManager::Instance())
        ads->_onRewardedLoaded +=
            Template::Tweaks::Event<>::Listener::Bind<&UIMissionItem::UpdateSkipButton>(*this);
    UpdateSkipButton();
    ShowState();
}

void UIMissionItem::ShowState() {
    const bool done = IsCompleted();
    if (engine::Transform* offer = skipBtn.Get(); offer && done) offer->GetGameObject().SetActive(false);
    if (engine::GameObject* mark = doneMark.Get()) mark->SetActive(done);
}

DailyMissions::Quest* UIMissionItem::Shown() const {
    DailyMissions* from = missions.Get();
    if (!from || !from->quests || questIndex < 0) return nullptr;
    std::vector<DailyMissions::Quest>& set = from->quests->quests;
    return questIndex < static_cast<int>(set.size()) ? &set[static_cast<std::size_t>(questIndex)] : nullptr;
}

bool UIMissionItem::IsCompleted() const {
    const DailyMissions::Quest* shown = Shown();
    return shown && shown->completed;
}

bool UIMissionItem::IsRewarded() const {
    const DailyMissions::Quest* shown = Shown();
    return shown && shown->rewarded;
}

void UIMissionItem::SetRewarded(bool value) {
    if (DailyMissions::Quest* shown = Shown()) shown->rewarded = value;
}

int UIMissionItem::GetReward() const {
    const DailyMissions::Quest* shown = Shown();
    return shown ? shown->reward : 0;
}

void UIMissionItem::ShowTitle(int /*language*/) {
    const DailyMissions::Quest* shown = Shown();
    engine::TextLabel* label = text.Get();
    if (shown && label)
        label->SetText(LocalizationManager::WordWith(shown->questDisplayName, std::to_string(shown->value)));
}

void UIMissionItem::ShowValue(const DailyMissions::Quest& shown, int counter) {
    if (engine::TextLabel* label = valueText.Get())
        label->SetText(NonAllocString::Get()
                           .Append(counter - shown.startValue)
                           .Append("/")
                           .Append(shown.value)
                           .ToString());
}

void UIMissionItem::UpdateBar(bool isOpenWindow, DailyMissions& from) {
    DailyMissions::Quest* shown = Shown();
    if (!shown || shown->rewarded) return;
    const int counter = shown->Counter();
    ShowValue(*shown, shown->lastValue);
    engine::Image* fill = bar.Get();
    if (counter == shown->lastValue) {
        if (fill) fill->fillAmount = BarShare(shown->CheckOld());
    } else if (isOpenWindow) {
        if (fill) fill->fillAmount = BarShare(shown->CheckOld());
        engine::Routines::Start(*this, FillLater(BarShare(shown->Check())));
        engine::Routines::Start(*this, CountUp(shown->lastValue, counter));
        shown->lastValue = counter;
        from.Save();
    }
    if (shown->Check() >= 1.0f) shown->completed = true;
    ShowState();
}

engine::Routine UIMissionItem::FillLater(float share) {
    co_await engine::WaitForSeconds(WaitBeforeGrowth);
    if (engine::Image* fill = bar.Get()) {
        engine::Tweens::Kill(*fill);
        engine::UiTweens::FillAmount(*fill, share, FillSeconds).SetLink(fill->GetGameObject());
    }
}

engine::Routine UIMissionItem::CountUp(int from, int to) {
    co_await engine::WaitForSeconds(WaitBeforeGrowth);
    const DailyMissions::Quest* shown = Shown();
    if (!shown) co_return;
    const float step = CountSeconds / static_cast<float>(std::max(shown->value, 1));
    for (int n = from; n < to;) {
        co_await engine::WaitForSeconds(step);
        ++n;
        if (const DailyMissions::Quest* still = Shown()) ShowValue(*still, n);
    }
}

void UIMissionItem::Skip() {
    // A second finger on the screen is no deliberate tap on the offer.
    if (engine::Input::TouchCount() > 1) return;
    AnalyticsManager* ads = AnalyticsManager::Instance();
    if (!ads || !ads->RewardedIsReady()) return;
    if (engine::Button* button = _skipButton.Get()) button->SetInteractable(false);
    const engine::Handle<UIMissionItem> self = this;
    ads->ShowRewardedAndInvokeCallbacks(
        "SKIP_QUEST",
        [self] {
            UIMissionItem* row = self.Get();
            if (!row) return;
            if (engine::Transform* offer = row->skipBtn.Get()) offer->GetGameObject().SetActive(false);
            row->reciveAd = true;
        },
        [self] {
            if (UIMissionItem* row = self.Get()) row->OnSkipHidden();
        });
}

void UIMissionItem::OnSkipHidden() {
    if (reciveAd) {
        if (DailyMissions::Quest* shown = Shown()) shown->completed = true;
        ShowState();
        // A skipped mission reads as done by its bar too.
        if (GetGameObject().ActiveInHierarchy()) engine::Routines::Start(*this, FillLater(1.0f));
        if (UIDailyMissions* owner = panel.Get()) owner->UpdateVisual(true);
        reciveAd = false;
    }
    UpdateSkipButton();
}

void UIMissionItem::UpdateSkipButton() {
    const AnalyticsManager* ads = AnalyticsManager::Instance();
    if (engine::Button* button = _skipButton.Get()) button->SetInteractable(ads && ads->RewardedIsReady());
}

}  // namespace Kelmor_Game::UI
