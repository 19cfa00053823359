#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::Color;
namespace Colors = engine::Colors;
using engine::MaterialPropertyBlock;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    engine::MeshRenderer& Renderer() {
        return engine::GameObject::Create("r").AddComponent<engine::MeshRenderer>(mesh, material);
    }

    // Declared first, so the app exists before the mesh and material are made and is destroyed
    // after them.
    engine::TestApp app;
    std::shared_ptr<const engine::Mesh> mesh = std::make_shared<engine::Mesh>(engine::Primitives::Box());
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(Colors::White);
};

}  // namespace

TEST_F(MaterialTest, AnOverrideRecoloursOneRendererAndLeavesTheSharedMaterial) {
    engine::MeshRenderer& red = Renderer();
    engine::MeshRenderer& plain = Renderer();
    // Both names go through the same renderer, so the second pass also replaces the block set by
    // the first.
    for (const char* name : {"_Color", "_BaseColor"}) {
        MaterialPropertyBlock block;
        block.SetColor(name, Colors::Red);
        red.SetPropertyBlock(block);
        EXPECT_EQ(red.DrawColor(), Colors::Red) << name;
        EXPECT_EQ(plain.DrawColor(), Colors::White) << name;
        EXPECT_EQ(material->color, Colors::White)
            << name << ": the shared material is never copied or changed";
    }
    material->SetColor("_BaseColor", Colors::Blue);
    EXPECT_EQ(plain.DrawColor(), Colors::Blue) << "renderers without an override follow the shared material";
    EXPECT_EQ(red.DrawColor(), Colors::Red);

    // The material is blue by now, so blue here means the renderer reads the material live and has
    // not kept the white it started with.
    red.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_EQ(red.DrawColor(), Colors::Blue) << "an empty block removes the override";
}

TEST_F(MaterialTest, BothColourNamesReadTheSameOverride) {
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Colors::Green);
    EXPECT_TRUE(block.HasColor("_Color"));
    EXPECT_EQ(block.GetColor("_Color"), Colors::Green);
    MaterialPropertyBlock copy;
    Renderer().SetPropertyBlock(block);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST_F(MaterialTest, UnknownPropertyNamesAreRefusedWithAHint) {
    engine::LogCapture log;
    MaterialPropertyBlock block;
    block.SetColor("_Tint", Colors::Red);
    EXPECT_TRUE(block.IsEmpty());
    material->SetColor("_MainColor", Colors::Red);
    EXPECT_EQ(material->color, Colors::White);
    // One refusal comes from the block and one from the material; both give the same hint, hence
    // 2.
    EXPECT_EQ(log.Count("the main colour is '_Color'"), 2);
}

TEST_F(MaterialTest, DesaturationIsKeptWithinZeroToOneAndOnlyUnderItsName) {
    engine::LogCapture log;
    engine::MeshRenderer& renderer = Renderer();
    EXPECT_EQ(renderer.DrawDesaturation(), 0.0f) << "as coloured until told otherwise";
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (const auto& [given, kept] : cases) {
        MaterialPropertyBlock block;
        block.SetFloat("_Desaturate", given);
        renderer.SetPropertyBlock(block);
        EXPECT_EQ(renderer.DrawDesaturation(), kept) << given;
        EXPECT_FALSE(block.IsEmpty());
    }
    MaterialPropertyBlock block;
    block.SetFloat("_Saturation", 1.0f);
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(log.Count("the only number is '_Desaturate'"), 1);
}

TEST(ColorsTest, HexAndHsvRoundTrip) {
    const struct {
        const char* hex;
        Color color;
    } cases[] = {
        {"#FF8000FF", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#00000000", Colors::Clear},
        {"#3A8FE0FF", Colors::FromBytes(0x3A, 0x8F, 0xE0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Colors::FromHex(c.hex), c.color) << c.hex;
        EXPECT_EQ(Colors::ToHex(c.color), c.hex);
        const engine::Vector3 hsv = Colors::ToHsv(c.color);
        // HSV has three components, so alpha is carried past the conversion separately. The trip
        // through hue is compared with a tolerance, the hex conversions exactly.
        const Color back = Colors::FromHsv(hsv.x, hsv.y, hsv.z, c.color.w);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], c.color[i], 1e-5f) << c.hex;
    }
    EXPECT_EQ(Colors::FromHex("3A8FE0"), Colors::FromBytes(0x3A, 0x8F, 0xE0)) << "no '#' and no alpha";
    // Hue is a fraction of a full turn: 1/3 is 120 degrees, which is pure green.
    EXPECT_EQ(Colors::FromHsv(1.0f / 3.0f, 1.0f, 1.0f), Colors::Green);
}

TEST(ColorsTest, MalformedHexGivesWhiteAndSaysWhy) {
    engine::LogCapture log;
    // "#12345" has five digits and "#FF00001" seven, while "#GG0000" has the right length but a
    // letter that is no hex digit. Each input must log once.
    for (const char* bad : {"", "#12345", "#GG0000", "#FF00001"})
        EXPECT_EQ(Colors::FromHex(bad), Colors::White) << bad;
    EXPECT_EQ(log.Count("is not hexadecimal"), 4);
}
