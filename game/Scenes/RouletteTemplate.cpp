#include "game/Scenes/RouletteTemplate.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIRouletteChance.h"
#include "game/Kelmor_Game/UI/UIRouletteLogic.h"
#include "game/Scenes/RouletteSettings.h"
#include "game/Template/Managers/UIManager.h"

namespace Scenes {

namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
namespace UiKit = engine::UiKit;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using Kelmor_Game::UI::UIRouletteLogic;
using SectorType = UIRouletteLogic::SectorType;

namespace {

using namespace engine::Anchors;
/// The dial's centre, where the pointer turns, sits under the win panel's ribbon.
const Vector2 DialCentre{0.0f, -50.0f};
constexpr float Radius = 320.0f;
constexpr float Rim = 18.0f;
/// Sector marks sit by the rim along the sector's middle, past the needle's tip, so the needle
/// never hides one.
constexpr float MarkRadius = Radius * 0.76f;
constexpr float NeedleLength = Radius * 0.58f;
constexpr float HubSize = 96.0f;
const Color Ink = engine::Colors::FromHex("#1B2033");
const Color NeedleGold = engine::Colors::FromHex("#FFC93C");

/// Each pay has its own colour, and its own mark on top (the factor, or the chest).
Color SectorColour(SectorType type) {
    switch (type) {
        case SectorType::X2:
            return engine::Colors::FromHex("#1E63B0");
        case SectorType::X3:
            return engine::Colors::FromHex("#7B3FA0");
        case SectorType::X4:
            return engine::Colors::FromHex("#B03A2E");
        case SectorType::Chest:
            return engine::Colors::FromHex("#8A5A14");
    }
    return Ink;
}

/// A slice of a disc between two pointer angles, counted anticlockwise from the right.
engine::Image& Slice(RectTransform& parent, std::string_view name, float from, float to, float radius,
                     const Color& color) {
    engine::Image& slice = UiKit::Picture(parent, name, engine::SpriteId::Circle, Centre, Vector2(0.0f),
                                          Vector2(radius * 2.0f), color);
    slice.type = engine::Image::Type::Filled;
    slice.fillMethod = engine::Image::FillMethod::Radial360;
    slice.fillOrigin = 1;
    slice.fillClockwise = false;
    slice.fillAmount = (to - from) / 360.0f;
    slice.raycastTarget = false;
    slice.GetRectTransform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, from));
    return slice;
}

void SectorMark(RectTransform& layout, const UIRouletteLogic::Sector& sector, size_t index) {
    const float middle = glm::radians((sector.leftAngle + sector.rightAngle) * 0.5f);
    const Vector2 at = Vector2(std::cos(middle), std::sin(middle)) * MarkRadius;
    if (sector.sectorType == SectorType::Chest) {
        UiKit::Picture(layout, fmt::format("Chest {}", index), Kelmor_Game::UI::GameSprite::Chest, Centre, at,
                       Vector2(96.0f))
            .raycastTarget = false;
        return;
    }
    engine::TextLabel& mark = UiKit::Label(layout, fmt::format("Mark {}", index), "", 60.0f, Centre, at,
                                           {116.0f, 76.0f}, Look::OneLine);
    mark.raycastTarget = false;
    UIBuild::Localize(mark, fmt::format("roulette_x{}", UIRouletteLogic::Factor(sector.sectorType)));
}

engine::GameObject& Layout(RectTransform& dial, const std::vector<UIRouletteLogic::Sector>& sectors) {
    RectTransform& layout =
        UiKit::Element(dial, fmt::format("Variant {}", sectors.size()), Centre, Vector2(0.0f), dial.Size());
    for (size_t i = 0; i < sectors.size(); ++i) {
        const UIRouletteLogic::Sector& sector = sectors[i];
        Slice(layout, fmt::format("Sector {}", i), sector.leftAngle, sector.rightAngle, Radius,
              SectorColour(sector.sectorType));
    }
    // Marks go over every slice, so a wide slice never covers its neighbour's mark.
    for (size_t i = 0; i < sectors.size(); ++i) SectorMark(layout, sectors[i], i);
    return layout.GetGameObject();
}

RectTransform& Pointer(RectTransform& dial) {
    // The needle lies along the pointer's right half, so it turns about the dial's centre.
    RectTransform& pointer =
        UiKit::Element(dial, "Pointer", Centre, Vector2(0.0f), {NeedleLength * 2.0f, 44.0f});
    UiKit::Picture(pointer, "Needle Rim", engine::SpriteId::Bar, Right, {10.0f, 0.0f},
                   {NeedleLength + 10.0f, 44.0f}, Ink)
        .raycastTarget = false;
    UiKit::Picture(pointer, "Needle", engine::SpriteId::Bar, Right, {2.0f, 0.0f},
                   {NeedleLength - 4.0f, 26.0f}, NeedleGold)
        .raycastTarget = false;
    UiKit::Picture(dial, "Hub", engine::SpriteId::Circle, Centre, Vector2(0.0f), Vector2(HubSize), Ink)
        .raycastTarget = false;
    return pointer;
}

void Dial(RectTransform& roulette, UIRouletteLogic& logic, const RouletteSettings& settings) {
    RectTransform& dial = UiKit::Element(roulette, "Dial", Centre, DialCentre, Vector2(Radius * 2.0f));
    Slice(dial, "Rim", 0.0f, UIRouletteLogic::SwingTo, Radius + Rim, Ink);
    logic.variant4sectors = settings.variants[0];
    logic.variant5sectors = settings.variants[1];
    logic.variant6sectors = settings.variants[2];
    logic.variant4GM = &Layout(dial, logic.variant4sectors);
    logic.variant5GM = &Layout(dial, logic.variant5sectors);
    logic.variant6GM = &Layout(dial, logic.variant6sectors);
    logic.pointerParent = &Pointer(dial);
}

void Buttons(RectTransform& roulette, UIRouletteLogic& logic) {
    logic.text = &UiKit::Label(roulette, "Plain Reward", "", 56.0f, Centre, {0.0f, -110.0f}, {600.0f, 70.0f},
                               Look::BodyText.WithColor(Look::PanelInk));
    engine::Button& bonus =
        UIBuild::CanvasButton(roulette, "Bonus Button", "", engine::Colors::FromHex("#3FB649"), Bottom,
                              {0.0f, 160.0f}, {520.0f, 170.0f}, 80.0f);
    logic._getBonusButton = &bonus;
    logic.buttonText = &UIBuild::ButtonLabel(bonus);
    bonus.onClick.AddListener([&logic] { logic.GetRewardButtons(true); });
    engine::Button& noThanks =
        UIBuild::CanvasButton(roulette, "No Thanks Button", "", engine::Colors::FromHex("#373D4E"), Bottom,
                              {0.0f, 10.0f}, {420.0f, 100.0f}, 56.0f);
    UIBuild::Localize(UIBuild::ButtonLabel(noThanks), "no_thanks");
    noThanks.onClick.AddListener([&logic] { logic.GetRewardButtons(false); });
    logic.noThanksBtn = &noThanks.GetTransform().Parent()->GetGameObject();
}

}  // namespace

void RouletteTemplate::AddTo(RectTransform& panel, engine::Button& next, engine::GameObject& decor,
                             Template::Managers::UIManager& ui) {
    const RouletteSettings& settings = RouletteSettings::Shipped();
    RectTransform& roulette = UiKit::Element(panel, "Roulette", Centre, Vector2(0.0f), panel.Size());
    // Built hidden, so it wakes only when a win offers it.
    roulette.GetGameObject().SetActive(false);
    auto& logic = roulette.GetGameObject().AddComponent<UIRouletteLogic>();
    Dial(roulette, logic, settings);
    Buttons(roulette, logic);
    engine::GameObject& nextShown = next.GetTransform().Parent()->GetGameObject();
    logic.nextBtn = &nextShown;
    logic.decor = &decor;
    auto& chance = panel.GetGameObject().AddComponent<Kelmor_Game::UI::UIRouletteChance>();
    chance.roulett = &roulette.GetGameObject();
    chance.next = &nextShown;
    chance.chance = settings.chance;
    ui.roulette = &chance;
}

}  // namespace Scenes
