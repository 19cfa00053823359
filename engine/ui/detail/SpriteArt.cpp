#include "engine/ui/detail/SpriteArt.h"

#include <cmath>

#include "engine/ui/Sdf.h"

namespace engine::detail {

namespace {
using namespace sdf;

const Color White = Hex(0xFFFFFF);

// Stopping one pixel short of the cell edge leaves the outermost pixels empty: their centres lie
// half a pixel outside the box, where coverage is exactly 0. The picture therefore does not touch
// a neighbouring cell.
void Panel(IconPainter& art) {
    art.Flat([&](Vector2 p) { return Box(p, {}, Vector2(1.0f - art.Pixel()), 0.6f); }, White);
}

void PanelOutlined(IconPainter& art) {
    art.Flat([&](Vector2 p) { return Box(p, {}, Vector2(1.0f - art.Pixel()), 0.6f); }, Hex(0xB9C2CE));
    // The grey left uncovered forms the outline. In a 64-pixel cell the outer half size is 0.969,
    // so the band is 0.069 units, about 2.2 pixels. Taking 0.1 off both size and radius keeps the
    // corners nearly concentric.
    art.Flat([&](Vector2 p) { return Box(p, {}, Vector2(0.9f), 0.5f); }, White);
}

void Disc(IconPainter& art) {
    art.Flat([&](Vector2 p) { return Circle(p, {}, 1.0f - art.Pixel()); }, White);
}

void Square(IconPainter& art) {
    // The box reaches 1.2, past the cell edge at 1, so even the border pixels get full coverage.
    // Nothing spills over, because the painter only visits pixels of its own cell.
    art.Flat([](Vector2 p) { return Box(p, {}, Vector2(1.2f)); }, White);
}

void Shadow(IconPainter& art) {
    // This outer shape only bounds the painted area. The fade below reaches zero just inside it,
    // on the sides at 0.95 against 0.98 and also at the corners, so no hard edge appears.
    // Enlarging the fade means enlarging this box too.
    art.Paint([](Vector2 p) { return Box(p, {}, Vector2(0.98f), 0.9f); },
              [](Vector2 p) {
                  // Distance to a smaller inner box drives the alpha. It is 0.5 from 0.05 inside
                  // that box inwards and falls smoothly to 0 at 0.5 outside; halfway, at d =
                  // 0.225, t is 0.5 and alpha 0.25.
                  const float d = Box(p, {}, Vector2(0.45f), 0.3f);
                  const float t = std::clamp((0.5f - d) / 0.55f, 0.0f, 1.0f);
                  return Color(0.0f, 0.0f, 0.0f, 0.5f * t * t * (3.0f - 2.0f * t));
              });
}

void Video(IconPainter& art) {
    const Color top = Hex(0xB98AFF), bottom = Hex(0x7340E0), rim = Hex(0x2A1060);
    art.Part(
        [](Vector2 p) {
            return Polygon(p, {{0.36f, 0.12f}, {0.9f, 0.44f}, {0.9f, -0.44f}, {0.36f, -0.12f}}) - 0.04f;
        },
        top, bottom, rim);
    // Painted after the lens, whose rounded inner end reaches x = 0.32, so the body, ending at
    // 0.36, hides the joint.
    art.Part([](Vector2 p) { return Box(p, {-0.2f, 0.0f}, {0.56f, 0.42f}, 0.16f); }, top, bottom, rim);
    art.Flat(
        [](Vector2 p) {
            return Polygon(p, {{-0.38f, 0.22f}, {-0.38f, -0.22f}, {0.02f, 0.0f}}) - 0.03f;
        },
        White);
}

void Close(IconPainter& art) {
    art.Part([](Vector2 p) { return Circle(p, {}, 0.82f); }, Hex(0xFF6B5E), Hex(0xD42A1C), Hex(0x560A04),
             0.08f);
    const auto cross = [](Vector2 p) {
        return Union(Segment(p, {-0.3f, -0.3f}, {0.3f, 0.3f}, 0.11f),
                     Segment(p, {-0.3f, 0.3f}, {0.3f, -0.3f}, 0.11f));
    };
    art.Flat([&](Vector2 p) { return cross(p + Vector2(0.0f, 0.05f)); }, Hex(0x560A04, 0.45f));
    art.Flat(cross, White);
}
void Check(IconPainter& art) {
    art.Flat(
        [](Vector2 p) {
            return Union(Segment(p, {-0.62f, 0.02f}, {-0.2f, -0.44f}, 0.15f),
                         Segment(p, {-0.2f, -0.44f}, {0.64f, 0.5f}, 0.15f));
        },
        White);
}
void Gear(IconPainter& art) {
    constexpr int Teeth = 8;
    const auto cog = [](Vector2 p) {
        float d = Circle(p, {}, 0.6f);
        for (int i = 0; i < Teeth; ++i) {
            const float angle = 2.0f * math::Pi * static_cast<float>(i) / static_cast<float>(Teeth);
            const float c = std::cos(angle), s = std::sin(angle);
            // The point turned back by the tooth's angle meets an upright tooth.
            const Vector2 turned{c * p.x + s * p.y, -s * p.x + c * p.y};
            d = Union(d, Box(turned, {0.0f, 0.7f}, {0.13f, 0.17f}, 0.04f));
        }
        return Subtract(d, Circle(p, {}, 0.24f));
    };
    art.Part(cog, Hex(0xF4F6FA), Hex(0xB4BCCB), Hex(0x2B3346), 0.07f);
}
}  // namespace

SpriteSheet::Painter EngineArt(SpriteId id) {
    switch (id) {
        case SpriteId::Panel:
            return Panel;
        case SpriteId::PanelOutlined:
            return PanelOutlined;
        case SpriteId::Circle:
        case SpriteId::Bar:
            return Disc;
        case SpriteId::White:
            return Square;
        case SpriteId::Video:
            return Video;
        case SpriteId::Close:
            return Close;
        case SpriteId::Shadow:
            return Shadow;
        case SpriteId::Check:
            return Check;
        case SpriteId::Gear:
            return Gear;
        default:
            return nullptr;
    }
}

}  // namespace engine::detail
