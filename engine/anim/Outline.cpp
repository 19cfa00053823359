#include "engine/anim/Outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Misuse.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Corners within a hair of each other are one corner: flat-shaded meshes repeat each
// corner once per face, and the rim must not crack open along their edges.
std::tuple<long, long, long> Key(const Vector3& p) {
    constexpr float Cell = 1e-4f;
    return {std::lround(p.x / Cell), std::lround(p.y / Cell), std::lround(p.z / Cell)};
}

}  // namespace

Mesh Outline::MakeShell(const Mesh& source, float width) {
    const std::vector<Vertex>& vertices = source.Vertices();
    const std::vector<std::uint32_t>& indices = source.Indices();
    // The distinct face directions around each corner: a flat side split into several
    // triangles counts once, so a box's corner moves out along its diagonal.
    std::map<std::tuple<long, long, long>, std::vector<Vector3>> faces;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3& a = vertices[indices[t]].position;
        const Vector3& b = vertices[indices[t + 1]].position;
        const Vector3& c = vertices[indices[t + 2]].position;
        Vector3 face = glm::cross(b - a, c - a);
        if (glm::dot(face, face) < 1e-14f) continue;
        face = glm::normalize(face);
        if (glm::dot(face, vertices[indices[t]].normal) < 0.0f) face = -face;
        for (int k = 0; k < 3; ++k) {
            std::vector<Vector3>& around = faces[Key(vertices[indices[t + static_cast<size_t>(k)]].position)];
            const bool known = std::any_of(around.begin(), around.end(),
                                           [&face](const Vector3& n) { return glm::dot(n, face) > 0.9999f; });
            if (!known) around.push_back(face);
        }
    }
    std::vector<Vertex> grown = vertices;
    for (Vertex& v : grown) {
        const std::vector<Vector3>& around = faces[Key(v.position)];
        Vector3 sum(0.0f);
        for (const Vector3& n : around) sum += n;
        const Vector3 n = glm::dot(sum, sum) > 1e-12f ? glm::normalize(sum) : v.normal;
        // Far enough along n that every face around the corner moves out by the full
        // width (a box's sides stay flat), but never more than three widths at a spike.
        float least = 1.0f;
        for (const Vector3& f : around) least = std::min(least, glm::dot(n, f));
        v.position += n * (width / std::max(least, 1.0f / 3.0f));
        v.normal = -n;
        v.color = Color(1.0f);
    }
    std::vector<std::uint32_t> inward = indices;
    for (size_t t = 0; t + 2 < inward.size(); t += 3) std::swap(inward[t + 1], inward[t + 2]);
    return Mesh(std::move(grown), std::move(inward));
}

void Outline::Refresh() {
    const MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh()) {
        ReportMisuse({"Outline", Name()}, "add a MeshRenderer with a mesh to the object",
                     "no mesh to outline");
        return;
    }
    if (!shell) {
        GameObject& made = GameObject::Create(Name() + " Outline");
        made.GetTransform().SetParent(&GetTransform(), false);
        made.SetLayer(GetGameObject().Layer());
        shell = &made;
    }
    auto material = std::make_shared<Material>(color, Shading::Unlit);
    auto mesh = std::make_shared<Mesh>(MakeShell(*renderer->SharedMesh(), width));
    if (auto* drawn = shell->GetComponent<MeshRenderer>()) {
        drawn->SetSharedMesh(std::move(mesh));
        drawn->SetSharedMaterial(std::move(material));
    } else {
        shell->AddComponent<MeshRenderer>(std::move(mesh), std::move(material)).castShadows = false;
    }
    shell->SetActive(Enabled());
}

void Outline::OnEnable() {
    if (!shell) {
        Refresh();
        return;
    }
    shell->SetActive(true);
}

void Outline::OnDisable() {
    if (GameObject* s = shell.Get()) s->SetActive(false);
}

void Outline::OnDestroy() {
    if (GameObject* s = shell.Get()) Destroy(*s);
}

}  // namespace engine
