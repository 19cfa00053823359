/*
 * Checks the settings that belong to a running engine and the pixel handling of textures. The
 * settings are reached through static calls but live with the current engine, so those tests
 * create a test app first. The texture tests set pixels directly and need no app. Bad input is
 * expected to leave the earlier state in place and to explain itself in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::Color;
using engine::QualitySettings;

TEST(QualitySettingsTest, PresetsSetTheShadowDistanceWhichGameCodeMayChange) {
    engine::TestApp app;
    const struct {
        const char* name;
        bool shadows;
        float distance;
    } presets[] = {{"Low", false, 0.0f}, {"Medium", true, 40.0f}, {"High", true, 60.0f}};
    // The loop ends on High, and the check after the bad levels relies on that preset still being
    // active.
    for (const auto& preset : presets) {
        ASSERT_TRUE(QualitySettings::SetQualityLevel(preset.name)) << preset.name;
        EXPECT_EQ(QualitySettings::Current().name, preset.name);
        EXPECT_EQ(QualitySettings::Current().shadows, preset.shadows) << preset.name;
        EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), preset.distance) << preset.name;
    }
    QualitySettings::SetShadowDistance(25.0f);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 25.0f);
    // A negative distance is clamped to 0, not refused: the earlier 25 does not stay.
    QualitySettings::SetShadowDistance(-3.0f);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 0.0f);

    engine::LogCapture log;
    EXPECT_FALSE(QualitySettings::SetQualityLevel("Ultra"));
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::Current().name, "High") << "bad levels leave the preset alone";
    EXPECT_TRUE(log.Contains("use Low, Medium or High"));
}

TEST(QualitySettingsTest, EachEngineKeepsItsOwnSettings) {
    {
        // The inner scope destroys the first engine before the second is created, so settings that
        // outlived their engine would show up below.
        engine::TestApp first;
        engine::RenderSettings::SetFog(true);
        engine::Application::SetTargetFrameRate(30);
        EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    }
    engine::TestApp second;
    EXPECT_FALSE(engine::RenderSettings::Fog());
    EXPECT_LE(engine::Application::TargetFrameRate(), 0) << "by default frames run as fast as vsync allows";
}

TEST(Texture2DTest, PixelsAreSetReadAndCheckedForSize) {
    engine::Texture2D texture(4, 2, Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Taken before any write. Only a difference is checked later, so the test does not depend on
    // how versions are numbered.
    const auto version = texture.Version();
    texture.SetPixel(3, 1, Color(1.0f, 0.0f, 0.0f, 1.0f));
    texture.SetPixel(9, 9, Color(1.0f));  // outside: ignored
    EXPECT_EQ(texture.GetPixel(3, 1), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(texture.GetPixel(0, 0), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_NE(texture.Version(), version) << "a change must reach the GL copy";

    engine::LogCapture log;
    // Each pixel takes four bytes, so 4 * 2 pixels need 32. Eight bytes would cover two pixels,
    // yet the first one must stay black: short data is refused whole, not copied in part.
    const std::vector<std::uint8_t> tooShort(8, 255);
    texture.SetPixelData(tooShort);
    EXPECT_EQ(texture.GetPixel(0, 0), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(log.Contains("needs 32"));
    const std::vector<std::uint8_t> white(32, 255);
    texture.SetPixelData(white);
    EXPECT_EQ(texture.GetPixel(2, 1), Color(1.0f));
}

TEST(Texture2DTest, AMissingFileLoadsAsNothingWithItsName) {
    engine::LogCapture log;
    // A failed load gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(engine::Texture2D::Load("/no/such/picture.png"), nullptr);
    EXPECT_TRUE(log.Contains("/no/such/picture.png"));
}
