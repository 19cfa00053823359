#include "game/Kelmor_Game/UI/GameSprite.h"

#include <cmath>

#include "engine/ui/IconPainter.h"
#include "engine/ui/Sdf.h"
#include "engine/ui/SpriteSheet.h"

namespace Kelmor_Game::UI {

namespace {
using namespace engine::sdf;
using engine::Color;
using engine::Hex;
using engine::IconPainter;
using engine::Vector2;

const Color White = Hex(0xFFFFFF);
const Color GoldTop = Hex(0xFFE45C), GoldBottom = Hex(0xF0A11A), GoldRim = Hex(0x7A4206);
const Color SteelTop = Hex(0xE6EBF1), SteelBottom = Hex(0x8D99A8), SteelRim = Hex(0x262C36);

/// Keeps points with p.y above `y` (a half-plane, negative inside).
float Above(Vector2 p, float y) {
    return y - p.y;
}

void CoinIcon(IconPainter& art) {
    art.Part([](Vector2 p) { return Circle(p, {}, 0.84f); }, GoldTop, GoldBottom, GoldRim, 0.08f);
    art.Flat([](Vector2 p) { return Ring(p, {}, 0.62f, 0.07f); }, Hex(0xC97A0C, 0.9f));
    art.Flat([](Vector2 p) { return Star(p, {0.0f, -0.05f}, 0.42f, 0.19f, 5) - 0.03f; }, Hex(0xB86A08));
    art.Flat([](Vector2 p) { return Star(p, {0.0f, -0.01f}, 0.42f, 0.19f, 5) - 0.03f; }, Hex(0xFFF2A0));
    art.Flat([](Vector2 p) { return Ellipse(p, {-0.38f, 0.42f}, {0.16f, 0.09f}); }, Hex(0xFFFFFF, 0.6f));
}

void KeyIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            float d = Ring(p, {-0.45f, 0.42f}, 0.28f, 0.18f);
            d = Union(d, Segment(p, {-0.26f, 0.22f}, {0.62f, -0.66f}, 0.09f));
            d = Union(d, Segment(p, {0.3f, -0.34f}, {0.48f, -0.16f}, 0.08f));
            return Union(d, Segment(p, {0.48f, -0.52f}, {0.66f, -0.34f}, 0.08f));
        },
        GoldTop, GoldBottom, GoldRim);
}

void ChestIcon(IconPainter& art) {
    const Color woodTop = Hex(0xC07C3E), woodBottom = Hex(0x7A4420), woodRim = Hex(0x36190A);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, -0.32f}, {0.82f, 0.4f}, 0.1f);
        },
        woodTop, woodBottom, woodRim);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, 0.3f}, {0.82f, 0.26f}, 0.24f);
        },
        Hex(0xD58E4C), Hex(0x9A5A2A), woodRim);
    for (float x : {-0.52f, 0.52f}) {
        art.Part(
            [x](Vector2 p) {
                return Box(p, {x, -0.02f}, {0.09f, 0.62f}, 0.03f);
            },
            GoldTop, GoldBottom, GoldRim, 0.04f);
    }
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, 0.0f}, {0.17f, 0.2f}, 0.06f);
        },
        GoldTop, GoldBottom, GoldRim, 0.05f);
    art.Flat(
        [](Vector2 p) {
            return Union(Circle(p, {0.0f, 0.05f}, 0.055f), Box(p, {0.0f, -0.06f}, {0.025f, 0.08f}));
        },
        Hex(0x3B1E0C));
}

void LockIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            const float arch = Intersect(Ring(p, {0.0f, 0.22f}, 0.38f, 0.16f), Above(p, 0.22f));
            const float legs =
                Union(Box(p, {-0.38f, 0.1f}, {0.08f, 0.14f}), Box(p, {0.38f, 0.1f}, {0.08f, 0.14f}));
            return Union(arch, legs);
        },
        SteelTop, SteelBottom, SteelRim);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, -0.34f}, {0.64f, 0.48f}, 0.14f);
        },
        GoldTop, GoldBottom, GoldRim);
    art.Flat(
        [](Vector2 p) {
            return Union(Circle(p, {0.0f, -0.24f}, 0.12f),
                         Polygon(p, {{-0.05f, -0.26f}, {0.05f, -0.26f}, {0.09f, -0.58f}, {-0.09f, -0.58f}}));
        },
        Hex(0x4A2A05));
}

void StarIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            return Star(p, {0.0f, -0.04f}, 0.86f, 0.4f, 5) - 0.05f;
        },
        GoldTop, Hex(0xF59A00), GoldRim, 0.08f);
}

void ArrowIcon(IconPainter& art) {
    const Vector2 along = glm::normalize(Vector2(1.0f));
    const Vector2 side(-along.y, along.x);
    const Vector2 tail(-0.72f, -0.72f);
    for (float s : {1.0f, -1.0f}) {
        const Vector2 n = side * s;
        art.Part(
            [=](Vector2 p) {
                return Polygon(p, {tail + along * 0.02f, tail + along * 0.42f,
                                   tail + along * 0.3f + n * 0.24f, tail - along * 0.08f + n * 0.24f});
            },
            Hex(0xFF6A5C), Hex(0xD0281C), Hex(0x5A0C08), 0.05f);
    }
    art.Part(
        [=](Vector2 p) {
            return Segment(p, tail, {0.45f, 0.45f}, 0.055f);
        },
        Hex(0xE2AC70), Hex(0xA0672E), Hex(0x4A2C12), 0.05f);
    art.Part(
        [](Vector2 p) {
            return Polygon(p, {{0.86f, 0.86f}, {0.3f, 0.64f}, {0.64f, 0.3f}}) - 0.02f;
        },
        SteelTop, SteelBottom, SteelRim);
}

void BombIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.3f, 0.4f}, {0.17f, 0.13f}, 0.04f);
        },
        SteelTop, SteelBottom, SteelRim, 0.05f);
    art.Part(
        [](Vector2 p) {
            return Circle(p, {-0.08f, -0.14f}, 0.68f);
        },
        Hex(0x5E6674), Hex(0x1B1F26), Hex(0x08090C), 0.07f);
    art.Flat([](Vector2 p) { return Ellipse(p, {-0.36f, 0.16f}, {0.17f, 0.1f}); }, Hex(0xFFFFFF, 0.35f));
    art.Flat([](Vector2 p) { return Segment(p, {0.34f, 0.52f}, {0.52f, 0.72f}, 0.045f); }, Hex(0xC8A26B));
    art.Flat([](Vector2 p) { return Star(p, {0.6f, 0.8f}, 0.22f, 0.08f, 8); }, Hex(0xFFA020));
    art.Flat([](Vector2 p) { return Circle(p, {0.6f, 0.8f}, 0.07f); }, Hex(0xFFF6C0));
}

void SkullIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            return Union(Circle(p, {0.0f, 0.14f}, 0.7f), Box(p, {0.0f, -0.46f}, {0.38f, 0.26f}, 0.12f));
        },
        White, Hex(0xCDD2D9), Hex(0x23262C), 0.07f);
    const Color hole = Hex(0x23262C);
    for (float x : {-0.28f, 0.28f}) {
        art.Flat([x](Vector2 p) { return Ellipse(p, {x, 0.04f}, {0.19f, 0.22f}); }, hole);
    }
    art.Flat([](Vector2 p) { return Polygon(p, {{0.0f, -0.14f}, {-0.09f, -0.32f}, {0.09f, -0.32f}}); }, hole);
    for (float x : {-0.14f, 0.0f, 0.14f}) {
        art.Flat([x](Vector2 p) { return Box(p, {x, -0.58f}, {0.025f, 0.12f}); }, hole);
    }
}

void HelmetIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            return Ellipse(p, {0.0f, 0.66f}, {0.16f, 0.3f});
        },
        Hex(0xFF6A5C), Hex(0xC4221A), Hex(0x5A0C08), 0.05f);
    art.Part(
        [](Vector2 p) {
            return Intersect(Circle(p, {0.0f, -0.12f}, 0.76f), Above(p, -0.3f));
        },
        SteelTop, SteelBottom, SteelRim);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, -0.5f}, {0.09f, 0.28f}, 0.04f);
        },
        SteelTop, SteelBottom, SteelRim, 0.05f);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, -0.3f}, {0.9f, 0.1f}, 0.08f);
        },
        Hex(0xC4CCD6), Hex(0x6E7A89), SteelRim, 0.05f);
    for (float x : {-0.6f, -0.3f, 0.3f, 0.6f}) {
        art.Flat([x](Vector2 p) { return Circle(p, {x, -0.3f}, 0.04f); }, Hex(0x3A4350));
    }
}

void HandIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.08f, -0.86f}, {0.36f, 0.13f}, 0.05f);
        },
        Hex(0x6AB4FF), Hex(0x2A6FD6), Hex(0x0E2F66), 0.05f);
    art.Part(
        [](Vector2 p) {
            float d = Segment(p, {-0.02f, -0.1f}, {-0.02f, 0.78f}, 0.14f);
            d = Union(d, Box(p, {0.08f, -0.42f}, {0.34f, 0.3f}, 0.18f));
            for (float y : {-0.12f, -0.34f, -0.56f}) d = Union(d, Segment(p, {0.2f, y}, {0.44f, y}, 0.1f));
            return Union(d, Segment(p, {-0.28f, -0.42f}, {-0.44f, -0.12f}, 0.11f));
        },
        Hex(0xFFDDBB), Hex(0xF0A470), Hex(0x5E2E14), 0.06f);
    art.Flat([](Vector2 p) { return Box(p, {-0.02f, 0.68f}, {0.07f, 0.06f}, 0.05f); }, Hex(0xFFF0E4, 0.9f));
}

void CrosshairIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            float d = Ring(p, {}, 0.56f, 0.12f);
            d = Union(d, Circle(p, {}, 0.09f));
            d = Union(d, Segment(p, {0.0f, 0.36f}, {0.0f, 0.9f}, 0.06f));
            d = Union(d, Segment(p, {0.0f, -0.36f}, {0.0f, -0.9f}, 0.06f));
            d = Union(d, Segment(p, {0.36f, 0.0f}, {0.9f, 0.0f}, 0.06f));
            return Union(d, Segment(p, {-0.36f, 0.0f}, {-0.9f, 0.0f}, 0.06f));
        },
        Hex(0xFF5A50), Hex(0xC81E1E), Hex(0x4A0A0A), 0.06f);
}

/// Part of a ring to the right of the speaker, for sound waves.
float Wave(Vector2 p, float radius) {
    return Intersect(Ring(p, {-0.12f, 0.0f}, radius, 0.11f), std::abs(p.y) - (p.x + 0.12f) * 0.95f);
}

void SoundIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            return Union(
                Box(p, {-0.62f, 0.0f}, {0.16f, 0.22f}, 0.04f),
                Polygon(p, {{-0.5f, 0.22f}, {-0.12f, 0.58f}, {-0.12f, -0.58f}, {-0.5f, -0.22f}}) - 0.03f);
        },
        White, Hex(0xD0D7E0), Hex(0x23262C));
    art.Part([](Vector2 p) { return Union(Wave(p, 0.42f), Wave(p, 0.72f)); }, White, Hex(0xD0D7E0),
             Hex(0x23262C), 0.05f);
}

void VibrationIcon(IconPainter& art) {
    for (float s : {-1.0f, 1.0f}) {
        art.Part(
            [s](Vector2 p) {
                const Vector2 q(p.x * s, p.y);
                float d = Segment(q, {0.56f, 0.42f}, {0.72f, 0.21f}, 0.045f);
                d = Union(d, Segment(q, {0.72f, 0.21f}, {0.56f, 0.0f}, 0.045f));
                d = Union(d, Segment(q, {0.56f, 0.0f}, {0.72f, -0.21f}, 0.045f));
                return Union(d, Segment(q, {0.72f, -0.21f}, {0.56f, -0.42f}, 0.045f));
            },
            Hex(0xFFC640), Hex(0xF08A00), Hex(0x5A3000), 0.05f);
    }
    art.Part(
        [](Vector2 p) {
            return Box(p, {}, {0.34f, 0.64f}, 0.1f);
        },
        Hex(0x60708A), Hex(0x2C3748), Hex(0x0E131A));
    art.Flat([](Vector2 p) { return Box(p, {0.0f, 0.05f}, {0.25f, 0.47f}, 0.04f); }, Hex(0x8FD8FF));
    art.Flat([](Vector2 p) { return Circle(p, {0.0f, -0.54f}, 0.045f); }, Hex(0x8FD8FF));
}

void LanguageIcon(IconPainter& art) {
    art.Part([](Vector2 p) { return Circle(p, {}, 0.8f); }, Hex(0x74D6FF), Hex(0x1A7FD0), Hex(0x0A3052),
             0.07f);
    art.Flat(
        [](Vector2 p) {
            float d = std::abs(Ellipse(p, {}, {0.36f, 0.8f})) - 0.035f;
            d = Union(d, Box(p, {}, {0.035f, 0.8f}));
            d = Union(d, Box(p, {}, {0.8f, 0.035f}));
            d = Union(d, Box(p, {0.0f, 0.42f}, {0.8f, 0.03f}));
            d = Union(d, Box(p, {0.0f, -0.42f}, {0.8f, 0.03f}));
            return Intersect(d, Circle(p, {}, 0.8f));
        },
        Hex(0xFFFFFF, 0.85f));
}

void TowerIcon(IconPainter& art) {
    art.Part(
        [](Vector2 p) {
            float d = Box(p, {0.0f, -0.18f}, {0.5f, 0.66f}, 0.04f);
            for (float x : {-0.38f, 0.0f, 0.38f}) d = Union(d, Box(p, {x, 0.56f}, {0.13f, 0.14f}, 0.02f));
            return d;
        },
        SteelTop, SteelBottom, SteelRim);
    art.Flat(
        [](Vector2 p) {
            return Union(Box(p, {0.0f, -0.62f}, {0.17f, 0.22f}), Circle(p, {0.0f, -0.4f}, 0.17f));
        },
        Hex(0x3A2A1C));
    art.Flat([](Vector2 p) { return Box(p, {0.0f, 0.12f}, {0.07f, 0.14f}, 0.03f); }, Hex(0x26303E));
}

void OpenChestIcon(IconPainter& art) {
    art.Flat([](Vector2 p) { return Circle(p, {0.0f, 0.1f}, 0.55f); }, Hex(0xFFE45C, 0.45f));
    const Color woodTop = Hex(0xC07C3E), woodBottom = Hex(0x7A4420), woodRim = Hex(0x36190A);
    art.Part(
        [](Vector2 p) {
            return Polygon(p, {{-0.78f, 0.3f}, {-0.62f, 0.78f}, {0.62f, 0.78f}, {0.78f, 0.3f}});
        },
        Hex(0xD58E4C), Hex(0x9A5A2A), woodRim);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, 0.02f}, {0.7f, 0.12f}, 0.06f);
        },
        GoldTop, GoldBottom, GoldRim);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, -0.45f}, {0.82f, 0.4f}, 0.1f);
        },
        woodTop, woodBottom, woodRim);
    art.Part(
        [](Vector2 p) {
            return Box(p, {0.0f, -0.3f}, {0.12f, 0.14f}, 0.03f);
        },
        GoldTop, GoldBottom, GoldRim);
}

struct Icon {
    engine::SpriteId id;
    std::string_view name;
    engine::SpriteSheet::Painter paint;
};

const Icon icons[] = {
    {GameSprite::Key, "Key", KeyIcon},
    {GameSprite::Chest, "Chest", ChestIcon},
    {GameSprite::Lock, "Lock", LockIcon},
    {GameSprite::Star, "Star", StarIcon},
    {GameSprite::Arrow, "Arrow", ArrowIcon},
    {GameSprite::Bomb, "Bomb", BombIcon},
    {GameSprite::Skull, "Skull", SkullIcon},
    {GameSprite::Helmet, "Helmet", HelmetIcon},
    {GameSprite::Hand, "Hand", HandIcon},
    {GameSprite::Crosshair, "Crosshair", CrosshairIcon},
    {GameSprite::Coin, "Coin", CoinIcon},
    {GameSprite::Sound, "Sound", SoundIcon},
    {GameSprite::Vibration, "Vibration", VibrationIcon},
    {GameSprite::Language, "Language", LanguageIcon},
    {GameSprite::Tower, "Tower", TowerIcon},
    {GameSprite::OpenChest, "OpenChest", OpenChestIcon},
};

}  // namespace

void GameSprite::Register() {
    for (const Icon& icon : icons) engine::SpriteSheet::Register(static_cast<int>(icon.id), icon.paint);
}

std::optional<engine::SpriteId> GameSprite::Find(std::string_view name) {
    for (const Icon& icon : icons)
        if (icon.name == name) return icon.id;
    return std::nullopt;
}

}  // namespace Kelmor_Game::UI
