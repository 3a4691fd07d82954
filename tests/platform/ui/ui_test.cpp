/*
 * Drives the UI with fingers and keys in a world that holds a canvas, then checks clicks, held
 * controls, layout and drawn vertices. A test adds elements, steps so that the UI takes them in,
 * feeds input, and steps again before it looks at the outcome. Changes made between two steps are
 * seen together, and several tests depend on that. Controls report either through signals such as
 * onClick or through the VirtualInput service, and findControl() shows what a simulated player
 * could reach.
 */
#include "platform/ui/ui.h"

#include "support/world_test.h"

namespace vx {
namespace {

/// A canvas on a 1280x720 window, and a finger to press with.
class UiTest : public WorldTest {
protected:
    UiTest() {
        world.build([this](World& w) { canvas = &w.create("Canvas").add<Canvas>(); });
        step();
    }

    // Places the element from its parent's top left corner, or from the canvas's when no parent is
    // given. The returned control shares its object with the transform and the image, so tests
    // reach those through object().
    template <class T>
    T& element(std::string_view name, Vec2 at, Vec2 extent, Object* parent = nullptr) {
        RectTransform& rect = addElement(parent ? *parent : canvas->object(), name);
        rect.place({0, 0}, at, extent);
        rect.object().add<ImageView>();
        return rect.object().add<T>();
    }
    // Down and up are both given before a step runs, so even a press this short has to count as a
    // click.
    void tap(Vec2 at, int finger = 1) {
        input().fingerDown(finger, at);
        input().fingerUp(finger, at);
        step(2);
    }
    Input& input() { return world.service<Input>(); }
    Ui& ui() { return world.service<Ui>(); }

    Canvas* canvas = nullptr;
};

TEST_F(UiTest, AnchorsPivotAndScaleByHeightPlaceElements) {
    RectTransform& corner = addElement(canvas->object(), "corner").place({1, 0}, {-20, 10}, {200, 100});
    // The insets run left, top, right, bottom: 10 + 30 leaves 1280 - 40 across, and 20 + 40 leaves
    // 720 - 60 down.
    RectTransform& strip = addElement(canvas->object(), "strip").stretch({10, 20, 30, 40});
    RectTransform& inner = addElement(strip.object(), "inner").place({0.5f, 0.5f}, {0, 0}, {50, 50});
    inner.object().setLocalScale(Vec3{2});
    step();
    // The offset runs from the window's right edge to the element's right edge, so the origin is
    // at 1280 - 20 - 200 = 1060.
    EXPECT_EQ(corner.screenRect().origin, Vec2(1280 - 20 - 200, 10));
    EXPECT_EQ(strip.screenRect().origin, Vec2(10, 20));
    EXPECT_EQ(strip.screenRect().size, Vec2(1280 - 40, 720 - 60));
    EXPECT_EQ(inner.screenRect().size, Vec2(100, 100)) << "scaled about its pivot";
    EXPECT_EQ(inner.screenRect().centre(), strip.screenRect().centre());

    // The scale is 1080 / 720 = 1.5, which turns the offset of 20 into 30 and the width of 200
    // into 300.
    world.service<Display>().setSize({1920, 1080});  // the same layout, half as large again
    step();
    EXPECT_EQ(corner.screenRect().origin, Vec2(1920 - 30 - 300, 15));
    world.service<Display>().setSize({800, 600});  // 4:3 by height: narrower, so less room at the sides
    step();
    // Height alone decides: 600 / 720 is about 0.83, although the width has shrunk to 800 / 1280 =
    // 0.625.
    EXPECT_FLOAT_EQ(corner.pixelsPerUnit(), 600.0f / 720.0f);
    EXPECT_FLOAT_EQ(corner.screenRect().end().x, 800 - 20 * 600.0f / 720.0f);
}

TEST_F(UiTest, AButtonClicksWhenTheFingerLiftsOverIt) {
    Button& button = element<Button>("Play", {100, 100}, {200, 80});
    int clicks = 0;
    button.onClick.connect([&clicks] { ++clicks; });
    step();
    tap({150, 140});
    EXPECT_EQ(clicks, 1);

    input().fingerDown(1, {150, 140});  // slides off before lifting
    step();
    EXPECT_TRUE(button.pressed());
    // The move and the lift arrive in the same step. The lift lies off the button, so the press
    // ends without a click.
    input().fingerMoved(1, {600, 600});
    input().fingerUp(1, {600, 600});
    step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.pressed());

    button.interactable = false;
    step();
    tap({150, 140});
    EXPECT_EQ(clicks, 1) << "not while it cannot be pressed";
}

TEST_F(UiTest, AControlSwitchedOffAndOnWithinAFrameKeepsItsPress) {
    VirtualButton& fire = element<VirtualButton>("Fire", {1000, 500}, {150, 150});
    step();
    input().fingerDown(4, {1075, 575});
    step(2);
    EXPECT_TRUE(world.service<VirtualInput>().button("Fire1"));

    // No step runs between the two calls, so the finger's hold must survive. Further down a step
    // does fall between them, and the hold is lost.
    fire.setEnabled(false);  // as a script that decides twice in one frame
    fire.setEnabled(true);
    step(2);
    EXPECT_TRUE(world.service<VirtualInput>().button("Fire1"));

    fire.setEnabled(false);
    step(2);
    EXPECT_FALSE(world.service<VirtualInput>().button("Fire1")) << "switched off for a frame, it lets go";
    fire.setEnabled(true);
    input().fingerUp(4, {1075, 575});
    step(2);
    EXPECT_FALSE(fire.pressed());
}

TEST_F(UiTest, ASwitchedOffButtonLeavesThePressToTheControlBesideIt) {
    // The fire button's look is a button's, switched off, and its presses are a virtual button's.
    Button& look = element<Button>("Fire", {1000, 500}, {150, 150});
    // Both controls sit on one object. The disabled button must neither take the finger nor hide
    // the object from findControl().
    look.setEnabled(false);
    look.object().add<VirtualButton>().key = Key::Space;
    step();
    EXPECT_TRUE(world.service<Ui>().findControl("Fire"));
    input().fingerDown(4, {1075, 575});
    step(2);
    EXPECT_TRUE(world.service<VirtualInput>().button("Fire1"));
    input().fingerUp(4, {1075, 575});
    // The finger lifts before the same step, so from here on the key alone has to hold the button.
    input().keyDown(Key::Space);
    step(2);
    EXPECT_TRUE(world.service<VirtualInput>().button("Fire1")) << "its key stands for it too";
}

TEST_F(UiTest, ADialogBlocksWhatLiesUnderIt) {
    int clicks = 0;
    element<Button>("Under", {100, 100}, {200, 80}).onClick.connect([&clicks] { ++clicks; });
    // Added after "Under", so it lies above it in the same canvas. Its image stops the tap
    // although half transparent; what counts is raycastTarget, which is switched off below.
    Object& dialog = canvas->object().addChild("Dialog");
    dialog.add<RectTransform>().stretch();
    dialog.add<ImageView>().color = rgb(0x000000, 0.5f);
    step();
    tap({150, 140});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui().findControl("Under")) << "the simulated player cannot reach it either";

    dialog.get<ImageView>().raycastTarget = false;
    step();
    tap({150, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AHigherSortingOrderIsOnTop) {
    int low = 0;
    int high = 0;
    element<Button>("Low", {0, 0}, {300, 300}).onClick.connect([&low] { ++low; });
    world.build([&](World& w) {
        Canvas& top = w.create("Top").add<Canvas>();
        top.sortingOrder = 101;
        RectTransform& rect = addElement(top.object(), "High").place({0, 0}, {0, 0}, {300, 300});
        rect.object().add<ImageView>();
        rect.object().add<Button>().onClick.connect([&high] { ++high; });
    });
    step();
    tap({50, 50});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // 200 now exceeds the other canvas's 101, so the same tap reaches the button that was covered.
    canvas->sortingOrder = 200;
    step();
    tap({50, 50});
    EXPECT_EQ(low, 1);
}

TEST_F(UiTest, TwoFingersHoldTwoControls) {
    element<VirtualButton>("Fire", {1000, 500}, {150, 150});
    VirtualButton& stealth = element<VirtualButton>("Stealth", {100, 500}, {150, 150});
    stealth.name = "P";
    step();
    // The finger numbers keep the presses apart: lifting finger 2 must release "P" and leave
    // "Fire1" held by finger 1.
    input().fingerDown(1, {1075, 575});
    input().fingerDown(2, {175, 575});
    step(2);
    VirtualInput& virtualInput = world.service<VirtualInput>();
    EXPECT_TRUE(virtualInput.button("Fire1"));
    EXPECT_TRUE(virtualInput.button("P"));
    input().fingerUp(2, {175, 575});
    step(2);
    EXPECT_TRUE(virtualInput.button("Fire1"));
    EXPECT_FALSE(virtualInput.button("P"));
}

TEST_F(UiTest, AKeyStandsForItsControlOnlyWhileItIsShown) {
    VirtualButton& fire = element<VirtualButton>("Fire", {1000, 500}, {150, 150});
    fire.key = Key::Space;
    step();
    input().keyDown(Key::Space);
    step(2);
    EXPECT_TRUE(world.service<VirtualInput>().button("Fire1"));
    input().keyUp(Key::Space);
    step(2);
    EXPECT_FALSE(world.service<VirtualInput>().button("Fire1"));

    // Deactivating the object hides the control, and its key must then do nothing even while held
    // down.
    fire.object().setActive(false);
    step();
    input().keyDown(Key::Space);
    step(2);
    EXPECT_FALSE(world.service<VirtualInput>().button("Fire1"));
}

TEST_F(UiTest, SlidersClampAndTellOfEveryChange) {
    Slider& slider = element<Slider>("Zoom", {100, 300}, {400, 40});
    slider.min = 0;
    slider.max = 10;
    std::vector<float> heard;
    slider.onValueChanged.connect([&heard](float value) { heard.push_back(value); });
    // The first 4 is a change, the second is not, and 25 is clamped to 10 before it is told. That
    // makes two calls for three settings.
    slider.setValue(4);
    slider.setValue(4);
    slider.setValue(25);
    EXPECT_EQ(heard, (std::vector<float>{4, 10})) << "from code too, once for each change";

    step();
    // The slider spans x from 100 to 500, so (200 - 100) / 400 = 0.25 of the range 0 to 10 is 2.5.
    // The later move to 900 is far off the slider, yet the finger still drags it, clamped at 10.
    input().fingerDown(1, {200, 320});  // a quarter along
    step(2);
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    input().fingerMoved(1, {900, 320});
    step();
    EXPECT_FLOAT_EQ(slider.value(), 10);
}

/// The box that holds every corner drawn so far.
Rect drawnBounds(const DrawList& list) {
    // The bounds start inside out so that the first vertex sets both. An empty list would yield a
    // negative size, so something must have been drawn.
    Vec2 low{1e9f}, high{-1e9f};
    for (const DrawList::Vertex& vertex : list.vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high - low};
}

void expectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 0.01f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 0.01f);
    EXPECT_NEAR(actual.size.x, expected.size.x, 0.01f);
    EXPECT_NEAR(actual.size.y, expected.size.y, 0.01f);
}

TEST_F(UiTest, ATurnedElementDrawsAndTakesFingersTurned) {
    // A bar 300 wide and 60 high, centred on (400, 300), turned a quarter anticlockwise: it stands upright.
    Button& bar = element<Button>("Bar", {400, 300}, {300, 60});
    RectTransform& rect = bar.object().get<RectTransform>();
    // The position marks where the pivot lies, so moving the pivot to the middle makes (400, 300)
    // the bar's centre and the point it turns about.
    rect.pivot = {0.5f, 0.5f};
    bar.object().setLocalEuler({0, 0, 90});
    int clicks = 0;
    bar.onClick.connect([&clicks] { ++clicks; });
    step();
    // Turned, the bar is 60 wide and 300 high: 400 - 30 = 370 and 300 - 150 = 150.
    const Rect upright{{370, 150}, {60, 300}};
    expectNear(rect.screenRect(), upright);
    expectNear(drawnBounds(ui().drawList()), upright);
    // Unturned, the bar would reach from x 250 to 550 and include 520. Turned, it covers only 370
    // to 430.
    tap({520, 300});  // on the bar as it would lie unturned
    EXPECT_EQ(clicks, 0);
    tap({400, 170});  // near its upright end
    EXPECT_EQ(clicks, 1);

    // Its right end is now its top: a finger there on a slider inside it is at the slider's high end.
    Slider& slider = element<Slider>("Slider", {0, 0}, {300, 60}, &bar.object());
    slider.object().get<RectTransform>().stretch();
    step();
    // A quarter of the way down from the high end leaves 0.75 of the range. The bar's lower end,
    // at y 450, is zero.
    input().fingerDown(2, {400, 150 + 300 * 0.25f});
    step(2);
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);
    input().fingerMoved(2, {400, 450});
    step();
    EXPECT_NEAR(slider.value(), 0, 0.01f);
    input().fingerUp(2, {400, 450});
    step(2);
}

TEST_F(UiTest, AMirroredElementStaysInPlaceAndDrawsMirrored) {
    ImageView& picture =
        addElement(canvas->object(), "Arrow").place({0, 0}, {100, 100}, {80, 40}).object().add<ImageView>();
    picture.raycastTarget = false;
    picture.object().get<RectTransform>().pivot = {0.5f, 0.5f};
    // With the pivot in the middle, the 80 by 40 box around (100, 100) runs from x 60 to 140.
    // Mirroring keeps that box but puts the corner with uv (0, 0) at x 140.
    picture.object().setLocalScale({-1, 1, 1});
    step();
    expectNear(picture.object().get<RectTransform>().screenRect(), {{60, 80}, {80, 40}});
    const DrawList::Vertex& first = ui().drawList().vertices().front();
    EXPECT_EQ(first.uv, Vec2(0, 0));
    EXPECT_NEAR(first.position.x, 140, 0.01f) << "the picture's left edge drawn on the right";
}

TEST_F(UiTest, FillsClampToExactlyZeroAndOne) {
    ImageView& bar = canvas->object().addChild("bar").add<ImageView>();
    // NaN is in the table because it compares false with both limits and would slip through an
    // ordinary clamp.
    const std::pair<float, float> cases[] = {{-0.2f, 0}, {0.5f, 0.5f}, {1.7f, 1}, {std::nanf(""), 0}};
    for (const auto& [given, kept] : cases) {
        bar.setFillAmount(given);
        EXPECT_EQ(bar.fillAmount(), kept) << given;
    }
}

TEST_F(UiTest, AScrollViewDragsGlidesAndStopsAtItsEnds) {
    Object& view = addElement(canvas->object(), "List").place({0, 0}, {100, 100}, {300, 400}).object();
    view.add<ImageView>();
    ScrollView& scroll = view.add<ScrollView>();
    scroll.horizontal = false;
    // Content 1200 high in a view of 400 leaves 800 to scroll, so position.y runs from 0 at the
    // top to -800 at the end.
    RectTransform& content = addElement(view, "Content").place({0, 0}, {0, 0}, {300, 1200});
    scroll.content = content;
    Button& row = element<Button>("Row", {0, 200}, {300, 100}, &content.object());
    int clicks = 0;
    row.onClick.connect([&clicks] { ++clicks; });
    step();

    // A drag that starts on a row scrolls the list, and the row does not click.
    input().fingerDown(1, {250, 350});
    step();
    // Moves the finger 150 upwards in five steps, which gives the view a speed to glide on with
    // after the lift.
    for (int i = 1; i <= 5; ++i) {
        input().fingerMoved(1, {250, 350.0f - 30.0f * static_cast<float>(i)});
        step();
    }
    input().fingerUp(1, {250, 200});
    step();
    EXPECT_EQ(clicks, 0);
    const float released = content.position.y;
    EXPECT_LT(released, -100);
    step(10);
    EXPECT_LT(content.position.y, released) << "it glides on after the finger lifts";
    // Long enough for the glide to die down, so both the end stop and the final speed can be
    // checked.
    step(600);
    EXPECT_GE(content.position.y, -800) << "never past the end";
    EXPECT_NEAR(scroll.velocity().y, 0, 1);

    // A vertical value of 1 means the top of the list, where position.y is 0.
    scroll.setNormalizedPosition({0, 1});
    step();
    EXPECT_EQ(content.position.y, 0) << "back at the top";
    content.position.y = 300;  // pulled down past the top by code
    step();
    EXPECT_EQ(content.position.y, 0);
}

TEST_F(UiTest, TheSimulatedPlayerFindsControlsByTextOrName) {
    Button& button = element<Button>("PlayButton", {500, 300}, {200, 80});
    RectTransform& label = addElement(button.object(), "Label").stretch();
    // The button has no text of its own. It is found through this child label, with the markup
    // removed.
    label.object().add<Text>().text = "<b>PLAY</b>";
    element<Button>("Hidden", {0, 0}, {10, 10}).object().setActive(false);
    step();
    for (const std::string_view wanted : {"PLAY", "PlayButton"}) {
        const auto found = ui().findControl(wanted);
        ASSERT_TRUE(found) << wanted;
        EXPECT_EQ(found->rect.origin, Vec2(500, 300));
        EXPECT_EQ(found->text, "PLAY");
    }
    EXPECT_FALSE(ui().findControl("Hidden"));
    EXPECT_EQ(ui().visibleTexts(), std::vector<std::string>{"PLAY"});
    button.interactable = false;
    step();
    EXPECT_FALSE(ui().findControl("PLAY"));
}

TEST_F(UiTest, TheUiRunsWhileTheGameStandsStill) {
    // Stops game time, while step() must still bring the tap to the button.
    world.time().scale = 0;
    int clicks = 0;
    element<Button>("Resume", {100, 100}, {200, 80}).onClick.connect([&clicks] { ++clicks; });
    step();
    tap({150, 140});
    EXPECT_EQ(clicks, 1);
}

/// Draws an immediate-mode button and counts its clicks.
class OverlayButton : public Component {
public:
    int clicks = 0;
    // The button is drawn and asked for its click in one call, so clicks are counted while
    // drawing.
    void drawOverlay(Overlay& overlay) override {
        overlay.label({{20, 20}, {300, 40}}, "SCORE 10");
        if (overlay.button({{100, 100}, {128, 36}}, "Next")) ++clicks;
    }
};

TEST_F(UiTest, ImmediateModeButtonsClickAndShowTheirText) {
    OverlayButton* drawer = nullptr;
    world.build([&](World& w) { drawer = &w.create("Drawer").add<OverlayButton>(); });
    step();
    tap({120, 110});
    // The tap runs two steps, yet button() may report the click just once.
    EXPECT_EQ(drawer->clicks, 1);
    // Labels and buttons are listed in the order in which drawOverlay() issued them.
    EXPECT_EQ(ui().visibleTexts(), (std::vector<std::string>{"SCORE 10", "Next"}));
    EXPECT_TRUE(ui().findControl("Next"));
}

}  // namespace
}  // namespace vx
