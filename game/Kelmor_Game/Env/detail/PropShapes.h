#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Kelmor_Game::Env::detail {

/// Builds low-poly props from primitive parts; parts of the same shape and colour share one
/// mesh and one material.
class PropShapes {
public:
    /// True for kinds that stand along the horizon rather than beside the battlefield.
    static bool IsFar(std::string_view kind);
    /// A prop of `kind` at `position`, turned by `yaw` degrees and scaled, under `parent`.
    /// `tint` replaces the kind's main colour.
    void Build(std::string_view kind, engine::Transform& parent, const engine::Vector3& position, float yaw,
               float scale, const std::optional<engine::Color>& tint);

private:
    struct Part {
        const char* shape;  // "box", "sphere", "cone", "cylinder"
        engine::Vector3 offset;
        engine::Vector3 size;
        engine::Color color;
    };
    void AddPart(engine::GameObject& prop, const Part& part);
    std::shared_ptr<const engine::Mesh> MeshOf(const char* shape);
    std::shared_ptr<engine::Material> MaterialOf(const engine::Color& color);

    std::map<std::string, std::shared_ptr<const engine::Mesh>, std::less<>> meshes;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials;
};

}  // namespace Kelmor_Game::Env::detail
