/*
 * Checks how CanvasGroup::Combined folds the groups above an element into one alpha and two input
 * flags, using three nested elements with groups on the outer two.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

class CanvasGroupTest : public UiFixture {};

TEST_F(CanvasGroupTest, NestedGroupsCombineUnlessOneIgnoresItsParents) {
    RectTransform& outer = Element("Outer", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    RectTransform& middle = Element("Middle", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, &outer);
    RectTransform& inner = Element("Inner", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, &middle);
    auto& a = outer.GetGameObject().AddComponent<CanvasGroup>();
    auto& b = middle.GetGameObject().AddComponent<CanvasGroup>();
    a.alpha = 0.5f;
    a.interactable = false;
    b.alpha = 0.5f;
    b.blocksRaycasts = false;

    struct Case {
        bool ignoreParents;
        float alpha;
        bool interactable;
        bool blocksRaycasts;
    };
    // Alphas multiply and a false flag wins, so both groups together give 0.5 * 0.5 = 0.25 and
    // false, false. When b ignores its parents, a drops out and b's own 0.5, true, false remain.
    for (const Case c : {Case{false, 0.25f, false, false}, Case{true, 0.5f, true, false}}) {
        b.ignoreParentGroups = c.ignoreParents;
        const CanvasGroup::State state = CanvasGroup::Combined(inner);
        EXPECT_FLOAT_EQ(state.alpha, c.alpha);
        EXPECT_EQ(state.interactable, c.interactable);
        EXPECT_EQ(state.blocksRaycasts, c.blocksRaycasts);
    }
    // Alphas outside 0..1 are held to it; an element with no group above it is unaffected.
    a.alpha = 3.0f;
    // The loop left b ignoring its parents. It has to look upwards again, or a's 3.0 would not
    // take part in the result.
    b.ignoreParentGroups = false;
    b.alpha = 1.0f;
    EXPECT_FLOAT_EQ(CanvasGroup::Combined(inner).alpha, 1.0f);
    const CanvasGroup::State free = CanvasGroup::Combined(*canvasRect);
    EXPECT_FLOAT_EQ(free.alpha, 1.0f);
    EXPECT_TRUE(free.interactable && free.blocksRaycasts);
}

}  // namespace
}  // namespace engine::testing
