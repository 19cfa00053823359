#include "game/Scenes/ReadoutsTemplate.h"

#include <string>
#include <string_view>

#include "engine/core/Find.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/TeamColours.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIPowerCounter.h"
#include "game/Kelmor_Game/UI/UIStats.h"
#include "game/Template/Managers/Initer.h"

namespace Scenes {

namespace Look = Kelmor_Game::UI::Look;
namespace UiKit = engine::UiKit;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
using engine::Color;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
using namespace engine::Anchors;

namespace {

using Kelmor_Game::UI::UIBuild::Passive;

const Vector2 PlateSize{250.0f, 96.0f};
// Darker than the crews' colours so white numbers keep their contrast.
constexpr float PlateShade = 0.62f;
// From a plate's ends to its icon and its number.
constexpr float Inset = 16.0f;

Color Plate(const Color& team) {
    return Color(team.x * PlateShade, team.y * PlateShade, team.z * PlateShade, 0.9f);
}

/// One crew's plate: its icon on the outer side, the number on the inner.
engine::TextLabel& CrewPlate(RectTransform& holder, const char* name, bool left, const Color& team,
                             SpriteId icon) {
    const float side = left ? -1.0f : 1.0f;
    engine::Image& plate =
        Passive(UiKit::Picture(holder, name, SpriteId::Panel, Centre,
                               {side * (PlateSize.x * 0.5f + 6.0f), 0.0f}, PlateSize, Plate(team)));
    RectTransform& rect = plate.GetRectTransform();
    Passive(UiKit::Picture(rect, "Icon", icon, left ? Left : Right, {-side * Inset, 0.0f}, {72.0f, 72.0f}));
    // Wide enough for a five-digit power, so the label never grows its storage in battle.
    return UiKit::Label(rect, "Power", "00000", 64.0f, left ? Right : Left, {side * Inset, 0.0f},
                        {160.0f, 90.0f}, Look::OneLine);
}

void PowerCounter(RectTransform& root) {
    RectTransform& holder = UiKit::Element(root, "Power Counter", Top, {0.0f, -395.0f}, {520.0f, 96.0f});
    auto& counter = holder.GetGameObject().AddComponent<Kelmor_Game::UI::UIPowerCounter>();
    counter.playerT =
        &CrewPlate(holder, "Player Power", true, Kelmor_Game::UI::TeamColours::Player, GameSprite::Helmet);
    counter.enemyT =
        &CrewPlate(holder, "Enemy Power", false, Kelmor_Game::UI::TeamColours::Enemy, GameSprite::Skull);
    if (auto* initer = engine::FindObjectOfType<Template::Managers::Initer>())
        initer->startablescustom.emplace_back(&counter);
}

/// One line of the aim read-out: its caption above, its value below.
engine::TextLabel& StatLine(RectTransform& panel, const char* key, float y, std::string_view start) {
    Kelmor_Game::UI::UIBuild::Localize(
        UiKit::Label(panel, key, "", 40.0f, Top, {0.0f, y}, {330.0f, 56.0f}, Look::OneLine), key);
    return UiKit::Label(panel, std::string(key) + " value", start, 76.0f, Top, {0.0f, y - 54.0f},
                        {300.0f, 90.0f}, Look::OneLine);
}

void AimStats(RectTransform& root) {
    RectTransform& holder = UiKit::Element(root, "Aim Stats", Left, {210.0f, 330.0f}, {380.0f, 320.0f});
    auto& stats = holder.GetGameObject().AddComponent<Kelmor_Game::UI::UIStats>();
    engine::Image& panel =
        Passive(UiKit::Picture(holder, "Stats Canvas", SpriteId::Panel, Centre, {0.0f, 0.0f},
                               {380.0f, 320.0f}, Color(0.0f, 0.0f, 0.0f, 0.62f)));
    RectTransform& rect = panel.GetRectTransform();
    stats.statsCanvas = &panel.GetGameObject();
    stats.angle = &StatLine(rect, "angle", -10.0f, "90°");
    stats.force = &StatLine(rect, "force", -164.0f, "100%");
    if (auto* initer = engine::FindObjectOfType<Template::Managers::Initer>())
        initer->startablescustom.emplace_back(&stats);
}

}  // namespace

void ReadoutsTemplate::AddTo(RectTransform& root) {
    PowerCounter(root);
    AimStats(root);
}

}  // namespace Scenes
