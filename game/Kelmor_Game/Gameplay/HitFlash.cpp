#include "game/Kelmor_Game/Gameplay/HitFlash.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"

namespace Kelmor_Game::Gameplay {

void HitFlash::Start() {
    const Arrowman* figure = man.Get();
    ArrowmanData* record = figure ? figure->GetData() : nullptr;
    if (record)
        record->OnHurt += Template::Tweaks::Event<const Hurt&>::Listener::Bind<&HitFlash::OnHurt>(*this);
    // Sized once here, so a blow never allocates.
    if (figure) saved.resize(figure->renderers.size());
    SetEnabled(false);
}

void HitFlash::OnHurt(const Hurt& hurt) {
    Arrowman* figure = man.Get();
    if (!figure) return;
    if (hurt.killed) {
        Restore();
        return;
    }
    const bool fresh = !Flashing();
    engine::MaterialPropertyBlock lit;
    lit.SetColor("_Color", tint);
    for (size_t i = 0; i < figure->renderers.size() && i < saved.size(); ++i) {
        engine::MeshRenderer* renderer = figure->renderers[i].Get();
        if (!renderer) continue;
        // A second blow during a flash keeps the colours from before the first.
        if (fresh) renderer->GetPropertyBlock(saved[i]);
        renderer->SetPropertyBlock(lit);
    }
    left = seconds;
    flashing = true;
    SetEnabled(true);
}

void HitFlash::Update() {
    left -= engine::Time::DeltaTime();
    if (left <= 0.0f) Restore();
}

void HitFlash::Restore() {
    if (!flashing) return;
    flashing = false;
    left = 0.0f;
    SetEnabled(false);
    const Arrowman* figure = man.Get();
    if (!figure) return;
    for (size_t i = 0; i < figure->renderers.size() && i < saved.size(); ++i) {
        if (engine::MeshRenderer* renderer = figure->renderers[i].Get()) renderer->SetPropertyBlock(saved[i]);
    }
}

}  // namespace Kelmor_Game::Gameplay
