#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/DestroyableLayers.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game {

/// A structure that bombs break apart: one intact model until the first blast, then its
/// pieces, knocked loose layer by layer from the outside in and shrunk away later.
class Destroyable : public engine::Behaviour {
public:
    /// Force of the blast on each loosened piece.
    static constexpr float ExplosionForce = 5.0f;
    /// Reach of that force.
    static constexpr float ExplosionRadius = 10.0f;
    /// Seconds a loosened piece lies before it shrinks.
    static constexpr float ShrinkDelay = 5.0f;
    /// Share of its size a piece shrinks to before it is switched off.
    static constexpr float ShrunkScale = 0.001f;

    /// Blasts up to `layersCount` layers from `explodePosition`; at most once a turn.
    void Demolish(engine::Vector3 explodePosition, int layersCount);
    /// Allows the next blast (at every change of turn).
    void ResetBoom();
    /// Switches `object` off.
    void DisableGO(engine::GameObject& object);

    /// The layers, outermost first.
    const std::vector<DestroyableLayers>& Layers() const { return layers; }
    /// Replaces the layers.
    void SetLayers(std::vector<DestroyableLayers> value) { layers = std::move(value); }

    /// The layers, outermost first.
    std::vector<DestroyableLayers> layers;
    /// Renderers of all pieces.
    std::vector<engine::Handle<engine::MeshRenderer>> renderers;
    /// The pieces, not the intact model, are shown.
    bool isRendererOn = true;
    /// Added to the blast position.
    engine::Vector3 explosionOffcet{0.0f};
    /// Decorations switched off at the first blast.
    std::vector<engine::Handle<engine::GameObject>> toDestroy;
    /// Raised once for every piece knocked loose.
    Template::Tweaks::Event<> OnDestroyLayer;
    /// Raised when the last layer has been knocked loose.
    Template::Tweaks::Event<> OnLastDestroyed;
    /// The structure can still be blasted in this turn.
    bool canBoom = true;
    /// Index of the next layer to knock loose.
    int layer = 0;
    /// The intact model shown until the first blast (may be absent).
    engine::Handle<engine::GameObject> fullMesh;

protected:
    void Start() override;

private:
    void ShowPieces(bool shown);
    void Loosen(engine::Rigidbody& body, engine::Vector3 center, int looseLayer);
};

}  // namespace Kelmor_Game
