/*
 * Starts an engine, creates one object and runs one frame.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
TEST(Smoke, Creates) { engine::Engine e; auto& go = engine::GameObject::Create("a"); EXPECT_EQ(go.Name(), "a"); e.Frame(0.016f); }
