/*
 * Builds a dog as a tree of jointed parts with low-poly meshes, and the clips and controller that
 * move it. `dogModel` names its parts so that they match the paths in `dog_parts` and in `legs`,
 * because the clips find joints by those names; a part renamed or hung elsewhere would no longer
 * be reached. `makeController` ties the three clips to two flags, and `dogController` builds it
 * once for all dogs. `spawnDog` joins the two halves by spawning the model and putting an animator
 * on its root.
 */
#include "content/art/people/dog.h"

#include <array>

#include "content/art/people/person.h"
#include "platform/animation/animation.h"
#include "platform/render/mesh_builder.h"

namespace vx::art {

namespace {

constexpr float shoulderHeight = 0.44f;  ///< of the body's joint above the ground
constexpr float upperLeg = 0.2f;
constexpr float lowerLeg = 0.2f;
constexpr float legFront = 0.22f;  ///< from the body's middle to the front legs' joints, and as far back to the hind
constexpr float legSide = 0.075f;

/// The four legs, by name, with where they join the body.
struct Leg {
    std::string_view name;
    std::string_view paw;
    Vec3 joint;
};
// The order matters: `gallop` and `holdLegs` take the first two entries as the front legs and the
// last two as the hind ones, and `gallop` indexes its phases the same way.
constexpr std::array<Leg, 4> legs{{
    {"FrontLeftLeg", "FrontLeftPaw", {-legSide, -0.04f, legFront}},
    {"FrontRightLeg", "FrontRightPaw", {legSide, -0.04f, legFront}},
    {"HindLeftLeg", "HindLeftPaw", {-legSide, -0.02f, -legFront}},
    {"HindRightLeg", "HindRightPaw", {legSide, -0.02f, -legFront}},
}};

const Paint white{palette::white};

MeshPtr bodyMesh(const DogLook& look) {
    MeshBuilder m;
    const Paint coat{look.coat};
    {
        // Lofted from rump to chest along the frame's Y, turned to lie along +Z; the rings' second radius is upright.
        const auto lying = m.at({}, {90, 0, 0});
        // The quarter turn about X sends the frame's Y to +Z and its +Z to down, so a ring centre
        // with negative z is raised: the last ring, at y 0.3 and z -0.04, lies 0.3 in front of the
        // joint and 0.04 above it.
        m.loft({{{0, -0.32f, 0}, {0.07f, 0.08f}},
                {{0, -0.24f, -0.01f}, {0.115f, 0.125f}},
                {{0, 0.0f, 0.0f}, {0.11f, 0.115f}},
                {{0, 0.2f, -0.02f}, {0.125f, 0.14f}},
                {{0, 0.3f, -0.04f}, {0.085f, 0.1f}}},
               coat, 10);
    }
    m.ellipsoid({0, -0.05f, 0.2f}, {0.085f, 0.09f, 0.09f}, Paint{look.markings}, 8);  // the chest's pale patch
    return m.build();
}

MeshPtr headMesh(const DogLook& look) {
    MeshBuilder m;
    const Paint coat{look.coat};
    const Paint pale{look.markings};
    m.ellipsoid({0, 0.02f, 0}, {0.075f, 0.075f, 0.085f}, coat, 10);
    m.tube({0, 0.004f, 0.04f}, {0, -0.002f, 0.165f}, 0.042f, 0.03f, pale, 8);  // the muzzle, along +Z
    m.ellipsoid({0, 0.016f, 0.172f}, {0.022f, 0.016f, 0.014f}, Paint{palette::ink, Surface::Gloss}, 6);  // nose
    for (const float side : {-1.0f, 1.0f}) {
        m.ellipsoid({side * 0.038f, 0.045f, 0.06f}, {0.012f, 0.012f, 0.008f}, Paint{palette::ink, Surface::Gloss}, 6);
        // Soft ears that fold down beside the head.
        m.beam({side * 0.06f, 0.07f, -0.01f}, {side * 0.085f, -0.02f, 0.0f}, {0.022f, 0.05f},
               Paint{look.coat.shaded(0.8f)});
    }
    // The collar belongs to the head's mesh, so it turns with the head and not with the neck.
    m.tube({0, -0.06f, -0.07f}, {0, 0.02f, -0.09f}, 0.058f, 0.055f, Paint{look.collar}, 10);
    return m.build();
}

MeshPtr jawMesh(const DogLook& look) {
    MeshBuilder m;
    // The joint's origin is the hinge, at the back end of the jaw, so a positive turn about X
    // drops the front and opens the mouth.
    m.beam({0, -0.012f, 0.0f}, {0, -0.01f, 0.1f}, {0.048f, 0.018f}, Paint{look.markings});
    m.box({0, -0.002f, 0.09f}, {0.03f, 0.004f, 0.02f}, Paint{rgb(0xb8545c)});  // the tongue, seen when it barks
    return m.build();
}

MeshPtr upperLegMesh() {
    MeshBuilder m;
    // Runs 1 cm past the knee, while the lower leg starts 1 cm above it, so the two overlap and a
    // bent knee shows no gap.
    m.loft(
        {{{0, -upperLeg - 0.01f, 0}, Vec2{0.028f}}, {{0, -0.06f, 0}, {0.042f, 0.05f}}, {{0, 0.04f, 0}, {0.05f, 0.06f}}},
        white, 8);
    return m.build();
}

MeshPtr lowerLegMesh(const DogLook& look) {
    MeshBuilder m;
    m.tube({0, -lowerLeg + 0.03f, 0}, {0, 0.01f, 0}, 0.021f, 0.026f, Paint{look.coat}, 8);
    m.ellipsoid({0, -lowerLeg + 0.02f, 0.022f}, {0.03f, 0.022f, 0.042f}, Paint{look.markings}, 8);  // the paw
    return m.build();
}

MeshPtr tailMesh(const DogLook& look) {
    MeshBuilder m;
    m.tube({0, 0, 0}, {0, 0.18f, -0.08f}, 0.022f, 0.01f, Paint{look.coat}, 6);
    return m.build();
}

using Keys = std::vector<Keyframe<Vec3>>;

/// The leg joints of a gallop: front and hind pairs swing out of step, each pair a little apart.
void gallop(Clip& clip, float seconds) {
    // Fractions of a pass by which each leg runs ahead. Front and hind pairs are half a pass apart
    // and the legs of a pair a tenth, which is 0.04 s in a pass of 0.4 s.
    constexpr std::array<float, 4> phase{0.0f, 0.1f, 0.5f, 0.6f};
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Leg& leg = legs[i];
        const std::string upper = std::string(dog_parts::body) + "/" + std::string(leg.name);
        // Gives paths such as "Body/FrontLeftLeg/FrontLeftPaw". The part called a paw is the whole
        // lower leg, so turning it bends the knee.
        const std::string lower = upper + "/" + std::string(leg.paw);
        const bool front = i < 2;
        Keys swing;
        Keys knee;
        // Five keys, a quarter of a pass apart. The last is a full turn of the sine after the
        // first and so has the same pose, which lets the clip loop without a jump.
        for (int k = 0; k <= 4; ++k) {
            const float t = static_cast<float>(k) / 4;
            const float a = std::sin((t + phase[i]) * 2 * pi);
            // Positive X swings a hanging leg back; the front knees bend back, the hocks forward.
            swing.push_back({t * seconds, {a * (front ? 42.0f : 36.0f), 0, 0}});
            // The clamp bends the joint for only part of the pass and keeps it straight for the
            // rest. With phase 0, the front left leg swings 0, 42, 0, -42, 0 degrees while its
            // knee goes 50, 0, 0, 0, 50.
            const float bend = std::max(0.0f, std::cos((t + phase[i]) * 2 * pi));
            knee.push_back({t * seconds, {front ? bend * 50.0f : -bend * 45.0f, 0, 0}});
        }
        clip.rotation(upper, swing, Interpolation::Smooth);
        clip.rotation(lower, knee, Interpolation::Smooth);
    }
    // Two rises in each pass. Position keys replace the joint's rest position, so each must
    // include `shoulderHeight`; keys holding only the bounce would drop the body to the ground.
    clip.position(dog_parts::body,
                  Keys{{0, {0, shoulderHeight, 0}},
                       {seconds * 0.25f, {0, shoulderHeight + 0.04f, 0}},
                       {seconds * 0.5f, {0, shoulderHeight - 0.01f, 0}},
                       {seconds * 0.75f, {0, shoulderHeight + 0.04f, 0}},
                       {seconds, {0, shoulderHeight, 0}}},
                  Interpolation::Smooth);
    clip.rotation(dog_parts::body, Keys{{0, {-4, 0, 0}}, {seconds * 0.5f, {5, 0, 0}}, {seconds, {-4, 0, 0}}},
                  Interpolation::Smooth);
    // The pitches of body, neck and head add up, as all turn about X: -4 + 10 - 10 tips the head 4
    // degrees up at the start, and 5 + 18 - 10 tips it 13 down halfway.
    clip.rotation(dog_parts::neck, Keys{{0, {10, 0, 0}}, {seconds * 0.5f, {18, 0, 0}}, {seconds, {10, 0, 0}}},
                  Interpolation::Smooth);
    clip.rotation(dog_parts::head, Keys{{0, {-10, 0, 0}}, {seconds, {-10, 0, 0}}});
    clip.rotation(dog_parts::jaw, Keys{{0, {6, 0, 0}}, {seconds, {6, 0, 0}}});
    clip.rotation(dog_parts::tail, Keys{{0, {50, 0, 0}}, {seconds * 0.5f, {60, 0, 0}}, {seconds, {50, 0, 0}}});
}

/// Every joint at rest over the clip, for the clips that move only some of them, so that blends never leave a leg
/// where the gallop left it.
void holdLegs(Clip& clip, float seconds, float sit = 0) {
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const std::string upper = std::string(dog_parts::body) + "/" + std::string(legs[i].name);
        const bool hind = i >= 2;
        // With `sit` at 8, the hind upper leg turns -8 degrees, forward, and the lower leg 12.8
        // back against it, leaving the lower leg 4.8 back from upright. The front legs stay
        // straight whatever `sit` is.
        clip.rotation(upper, Keys{{0, {hind ? -sit : 0, 0, 0}}, {seconds, {hind ? -sit : 0, 0, 0}}});
        clip.rotation(upper + "/" + std::string(legs[i].paw),
                      Keys{{0, {hind ? sit * 1.6f : 0, 0, 0}}, {seconds, {hind ? sit * 1.6f : 0, 0, 0}}});
    }
}

ClipPtr standClip() {
    auto clip = std::make_shared<Clip>("Stand", 1.2s, Wrap::Loop);
    // The length must be the clip's own, here 1.2 s, as the keys are in seconds and not fractions
    // of the clip.
    holdLegs(*clip, 1.2f);
    clip->position(
        dog_parts::body,
        Keys{{0, {0, shoulderHeight, 0}}, {0.6f, {0, shoulderHeight - 0.004f, 0}}, {1.2f, {0, shoulderHeight, 0}}},
        Interpolation::Smooth);
    // Holding a joint at zero still matters: it brings the body level again after the tilt of the
    // run or the bark.
    clip->rotation(dog_parts::body, Keys{{0, {}}, {1.2f, {}}});
    // Neck and head pitch cancel, -20 against 20, so the dog looks straight ahead; halfway
    // through, the neck rises to -18 and turns 6 degrees aside for a small sign of life.
    clip->rotation(dog_parts::neck, Keys{{0, {-20, 0, 0}}, {0.6f, {-18, 6, 0}}, {1.2f, {-20, 0, 0}}},
                   Interpolation::Smooth);
    clip->rotation(dog_parts::head, Keys{{0, {20, 0, 0}}, {1.2f, {20, 0, 0}}});
    clip->rotation(dog_parts::jaw, Keys{{0, {}}, {1.2f, {}}});
    // The tail wags, as a friendly dog's does.
    clip->rotation(
        dog_parts::tail,
        Keys{{0, {20, -25, 0}}, {0.3f, {20, 25, 0}}, {0.6f, {20, -25, 0}}, {0.9f, {20, 25, 0}}, {1.2f, {20, -25, 0}}},
        Interpolation::Smooth);
    return clip;
}

ClipPtr runClip() {
    // One constant sets both the clip's length and its keys, so that the last key always falls on
    // the loop's end.
    constexpr float seconds = 0.4f;
    auto clip = std::make_shared<Clip>("Run", Seconds(seconds), Wrap::Loop);
    gallop(*clip, seconds);
    return clip;
}

ClipPtr barkClip() {
    // Braced on its front legs, the head thrown up, the jaw snapping open twice a pass.
    auto clip = std::make_shared<Clip>("Barking", 0.8s, Wrap::Loop);
    holdLegs(*clip, 0.8f, 8);
    // The body's lift at 0.1 s comes again at 0.5 s, as do the neck's toss and, 0.02 s sooner, the
    // jaw's snap. A change to the timing of one bark has to be made in all three tracks, and in
    // the second bark too.
    clip->position(dog_parts::body,
                   Keys{{0, {0, shoulderHeight, 0}},
                        {0.1f, {0, shoulderHeight + 0.015f, -0.01f}},
                        {0.4f, {0, shoulderHeight, 0}},
                        {0.5f, {0, shoulderHeight + 0.015f, -0.01f}},
                        {0.8f, {0, shoulderHeight, 0}}},
                   Interpolation::Smooth);
    // Negative pitch lifts the nose: body, neck and head give -6 - 35 + 15, so 26 degrees up, and
    // 33 at the height of each bark.
    clip->rotation(dog_parts::body, Keys{{0, {-6, 0, 0}}, {0.8f, {-6, 0, 0}}});
    clip->rotation(
        dog_parts::neck,
        Keys{{0, {-35, 0, 0}}, {0.1f, {-42, 0, 0}}, {0.4f, {-35, 0, 0}}, {0.5f, {-42, 0, 0}}, {0.8f, {-35, 0, 0}}},
        Interpolation::Smooth);
    clip->rotation(dog_parts::head, Keys{{0, {15, 0, 0}}, {0.8f, {15, 0, 0}}});
    // The jaw is shut again by 0.22 s and held there until 0.4 s, which keeps the two barks apart.
    clip->rotation(dog_parts::jaw, Keys{{0, {}},
                                        {0.08f, {32, 0, 0}},
                                        {0.22f, {0, 0, 0}},
                                        {0.4f, {}},
                                        {0.48f, {32, 0, 0}},
                                        {0.62f, {}},
                                        {0.8f, {}}});
    clip->rotation(dog_parts::tail, Keys{{0, {-10, 0, 0}}, {0.8f, {-10, 0, 0}}});
    return clip;
}

ControllerPtr makeController() {
    namespace p = dog_parameters;
    auto controller = std::make_shared<AnimatorController>();
    controller->flag(p::run).flag(p::barking);
    // The transitions below refer to states by these names, so a state and its transitions must be
    // renamed together.
    controller->state("Stand", standClip());
    controller->state("Run", runClip());
    controller->state("Barking", barkClip());
    // Without the test on barking, both ways out of "Stand" would be open when the two flags are
    // set together.
    controller->transition("Stand", "Run").when(p::run).whenNot(p::barking).blend(0.2s);
    controller->transition("Stand", "Barking").when(p::barking).blend(0.2s);
    controller->transition("Run", "Barking").when(p::barking).blend(0.2s);
    controller->transition("Run", "Stand").whenNot(p::run).blend(0.3s);
    // While barking is set, neither way out is open, whatever the run flag does. Once it clears,
    // the run flag decides between this transition and the next, and exactly one of them applies.
    controller->transition("Barking", "Run").whenNot(p::barking).when(p::run).blend(0.3s);
    controller->transition("Barking", "Stand").whenNot(p::barking).whenNot(p::run).blend(0.3s);
    return controller;
}

}  // namespace

Part dogModel(const DogLook& look) {
    Part body{std::string(dog_parts::body), {0, shoulderHeight, 0}, {}, {{bodyMesh(look), palette::white}}, {}};
    // Parts hold their children by value, so the tree is put together from the tips inward: the
    // head must have its jaw and its load before it is moved into the neck, and the neck its head
    // before it is moved into the body.
    Part head{"Head", {0, 0.06f, 0.08f}, {20, 0, 0}, {{headMesh(look), palette::white}}, {}};
    head.parts.push_back({"Jaw", {0, -0.025f, 0.06f}, {}, {{jawMesh(look), palette::white}}, {}});
    if (look.carries != Prop::None) {
        // Held by its handle across the jaws, hanging below the chin.
        Part carried = propModel(look.carries, look.carriedColor);
        // Replaces the prop's own name with a fixed one, so that it can be found without knowing
        // which prop it is. It hangs from the head, not the jaw, and so stays still when the mouth
        // opens.
        carried.name = std::string(dog_parts::carried);
        carried.position = {0, -0.02f, 0.12f};
        carried.euler = {0, 90, 0};
        head.parts.push_back(std::move(carried));
    }
    // The neck leans back by 20 degrees and the head turns 20 the other way, the same pose as the
    // standing clip.
    Part neck{"Neck", {0, 0.05f, 0.27f}, {-20, 0, 0}, {}, {}};
    neck.pieces.push_back({[&] {
                               MeshBuilder m;
                               m.tube({0, -0.04f, -0.02f}, {0, 0.09f, 0.06f}, 0.07f, 0.058f, Paint{look.coat}, 8);
                               return m.build();
                           }(),
                           palette::white});
    neck.parts.push_back(std::move(head));
    body.parts.push_back(std::move(neck));
    body.parts.push_back({"Tail", {0, 0.04f, -0.3f}, {20, 0, 0}, {{tailMesh(look), palette::white}}, {}});
    for (const Leg& leg : legs) {
        // The upper leg has one colour, so a white mesh tinted with the coat will do; the lower
        // leg has coat and paw colours in its vertices and must keep a white tint.
        Part upper{std::string(leg.name), leg.joint, {}, {{upperLegMesh(), look.coat}}, {}};
        upper.parts.push_back(
            {std::string(leg.paw), {0, -upperLeg, 0}, {}, {{lowerLegMesh(look), palette::white}}, {}});
        body.parts.push_back(std::move(upper));
    }
    // The root sits on the ground and carries no mesh. Clips move only the body below it, which
    // leaves the root's position free for whatever walks the dog about.
    Part root{"Dog", {}, {}, {}, {}};
    root.parts.push_back(std::move(body));
    return root;
}

ControllerPtr dogController() {
    // Built at the first call, which the language makes safe across threads, and then shared: a
    // change made through one dog's pointer would reach every dog.
    static const ControllerPtr controller = makeController();
    return controller;
}

Object& spawnDog(Object& parent, const DogLook& look, std::string_view name) {
    Part model = dogModel(look);
    // Renaming the root breaks no clip, because their paths start at "Body", below it. The
    // animator goes on the root for the same reason.
    model.name = std::string(name);
    Object& dog = spawn(parent, model);
    dog.add<Animator>().controller = dogController();
    return dog;
}

}  // namespace vx::art
