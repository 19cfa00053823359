#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine::figures {

/// Bone names of the humanoid figures, as clips address them.
namespace bones {
inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Spine = "Spine";
inline constexpr std::string_view Chest = "Chest";
inline constexpr std::string_view Neck = "Neck";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view UpperArm[2] = {"LeftUpperArm", "RightUpperArm"};
inline constexpr std::string_view LowerArm[2] = {"LeftLowerArm", "RightLowerArm"};
inline constexpr std::string_view Hand[2] = {"LeftHand", "RightHand"};
inline constexpr std::string_view UpperLeg[2] = {"LeftUpperLeg", "RightUpperLeg"};
inline constexpr std::string_view LowerLeg[2] = {"LeftLowerLeg", "RightLowerLeg"};
inline constexpr std::string_view Foot[2] = {"LeftFoot", "RightFoot"};
}  // namespace bones

/// Colours and build of a humanoid.
struct HumanoidLook {
    Color skin{0.95f, 0.79f, 0.63f, 1.0f};
    Color shirt{0.3f, 0.5f, 0.9f, 1.0f};
    Color trousers{0.25f, 0.25f, 0.3f, 1.0f};
    Color boots{0.35f, 0.22f, 0.12f, 1.0f};
    Color hair{0.3f, 0.2f, 0.1f, 1.0f};
    Color belt{0.4f, 0.27f, 0.14f, 1.0f};
    /// Width of the body and limbs (1 is an ordinary build).
    float bulk = 1.0f;
    bool beard = false;
};

/// The bones of a humanoid, left (0) and right (1) where paired.
struct HumanoidBones {
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* chest = nullptr;
    Transform* neck = nullptr;
    Transform* head = nullptr;
    std::array<Transform*, 2> upperArm{};
    std::array<Transform*, 2> lowerArm{};
    std::array<Transform*, 2> hand{};
    std::array<Transform*, 2> upperLeg{};
    std::array<Transform*, 2> lowerLeg{};
    std::array<Transform*, 2> foot{};
    /// The renderer of the torso (the body as one piece for colour effects).
    MeshRenderer* body = nullptr;
};

/// Builds a low-poly humanoid under `root`, standing with its feet at root height and
/// facing +Z; the first child of `root` is the hips, the root of the skeleton. Each
/// bone draws its own part with `material` (white, so vertex colours show).
HumanoidBones BuildHumanoid(GameObject& root, const HumanoidLook& look, std::shared_ptr<Material> material);

/// Height of the hips above the feet at scale 1.
inline constexpr float HipHeight = 0.95f;

}  // namespace engine::figures
