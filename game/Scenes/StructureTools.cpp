#include "game/Scenes/StructureTools.h"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Files.h"
#include "engine/render/Colors.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Scriptable/Resources.h"
#include "game/Tools/ModelPartsRaycast.h"
#include "game/Tools/RaycastBoxGizmos.h"

namespace Scenes::StructureTools {

using Kelmor_Game::Destroyable;
using Template::Scriptable::Resources;

namespace {

std::vector<Destroyable*> Structures() {
    std::vector<Destroyable*> found;
    engine::FindObjectsOfType(found);
    return found;
}

void ListHiddenOf(Destroyable& structure, std::ostream& out) {
    auto& search = structure.GetGameObject().AddComponent<ModelPartsRaycast>();
    search.Search();
    int hidden = 0;
    int total = 0;
    for (size_t l = 0; l < structure.layers.size(); ++l) {
        const auto& bodies = structure.layers[l].rigidbodies;
        for (size_t p = 0; p < bodies.size(); ++p, ++total) {
            const engine::Rigidbody* body = bodies[p].Get();
            if (!body || !body->GetGameObject().ActiveSelf()) continue;
            const engine::Vector3 at = body->GetTransform().LocalPosition();
            fmt::print(out, "{}: layers[{}].pieces[{}] at [{}, {}, {}] is hidden from outside\n",
                       structure.GetGameObject().Name(), l, p, at.x, at.y, at.z);
            ++hidden;
        }
    }
    fmt::print(out, "{}: {} of {} pieces are hidden from outside\n", structure.GetGameObject().Name(), hidden,
               total);
    // Other structures within reach were switched off too: the search only looks.
    for (const auto& part : search.raycastedParts) part->SetActive(true);
    engine::Destroy(search);
}

/// Multiplies one "size" array; false when the box has none of three numbers.
bool ScaleSize(nlohmann::json& box, float factor) {
    auto size = box.find("size");
    if (size == box.end() || !size->is_array() || size->size() != 3) return false;
    for (auto& value : *size) {
        if (!value.is_number()) return false;
        value = value.get<double>() * factor;
    }
    return true;
}

/// Scales every box of the "structures" list; the number scaled, or -1 with `problem` set.
int ScaleStructures(nlohmann::json& level, float factor, std::string& problem) {
    int scaled = 0;
    auto structures = level.find("structures");
    if (structures == level.end() || !structures->is_array()) {
        problem = "structures: expected a list of structures";
        return -1;
    }
    for (size_t s = 0; s < structures->size(); ++s) {
        nlohmann::json& structure = (*structures)[s];
        std::vector<std::pair<std::string, nlohmann::json*>> boxes;
        for (size_t l = 0; structure.contains("layers") && l < structure["layers"].size(); ++l) {
            nlohmann::json& pieces = structure["layers"][l]["pieces"];
            for (size_t p = 0; p < pieces.size(); ++p)
                boxes.emplace_back(fmt::format("structures[{}].layers[{}].pieces[{}]", s, l, p), &pieces[p]);
        }
        for (size_t d = 0; structure.contains("toDestroy") && d < structure["toDestroy"].size(); ++d)
            boxes.emplace_back(fmt::format("structures[{}].toDestroy[{}]", s, d), &structure["toDestroy"][d]);
        for (auto& [where, box] : boxes) {
            if (box->contains("size") && !ScaleSize(*box, factor)) {
                problem = where + ".size: expected three numbers [x, y, z]";
                return -1;
            }
            ++scaled;
        }
    }
    return scaled;
}

}  // namespace

void ListHidden(std::ostream& out) {
    const std::vector<Destroyable*> structures = Structures();
    if (structures.empty()) fmt::print(out, "the level has no structures\n");
    for (Destroyable* structure : structures) ListHiddenOf(*structure, out);
}

int ScaleFile(const std::string& level, float factor, const std::optional<std::filesystem::path>& output,
              std::ostream& out, std::ostream& errors) {
    if (!Resources::IsSafeName(level)) {
        fmt::print(errors, "the level name \"{}\" may only use letters, digits, '_', '-', '.' and spaces\n", level);
        return 1;
    }
    if (!std::isfinite(factor) || factor <= 0.0f) {
        fmt::print(errors, "the factor must be a number above 0, found {}\n", factor);
        return 1;
    }
    const std::string file = LevelSettings::File(level);
    const std::filesystem::path source = Resources::Root() / file;
    const std::optional<std::string> text = engine::Files::ReadAllText(source);
    if (!text) {
        fmt::print(errors, "{}: the file is missing or cannot be read\n", file);
        return 1;
    }
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        fmt::print(errors, "{}: expected a JSON object\n", file);
        return 1;
    }
    std::string problem;
    const int scaled = ScaleStructures(json, factor, problem);
    if (scaled < 0) {
        fmt::print(errors, "{}: {}\n", file, problem);
        return 1;
    }
    const std::filesystem::path target = output.value_or(source);
    if (!engine::Files::WriteAllTextAtomic(target, json.dump(2) + "\n")) {
        fmt::print(errors, "{}: could not be written\n", target.string());
        return 1;
    }
    fmt::print(out, "{}: {} boxes scaled by {} into {}\n", file, scaled, factor, target.string());
    if (output) return 0;
    engine::DataProblems problems;
    LevelSettings::Load(level, problems);
    for (const engine::DataProblem& each : problems) fmt::print(errors, "{}\n", each.ToString());
    return problems.empty() ? 0 : 1;
}

int DrawGizmos() {
    // Warm for the layers a first blast takes, cool for the inner ones.
    const engine::Color shades[] = {engine::Colors::FromHex("#FF3B30"), engine::Colors::FromHex("#FF9500"),
                                    engine::Colors::FromHex("#34C759"), engine::Colors::FromHex("#007AFF")};
    int drawn = 0;
    for (Destroyable* structure : Structures()) {
        if (engine::GameObject* whole = structure->fullMesh.Get()) whole->SetActive(false);
        for (const auto& renderer : structure->renderers)
            if (renderer) renderer->SetEnabled(true);
        for (size_t l = 0; l < structure->layers.size(); ++l) {
            const engine::Color colour = shades[std::min(l, std::size(shades) - 1)];
            for (const auto& body : structure->layers[l].rigidbodies) {
                const engine::BoxCollider* box = body ? body->GetComponent<engine::BoxCollider>() : nullptr;
                if (!box) continue;
                const engine::Transform& place = box->GetTransform();
                RaycastBoxGizmos::DrawBox({place.Position(), box->Size() * 0.5f, place.Rotation()}, colour, 0.0f);
                ++drawn;
            }
        }
    }
    return drawn;
}

}  // namespace Scenes::StructureTools
