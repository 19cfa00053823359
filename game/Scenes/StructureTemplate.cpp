#include "game/Scenes/StructureTemplate.h"

#include <map>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/MassiveObject.h"
#include "game/Scenes/ArcherTemplate.h"

namespace Scenes::StructureTemplate {

namespace {

using Piece = StructureSettings::Piece;

/// One material per palette colour, shared by the pieces of a level.
class Materials {
public:
    std::shared_ptr<engine::Material> Of(const std::string& name) {
        std::shared_ptr<engine::Material>& made = byName[name];
        if (!made) made = std::make_shared<engine::Material>(engine::Colors::FromHex(StructureSettings::Colour(name)));
        return made;
    }

private:
    std::map<std::string, std::shared_ptr<engine::Material>> byName;
};

engine::GameObject& AddBox(engine::Transform& parent, const Piece& piece, Materials& materials, const char* name) {
    engine::GameObject& box = engine::GameObject::Create(name);
    box.GetTransform().SetParent(&parent, false);
    box.GetTransform().SetLocalPosition(piece.position);
    box.GetTransform().SetLocalEulerAngles(piece.rotation);
    box.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Primitives::Box(piece.size)),
                                           materials.Of(piece.material));
    return box;
}

engine::Rigidbody& AddPiece(engine::Transform& parent, const Piece& piece, float mass, Materials& materials) {
    engine::GameObject& box = AddBox(parent, piece, materials, "Piece");
    box.SetLayer(PartsLayer);
    box.AddComponent<engine::BoxCollider>(piece.size);
    auto& body = box.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetIsKinematic(true);
    if (piece.massive) box.AddComponent<Kelmor_Game::MassiveObject>();
    return body;
}

/// The whole structure as one mesh, painted per piece.
engine::GameObject& AddIntact(engine::Transform& parent, const StructureSettings& settings) {
    engine::MeshBuilder merged;
    const engine::Mesh unit = engine::Primitives::Box();
    for (const StructureSettings::Layer& layer : settings.layers) {
        for (const Piece& piece : layer.pieces) {
            const engine::Quaternion turn = engine::math::Euler(piece.rotation);
            merged.Add(unit, engine::MeshBuilder::Placement(piece.position, turn, piece.size),
                       engine::Colors::FromHex(StructureSettings::Colour(piece.material)));
        }
    }
    engine::GameObject& whole = engine::GameObject::Create("Intact");
    whole.GetTransform().SetParent(&parent, false);
    whole.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(merged.Build()),
                                             std::make_shared<engine::Material>());
    return whole;
}

Kelmor_Game::Destroyable& BuildOne(const StructureSettings& settings, Kelmor_Game::Gameplay::Enemy_Bastion& enemy,
                                   Materials& materials) {
    engine::GameObject& root = engine::GameObject::Create(settings.name);
    engine::Transform& place = root.GetTransform();
    place.SetPosition(enemy.GetTransform().Position() + settings.position);
    auto& structure = root.AddComponent<Kelmor_Game::Destroyable>();
    structure.explosionOffcet = settings.explosionOffcet;
    for (const StructureSettings::Layer& layer : settings.layers) {
        Kelmor_Game::DestroyableLayers& built = structure.layers.emplace_back();
        for (const Piece& piece : layer.pieces) {
            engine::Rigidbody& body = AddPiece(place, piece, settings.pieceMass, materials);
            built.rigidbodies.emplace_back(&body);
            structure.renderers.emplace_back(body.GetComponent<engine::MeshRenderer>());
        }
    }
    structure.fullMesh = &AddIntact(place, settings);
    for (const Piece& decoration : settings.toDestroy)
        structure.toDestroy.emplace_back(&AddBox(place, decoration, materials, "Decoration"));
    // Archers on top belong to the enemy's crew, which gathers every archer under its bastion.
    engine::Transform* crew = enemy.persons.Get();
    for (const StructureSettings::Archer& archer : settings.archers) {
        const engine::Vector3 at = place.Position() + archer.position;
        ArcherTemplate::Build(archer.level, Figures::Team::Enemy, at)
            .GetGameObject()
            .GetTransform()
            .SetParent(crew ? crew : &enemy.GetTransform());
    }
    return structure;
}

}  // namespace

std::vector<Kelmor_Game::Destroyable*> Build(const std::vector<StructureSettings>& structures,
                                             Kelmor_Game::Gameplay::Enemy_Bastion& enemy) {
    Materials materials;
    std::vector<Kelmor_Game::Destroyable*> built;
    for (const StructureSettings& settings : structures) built.push_back(&BuildOne(settings, enemy, materials));
    return built;
}

}  // namespace Scenes::StructureTemplate
