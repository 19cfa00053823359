#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "engine/ui/SpriteSheet.h"
#include "game/Kelmor_Game/UI/GameSprite.h"

namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::Sprite;
using engine::SpriteId;
using engine::SpriteSheet;
using engine::Vector2;
namespace GameSprite = Kelmor_Game::UI::GameSprite;

TEST(GameSpriteTest, SpritesAreDrawnAtTheirStableIndices) {
    engine::LogCapture log;  // misuses on purpose
    GameSprite::Register();
    const SpriteSheet& sheet = SpriteSheet::Default();
    const PixelBuffer& pixels = sheet.Texture();
    const auto at = [&](const Sprite& sprite, Vector2 unit) {
        const Vector2 p = sprite.uv.PointAt(unit) * Vector2(pixels.Width(), pixels.Height());
        return pixels.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Every cell up to the last one in use holds a picture; the sheet has room beyond.
    constexpr int InUse = 26;
    for (int i = 0; i < InUse; ++i) {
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
    EXPECT_EQ(sheet.Get(static_cast<int>(GameSprite::Coin)).uv.x, sheet.Get(15).uv.x);
    // Unknown numbers fall back to the plain white sprite.
    EXPECT_EQ(&sheet.Get(99), &sheet.Get(SpriteId::White));
    EXPECT_EQ(&sheet.Get(-1), &sheet.Get(SpriteId::White));
    EXPECT_TRUE(log.MisuseReported("SpriteSheet"));
}

}  // namespace
