#include "game/Kelmor_Game/UI/Skins/SkinsViewer.h"

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/UI/Skins/UISkinsDawer.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"

namespace Kelmor_Game::UI::Skins {

engine::Handle<SkinsViewer> SkinsViewer::instance;

namespace {

const std::vector<SkinObject>* Skins() {
    const BastionSkinsManager* manager = BastionSkinsManager::Instance();
    return manager ? &manager->skinsList : nullptr;
}

}  // namespace

void SkinsViewer::Awake() {
    instance = this;
    SubscribeUpdateObject();
}

void SkinsViewer::UpdateObject() {
    const WindowAnimations* skinsWindow = window.Get();
    if (IsActiveAndEnabled() && skinsWindow && skinsWindow->isShowed) Rotate();
}

void SkinsViewer::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void SkinsViewer::BuildTowers() {
    inited = true;
    if (engine::GameObject* studio = skinsPreview.Get()) studio->GetTransform().SetParent(nullptr);
    engine::Transform* stand = holder.Get();
    const std::vector<SkinObject>* skins = Skins();
    if (!stand || !skins) return;
    if (engine::Transform* room = stand->Parent()) room->GetGameObject().SetActive(true);
    for (const SkinObject& skin : *skins) {
        engine::GameObject* tower = engine::Templates::Spawn(skin.tower.model, *stand, skin.preview.localPos,
                                                             engine::math::Euler(skin.preview.localRot));
        if (!tower) {
            towers.emplace_back();
            continue;
        }
        tower->GetTransform().SetLocalScale(skin.preview.localScale);
        tower->SetName(skin.name);
        tower->SetActive(false);
        towers.emplace_back(&tower->GetTransform());
    }
}

void SkinsViewer::Init() {
    if (!inited) BuildTowers();
    engine::Routines::Stop(renderSkins);
    if (engine::GameObject* studio = skinsPreview.Get(); studio && studio->ActiveInHierarchy())
        renderSkins = engine::Routines::Start(*this, RenderAll());
}

engine::Routine SkinsViewer::RenderAll() {
    co_await engine::NextFrame();
    const std::vector<SkinObject>* skins = Skins();
    for (size_t i = 0; skins && i < skins->size(); ++i) {
        RenderImage(static_cast<int>(i), (*skins)[i].rnTexture);
        // The camera takes one picture per frame, so each skin has a frame of its own.
        co_await engine::NextFrame();
    }
}

void SkinsViewer::Rotate() {
    if (engine::Transform* stand = holder.Get())
        stand->Rotate({0.0f, rotateSpeed * engine::Time::DeltaTime(), 0.0f});
}

void SkinsViewer::RenderImage(int i, const std::shared_ptr<engine::RenderTexture>& texture) {
    engine::Camera* lens = camera.Get();
    if (i < 0 || i >= static_cast<int>(towers.size()) || !lens) return;
    if (shown != i && shown >= 0)
        if (engine::Transform* last = towers[static_cast<size_t>(shown)].Get())
            last->GetGameObject().SetActive(false);
    if (engine::GameObject* studio = skinsPreview.Get()) studio->SetActive(true);
    if (engine::Transform* tower = towers[static_cast<size_t>(i)].Get())
        tower->GetGameObject().SetActive(true);
    shown = i;
    lens->targetTexture = texture;
    lens->Render();
}

}  // namespace Kelmor_Game::UI::Skins
