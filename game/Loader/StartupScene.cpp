#include "game/Loader/StartupScene.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/CustomDontDestroy.h"
#include "game/Analytics/MediationDebuggerButton.h"
#include "game/Analytics/SocialSdkInit.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Loader/LoaderManager.h"
#include "game/Localization/LocalizationContent.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace Loader {
namespace {

using engine::Color;
namespace Colors = engine::Colors;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
namespace UiKit = engine::UiKit;

using namespace engine::Anchors;

/// A tower of the duel standing on a hill: body, battlements and a flag of its side.
void BuildTower(RectTransform& root, std::string_view name, Vector2 anchor, const Color& flag) {
    RectTransform& tower = UiKit::Element(root, name, anchor, {0.0f, 0.0f}, {220.0f, 420.0f});
    const Color stone = Colors::FromHex("#C9B8A0");
    const Color shade = Colors::FromHex("#A8957C");
    UiKit::Picture(tower, "Shadow", SpriteId::Shadow, Bottom, {0.0f, -30.0f}, {300.0f, 90.0f},
                   Color(1.0f, 1.0f, 1.0f, 0.3f));
    UiKit::Picture(tower, "Body", SpriteId::Panel, Bottom, {0.0f, 0.0f}, {200.0f, 330.0f}, stone);
    UiKit::Picture(tower, "Side", SpriteId::Panel, Bottom, {55.0f, 0.0f}, {90.0f, 330.0f}, shade);
    for (int i = 0; i < 3; ++i) {
        UiKit::Picture(tower, "Battlement", SpriteId::Panel, Bottom,
                       {-75.0f + 75.0f * static_cast<float>(i), 320.0f}, {56.0f, 70.0f}, stone);
    }
    UiKit::Picture(tower, "Door", SpriteId::Panel, Bottom, {0.0f, 0.0f}, {70.0f, 110.0f},
                   Colors::FromHex("#6B4A2E"));
    UiKit::Picture(tower, "Pole", SpriteId::White, Bottom, {0.0f, 380.0f}, {10.0f, 160.0f},
                   Colors::FromHex("#5A4030"));
    UiKit::Picture(tower, "Flag", SpriteId::Panel, Bottom, {45.0f, 470.0f}, {90.0f, 62.0f}, flag);
}

void BuildLandscape(RectTransform& root) {
    UiKit::AddImage(UiKit::Stretched(root, "Sky"), SpriteId::White, Colors::FromHex("#4C9BE0"));
    // A soft light band above the horizon.
    for (int i = 0; i < 3; ++i) {
        const float size = 2200.0f + 600.0f * static_cast<float>(i);
        UiKit::Picture(root, "Haze", SpriteId::Circle, {0.5f, 0.3f}, {0.0f, 0.0f}, {size * 1.3f, size},
                       Color(0.9f, 0.96f, 1.0f, 0.12f));
    }
    UiKit::Picture(root, "Sun Glow", SpriteId::Circle, {0.8f, 0.9f}, {0.0f, 0.0f}, {460.0f, 460.0f},
                   Color(1.0f, 0.93f, 0.6f, 0.3f));
    UiKit::Picture(root, "Sun", SpriteId::Circle, {0.8f, 0.9f}, {0.0f, 0.0f}, {260.0f, 260.0f},
                   Colors::FromHex("#FFE9A0"));
    UiKit::Picture(root, "Far Hill", SpriteId::Circle, {0.12f, 0.0f}, {0.0f, -620.0f}, {1700.0f, 1400.0f},
                   Colors::FromHex("#86C972"));
    UiKit::Picture(root, "Far Hill", SpriteId::Circle, {0.92f, 0.0f}, {0.0f, -700.0f}, {1800.0f, 1450.0f},
                   Colors::FromHex("#74BD62"));
    BuildTower(root, "Player Tower", {0.16f, 0.3f}, Colors::FromHex("#3C7BE0"));
    BuildTower(root, "Enemy Tower", {0.84f, 0.3f}, Colors::FromHex("#E0533C"));
    UiKit::Picture(root, "Near Hill", SpriteId::Circle, Bottom, {0.0f, -1250.0f}, {3400.0f, 1800.0f},
                   Colors::FromHex("#5AA84C"));
}

void BuildTitle(RectTransform& root) {
    RectTransform& title = UiKit::Element(root, "Title", {0.5f, 0.68f}, {0.0f, 0.0f}, {1200.0f, 700.0f});
    UiKit::Picture(title, "Target Glow", SpriteId::Circle, Centre, {0.0f, 60.0f}, {560.0f, 560.0f},
                   Color(1.0f, 1.0f, 1.0f, 0.25f));
    UiKit::Picture(title, "Target", GameSprite::Crosshair, Centre, {0.0f, 60.0f}, {420.0f, 420.0f});
    Image& arrow =
        UiKit::Picture(title, "Arrow", GameSprite::Arrow, Centre, {60.0f, 110.0f}, {360.0f, 360.0f});
    arrow.GetRectTransform().SetLocalEulerAngles({0.0f, 0.0f, -35.0f});
    engine::TextLabel& name =
        UIBuild::Localize(UiKit::Label(title, "Name", "", 190.0f, Centre, {0.0f, -240.0f}, {1200.0f, 260.0f},
                                       Look::FittedLabel),
                          "game_name");
    name.color = Colors::FromHex("#FFD34A");
    name.outlineWidth = 18.0f;
    name.outlineColor = Colors::FromHex("#5A2E12");
    name.shadowOffset = Vector2(0.0f, -22.0f);
    name.shadowColor = Color(0.0f, 0.0f, 0.0f, 0.45f);
}

Image& BuildLoadBar(RectTransform& root) {
    RectTransform& area = UiKit::Element(root, "Load", Bottom, {0.0f, 320.0f}, {1000.0f, 240.0f});
    UIBuild::Localize(UiKit::Label(area, "Loading", "", 72.0f, {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 100.0f},
                                   Look::FittedLabel),
                      "loading");
    UiKit::Picture(area, "Bar Back", SpriteId::Bar, Bottom, {0.0f, 30.0f}, {900.0f, 80.0f},
                   Color(0.08f, 0.12f, 0.2f, 0.8f));
    Image& bar = UiKit::Picture(area, "Load Bar", SpriteId::Bar, Bottom, {-0.0f, 39.0f}, {880.0f, 62.0f},
                                Colors::FromHex("#FFC93C"));
    bar.fillAmount = 0.0f;
    return bar;
}

/// A developer button that opens the ads debugger; it stays over every scene.
engine::GameObject& BuildDeveloperOverlay() {
    RectTransform& root = RectTransform::Create("Developer Overlay");
    root.GetGameObject().AddComponent<engine::Canvas>().sortingOrder = 900;
    root.GetGameObject().AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
    engine::Button& button = UIBuild::PanelButton(root, "Ads Debugger", "", Colors::FromHex("#9B6BFF"),
                                                  {0.0f, 0.0f}, {130.0f, 90.0f}, {200.0f, 110.0f});
    UIBuild::Localize(UIBuild::ButtonLabel(button), "dev_ads");
    auto& debugger = button.GetGameObject().AddComponent<Analytics::MediationDebuggerButton>();
    button.onClick.AddListener([&debugger] { debugger.OpenMediationDebugger(); });
    return root.GetGameObject();
}

}  // namespace

void StartupScene::Build() {
    const std::shared_ptr<Template::Scriptable::GameDataObject> gameData =
        Template::Scriptable::GameDataObject::GetData(true);
    engine::GameObject& managerObject = engine::GameObject::Create("Game Manager");
    auto& manager = managerObject.AddComponent<Template::Managers::GameManager>();
    manager.GameDataAsset = gameData;
    manager.instanceOnly = true;

    // Analytics first: the text table is read as its manager wakes, and a broken one is reported.
    engine::GameObject& services = engine::GameObject::Create("Services");
    services.AddComponent<Analytics::AnalyticsManager>();
    services.AddComponent<Analytics::SocialSdkInit>();

    engine::GameObject& localization = engine::GameObject::Create("Localization");
    Localization::LocalizationContent::ApplyTo(
        localization.AddComponent<Localization::LocalizationManager>());
    auto& keeper = engine::GameObject::Create("Keep Services").AddComponent<Analytics::CustomDontDestroy>();
    keeper.objects.push_back(&services);
    if (gameData->devBuild) keeper.objects.push_back(&BuildDeveloperOverlay());

    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = Colors::FromHex("#4F9FE0");

    RectTransform& root = RectTransform::Create("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    root.GetGameObject().AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
    BuildLandscape(root);
    BuildTitle(root);
    auto& loader = engine::GameObject::Create("Loader").AddComponent<LoaderManager>();
    loader.gameData = gameData;
    loader.loadBar = &BuildLoadBar(root);
}

}  // namespace Loader
