#include "game/Scenes/HitMarksTemplate.h"

#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/DamagePopup.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/HealthBar.h"
#include "game/Kelmor_Game/UI/HitMarks.h"
#include "game/Kelmor_Game/UI/KillCounter.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"

namespace Scenes::HitMarksTemplate {

namespace Look = Kelmor_Game::UI::Look;
namespace UiKit = engine::UiKit;
using engine::Color;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;

namespace {

using Kelmor_Game::UI::UIBuild::Passive;

using namespace engine::Anchors;
const Color Backing{0.06f, 0.07f, 0.12f, 0.85f};
const Color Number = engine::Colors::FromHex("#FFF4DC");
const Color HeadShot = engine::Colors::FromHex("#FFC23D");

Kelmor_Game::UI::HealthBar& Bar(RectTransform& layer) {
    RectTransform& root = UiKit::Element(layer, "Health Bar", Centre, {0.0f, 0.0f}, {190.0f, 44.0f});
    auto& bar = root.GetGameObject().AddComponent<Kelmor_Game::UI::HealthBar>();
    RectTransform& body = UiKit::Stretched(root, "Body");
    Passive(UiKit::Picture(body, "Frame", SpriteId::Bar, Centre, {0.0f, 0.0f}, {190.0f, 40.0f}, Backing));
    engine::Image& fill =
        Passive(UiKit::Picture(body, "Fill", SpriteId::Bar, Centre, {0.0f, 0.0f}, {178.0f, 28.0f}));
    engine::Image& disc =
        Passive(UiKit::Picture(body, "Badge", SpriteId::Circle, Left, {0.0f, 0.0f}, {72.0f, 72.0f}, Backing));
    // Centred on the bar's end, whichever end the crew takes.
    disc.GetRectTransform().SetPivot(Centre);
    engine::Image& mark =
        Passive(UiKit::Picture(disc.GetRectTransform(), "Mark", Kelmor_Game::UI::GameSprite::Helmet, Centre,
                               {0.0f, 0.0f}, {54.0f, 54.0f}));
    bar.body = &body.GetGameObject();
    bar.fill = &fill;
    bar.badge = &disc.GetRectTransform();
    bar.mark = &mark;
    body.GetGameObject().SetActive(false);
    bar.SetEnabled(false);
    return bar;
}

Kelmor_Game::UI::DamagePopup& Popup(RectTransform& layer) {
    RectTransform& root = UiKit::Element(layer, "Damage Number", Centre, {0.0f, 0.0f}, {680.0f, 196.0f});
    auto& popup = root.GetGameObject().AddComponent<Kelmor_Game::UI::DamagePopup>();
    popup.group = &root.GetGameObject().AddComponent<engine::CanvasGroup>();
    popup.group->blocksRaycasts = false;
    // Room for any blow without the label's text growing its storage.
    popup.number = &UiKit::Label(root, "Number", "-000", 84.0f, Top, {0.0f, 0.0f}, {600.0f, 100.0f},
                                 Look::Label.WithColor(Number));
    // Large enough for its rim to carry it over a bright sky, and wide enough to stay large in
    // every language.
    engine::TextLabel& mark = UiKit::Label(root, "Head Shot", "", 64.0f, Top, {0.0f, -96.0f}, {680.0f, 90.0f},
                                           Look::FittedLabel.WithColor(HeadShot));
    Kelmor_Game::UI::UIBuild::Localize(mark, "head_shot");
    popup.headShotMark = &mark;
    root.GetGameObject().SetActive(false);
    return popup;
}

void Tally(RectTransform& root) {
    RectTransform& holder = UiKit::Element(root, "Kill Counter", Top, {0.0f, -250.0f}, {300.0f, 100.0f});
    auto& counter = holder.GetGameObject().AddComponent<Kelmor_Game::UI::KillCounter>();
    engine::Image& body = Passive(UiKit::Picture(holder, "Body", SpriteId::Panel, Centre, {0.0f, 0.0f},
                                                 {300.0f, 100.0f}, Color(0.0f, 0.0f, 0.0f, 0.55f)));
    RectTransform& panel = body.GetRectTransform();
    Passive(UiKit::Picture(panel, "Skull", Kelmor_Game::UI::GameSprite::Skull, Left, {18.0f, 0.0f},
                           {76.0f, 76.0f}));
    counter.count = &UiKit::Label(panel, "Count", "0 / 0", 66.0f, Right, {-10.0f, 0.0f}, {190.0f, 90.0f},
                                  Look::FittedLabel);
    counter.body = &body.GetGameObject();
    body.GetGameObject().SetActive(false);
}

}  // namespace

void AddTo(RectTransform& root) {
    RectTransform& layer = UiKit::Stretched(root, "Hit Marks");
    auto& marks = layer.GetGameObject().AddComponent<Kelmor_Game::UI::HitMarks>();
    marks.bars.reserve(BarCount);
    for (int i = 0; i < BarCount; ++i) marks.bars.emplace_back(&Bar(layer));
    marks.popups.reserve(PopupCount);
    for (int i = 0; i < PopupCount; ++i) marks.popups.emplace_back(&Popup(layer));
    Tally(root);
}

}  // namespace Scenes::HitMarksTemplate
