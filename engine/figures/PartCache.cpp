#include "engine/figures/PartCache.h"

#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine::figures {

namespace {

std::uint64_t Fingerprint(const Mesh& mesh) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    mix(mesh.Vertices().data(), mesh.Vertices().size() * sizeof(Vertex));
    mix(mesh.Indices().data(), mesh.Indices().size() * sizeof(std::uint32_t));
    return hash;
}

bool SameGeometry(const Mesh& a, const Mesh& b) {
    return a.Vertices().size() == b.Vertices().size() && a.Indices() == b.Indices() &&
           std::memcmp(a.Vertices().data(), b.Vertices().data(), a.Vertices().size() * sizeof(Vertex)) == 0;
}

}  // namespace

std::shared_ptr<Material> PartCache::SharedMaterial() {
    static std::weak_ptr<Material> cached;
    std::shared_ptr<Material> material = cached.lock();
    if (!material) {
        material = std::make_shared<Material>(Color(1.0f));
        cached = material;
    }
    return material;
}

std::shared_ptr<const Mesh> PartCache::Share(Mesh mesh) {
    static std::unordered_multimap<std::uint64_t, std::weak_ptr<const Mesh>> meshes;
    const std::uint64_t key = Fingerprint(mesh);
    const auto [first, last] = meshes.equal_range(key);
    for (auto it = first; it != last;) {
        std::shared_ptr<const Mesh> known = it->second.lock();
        if (!known) {
            it = meshes.erase(it);
            continue;
        }
        if (SameGeometry(*known, mesh)) return known;
        ++it;
    }
    auto made = std::make_shared<const Mesh>(std::move(mesh));
    meshes.emplace(key, made);
    return made;
}

}  // namespace engine::figures
