#include "game/Kelmor_Game/UI/UIOnOffOption.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI {
namespace {

constexpr float OffAlpha = 0.8f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void UIOnOffOption::Start() {
    ShowStored();
}

void UIOnOffOption::ShowStored() {
    engine::Image* image = icon.Get();
    if (!Template::Managers::GameManager::HasStore() || !image) return;
    const bool off = Template::Managers::GameManager::Store().GetPref(pref).AsBool();
    engine::Tweens::Kill(*image);
    image->sprite = off ? offSprite : onSprite;
    image->SetAlpha(off ? OffAlpha : 1.0f);
}

void UIOnOffOption::ChangeVibro() {
    if (!Template::Managers::GameManager::HasStore()) return;
    Template::Scriptable::AbstractSavesDataObject& store = Template::Managers::GameManager::Store();
    engine::Image* image = icon.Get();
    const bool off = store.GetPref(pref).AsBool();
    if (image) {
        engine::Tweens::Kill(*image);
        image->sprite = off ? onSprite : offSprite;
        engine::UiTweens::Fade(*image, off ? 1.0f : OffAlpha, FadeSeconds).SetLink(image->GetGameObject());
    }
    store.SetPref(pref, !off);
    store.Save();
}

}  // namespace Kelmor_Game::UI
