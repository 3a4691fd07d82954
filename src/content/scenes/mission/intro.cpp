/*
 * Builds what the player meets before the first shot: a hand with a photograph, a slide control,
 * tutorial hints and a briefing. `buildIntro` puts the controlling scripts on one root object,
 * then passes them to four builders, which create the visible objects and store references to them
 * in the scripts. One render texture links the stages: the hand's print, the HUD portrait and the
 * scripts' picture lists all use it. The HUD and the player rig must exist beforehand, because
 * their parts are dereferenced here. `leaveOut` finds the pieces again by object name, so its list
 * has to match the names used at creation.
 */
#include "content/scenes/mission/intro.h"

#include "content/art/model.h"
#include "content/art/people/person.h"
#include "content/art/people/photo_hand.h"
#include "content/scenes/mission/hud.h"
#include "content/scenes/mission/player_rig.h"
#include "content/scenes/mission/scene_art.h"
#include "content/scenes/mission/widgets.h"
#include "core/intro/animated_text.h"
#include "core/intro/mission_intro.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/animation/animation.h"
#include "platform/animation/tweener.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sun.h"

namespace vx::stage {
namespace {

constexpr Vec2 centre{0.5f, 0.5f};
/// The hand intro is played on a little stage of its own, far below the city.
constexpr Vec3 handStage{0, -400, 0};

using Keys = std::vector<Keyframe<Vec3>>;

/// A gloved hand holding a photograph up to the view, on its own stage with its own camera and light.
void buildHandScene(World& world, Intro& intro, HandAnimationScript& hand) {
    // Camera and hand share one point, 1.5 above the stage, at y = -398.5. Any placing of the hand
    // in front of the lens therefore comes from the model or its clip, not from these positions.
    Object& camera = world.create("Hand Camera").setPosition(handStage + Vec3{0, 1.5f, 0});
    Camera& lens = camera.add<Camera>();
    lens.depth = 3;
    lens.fieldOfView = 48;
    lens.clear = Camera::Clear::Colour;
    lens.background = rgb(0x3a3630);
    // The mask has only bit 2 set (value 4) and pairs with `layer = 2` on the hand's renderers
    // below. Change one without the other and the hand drops out of this camera's view.
    lens.layers = 1U << 2;
    lens.daylight = true;  // the photograph is to be read by night as by day

    Object& holder = world.create("Hand Animation").setPosition(handStage + Vec3{0, 1.5f, 0});
    Object& hand3d = art::spawn(holder, art::photoHandModel(rgb(0xd7a882), rgb(0x2e3440)));
    // Runs after the spawn because it reaches only renderers that already exist under the hand; a
    // mesh added later would need its layer set separately.
    for (const Ref<MeshRenderer>& renderer : hand3d.allInChildren<MeshRenderer>()) renderer->layer = 2;
    // The result is used without a test, so the hand model must contain a node named
    // `art::photoCard` that carries a MeshRenderer.
    MeshRenderer& print = hand3d.descendantNamed(art::photoCard)->get<MeshRenderer>();
    print.picture = intro.photograph;
    print.castsShadows = false;
    Animation& clips = hand3d.add<Animation>();
    clips.add(art::handAnimationClip());
    clips.playAutomatically = false;

    Object& light = world.create("Hand Light").setPosition(handStage).setEuler({40, 30, 0});
    light.add<Sun>();

    hand.HandAnimationCamera = camera;
    // The two scripts get different levels of the same tree. The hand script receives the spawned
    // model, which carries the Animation, while the choice script receives the holder above it, so
    // switching the holder takes the whole hand along.
    hand.HandAnimationGameObject = hand3d;
    hand.TargetImage = print;
    intro.choice->HandAnimationCamera = camera;
    intro.choice->HandAnimationGameObject = holder;
}

/// The slide-to-start control of the hand intro, on its own canvas, over the photograph.
void buildSlide(World& world, HandAnimationScript& hand, ShowImageOfTarget& choice) {
    Object& canvas = world.create("Intro Canvas");
    canvas.add<Canvas>().sortingOrder = 30;
    RectTransform& shade = filling(canvas, "Black Shade");
    // Fully transparent at the start and closed to touches, so that a shade across the whole
    // canvas can't take the press meant for the slide.
    plate(shade, rgb(0x000000, 0.0f), 0).raycastTarget = false;
    shade.object().setActive(false);
    hand.BlackShade = shade.object();

    // The whole track is the button; the knob beside it slides across once it is pressed, and is gone at the end.
    // Both stand in one group, which a mission without the hand intro puts away whole. The track leaves the fire
    // button its corner even on a 4:3 screen.
    Object& group = filling(canvas, "Slide").object();
    RectTransform& track = element(group, "Slide Track", {0.5f, 1}, {0, -60}, {460, 84});
    plate(track, theme::panel, 42);
    caption(element(track.object(), "Words", centre, {34, 0}, {340, 50}), "SLIDE TO TAKE AIM", 28, Align::Centre,
            theme::mutedText);
    Button& slide = track.object().add<Button>();
    // The track ignores presses until this is set to true, so `SetTimeScaleOne` can't be triggered
    // from it early.
    slide.interactable = false;
    // The numbers centre the knob in the track's left end. Half the track is 230, less half the
    // knob (34) and a margin of 8, which gives 188; the height differs by 84 - 68 = 16, so the
    // knob stands 8 further up, at -68 against -60.
    RectTransform& knob = element(group, "Slide Circle", {0.5f, 1}, {-188, -68}, {68, 68});
    plate(knob, theme::amber, 34).raycastTarget = false;
    picture(filling(knob.object(), "Arrow", 18), icons::texture(icons::Icon::Play), theme::amberText);
    slide.onClick.connect(hand, &HandAnimationScript::SetTimeScaleOne);
    Tweener& glide = knob.object().add<Tweener>();
    glide.property = Tweener::Property::Position;
    glide.from = {0, 0, 0};
    glide.to = {380, 0, 0};
    glide.duration = 0.5s;
    // Unscaled time keeps the knob moving even while the game's time scale is zero.
    glide.unscaled = true;
    // Switched off once configured, so the glide waits until the component is enabled.
    glide.setEnabled(false);
    // The capture refers to the scene object itself, not to the local `knob`, so it stays valid
    // after this function returns. The tweener lives on that same object.
    glide.finished.connect([&knobObject = knob.object()] { knobObject.setActive(false); });
    hand.SlideButton = slide;
    hand.SlideCircle = glide;
    choice.SliderButton = group;

    RectTransform& tap = element(canvas, "Tap Anywhere", {0.5f, 1}, {0, -160}, {700, 50});
    caption(tap, "Study the target, then slide to take aim", 28, Align::Centre, theme::text);
    tap.object().setActive(false);
    hand.TapAnywhere = tap.object();
}

// Creates the hints hidden and hands each one to the TutorialLevel, together with the HUD controls
// that the lessons speak about. `intro.tutorial` must already be set.
void buildTutorial(World& world, Intro& intro, const Hud& hud) {
    Object& canvas = world.create("Tutorial Canvas");
    canvas.add<Canvas>().sortingOrder = 12;
    TutorialLevel& lesson = *intro.tutorial;

    RectTransform& dim = filling(canvas, "Black");
    plate(dim, rgb(0x000000, 0.25f), 0).raycastTarget = false;
    dim.object().setActive(false);
    lesson.black1 = dim.object();

    RectTransform& lessons = filling(canvas, "Lessons");
    lessons.object().setActive(false);
    lesson.ObjectOfTutorial = lessons.object();
    // Makes one hidden hint box under "Lessons". A box is seen only when both it and that parent
    // are active, so the parent can hide the lessons in one step without touching their own
    // states.
    const auto hint = [&](std::string_view name, std::string_view words, Vec2 anchor, Vec2 at) -> Object& {
        RectTransform& box = element(lessons.object(), name, anchor, at, {460, 70});
        plate(box, theme::panel);
        caption(filling(box.object(), "Words", 10), words, 28, Align::Centre, theme::text);
        box.object().setActive(false);
        return box.object();
    };
    lesson.RotationObject = hint("Rotation", "LOOK AROUND", centre, {0, 0});
    // Active in itself but still unseen, since "Lessons" is off; it becomes the hint on show as
    // soon as the parent is switched on.
    lesson.RotationObject->setActive(true);
    lesson.Hand = hint("Hand", "DRAG ANYWHERE TO LOOK AROUND", centre, {0, 150});
    lesson.StealthText = hint("Stealth Text", "HOLD YOUR BREATH: IT STEADIES THE SCOPE", {1, 1}, {-300, -200});
    RectTransform& arrow = element(lessons.object(), "Stealth Arrow", {1, 1}, {-250, -130}, {60, 60});
    picture(arrow, icons::texture(icons::Icon::Play), theme::amber);
    arrow.object().setLocalEuler({0, 0, 225});  // down and to the left, at the heart button
    arrow.object().setActive(false);
    lesson.StealthArrow = arrow.object();
    lesson.slidezoom = hint("Slide Zoom", "SLIDE THE BAR UP TO ZOOM IN", {1, 0.5f}, {-120, -60});
    RectTransform& fire = element(lessons.object(), "Fire Arrow", {1, 1}, {-70, -200}, {300, 56});
    plate(fire, theme::panel);
    caption(filling(fire.object(), "Words", 8), "TAP TO FIRE", 30, Align::Centre, theme::amber);
    fire.object().setActive(false);
    lesson.FireArrow = fire.object();

    // Shown by the scope button, beside the zoom bar, for a few seconds.
    RectTransform& zoomHint = element(canvas, "Zoom Image", {1, 0.5f}, {-100, -70}, {300, 56});
    // This hint hangs on the canvas rather than under "Lessons", so it can appear while the
    // lessons are hidden.
    plate(zoomHint, theme::panel);
    caption(filling(zoomHint.object(), "Words", 8), "SLIDE UP TO ZOOM", 26, Align::Centre, theme::amber);
    zoomHint.object().add<ShownFor>().seconds = 3;
    zoomHint.object().setActive(false);
    // `wireHud` copies this reference into the zoom script, so it must be set before the HUD is
    // wired.
    lesson.ZoomImage = zoomHint.object();

    // These are the HUD's own controls, lent to the lesson and not created here. The stealth
    // button fills two fields.
    lesson.Slider = hud.zoomBar->object();
    lesson.StealthButton = *hud.stealthButton;
    lesson.FireButton = *hud.fireButton;
    lesson.stealthbtn = *hud.stealthButton;
    lesson.StealthCircle = *hud.stealthMeter;
}

// Unlike the slide's shade and the hints, the panel is left active. Its text starts empty and is
// written through the typewriter's `TextArea`. Order 40 puts it above the slide's canvas at 30 and
// the tutorial's at 12.
void buildBriefing(World& world, Intro& intro) {
    Object& canvas = world.create("Briefing Canvas");
    canvas.add<Canvas>().sortingOrder = 40;
    RectTransform& panel = element(canvas, "Briefing", {0.5f, 0.5f}, {0, -70}, {860, 250});
    theme::makePanel(panel);
    theme::makeHeading(element(panel.object(), "Heading", {0, 0}, {30, 18}, {500, 50}), "BRIEFING").color =
        theme::amber;
    RectTransform& words = element(panel.object(), "Words", {0, 0}, {30, 76}, {800, 110});
    Text& text = theme::makeLabel(words, "", 28, Align::TopLeft);
    AnimatedText3& typewriter = panel.object().add<AnimatedText3>();
    typewriter.TextArea = text;
    // The briefing freezes the game before the touch controls are on, so it is dismissed on a canvas of its own.
    Button& go = theme::makeButton(element(panel.object(), "Dismiss", {1, 1}, {-24, -18}, {240, 60}), "GOT IT");
    // The typewriter sits on the very panel that the next listener hides, so its `timer` is
    // connected first.
    go.onClick.connect(typewriter, &AnimatedText3::timer);
    go.onClick.connect([&object = panel.object()] { object.setActive(false); });
    intro.briefing = &panel.object();
    intro.typewriter = &typewriter;
}

}  // namespace

void Intro::leaveOut() const {
    World& world = root->world();
    for (std::string_view part :
         {"Hand Camera", "Hand Animation", "Hand Light", "Intro Canvas", "Tutorial Canvas", "Briefing Canvas"}) {
        // A part that isn't found is skipped. Parts are switched off, not destroyed, so references
        // held by the scripts still point at existing objects.
        if (const Ref<Object> found = world.find(part)) found->setActive(false);
    }
    root->setActive(false);
}

// The order matters: the photograph and the scripts come first because the builders dereference
// them, and the links to the HUD and rig are made before the stages are built.
Intro buildIntro(World& world, const Hud& hud, const PlayerRig& rig) {
    Intro intro;
    intro.photograph = Texture::renderTarget(384, 512);
    Object& root = world.create("Intro");
    intro.root = &root;
    intro.choice = &root.add<ShowImageOfTarget>();
    intro.hand = &root.add<HandAnimationScript>();
    // The hand and tutorial scripts start disabled, while the choice script stays enabled.
    intro.hand->setEnabled(false);
    intro.tutorial = &root.add<TutorialLevel>();
    intro.tutorial->setEnabled(false);
    intro.name = &root.add<ShowingTargerText>();

    ShowImageOfTarget& choice = *intro.choice;
    choice.TargetImage = *hud.portraitImage;
    choice.TargetImage2 = *hud.portraitImage;
    // One entry for each of the 37 campaign missions, all holding the same texture, so indexes 0
    // to 36 give the same picture.
    choice.ImagesOfTarget.assign(37, intro.photograph);
    // The card shows the photograph from the start: the missions without the hand never hand it one.
    hud.portraitImage->texture = intro.photograph;
    choice.TargetText = *hud.targetCaption;
    choice.GunViewCamera = *rig.gunView;
    choice.ZoomSlider = *hud.zoomSteps;
    // Copies the list, so it has to follow the `assign` above; later changes to one list don't
    // reach the other.
    intro.hand->ImagesOfTarget = choice.ImagesOfTarget;
    intro.hand->GunViewCamera = *rig.gunView;
    intro.hand->ZoomSlider = *hud.zoomSteps;
    intro.name->TargetText = hud.targetCaption->get<Text>();

    buildHandScene(world, intro, *intro.hand);
    buildSlide(world, *intro.hand, choice);
    buildTutorial(world, intro, hud);
    buildBriefing(world, intro);
    // Returned by value: the callbacks made above capture scene objects, never this local struct.
    // Keep it so, or they would refer to a dead variable.
    return intro;
}

}  // namespace vx::stage
