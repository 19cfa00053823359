/*
 * Feeds scripted pointer, finger and key events through VirtualInput and checks what Input reports
 * frame by frame. Events are queued first and seen after the next app.Step(), so each step stands
 * for one frame. Down and up flags last a single frame, while held lasts from press to release.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/testing/TestApp.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::VirtualInput;

namespace {
class InputTest : public ::testing::Test {
protected:
    engine::TestApp app;
};

struct PointerFrame {
    bool down, held, up;
};

// The frame number only labels failures; the state read is that of the latest step.
void ExpectPointer(PointerFrame expected, int frame) {
    EXPECT_EQ(Input::GetMouseButtonDown(0), expected.down) << "frame " << frame;
    EXPECT_EQ(Input::GetMouseButton(0), expected.held) << "frame " << frame;
    EXPECT_EQ(Input::GetMouseButtonUp(0), expected.up) << "frame " << frame;
}
}  // namespace

TEST_F(InputTest, PointerDownHeldUpAreFrameExact) {
    VirtualInput::PointerDown({100, 200});
    app.Step();
    ExpectPointer({true, true, false}, 0);
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(100, 200));

    VirtualInput::PointerMove({110, 190});
    app.Step();
    ExpectPointer({false, true, false}, 1);
    // The delta is measured from the previous frame: (110, 190) less (100, 200).
    EXPECT_EQ(Input::MouseDelta(), engine::Vector2(10, -10));

    VirtualInput::PointerUp({110, 190});
    app.Step();
    ExpectPointer({false, false, true}, 2);
    app.Step();
    ExpectPointer({false, false, false}, 3);

    VirtualInput::PointerDown({1, 1});
    VirtualInput::PointerUp({1, 1});
    app.Step();
    // Held is false because the button is already up when the frame ends.
    ExpectPointer({true, false, true}, 4);  // a tap within one frame is seen both ways
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheFirstDrivesThePointer) {
    VirtualInput::FingerDown(7, {50, 50});
    app.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    VirtualInput::FingerDown(8, {300, 300});
    app.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    // A finger with no new event stays listed as stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    VirtualInput::FingerMove(7, {60, 40});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(10, -10));
    // The pointer follows finger 7, the first one down, and ignores finger 8.
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(60, 40));

    VirtualInput::FingerUp(7, {60, 40});
    app.Step();
    // A lifted finger stays listed for one more frame so that its end can be seen.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    app.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 8 has moved from index 1 to 0, so a touch must be followed by fingerId and not by
    // index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
}

TEST_F(InputTest, KeysReportDownHeldAndUp) {
    VirtualInput::KeyDown(KeyCode::Space);
    app.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::AnyKeyDown());
    // No new event is sent: the press is over after one frame, but the key stays held.
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    VirtualInput::KeyUp(KeyCode::Space);
    app.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}
