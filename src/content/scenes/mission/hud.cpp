/*
 * Builds the mission's on-screen display on two canvases, the readouts at sorting order 5 and the
 * touch controls above them at 10, and returns a Hud of plain pointers into the world's objects.
 * Each helper adds one group and records in that struct what the scripts will need. The order of
 * creation carries meaning: it settles what lies on top, and several scripts reach children by
 * index. Parts that belong to a passing moment, such as the scope, the alerts and the timer, are
 * built at once but switched off, so showing them later is a matter of activating them.
 */
#include "content/scenes/mission/hud.h"

#include "content/art/sounds/sounds.h"
#include "content/scenes/mission/hud_art.h"
#include "content/scenes/mission/scene_art.h"
#include "content/scenes/mission/widgets.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/touch/look_area.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::stage {
namespace {

// Anchors are fractions of the parent with y growing downwards. An offset from a right or bottom
// anchor is therefore negative to move inwards, as in the magazine's {28, -26}.
constexpr Vec2 topLeft{0, 0}, topRight{1, 0}, bottomLeft{0, 1}, bottomRight{1, 1}, centre{0.5f, 0.5f}, top{0.5f, 0};

void buildTopBar(Hud& hud, Object& canvas) {
    RectTransform& bar = addElement(canvas, "Top Bar");
    bar.anchorMin = {0, 0};
    // Anchored from 0 to 1 across, the bar takes its parent's width, and the 0 in its size adds
    // nothing to that. Only the height of 64 is fixed.
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    bar.size = {0, 64};
    ImageView& shade = bar.object().add<ImageView>();
    shade.color = rgb(0x0b0e13, 0.55f);
    shade.raycastTarget = false;
    hud.topBar = &bar.object();

    // The right-hand group is packed by hand from the right edge: the coin text takes 24 to 224,
    // its icon 236 to 270, the ammo text 270 to 340 and its icon 346 to 372. Widening one means
    // moving those further in.
    RectTransform& coinIcon = element(bar.object(), "Coin", {1, 0.5f}, {-236, 0}, {34, 34});
    picture(coinIcon, icons::texture(icons::Icon::Coin));
    hud.coins = &caption(element(bar.object(), "Coins", {1, 0.5f}, {-24, 0}, {200, 40}), "COINS :: 0", 26, Align::Right,
                         theme::text);
    RectTransform& bulletIcon = element(bar.object(), "Ammo Icon", {1, 0.5f}, {-346, 0}, {26, 34});
    picture(bulletIcon, icons::texture(icons::Icon::Bullet));
    hud.ammo = &caption(element(bar.object(), "Ammo", {1, 0.5f}, {-270, 0}, {70, 40}), "1 / 2", 26, Align::Left);
    // Starts at 104 to clear the pause button, which belongs to the other canvas and covers 14 to
    // 72 of the bar.
    hud.missionLabel = &caption(element(bar.object(), "Mission", {0, 0.5f}, {104, 0}, {260, 40}), "MISSION 1", 28,
                                Align::Left, theme::amber);
    hud.missionLabel->object().add<MissionLabel>();
}

// Rounds stand 30 apart and are 26 wide, so the sixth runs from 150 to 176 within the row of 180.
// They start hidden, and their index in hud.magazine is their place from the left.
void buildMagazine(Hud& hud, Object& canvas) {
    RectTransform& row = element(canvas, "Magazine", bottomLeft, {28, -26}, {6 * 30.0f, 54});
    for (int i = 0; i < 6; ++i) {
        RectTransform& round =
            element(row.object(), fmt::format("Round {}", i), {0, 0.5f}, {static_cast<float>(i) * 30, 0}, {26, 52});
        picture(round, icons::texture(icons::Icon::Bullet), theme::amber);
        round.object().setActive(false);
        hud.magazine.emplace_back(round.object());
    }
}

void buildScope(Hud& hud, Object& canvas) {
    RectTransform& scope = filling(canvas, "Scope");
    hud.scope = &scope.object();
    // A square window in the middle, black bars at the sides, so the scope stays round on any screen.
    RectTransform& window = element(scope.object(), "Window", centre, {}, {720, 720});
    window.object().setTag(tags::scope);
    picture(window, hud_art::scopeMask(), rgb(0xffffff)).preserveAspect = false;
    // Must stay the scope's second child, with the label as its own first child, because the range
    // is written through those indexes.
    RectTransform& range = element(scope.object(), "Range", centre, {210, 190}, {220, 44});
    caption(element(range.object(), "Label", centre, {}, {220, 44}), "10 ft", 30, Align::Left, rgb(0xe8e8e8));
    for (const auto& [name, anchor, pivotX] :
         {std::tuple{"Left Bar", Vec2{0, 0.5f}, 0.0f}, std::tuple{"Right Bar", Vec2{1, 0.5f}, 1.0f}}) {
        RectTransform& side = addElement(scope.object(), name);
        side.anchorMin = {anchor.x, 0};
        side.anchorMax = {anchor.x, 1};
        side.pivot = {pivotX, 0.5f};
        side.size = {2000, 0};
        // Each bar is 2000 wide and lies mostly off screen. On a canvas 1280 wide the left one
        // starts at -1720 and ends at 280, which is 640 - 360, the window's left edge. The right
        // one mirrors it and starts at 1000.
        side.position = {pivotX == 0 ? -2000.0f + 640 - 360 : 2000.0f - 640 + 360, 0};
        plate(side, rgb(0x000000), 0).raycastTarget = false;
    }
    // Same size as the window, and its texture has the same 1024 pixels a side, so the hairs and
    // the mask's opening share one centre and scale. It comes after the mask and the bars to lie
    // on top of them.
    RectTransform& hairs = element(scope.object(), "Reticle", centre, {}, {720, 720});
    picture(hairs, hud_art::reticle()).preserveAspect = false;
    RectTransform& dot = element(scope.object(), "Red Dot", centre, {}, {10, 10});
    plate(dot, rgb(0xff2a2a), 5).raycastTarget = false;
    hud.redDot = &dot.object();
    scope.object().setActive(false);
}

void buildControls(Hud& hud, World& world) {
    Object& canvasObject = world.create("Touch Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    hud.touchCanvas = &canvasObject;

    RectTransform& lookArea = filling(canvasObject, "Look Area");
    ImageView& catcher = lookArea.object().add<ImageView>();
    // Fully transparent, yet still an image that can be touched: it gives the look area a surface.
    // Its raycastTarget is left alone for that reason, while decorations elsewhere turn theirs
    // off.
    catcher.color = rgb(0x000000, 0);
    hud.look = &lookArea.object().add<LookArea>();

    // Over the look area, which would otherwise take the finger; it sits on the top bar's left end.
    Button& pause = iconButton(canvasObject, "Pause Button", icons::Icon::Pause, {0, 0}, {14, 3}, 58);
    pause.key = Key::Escape;
    hud.pauseButton = &pause;

    VirtualButton& trigger = iconButton<VirtualButton>(canvasObject, "Fire Button", icons::Icon::Crosshair, bottomRight,
                                                       {-96, -36}, 150, theme::Look::Main);
    // The press is reported under this name, so it must match the input that the rifle's scripts
    // ask for.
    trigger.name = "Fire1";
    trigger.key = Key::Space;
    hud.fireButton = &trigger.object();

    // The stealth button's hint marks come first, as the tutorial addresses them by index.
    RectTransform& stealthRect = element(canvasObject, "Stealth Button", bottomRight, {-272, -40}, {92, 92});
    Object& face = stealthRect.object();
    // The ring is 118 across on a button of 92, so 13 shows on every side. A corner radius of half
    // the side makes a square plate round: 59 here, 10 for the spark and 46 for the button.
    RectTransform& ring = element(face, "Hint Ring", centre, {}, {118, 118});
    plate(ring, rgb(0xffb020, 0.35f), 59).raycastTarget = false;
    RectTransform& spark = element(face, "Hint Spark", {0.5f, 0}, {0, -18}, {20, 20});
    plate(spark, theme::amber, 10).raycastTarget = false;
    plate(stealthRect, theme::secondary, 46);
    // Held, it holds the breath; pressed, it is the tutorial's "key".
    VirtualButton& breath = face.add<VirtualButton>();
    breath.name = "P";
    breath.alsoPresses = "key";
    breath.key = Key::P;
    picture(filling(face, "Icon", 24), icons::texture(icons::Icon::Heart), theme::text);
    RectTransform& meter = filling(face, "Meter", 4);
    ImageView& fill = meter.object().add<ImageView>();
    fill.texture = hud_art::ring();
    fill.color = rgb(0x7fd3ff, 0.95f);
    // A radial fill lets the ring empty like a clock face. It starts full at 1, and touches pass
    // through it to the button beneath.
    fill.fill = ImageView::Fill::Radial;
    fill.raycastTarget = false;
    fill.setFillAmount(1);
    hud.stealthButton = &face;
    hud.stealthMeter = &fill;

    Button& scope = iconButton(canvasObject, "Scope Button", icons::Icon::Scope, bottomRight, {-262, -168}, 96);
    scope.key = Key::Return;
    hud.scopeButton = &scope.object();

    RectTransform& barRect = element(canvasObject, "Zoom Bar", {1, 0.5f}, {-26, -70}, {60, 300});
    plate(barRect, theme::track, 30);
    Scrollbar& bar = barRect.object().add<Scrollbar>();
    bar.vertical = true;
    // The handle's anchors below span the same 0.18, so the two must change together. On a bar of
    // 300 that is 54, less 6 for the margin, which leaves a handle 48 high.
    bar.size = 0.18f;
    RectTransform& handle = addElement(barRect.object(), "Handle");
    handle.anchorMin = {0, 0};
    handle.anchorMax = {1, 0.18f};
    handle.size = {-10, -6};
    // The handle ignores touches so that the bar behind it receives the whole drag.
    plate(handle, theme::amber, 22).raycastTarget = false;
    bar.handle = handle;
    hud.zoomBar = &bar;
    RectTransform& plus = element(barRect.object(), "Zoom Icon", {0.5f, 1}, {0, 40}, {34, 34});
    picture(plus, icons::texture(icons::Icon::Scope), theme::mutedText);

    // The rifle's steps and the input controller's own slider are never shown: the bar is what the player moves.
    Object& hidden = world.create("Zoom Steps");
    // Both sliders are created in the world outside either canvas, so they work as plain values
    // and nothing draws them.
    hud.zoomSteps = &hidden.add<Slider>();
    hud.zoomSteps->wholeNumbers = true;
    hud.zoomSteps->max = 9;
    hud.edgeSlider = &world.create("Edge Slider").add<Slider>();
}

void buildAlerts(Hud& hud, Object& canvas) {
    RectTransform& warning = element(canvas, "Warning", top, {0, 92}, {620, 70});
    plate(warning, rgb(0x14080a, 0.72f));
    Object& inner = filling(warning.object(), "Inner").object();
    // Colourless for now, but it holds index 0 and so keeps the text at 1 and the dead overlay at
    // 2, where the scripts expect them.
    filling(inner, "Stripe").object().add<ImageView>().color = rgb(0xff3030, 0.0f);
    // What the plate says where a mission has no words of its own for the moment.
    caption(filling(inner, "Text", 8), "CAREFUL!", 30, Align::Centre, rgb(0xff3030));
    // Far larger than the plate it hangs on, so that it tints the whole screen: on a canvas of
    // 1280 by 720 it reaches from -660 to 1940 across and from -413 to 1187 down. As a child of
    // the warning it shows only while the warning does.
    RectTransform& dead = element(inner, "Dead", centre, {0, 260}, {2600, 1600});
    plate(dead, rgb(0x600000, 0.45f), 0);
    dead.object().setActive(false);
    warning.object().setActive(false);
    hud.warning = &warning.object();

    RectTransform& timer = element(canvas, "Timer", top, {0, 76}, {170, 56});
    plate(timer, theme::panel);
    picture(element(timer.object(), "Clock", {0, 0.5f}, {12, 0}, {32, 32}), icons::texture(icons::Icon::Clock));
    hud.timeText = &caption(element(timer.object(), "Time", {1, 0.5f}, {-14, 0}, {110, 44}), "1:00", 34, Align::Right);
    timer.object().setActive(false);
    hud.timer = &timer.object();

    // Hangs at the same (24, 84) as the target card, which is built later and would cover its left
    // part. Show one or the other.
    RectTransform& power = element(canvas, "Power", topLeft, {24, 84}, {300, 26});
    plate(power, theme::track, 13);
    RectTransform& inner2 = filling(power.object(), "Power Inner", 4);
    ImageView& health = plate(inner2, rgb(0x5fd46a), 9);
    health.fill = ImageView::Fill::Horizontal;
    picture(element(power.object(), "Heart", {0, 0.5f}, {-2, 0}, {34, 34}), icons::texture(icons::Icon::Heart),
            rgb(0xff5050));
    power.object().setActive(false);
    hud.powerOuter = &power.object();
    hud.powerInner = &inner2.object();

    RectTransform& crack = filling(canvas, "Crack");
    // Stretched to the screen's own shape, so the cracks reach the edges whatever the proportions.
    picture(crack, hud_art::cracks()).preserveAspect = false;
    crack.object().setActive(false);
    hud.crack = &crack.object();

    // This stands above the centre and the reload notice below it, leaving the point of aim clear.
    RectTransform& headshot = element(canvas, "Headshot", centre, {0, -160}, {420, 80});
    caption(headshot, "HEADSHOT!", 64, Align::Centre, theme::amber);
    headshot.object().setActive(false);
    hud.headshot = &headshot.object();

    RectTransform& reload = element(canvas, "Out Of Ammo", centre, {0, 120}, {420, 50});
    caption(reload, "RELOADING...", 34, Align::Centre, theme::text);
    reload.object().setActive(false);
    hud.outOfAmmo = &reload.object();
}

void buildTarget(Hud& hud, Object& canvas) {
    // This card and the caption below take their names from the shared constants, since scripts
    // look them up by name. A name typed here by hand could drift from theirs.
    RectTransform& card = element(canvas, objects::targetImageBg, topLeft, {24, 84}, {168, 214});
    plate(card, theme::panel);
    RectTransform& photo = element(card.object(), "Photo", top, {0, 10}, {148, 170});
    // No picture yet: the frame stays without a texture until a mission supplies its portrait.
    hud.portraitImage = &picture(photo, nullptr);
    hud.portraitImage->preserveAspect = false;
    caption(element(card.object(), "Label", {0.5f, 1}, {0, -6}, {150, 28}), "TARGET", 22, Align::Centre, theme::amber);
    hud.targetPortrait = &card.object();

    RectTransform& name = element(canvas, objects::targetText, top, {0, 74}, {700, 44});
    caption(name, "", 30, Align::Centre, theme::text);
    name.object().setActive(false);
    hud.targetCaption = &name.object();
}

}  // namespace

Hud buildHud(World& world) {
    Hud hud;
    Object& canvas = world.create("HUD Canvas");
    canvas.add<Canvas>().sortingOrder = 5;
    hud.canvas = &canvas;
    // The scope goes in first so that its mask and black bars lie beneath the other readouts.
    buildScope(hud, canvas);
    buildTopBar(hud, canvas);
    buildMagazine(hud, canvas);
    buildAlerts(hud, canvas);
    buildTarget(hud, canvas);
    buildControls(hud, world);

    // Added last to cover everything else on this canvas, though the touch controls still lie
    // above it. It starts active and white, and lets touches through.
    RectTransform& cover = filling(canvas, "White Screen");
    hud.whiteScreen = &plate(cover, rgb(0xffffff), 0);
    hud.whiteScreen->raycastTarget = false;

    Object& reload = world.create("Reload Sound");
    AudioSource& sound = reload.add<AudioSource>();
    sound.clip = sounds::reloadOut();
    // The sound is played by activating its object, so to hear it again the object must first be
    // switched off.
    sound.playOnEnable = true;
    reload.setActive(false);
    hud.reloadSound = &reload;
    return hud;
}

}  // namespace vx::stage
