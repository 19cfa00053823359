#include "game/Kelmor_Game/UI/UITimer.h"

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/UI/DailyMissionsClock.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

namespace {

using Template::Tweaks::NonAllocString;

NonAllocString& TwoDigits(NonAllocString& text, int value) {
    if (value < 10) text.Append("0");
    return text.Append(value);
}

}  // namespace

void UITimer::OnEnable() {
    engine::Routines::Start(*this, Tick());
}

engine::Routine UITimer::Tick() {
    for (;;) {
        Show();
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void UITimer::Show() {
    engine::TextLabel* label = timer.Get();
    if (!label) return;
    const int left = DailyMissionsClock::SecondsToMidnight();
    NonAllocString& text = NonAllocString::Get();
    TwoDigits(text, left / 3600).Append(":");
    TwoDigits(text, left / 60 % 60).Append(":");
    label->SetText(TwoDigits(text, left % 60).ToString());
}

}  // namespace Kelmor_Game::UI
