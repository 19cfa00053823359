#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::testing {
namespace {

/// Writes every notice it hears into a shared log as "name:kind".
class NoticeRecorder : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    // Keeps a reference to the caller's vector, not a copy, so that vector must exist whenever a
    // notice arrives.
    explicit NoticeRecorder(std::vector<std::string>& log) : log(log) {}
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

private:
    // The object's name tells apart recorders that share a log, as in "Inner:enter".
    void Note(const char* kind) { log.push_back(Name() + ":" + kind); }
    std::vector<std::string>& log;
};

/// Logs drag notices and adds up the motion it was dragged by.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>& log) : log(log) {}
    void OnBeginDrag(const PointerEventData&) override { log.push_back("begin"); }
    // Motion is summed instead of logged, so the log does not depend on how many steps a drag
    // takes.
    void OnDrag(const PointerEventData& data) override { moved += data.delta; }
    void OnEndDrag(const PointerEventData& data) override {
        log.push_back("end");
        // The dragging flag must still be set while the end notice is being delivered.
        EXPECT_TRUE(data.dragging);
    }
    Vector2 moved{0.0f};

private:
    std::vector<std::string>& log;
};

class PointerEventsTest : public UiFixture {
protected:
    // Updates first so that the ray meets the elements as last edited. The names keep the order of
    // the results, which is what the tests compare.
    std::vector<std::string> Hits(Vector2 screen) {
        Update();
        std::vector<RaycastResult> results;
        EventSystem::Get().RaycastAll(screen, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->Name());
        return names;
    }

    // The step after the move lets the event system act on the new position, so its notices are in
    // the log on return.
    void MoveTo(Vector2 screen) {
        VirtualInput::PointerMove(screen);
        app.Step();
    }

    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, RayCastListsOverlappingTargetsTopmostFirst) {
    Image& back = Box("Back", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 600.0f});
    Box("Child", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f}, &back.GetRectTransform());
    Image& front = Box("Front", {0.5f, 0.5f}, {50.0f, 0.0f}, {300.0f, 300.0f});
    Image& glass = Box("Glass", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 800.0f});
    // Glass is the last sibling and larger than the others, so it would head every list below if
    // it still took rays.
    glass.raycastTarget = false;
    const Vector2 middle = ScreenCentre(*canvasRect);

    // Later siblings draw on top; children draw over their parent.
    EXPECT_EQ(Hits(middle), (std::vector<std::string>{"Front", "Child", "Back"}));
    // The child moves along with its parent, so both now come ahead of Front.
    back.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Hits(middle), (std::vector<std::string>{"Child", "Back", "Front"}));
    // Off the child but on the back, and outside everything.
    const float scale = canvas->ScaleFactor();
    // In canvas units the child spans -100 to 100, Front -100 to 200 and Back -300 to 300, so -250
    // meets Back alone and 350 misses all three. The scale turns these units into pixels.
    EXPECT_EQ(Hits(middle + Vector2(-250.0f, 0.0f) * scale), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(Hits(middle + Vector2(350.0f, 0.0f) * scale).empty());

    // A group that does not block rays hides its whole subtree; inactive objects are never hit.
    back.GetGameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(Hits(middle), (std::vector<std::string>{"Front"}));
    front.GetGameObject().SetActive(false);
    EXPECT_TRUE(Hits(middle).empty());
}

TEST_F(PointerEventsTest, HigherCanvasesAndRotatedElementsAreHitWhereTheyDraw) {
    Box("Low", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    RectTransform& overlay = RectTransform::Create("Overlay");
    auto& top = overlay.GetGameObject().AddComponent<Canvas>();
    // The order must outrank the first canvas, whatever the order in which the two were created.
    top.sortingOrder = 5;
    overlay.GetGameObject().AddComponent<CanvasScaler>();
    Image& tilted = Box("Tilted", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 40.0f}, &overlay);
    // The 400 by 40 bar now spans 20 units to either side of the centre and 200 above and below
    // it. A point 150 above is therefore inside and one 150 to the side is outside, while Low
    // contains both.
    tilted.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const Vector2 middle = ScreenCentre(*canvasRect);
    const float scale = canvas->ScaleFactor();
    EXPECT_EQ(Hits(middle), (std::vector<std::string>{"Tilted", "Low"}));
    // Turned upright, the bar covers a point above the centre and misses one to its side.
    EXPECT_EQ(Hits(middle + Vector2(0.0f, 150.0f) * scale), (std::vector<std::string>{"Tilted", "Low"}));
    EXPECT_EQ(Hits(middle + Vector2(150.0f, 0.0f) * scale), (std::vector<std::string>{"Low"}));
    // Only the number changes, which shows that the sorting order alone puts the bar beneath Low.
    top.sortingOrder = -5;
    EXPECT_EQ(Hits(middle), (std::vector<std::string>{"Low", "Tilted"}));
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointerAcrossElementsAndParents) {
    Image& panel = Box("Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 600.0f});
    Image& inner = Box("Inner", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f}, &panel.GetRectTransform());
    Image& other = Box("Other", {0.5f, 0.0f}, {0.0f, 100.0f}, {200.0f, 100.0f});
    for (Image* image : {&panel, &inner, &other}) image->GetGameObject().AddComponent<NoticeRecorder>(log);
    const Vector2 middle = ScreenCentre(inner.GetRectTransform());
    const float scale = canvas->ScaleFactor();

    MoveTo(middle);  // into the inner element: its parent is entered too, deepest first
    EXPECT_EQ(log, (std::vector<std::string>{"Inner:enter", "Panel:enter"}));
    log.clear();
    // 250 is beyond the inner element's half width of 100 but within the panel's 300. The panel
    // hears nothing, since the pointer has not left it.
    MoveTo(middle + Vector2(250.0f, 0.0f) * scale);  // still on the panel, off the inner element
    EXPECT_EQ(log, (std::vector<std::string>{"Inner:exit"}));
    log.clear();
    // The old element's exit must come before the new one's enter.
    MoveTo(ScreenCentre(other.GetRectTransform()));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:exit", "Other:enter"}));
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject());
    EXPECT_EQ(EventSystem::Get().CurrentRaycastObject(), &other.GetGameObject());
    log.clear();
    // A point near the window's corner, away from all three elements, so the current object must
    // become null and not stay at the last one hit.
    MoveTo({2.0f, 958.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"Other:exit"}));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
    EXPECT_EQ(EventSystem::Get().CurrentRaycastObject(), nullptr);
}

TEST_F(PointerEventsTest, TheElementBelowOneSwitchedOffUnderARestingPointerIsEntered) {
    Image& panel = Box("Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 600.0f});
    // A sibling of the panel, not its child, so hovering over it does not enter the panel. That is
    // why the panel's enter can still come later.
    Image& popup = Box("Popup", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    for (Image* image : {&panel, &popup}) image->GetGameObject().AddComponent<NoticeRecorder>(log);
    MoveTo(ScreenCentre(popup.GetRectTransform()));
    EXPECT_EQ(EventSystem::Get().CurrentRaycastObject(), &popup.GetGameObject());
    log.clear();
    // Three steps without movement: the hit stays the same, so enter must not be repeated.
    app.Step(3);
    EXPECT_TRUE(log.empty()) << "a resting pointer over the same element hears nothing new";
    popup.GetGameObject().SetActive(false);
    // The pointer has not moved, so this step has to look for its target again to find the panel.
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter"})) << "a switched-off element hears nothing";
    EXPECT_EQ(EventSystem::Get().CurrentRaycastObject(), &panel.GetGameObject());
}

TEST_F(PointerEventsTest, ClickNeedsDownAndUpOverTheSameHandler) {
    // A spans -350 to -50 and B 50 to 350. The gap between them means the pointer leaves A before
    // it reaches B.
    Image& a = Box("A", {0.5f, 0.5f}, {-200.0f, 0.0f}, {300.0f, 300.0f});
    Image& b = Box("B", {0.5f, 0.5f}, {200.0f, 0.0f}, {300.0f, 300.0f});
    // A bare image inside A passes its notices up to A, the nearest handler.
    Image& label = Box("Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, &a.GetRectTransform());
    a.GetGameObject().AddComponent<NoticeRecorder>(log);
    b.GetGameObject().AddComponent<NoticeRecorder>(log);

    app.Press(ScreenCentre(label.GetRectTransform()));
    app.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));
    log.clear();

    // Down on A, dragged to B: A hears up, nobody hears click.
    app.Press(ScreenCentre(a.GetRectTransform()));
    app.Drag(ScreenCentre(b.GetRectTransform()), 3);
    app.Release();
    // The release goes to A, which took the press, although the pointer is over B by then. There
    // is no new enter for A at the start because the pointer was still resting on it after the
    // first click.
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:exit", "B:enter", "A:up"}));
}

// The name serves as trace text, as object name and as the key for ClickButton. An expected count
// of 0 also stands for a button that must be in its disabled state.
struct ClickCase {
    const char* name;
    bool buttonInteractable;
    bool groupInteractable;
    int expectedClicks;
};

TEST_F(PointerEventsTest, ClicksReachOnlyInteractableButtons) {
    const ClickCase cases[] = {
        {"interactable", true, true, 1},
        {"switched off", false, true, 0},
        {"under a group that takes no input", true, false, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = Box(c.name, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 200.0f});
        auto& button = image.GetGameObject().AddComponent<Button>();
        // The group sits on the canvas, so the button is affected through an ancestor and not
        // through its own flag.
        canvasRect->GetGameObject().AddComponent<CanvasGroup>().interactable = c.groupInteractable;
        int clicks = 0, presses = 0, releases = 0;
        button.onClick.AddListener([&] { ++clicks; });
        button.onPress.AddListener([&] { ++presses; });
        button.onRelease.AddListener([&] { ++releases; });
        button.SetInteractable(c.buttonInteractable);
        app.Step();
        // True means that a button of this name was found, not that it reacted: the disabled cases
        // return true as well.
        EXPECT_TRUE(app.ClickButton(c.name));
        EXPECT_EQ(clicks, c.expectedClicks);
        // A disabled button must ignore the press and the release too, not just the click.
        EXPECT_EQ(presses, c.expectedClicks);
        EXPECT_EQ(releases, c.expectedClicks);
        EXPECT_EQ(button.CurrentState() == Button::State::Disabled, c.expectedClicks == 0);
        // A disabled button shows its disabled tint once the fade has run.
        app.StepSeconds(0.2f);
        const Color tint = image.stateTint;
        // Checked in both directions: an enabled button must not show the disabled tint either.
        EXPECT_EQ(tint == button.colors.disabledColor, c.expectedClicks == 0);
        // Both the button and the canvas group have to go before the next round, which adds its
        // own at the same places. The listeners also refer to counters that end with this round.
        Destroy(image.GetGameObject());
        Destroy(*canvasRect->GetGameObject().GetComponent<CanvasGroup>());
        app.Step();
    }
    EXPECT_FALSE(app.ClickButton("nothing by this name"));
}

TEST_F(PointerEventsTest, ButtonShrinksWhileHeldAndListenersMayRemoveThemselves) {
    Image& image = Box("Play", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 200.0f});
    auto& button = image.GetGameObject().AddComponent<Button>();
    int once = 0, always = 0;
    int onceId = 0;
    // The listener captures onceId by reference because the id is known only after AddListener
    // returns. By the time of a click it holds the right value.
    onceId = button.onClick.AddListener([&] {
        ++once;
        // The listener removes itself while the event is calling it. The listener added after it
        // must still run for that same click.
        button.onClick.RemoveListener(onceId);
    });
    button.onClick.AddListener([&] { ++always; });
    app.Step();
    app.Press(ScreenCentre(image.GetRectTransform()));
    app.StepSeconds(0.3f);
    EXPECT_NEAR(image.GetTransform().LocalScale().x, button.pressedScale, 1e-4f);
    // Over the same button, this release also completes the first click.
    app.Release();
    app.StepSeconds(0.3f);
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(app.ClickButton("Play"));
    EXPECT_EQ(once, 1);
    // One click came from the press and release above and one from ClickButton. The first listener
    // heard just the former and is gone, which leaves a count of 1.
    EXPECT_EQ(always, 2);
    EXPECT_EQ(button.onClick.ListenerCount(), 1);
}

TEST_F(PointerEventsTest, DraggingAStripTakesThePressFromItsButtons) {
    RectTransform& strip = Element("Strip", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 400.0f});
    auto& drag = strip.GetGameObject().AddComponent<DragRecorder>(log);
    // The press lands on the card, and the strip around it is the one that handles dragging. The
    // same gesture can thus end as a click on the card or as a drag of the strip.
    Image& card = Box("Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f}, &strip);
    auto& button = card.GetGameObject().AddComponent<Button>();
    int clicks = 0, releases = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.onRelease.AddListener([&] { ++releases; });
    const Vector2 start = ScreenCentre(card.GetRectTransform());

    // A slight wobble is still a tap.
    app.Press(start);
    // Four pixels stay below the drag threshold, so the button gets its click and the strip hears
    // no begin.
    app.Drag(start + Vector2(4.0f, 0.0f), 2);
    app.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());

    // A real swipe drags the strip; the button lets go at once and is not clicked.
    app.Press(start);
    app.Drag(start + Vector2(-120.0f, 0.0f), 6);
    // One release came from the tap and the second during the swipe, before the pointer itself is
    // let go.
    EXPECT_EQ(releases, 2);
    app.Release();
    // Still the one click from the tap: letting go over the strip after a drag adds none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
    EXPECT_NEAR(drag.moved.x, -120.0f, 1e-3f);  // the whole motion, the threshold included
}

}  // namespace
}  // namespace engine::testing
