#include "game/Scenes/Figures/ArcherLook.h"

#include <algorithm>

#include "engine/render/Colors.h"

namespace Scenes::Figures {

using namespace engine;
using namespace engine::figures;

int ArcherLook::Level() const {
    return std::clamp(level, 1, 10);
}

float ArcherLook::Scale() const {
    return 0.92f + 0.035f * static_cast<float>(Level() - 1);
}

Color ArcherLook::Cloth() const {
    const float hue = team == Team::Player ? 0.6f : 0.995f;
    const float l = static_cast<float>(Level() - 1) / 9.0f;
    return Colors::FromHsv(hue, 0.45f + 0.4f * l, 0.92f - 0.35f * l);
}

Color ArcherLook::Metal() const {
    return HasGold() ? Color(0.86f, 0.68f, 0.22f, 1.0f) : Color(0.7f, 0.72f, 0.76f, 1.0f);
}

HumanoidLook ArcherLook::Body() const {
    static constexpr Color Hair[] = {{0.32f, 0.2f, 0.1f, 1.0f},
                                     {0.12f, 0.1f, 0.08f, 1.0f},
                                     {0.78f, 0.6f, 0.3f, 1.0f},
                                     {0.55f, 0.27f, 0.12f, 1.0f},
                                     {0.22f, 0.16f, 0.12f, 1.0f}};
    HumanoidLook look;
    look.shirt = Cloth();
    look.trousers =
        team == Team::Player ? Color(0.24f, 0.26f, 0.34f, 1.0f) : Color(0.32f, 0.24f, 0.22f, 1.0f);
    look.hair = Hair[(Level() * 3 + (team == Team::Enemy ? 1 : 0)) % 5];
    look.belt = HasGold() ? Color(0.55f, 0.35f, 0.12f, 1.0f) : Color(0.42f, 0.28f, 0.15f, 1.0f);
    look.beard = Level() >= 6 && Level() % 2 == 0;
    look.bulk = 1.0f + 0.015f * static_cast<float>(Level() - 1);
    return look;
}

}  // namespace Scenes::Figures
