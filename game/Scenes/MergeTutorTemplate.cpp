#include "game/Scenes/MergeTutorTemplate.h"

#include "engine/core/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/MergeTutor.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Localization/LocalizedText.h"
#include "game/Scenes/MergeHintTemplate.h"
#include "game/Template/Managers/Initer.h"

namespace Scenes {

namespace GameSprite = Kelmor_Game::UI::GameSprite;
namespace Look = Kelmor_Game::UI::Look;
namespace UiKit = engine::UiKit;

namespace {

engine::GameObject& Prompt(engine::RectTransform& root, const char* name, const char* key,
                           engine::SpriteId icon) {
    engine::Image& panel = UiKit::Picture(root, name, engine::SpriteId::Panel, {0.5f, 1.0f}, {0.0f, -520.0f},
                                          {1040.0f, 200.0f}, engine::Color(0.03f, 0.05f, 0.12f, 0.7f));
    panel.raycastTarget = false;
    engine::RectTransform& rect = panel.GetRectTransform();
    UiKit::Picture(rect, "Icon", icon, {0.0f, 0.5f}, {100.0f, 0.0f}, {130.0f, 130.0f}).raycastTarget = false;
    engine::TextLabel& label =
        UiKit::Label(rect, "Text", key, 48.0f, {0.5f, 0.5f}, {95.0f, 0.0f}, {780.0f, 180.0f}, Look::Label);
    label.GetGameObject().AddComponent<Localization::LocalizedText>().text = &label;
    panel.GetGameObject().SetActive(false);
    return panel.GetGameObject();
}

}  // namespace

void MergeTutorTemplate::AddTo(engine::RectTransform& root, engine::GameObject& startButton) {
    auto& tutor = root.GetGameObject().AddComponent<Kelmor_Game::MergeTutor>();
    tutor.tutorBuy = &Prompt(root, "Tutor Buy", "tutor_buy", GameSprite::Coin);
    tutor.tutorMerge = &Prompt(root, "Tutor Merge", "tutor_merge", GameSprite::Hand);
    tutor.startGameB = &startButton;
    if (auto* buy = engine::FindObjectOfType<Kelmor_Game::UI::UIBuyButton>())
        tutor.buyB = &buy->GetGameObject();
    if (auto* board = engine::FindObjectOfType<Kelmor_Game::Merger>(); board && !board->mergeTutorial.arrow1)
        MergeHintTemplate::Build(board->mergeTutorial);
    if (auto* initer = engine::FindObjectOfType<Template::Managers::Initer>())
        initer->startablescustom.emplace_back(&tutor);
}

}  // namespace Scenes
