#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/SpriteSheet.h"

namespace engine::testing {
namespace {

class ImageTest : public UiFixture {
protected:
    Image& Square(Vector2 size = {200.0f, 200.0f}) {
        Image& image = Box("Image", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
        image.type = Image::Type::Filled;
        return image;
    }

    // The limits start inverted so that the first vertex replaces both. An empty mesh would keep
    // them and give a width of -2e9, so call this only on a mesh with vertices.
    static Rect Bounds(const UiMesh& mesh) {
        Vector2 low(1e9f), high(-1e9f);
        for (const UiVertex& v : mesh.Vertices()) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(ImageTest, LinearFillsCutFromTheirOrigin) {
    struct FillCase {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;  // in the 200 x 200 square centred on its pivot
    };
    // Origin 0 is the left or bottom edge and origin 1 the right or top. For example, a vertical
    // fill of 0.1 from origin 1 is 200 * 0.1 = 20 high and starts at 100 - 20 = 80.
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {-100.0f, -100.0f, 50.0f, 200.0f}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {50.0f, -100.0f, 50.0f, 200.0f}},
        {Image::FillMethod::Vertical, 0, 0.5f, {-100.0f, -100.0f, 200.0f, 100.0f}},
        {Image::FillMethod::Vertical, 1, 0.1f, {-100.0f, 80.0f, 200.0f, 20.0f}},
        {Image::FillMethod::Horizontal, 0, 1.7f, {-100.0f, -100.0f, 200.0f, 200.0f}},  // clamped
    };
    Image& image = Square();
    image.SetSprite(SpriteId::Coin);
    // Set again in case SetSprite chose another type; the bar test below expects Sliced after such
    // a call.
    image.type = Image::Type::Filled;
    const Rect& uv = image.sprite.uv;
    for (const FillCase& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        UiMesh mesh;
        image.PopulateMesh(mesh, 1.0f);
        const Rect got = Bounds(mesh);
        SCOPED_TRACE(c.amount);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(got.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(got.height, c.expected.height, 1e-3f);
        // The sprite is cut, not squeezed: texture coordinates follow the positions.
        for (const UiVertex& v : mesh.Vertices()) {
            // Maps positions from -100..100 to 0..1 across the whole square. The cut edge of a
            // quarter fill at x = -50 becomes 0.25, so its texture coordinate must lie a quarter
            // of the way into the sprite.
            const Vector2 unit = (v.position + Vector2(100.0f)) / 200.0f;
            EXPECT_NEAR(v.uv.x, uv.x + unit.x * uv.width, 1e-5f);
            EXPECT_NEAR(v.uv.y, uv.y + unit.y * uv.height, 1e-5f);
        }
    }
}

TEST_F(ImageTest, RadialFillsSweepTheirShareOfTheSquare) {
    Image& image = Square();
    image.fillMethod = Image::FillMethod::Radial360;
    for (const float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f}) {
        for (const int origin : {0, 2}) {
            for (const bool clockwise : {true, false}) {
                image.fillAmount = amount;
                image.fillOrigin = origin;
                image.fillClockwise = clockwise;
                UiMesh mesh;
                image.PopulateMesh(mesh, 1.0f);
                // Each eighth of a square, cut from the centre through an edge midpoint, is an equal
                // triangle.
                EXPECT_NEAR(mesh.Area(), 40000.0f * amount, 0.5f) << amount << " origin " << origin;
            }
        }
    }
    // A quarter from the top, clockwise, covers the upper-right quadrant only.
    image.fillAmount = 0.25f;
    image.fillOrigin = 2;
    image.fillClockwise = true;
    UiMesh mesh;
    image.PopulateMesh(mesh, 1.0f);
    const Rect got = Bounds(mesh);
    EXPECT_NEAR(got.x, 0.0f, 1e-3f);
    EXPECT_NEAR(got.y, 0.0f, 1e-3f);
    EXPECT_NEAR(got.width, 100.0f, 1e-3f);
}

TEST_F(ImageTest, SlicedBarsShortenButKeepTheirRoundEnds) {
    Image& bar = Box("Bar", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 60.0f});
    bar.SetSprite(SpriteId::Bar);
    ASSERT_EQ(bar.type, Image::Type::Sliced);
    // Half of 600 leaves 300 units, measured from the left edge at -300, which stays where it is.
    bar.fillAmount = 0.5f;
    UiMesh mesh;
    bar.PopulateMesh(mesh, 1.0f);
    EXPECT_EQ(mesh.Vertices().size(), 16u);
    const Rect got = Bounds(mesh);
    EXPECT_NEAR(got.x, -300.0f, 1e-3f);
    EXPECT_NEAR(got.width, 300.0f, 1e-3f);
    // The caps shrink to half the bar's height, so their corners stay circles.
    float capWidth = 1e9f;
    for (const UiVertex& v : mesh.Vertices()) {
        // Finds the second column of vertices: the nearest one to the right of the left edge. The
        // tolerance skips the vertices on the edge itself, which would give a width of 0.
        if (v.position.x > got.x + 1e-3f) capWidth = std::min(capWidth, v.position.x - got.x);
    }
    EXPECT_NEAR(capWidth, 30.0f, 0.5f);
    bar.fillAmount = 0.0f;
    // Emptied so that indices from the half-filled bar cannot be taken for output of the empty
    // one.
    mesh.Clear();
    bar.PopulateMesh(mesh, 1.0f);
    EXPECT_TRUE(mesh.Indices().empty());
}

TEST(SpriteSheetTest, SpritesAreDrawnAtTheirStableIndices) {
    engine::LogCapture log;  // misuses on purpose
    const SpriteSheet& sheet = SpriteSheet::Default();
    const PixelBuffer& pixels = sheet.Texture();
    const auto at = [&](const Sprite& sprite, Vector2 unit) {
        const Vector2 p = sprite.uv.PointAt(unit) * Vector2(pixels.Width(), pixels.Height());
        return pixels.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (int i = 0; i < SpriteSheet::Count(); ++i) {
        const Sprite& sprite = sheet.Get(i);
        EXPECT_EQ(sprite.texture, &pixels);
        float covered = 0.0f;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) covered += at(sprite, {(x + 0.5f) / 8.0f, (y + 0.5f) / 8.0f}).w;
        }
        EXPECT_GT(covered, 4.0f) << "sprite " << i << " is nearly empty";
    }
    // The coin (15) is gold in the middle and clear in its corners; the video (14) is purple.
    const Color coin = at(sheet.Get(15), {0.5f, 0.75f});
    EXPECT_GT(coin.x, 0.8f);
    EXPECT_GT(coin.y, 0.5f);
    EXPECT_LT(coin.z, 0.5f);
    EXPECT_LT(at(sheet.Get(15), {0.02f, 0.02f}).w, 0.05f);
    const Color video = at(sheet.Get(14), {0.3f, 0.3f});
    EXPECT_GT(video.z, video.y);
    EXPECT_EQ(sheet.Get(static_cast<int>(SpriteId::Coin)).uv.x, sheet.Get(15).uv.x);
    // Unknown numbers fall back to the plain white sprite.
    EXPECT_EQ(&sheet.Get(99), &sheet.Get(SpriteId::White));
    EXPECT_EQ(&sheet.Get(-1), &sheet.Get(SpriteId::White));
    EXPECT_TRUE(log.MisuseReported("SpriteSheet"));
}

}  // namespace
}  // namespace engine::testing
