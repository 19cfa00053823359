// Drawing through SDL's offscreen driver and Mesa: real pixels, no display needed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::Color;
namespace Colors = engine::Colors;
using engine::GameObject;
using engine::Material;
using engine::Shading;
using engine::Vector3;

namespace {

// The size is fixed because tests rely on it: a screenshot is 180 by 320 and its middle pixel is
// (90, 160).
engine::WindowSettings Offscreen() {
    engine::WindowSettings settings;
    settings.width = 180;
    settings.height = 320;
    settings.offscreen = true;
    return settings;
}

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() {
        window.RefreshScreen();
        GameObject& eye = GameObject::Create("eye");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        camera->backgroundColor = Colors::Blue;
    }

    // Checked here and not in the constructor, because a fatal assertion needs a function that
    // returns void. When it fails, the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(window.IsOpen()) << "the offscreen driver needs libegl-mesa0 and libgl1-mesa-dri";
    }

    // Each call makes a new material, so a test can change one object's surface without touching
    // the others.
    engine::MeshRenderer& Place(std::shared_ptr<const engine::Mesh> mesh, const Color& color, Shading shading,
                                const Vector3& position) {
        GameObject& object = GameObject::Create("thing");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::MeshRenderer>(std::move(mesh),
                                                         std::make_shared<Material>(color, shading));
    }

    // The colour the last frame shows at a world point.
    Color PixelAt(const Vector3& world) {
        // Reads the whole frame back on each call and projects the point with the main camera, so
        // the camera must not move between the step and the reading.
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
        EXPECT_TRUE(engine::Renderer::Get().ReadFrame(rgba, width, height));
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
        // A point outside the picture gives Clear. This also covers a failed read that leaves
        // width and height at 0, where indexing the empty buffer would be out of bounds.
        if (x < 0 || y < 0 || x >= width || y >= height) return Colors::Clear;
        // Pixels are stored row by row with 4 bytes each: in a frame 180 wide, (90, 160) starts at
        // byte (160 * 180 + 90) * 4 = 115560.
        const std::uint8_t* p =
            &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return Colors::FromBytes(p[0], p[1], p[2], p[3]);
    }

    // A plain sum from 0 for black to 3 for white, which is enough to compare two spots on a white
    // surface.
    static float Brightness(const Color& c) { return c.x + c.y + c.z; }

    engine::Window window{Offscreen()};  // opened first, closed last
    // Members are built from top to bottom and destroyed in reverse, so the app is gone before the
    // window closes. Keep this order.
    engine::TestApp app;
    engine::Camera* camera = nullptr;
    std::shared_ptr<const engine::Mesh> box = std::make_shared<engine::Mesh>(engine::Primitives::Box());
};

}  // namespace

TEST_F(DrawingTest, AScreenshotIsWrittenAndShowsTheScene) {
    // Unlit, so the colour reaches the picture unchanged and can be compared exactly.
    Place(box, Colors::Red, Shading::Unlit, {0.0f, 0.0f, 4.0f});
    app.Step();
    ASSERT_TRUE(engine::Renderer::Get().Draws());
    const std::filesystem::path file = app.DataFolder() / "shot.png";
    ASSERT_TRUE(engine::Screenshot::Write(file.string()));

    const auto picture = engine::Texture2D::Load(file.string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 180);
    EXPECT_EQ(picture->Height(), 320);
    EXPECT_EQ(picture->GetPixel(90, 160), Colors::Red) << "the box in the middle";
    EXPECT_EQ(picture->GetPixel(2, 2), Colors::Blue) << "the background in the corner";
}

TEST_F(DrawingTest, RepeatedMeshesDrawAsOneInstancedBatchInTheirOwnColours) {
    GameObject& sun = GameObject::Create("sun");
    sun.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    sun.AddComponent<engine::Light>();
    // One mesh and one material for all the objects is what lets them share a batch; the colours
    // come from property blocks instead of separate materials.
    auto shared = std::make_shared<Material>(Colors::White, Shading::Unlit);
    for (int i = 0; i < 100; ++i) {
        GameObject& object = GameObject::Create("piece");
        // Lays out a 10 by 10 grid from -4.5 to 4.5. Piece 0 is at (-4.5, -4.5) and piece 55 at
        // (0.5, 0.5), the two spots read below.
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 30.0f});
        object.GetTransform().SetLocalScale(Vector3(0.4f));
        auto& renderer = object.AddComponent<engine::MeshRenderer>(box, shared);
        engine::MaterialPropertyBlock block;
        block.SetColor("_Color", i == 0 ? Colors::Green : Colors::Red);
        renderer.SetPropertyBlock(block);
    }
    app.Step();
    const engine::RenderStats& stats = engine::Renderer::Get().Stats();
    EXPECT_EQ(stats.meshesDrawn, 100);
    // The total includes shadow calls, so they are taken off to leave the calls that draw the
    // picture.
    EXPECT_EQ(stats.drawCalls - stats.shadowDrawCalls, 1)
        << "one call for a hundred boxes, overrides included";
    EXPECT_EQ(stats.shadowDrawCalls, 0) << "unlit surfaces cast no shadow";
    // A box has 6 faces of 2 triangles each.
    EXPECT_EQ(stats.triangles, 100 * 12);
    // The front face of a box scaled to 0.4 and centred at z = 30 is at 30 - 0.2 = 29.8.
    EXPECT_EQ(PixelAt({-4.5f, -4.5f, 29.8f}), Colors::Green);
    EXPECT_EQ(PixelAt({0.5f, 0.5f, 29.8f}), Colors::Red);
}

TEST_F(DrawingTest, DesaturationDrawsAVertexColouredBoxGreyInTheSameBatch) {
    std::vector<engine::Vertex> vertices = box->Vertices();
    for (engine::Vertex& vertex : vertices) vertex.color = Colors::Red;
    auto red = std::make_shared<engine::Mesh>(vertices, box->Indices());
    auto shared = std::make_shared<Material>(Colors::White, Shading::Unlit);
    struct Case {
        float desaturation;
        float x;
    };
    const Case cases[] = {{0.0f, -1.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("piece");
        object.GetTransform().SetPosition({c.x, 0.0f, 5.0f});
        auto& renderer = object.AddComponent<engine::MeshRenderer>(red, shared);
        engine::MaterialPropertyBlock block;
        block.SetFloat("_Desaturate", c.desaturation);
        renderer.SetPropertyBlock(block);
    }
    app.Step();
    const engine::RenderStats& stats = engine::Renderer::Get().Stats();
    EXPECT_EQ(stats.drawCalls - stats.shadowDrawCalls, 1) << "desaturation rides in the instance data";
    EXPECT_EQ(PixelAt({-1.0f, 0.0f, 4.5f}), Colors::Red);
    const Color grey = PixelAt({1.0f, 0.0f, 4.5f});
    EXPECT_NEAR(grey.x, grey.y, 0.02f);
    EXPECT_NEAR(grey.y, grey.z, 0.02f);
    EXPECT_GT(grey.x, 0.3f) << "lifted toward a light stone, not left dark";
}

TEST_F(DrawingTest, TheSunLightsFacesAndCastsShadowsOnlyWithinTheShadowDistance) {
    camera->GetTransform().SetPosition({0.0f, 12.0f, 0.0f});
    camera->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // looking down, +Z up the picture
    GameObject& sun = GameObject::Create("sun");
    sun.GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});  // down and towards +Z
    auto& light = sun.AddComponent<engine::Light>();
    light.shadows = engine::LightShadows::Hard;
    Place(std::make_shared<engine::Mesh>(engine::Primitives::Plane({40.0f, 40.0f})), Colors::White,
          Shading::Flat, Vector3(0.0f));
    // The box floats from y = 1 to 2. Light falling at 45 degrees shifts a shadow along +Z by the
    // height it falls, so the shadow covers z = 0.5 to 2.5 on the ground.
    Place(box, Colors::White, Shading::Flat, {0.0f, 1.5f, 0.0f});
    app.Step();
    // Inside the shadow, yet not hidden by the box: seen from 12 units up, the box's top edge
    // covers the ground only out to z = 0.5 * 12 / 10 = 0.6.
    const Color shadowed = PixelAt({0.0f, 0.0f, 1.6f});
    // The mirrored spot lies on the sunny side at the same distance from the camera, so only the
    // shadow can make the two differ.
    const Color sunny = PixelAt({0.0f, 0.0f, -1.6f});
    EXPECT_LT(Brightness(shadowed), Brightness(sunny) * 0.6f) << "the box's shadow falls away from the sun";

    engine::Renderer::Get().State().shadowDistance = 5.0f;  // the ground is 12 units away
    app.Step();
    // Compared with the sunny value from the first frame, so the spot must be fully lit again and
    // not just a little brighter.
    EXPECT_NEAR(Brightness(PixelAt({0.0f, 0.0f, 1.6f})), Brightness(sunny), 0.02f)
        << "no shadows past the distance";
}

TEST_F(DrawingTest, FogHidesWhatIsBeyondItsEnd) {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(Colors::Yellow);
    engine::RenderSettings::SetFogStartDistance(5.0f);
    engine::RenderSettings::SetFogEndDistance(20.0f);
    // This box's front face at z = 3.5 is nearer than the fog's start at 5, while the other's at
    // 29.5 is past its end at 20. Placing them on opposite sides of the axis keeps the near box
    // from covering the far one.
    Place(box, Colors::Red, Shading::Unlit, {-1.0f, 0.0f, 4.0f});
    Place(box, Colors::Red, Shading::Unlit, {4.0f, 0.0f, 30.0f});
    app.Step();
    EXPECT_EQ(PixelAt({-1.0f, 0.0f, 3.5f}), Colors::Red) << "before the fog starts";
    const Color far = PixelAt({4.0f, 0.0f, 29.5f});
    EXPECT_NEAR(far.x, Colors::Yellow.x, 0.01f);
    EXPECT_NEAR(far.y, Colors::Yellow.y, 0.01f);
}

TEST_F(DrawingTest, ACameraPictureShowsOnAQuadInTheSameFrame) {
    // A camera far below films a green box into a texture...
    GameObject& filming = GameObject::Create("filming");
    // So far down that the main camera cannot see the green box directly; green in the final
    // picture can only have come through the texture.
    filming.GetTransform().SetPosition({0.0f, -100.0f, 0.0f});
    auto& second = filming.AddComponent<engine::Camera>();
    second.targetTexture = std::make_shared<engine::RenderTexture>(64, 64);
    second.backgroundColor = Colors::Black;
    second.depth = 5.0f;  // a higher depth, yet it must draw before the camera showing its picture
    Place(box, Colors::Green, Shading::Unlit, {0.0f, -100.0f, 2.0f});
    // ...that a screen in front of the main camera shows.
    auto screen = std::make_shared<Material>(Colors::White, Shading::Unlit);
    screen->mainTexture = second.targetTexture;
    GameObject& quad = GameObject::Create("screen");
    quad.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    // A plane lies flat and faces up, as the ground in the shadow test does. Turning it by -90
    // degrees about X stands it up facing the camera.
    quad.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    quad.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Plane({2.0f, 2.0f})), screen);
    app.Step();
    EXPECT_EQ(PixelAt({0.0f, 0.0f, 3.0f}), Colors::Green) << "the middle of the picture";
    // The quad reaches 1 unit to each side, so 0.95 is just inside its corner, where the filmed
    // box does not reach.
    EXPECT_EQ(PixelAt({0.95f, 0.95f, 3.0f}), Colors::Black) << "its background near a corner";
}

TEST_F(DrawingTest, ShaderProgramsReportTheirErrorsAndTexturesReachGl) {
    // Made before the programs, because they compile in their constructors and report errors
    // there.
    engine::LogCapture log;
    // The name "missing" is not declared, so the vertex shader cannot compile.
    const engine::GlProgram broken("broken", "void main() { gl_Position = vec4(missing); }",
                                   "void main() {}");
    EXPECT_FALSE(broken.Valid());
    EXPECT_TRUE(log.Contains("shader program 'broken': the vertex shader does not compile"));

    const engine::GlProgram fine("fine", "in vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }",
                                 "out vec4 c; void main() { c = vec4(1.0); }");
    EXPECT_TRUE(fine.Valid()) << "sources without a version line get one";

    engine::Texture2D picture(2, 2, Colors::Red);
    // glGenTextures does not hand out 0 as a name, so any other value shows that a texture was
    // created.
    const GLuint name = engine::GlTexture::Of(picture);
    EXPECT_NE(name, 0u);
    picture.SetPixel(0, 0, Colors::Blue);
    EXPECT_EQ(engine::GlTexture::Of(picture), name) << "a change uploads into the same texture";
}

TEST_F(DrawingTest, TransparentSurfacesAndEffectsBlendOverWhatIsBehind) {
    Place(box, Colors::Red, Shading::Unlit, {0.0f, 0.0f, 6.0f});
    // Half white over red gives 0.5 * 1 + 0.5 * 1 = 1 in red and 0.5 * 1 + 0.5 * 0 = 0.5 in green,
    // the values expected below.
    engine::MeshRenderer& glass =
        Place(box, Colors::WithAlpha(Colors::White, 0.5f), Shading::Unlit, {0.0f, 0.0f, 3.0f});
    glass.SharedMaterial()->transparent = true;
    // Kept small so that it covers only the middle of the picture and leaves the line and the
    // particle clear.
    glass.GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});

    GameObject& aim = GameObject::Create("aim");
    auto& line = aim.AddComponent<engine::LineRenderer>();
    const Vector3 points[] = {{-2.0f, -1.0f, 5.0f}, {2.0f, -1.0f, 5.0f}};
    line.SetPositions(points);
    line.startWidth = line.endWidth = 0.2f;
    line.startColor = line.endColor = Colors::Green;

    GameObject& puff = GameObject::Create("puff");
    puff.GetTransform().SetPosition({0.0f, 1.0f, 5.0f});
    auto& particles = puff.AddComponent<engine::ParticleSystem>();
    // Stops the system from emitting by itself, so that Emit(1) leaves exactly one particle to
    // count.
    particles.Stop();
    particles.startSpeed = 0.0f;
    particles.startSize = 0.6f;
    particles.startColor = Colors::Yellow;
    // With no radius and no speed the particle stays at the object's position, where its middle
    // can be read.
    particles.shape.radius = 0.0f;
    particles.Emit(1);

    app.Step();
    // Any point on the view axis projects to the middle pixel, so this reads the glass with the
    // red box behind it.
    const Color blended = PixelAt({0.0f, 0.0f, 2.8f});
    EXPECT_NEAR(blended.x, 1.0f, 0.02f) << "half white over red";
    EXPECT_NEAR(blended.y, 0.5f, 0.02f);
    EXPECT_EQ(PixelAt({0.0f, -1.0f, 5.0f}), Colors::Green) << "the line";
    const Color dot = PixelAt({0.0f, 1.0f, 5.0f});
    EXPECT_NEAR(dot.x, Colors::Yellow.x, 0.02f) << "the middle of a round particle is solid";
    EXPECT_NEAR(dot.z, Colors::Yellow.z, 0.02f);
    // A size of 0.6 reaches 0.3 to each side, so this point is inside the square but 0.41 from its
    // centre, outside the circle.
    EXPECT_NE(PixelAt({0.29f, 1.29f, 5.0f}), Colors::Yellow) << "its corners are faded out";
    EXPECT_EQ(engine::Renderer::Get().Stats().particles, 1);
}

TEST_F(DrawingTest, TheWindowReportsBeingSentToTheBackgroundAndBack) {
    struct Case {
        Uint32 type;
        Uint8 windowEvent;
        bool paused;
    };
    // Pausing and resuming events alternate, so from the second case on, a window that ignored an
    // event would keep the previous state and fail.
    const Case cases[] = {
        {SDL_APP_WILLENTERBACKGROUND, 0, true},
        {SDL_APP_DIDENTERFOREGROUND, 0, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = c.type;
        event.window.event = c.windowEvent;
        // SDL copies the event into its queue, so a local variable is enough; PumpEvents then
        // takes it from there like a real one.
        SDL_PushEvent(&event);
        window.PumpEvents();
        EXPECT_EQ(window.Paused(), c.paused) << "event " << c.type << "/" << int(c.windowEvent);
    }
}

TEST_F(DrawingTest, EscapeAndTheBackButtonReachTheGameAsKeysAndLeaveTheWindowOpen) {
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        EXPECT_TRUE(window.PumpEvents()) << "only the close button ends the game";
    }
    app.Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Back));
}
