#include "game/Kelmor_Game/Destroyable.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

namespace {
using Listener = Template::Tweaks::Event<>::Listener;
}  // namespace

void Destroyable::Start() {
    if (Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel()) {
        level->OnChangeTurn += Listener::Bind<&Destroyable::ResetBoom>(*this);
    }
    int pieces = 0;
    for (const DestroyableLayers& each : layers) pieces += static_cast<int>(each.rigidbodies.size());
    // Every piece shrinks by a tween of its own; room for them now keeps a blast from growing the pool.
    engine::TweenSystem& tweens = engine::TweenSystem::Get();
    tweens.Warm(tweens.Capacity() + pieces);
    if (engine::GameObject* whole = fullMesh.Get()) {
        ShowPieces(false);
        whole->SetActive(true);
        isRendererOn = false;
    }
}

void Destroyable::ResetBoom() {
    canBoom = true;
}

void Destroyable::DisableGO(engine::GameObject& object) {
    object.SetActive(false);
}

void Destroyable::ShowPieces(bool shown) {
    for (const auto& handle : renderers) {
        if (engine::MeshRenderer* renderer = handle.Get()) renderer->SetEnabled(shown);
    }
}

void Destroyable::Demolish(engine::Vector3 explodePosition, int layersCount) {
    const int layerCount = static_cast<int>(layers.size());
    if (!canBoom || layer >= layerCount) return;
    if (!isRendererOn) {
        ShowPieces(true);
        if (engine::GameObject* whole = fullMesh.Get()) whole->SetActive(false);
        isRendererOn = true;
    }
    for (const auto& handle : toDestroy) {
        if (engine::GameObject* decoration = handle.Get()) DisableGO(*decoration);
    }
    const int looseLayer = engine::LayerMask::NameToLayer("Enemie");
    const engine::Vector3 center = explodePosition + explosionOffcet;
    for (int blasted = 0; blasted < layersCount; ++blasted) {
        for (const auto& handle : layers[static_cast<size_t>(layer)].rigidbodies) {
            if (engine::Rigidbody* body = handle.Get()) Loosen(*body, center, looseLayer);
            OnDestroyLayer.Run();
        }
        ++layer;
        if (layer >= layerCount) {
            OnLastDestroyed.Run();
            break;
        }
    }
    canBoom = false;
}

void Destroyable::Loosen(engine::Rigidbody& body, engine::Vector3 center, int looseLayer) {
    engine::GameObject& piece = body.GetGameObject();
    piece.SetLayer(looseLayer);
    engine::Transform& place = piece.GetTransform();
    place.SetParent(nullptr);
    body.SetIsKinematic(false);
    body.AddExplosionForce(ExplosionForce, center, ExplosionRadius);
    if (engine::MeshRenderer* look = piece.GetComponent<engine::MeshRenderer>()) look->castShadows = false;
    const float seconds = engine::Random::Range(5.0f, 15.0f) / 3.0f;
    engine::TransformTweens::Scale(place, place.LocalScale() * ShrunkScale, seconds)
        .SetDelay(ShrinkDelay)
        .OnComplete([&piece] { piece.SetActive(false); });
}

}  // namespace Kelmor_Game
