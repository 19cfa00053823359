#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

/// A headless app with one screen canvas scaled from the portrait reference size.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->GetGameObject().AddComponent<Canvas>();
        scaler = &canvasRect->GetGameObject().AddComponent<CanvasScaler>();
    }

    /// An element under `parent` (the canvas when null) anchored at one point.
    RectTransform& Element(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                           RectTransform* parent = nullptr) {
        RectTransform& rect = RectTransform::Create(name, parent ? parent : canvasRect);
        rect.Place(anchor, position, size);
        return rect;
    }

    /// An element with a plain image, a ray-cast target.
    Image& Box(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
               RectTransform* parent = nullptr) {
        return Element(name, anchor, position, size, parent).GetGameObject().AddComponent<Image>();
    }

    /// Places everything for the current screen size, as a frame does.
    void Update() { UiSystem::Get().UpdateCanvases(); }

    /// The element's centre in screen pixels.
    Vector2 ScreenCentre(const RectTransform& rect) {
        Update();
        return Vector2(rect.TransformPoint(Vector3(rect.GetRect().Center(), 0.0f)));
    }

    TestApp app;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

}  // namespace engine::testing
