#include "game/Scenes/MergeCanvasTemplate.h"

#include "engine/core/Find.h"
#include "engine/render/Colors.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/UI/HandedSide.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Kelmor_Game/UI/UIBuyPitButton.h"
#include "game/Template/Managers/Initer.h"

namespace Scenes {

namespace UIBuild = Kelmor_Game::UI::UIBuild;
using engine::Vector2;

namespace {

const Vector2 Bottom{0.5f, 0.0f};
// With centres at -250 and 250 and a width of 440, the two buttons leave a gap of 60.
const Vector2 ButtonSize{440.0f, 150.0f};

engine::GameObject& Holder(engine::Button& button) {
    return button.GetTransform().Parent()->GetGameObject();
}

// Null when the button has no child named "Label" or that child carries no text.
engine::TextLabel* LabelOf(engine::Button& button) {
    engine::Transform* label = button.GetTransform().Find("Label");
    return label ? label->GetGameObject().GetComponent<engine::TextLabel>() : nullptr;
}

Kelmor_Game::UI::UIBuyButton& BuyButton(engine::RectTransform& root) {
    engine::Button& button =
        UIBuild::CanvasButton(root, "Buy Button", "buy", engine::Colors::FromHex("#F2A516"), Bottom,
                              {-250.0f, 120.0f}, ButtonSize, 60.0f);
    auto& buy = Holder(button).AddComponent<Kelmor_Game::UI::UIBuyButton>();
    Kelmor_Game::UI::HandedSide::Mark(Holder(button));
    buy._button = &button;
    buy.text = LabelOf(button);
    button.onClick.AddListener([&buy] { buy.OnClicked(); });
    return buy;
}

Kelmor_Game::UI::UIBuyPitButton& ExtensionButton(engine::RectTransform& root) {
    engine::Button& button =
        UIBuild::CanvasButton(root, "Buy Pit Button", "+ <sprite=14>", engine::Colors::FromHex("#2E9E6A"),
                              Bottom, {250.0f, 120.0f}, ButtonSize, 60.0f);
    engine::GameObject& shown = Holder(button);
    Kelmor_Game::UI::HandedSide::Mark(shown);
    // The component stays awake on the canvas while it shows and hides the button's object.
    auto& extend = root.GetGameObject().AddComponent<Kelmor_Game::UI::UIBuyPitButton>();
    extend.button = &shown;
    extend.sizeUpButton = &button;
    button.onClick.AddListener([&extend] { extend.Buy(); });
    shown.SetActive(false);
    return extend;
}

}  // namespace

void MergeCanvasTemplate::Build(engine::RectTransform& root, engine::Button& start) {
    auto& buy = BuyButton(root);
    auto& extend = ExtensionButton(root);
    // A handle, since the listener may run after the buy button is gone.
    const engine::Handle<engine::GameObject> buyShown = &buy.GetGameObject();
    start.onClick.AddListener([buyShown] {
        if (engine::GameObject* shown = buyShown.Get()) shown->SetActive(false);
    });
    if (auto* initer = engine::FindObjectOfType<Template::Managers::Initer>()) {
        initer->startablescustom.emplace_back(&buy);
        initer->startablescustom.emplace_back(&extend);
    }
}

}  // namespace Scenes
