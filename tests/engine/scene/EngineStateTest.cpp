#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/testing/TestApp.h"

namespace {

struct Early : engine::Behaviour {};

// The scene list, templates, wake orders and screen size are an engine's own: what one engine
// was given must not show in the next one of the same process.
TEST(EngineState, ASecondEngineStartsWithNoneOfTheFirstOnesSettings) {
    {
        engine::TestApp first;
        engine::SceneRegistry::Register("Only", [] {});
        engine::Templates::Register(
            "Thing", []() -> engine::GameObject& { return engine::GameObject::Create("Thing"); });
        engine::ExecutionOrder::Set<Early>(-5);
        engine::Screen::SetSize(100, 200);
        engine::Screen::SetDpi(300.0f);
        ASSERT_NE(engine::SceneRegistry::Find("Only"), nullptr);
        ASSERT_TRUE(engine::Templates::Has("Thing"));
        ASSERT_EQ(engine::ExecutionOrder::Of(typeid(Early)), -5);
    }
    engine::TestApp second;
    EXPECT_TRUE(engine::SceneRegistry::All().empty());
    EXPECT_TRUE(engine::Templates::Names().empty());
    EXPECT_EQ(engine::ExecutionOrder::Of(typeid(Early)), 0);
    EXPECT_EQ(engine::Screen::Width(), 540);
    EXPECT_EQ(engine::Screen::Height(), 960);
    EXPECT_FLOAT_EQ(engine::Screen::Dpi(), 96.0f);
}

}  // namespace
