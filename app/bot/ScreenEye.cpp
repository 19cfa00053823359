#include "app/bot/ScreenEye.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"

namespace Bot {

namespace {
using Kelmor_Game::Gameplay::Arrowman;
using Kelmor_Game::Gameplay::Bastion;

// The eye looks at a figure's body, not at its feet.
constexpr engine::Vector3 BodyOffset{0.0f, 1.0f, 0.0f};

std::optional<engine::Vector2> Pixel(const engine::Vector3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Behind the camera nothing is drawn.
    if (screen.z <= 0.0f) return std::nullopt;
    return engine::Vector2(screen.x, screen.y);
}

bool Standing(const Arrowman& man) {
    return man.data && !man.data->isDead && man.data->Health() > 0;
}
}  // namespace

std::optional<engine::Vector2> ScreenEye::EnemyPixel(const Bastion& enemy) {
    const Kelmor_Game::BastionMans* crew = enemy.GetMans();
    if (!crew) return std::nullopt;
    engine::Vector2 sum(0.0f);
    int seen = 0;
    for (const auto& handle : crew->Arrowmans) {
        const Arrowman* man = handle.Get();
        if (!man || !Standing(*man)) continue;
        if (const auto pixel = Pixel(man->GetGameObject().GetTransform().Position() + BodyOffset)) {
            sum += *pixel;
            ++seen;
        }
    }
    if (seen == 0) return std::nullopt;
    return sum / static_cast<float>(seen);
}

bool ScreenEye::InView(engine::Vector2 pixel) {
    return pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x < static_cast<float>(engine::Screen::Width()) &&
           pixel.y < static_cast<float>(engine::Screen::Height());
}

ScreenEye::EnemyLooks ScreenEye::Enemy(const Bastion& enemy) {
    EnemyLooks looks;
    const Kelmor_Game::BastionMans* crew = enemy.GetMans();
    if (!crew) return looks;
    for (const auto& handle : crew->Arrowmans) {
        const Arrowman* man = handle.Get();
        if (!man || !Standing(*man)) continue;
        ++looks.living;
        looks.health += man->data->Health();
    }
    return looks;
}

ScreenEye::PreviewLooks ScreenEye::Preview(const Bastion& bastion) {
    std::array<engine::Vector2, MaxPreviewDots> dots{};
    PreviewLooks looks;
    looks.dots = PreviewDots(bastion, dots);
    for (int i = 1; i < looks.dots; ++i)
        looks.pixels += glm::distance(dots[static_cast<size_t>(i - 1)], dots[static_cast<size_t>(i)]);
    if (looks.dots > 0) looks.end = dots[static_cast<size_t>(looks.dots - 1)];
    return looks;
}

int ScreenEye::PreviewDots(const Bastion& bastion, std::span<engine::Vector2> out) {
    const Kelmor_Game::Trajectory* preview = bastion.trajectory.Get();
    if (!preview) return 0;
    int count = 0;
    for (const auto& handle : preview->GetDots()) {
        const engine::Transform* dot = handle.Get();
        if (!dot || !dot->GetGameObject().ActiveInHierarchy() || static_cast<size_t>(count) >= out.size())
            continue;
        const auto pixel = Pixel(dot->Position());
        if (pixel && InView(*pixel)) out[static_cast<size_t>(count++)] = *pixel;
    }
    return count;
}

int ScreenEye::Arrows(const Bastion& bastion, std::span<ArrowSeen> out) {
    const Kelmor_Game::BastionMans* crew = bastion.GetMans();
    if (!crew) return 0;
    int count = 0;
    for (const auto& handle : crew->throwedArrows) {
        const Kelmor_Game::Gameplay::Arrow* arrow = handle.Get();
        if (!arrow || static_cast<size_t>(count) >= out.size()) continue;
        if (const auto pixel = Pixel(arrow->GetGameObject().GetTransform().Position()))
            out[static_cast<size_t>(count++)] = {arrow, *pixel};
    }
    return count;
}

}  // namespace Bot
