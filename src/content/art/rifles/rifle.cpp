/*
 * Builds five rifles from simple solids as trees of named parts, together with the hands that hold
 * them and the clips that move them. A table read by rifle number feeds the model functions: the
 * fixed body is one mesh on the root, while scope, muzzle, magazine, bolt and trigger hang under
 * it as parts of their own. Clips address parts by name and key their full rest places, so places
 * in the models and in the clips must change together. Models are built afresh on each call;
 * finished clips are kept in a map behind a mutex. The grip is the origin, with +Z to the muzzle,
 * +Y up and +X right.
 */
#include "content/art/rifles/rifle.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "content/art/palette.h"
#include "platform/animation/animation.h"
#include "platform/render/mesh_builder.h"

namespace vx::art {

namespace {

constexpr Color walnutWood = rgb(0x8a5430);
constexpr Color lightWood = rgb(0xa8703e);
constexpr Color blued = rgb(0x2a2d33);
// Also the colour of the magazines, bipods, muzzle brakes and smaller scopes, so a change here
// shows on every rifle and not just on the one with a black body.
constexpr Color black = rgb(0x1c1d20);
constexpr Color desert = rgb(0x9c8a64);
constexpr Color gunmetal = rgb(0x474b52);

/// What tells the five apart: lengths along the bore (+Z) and the colours of wood and steel.
struct Shape {
    float muzzle;  ///< where the barrel ends
    // At the muzzle; the barrel starts 1.3 times as thick at the receiver. Muzzle attachments are
    // sized as multiples of it, so a thicker barrel gets a thicker brake or suppressor.
    float barrelRadius;
    // Both are Z positions. The back is negative, since it lies behind the grip, and must stay
    // below the front, because their difference is the receiver's length.
    float receiverFront, receiverBack;
    // Centred on the bore, so half of it lies above; the scope and its rings are placed from that
    // top face.
    float receiverHeight;
    float stockBack;
    // The forend colour is read for rifles 1, 2 and 4. Rifles 0 and 3 have a fore-end in the same
    // wood as the stock and are painted with the stock's colour.
    Color body, stock, forend;
    // Read through the wood paint of rifles 0 and 3; the other stocks take a plain paint whatever
    // stands here.
    Surface stockSurface;
    float magazineZ;    ///< the magazine's middle
    Vec2 magazineSize;  ///< length along the bore, depth down, at level 0
    // Where the closed bolt rests; the clips draw it back from here towards -Z.
    float boltZ;
};

// Nearly everything on the rifle is placed from this height, but some points of the stock outlines
// are plain heights above the grip, so moving the bore changes the shape of the stocks as well.
constexpr float bore = 0.055f;  ///< height of the bore above the grip

// The rows follow the rifle numbers that the switches below use, so the order matters. The table
// is built once, and the reference stays good for the whole run.
const Shape& shapeOf(int rifle) {
    static const Shape shapes[rifleCount] = {
        {0.78f,
         0.011f,
         0.2f,
         -0.06f,
         0.05f,
         -0.42f,
         blued,
         walnutWood,
         walnutWood,
         Surface::Gloss,
         0.1f,
         {0.07f, 0.04f},
         -0.02f},
        {0.72f,
         0.02f,
         0.32f,
         -0.38f,
         0.1f,
         -0.46f,
         desert,
         black,
         desert,
         Surface::Matte,
         -0.12f,
         {0.09f, 0.11f},
         -0.22f},
        {0.5f, 0.012f, 0.28f, -0.08f, 0.07f, -0.34f, black, black, black, Surface::Matte, 0.1f, {0.08f, 0.12f}, 0.0f},
        {0.62f,
         0.012f,
         0.2f,
         -0.08f,
         0.07f,
         -0.4f,
         gunmetal,
         lightWood,
         lightWood,
         Surface::Gloss,
         0.09f,
         {0.08f, 0.13f},
         0.02f},
        {0.98f,
         0.01f,
         0.26f,
         -0.08f,
         0.065f,
         -0.4f,
         rgb(0x3d4a3a),
         rgb(0x2f3a2c),
         rgb(0x3d4a3a),
         Surface::Matte,
         0.08f,
         {0.07f, 0.08f},
         0.0f},
    };
    // A number out of range gets the nearest row instead of reading past the table: -1 gives rifle
    // 0.
    return shapes[std::clamp(rifle, 0, rifleCount - 1)];
}

Paint steel(Color c) { return {c, Surface::Metal}; }

// Adds the stock, and for most rifles the grip, to the body's mesh. Each extruded outline is a
// side view given as pairs of Z and height, and the number after it is the thickness across X.
void stock(MeshBuilder& m, int rifle, const Shape& s) {
    const Paint wood{s.stock, s.stockSurface};
    const float w = 0.042f;
    switch (rifle) {
        case 0:  // a classic sporting stock with a drop at the comb and a slim wrist
            m.extrude({{s.receiverBack + 0.02f, bore + 0.01f},
                       {-0.12f, 0.035f},
                       {s.stockBack, 0.06f},
                       {s.stockBack, -0.09f},
                       {s.stockBack + 0.06f, -0.085f},
                       {-0.1f, -0.035f},
                       {-0.03f, -0.06f},
                       {0.0f, -0.005f},
                       {s.receiverBack + 0.02f, 0.02f}},
                      w, wood);
            // The fore-end is a little thinner than the stock, at 0.9 of its width, and its top
            // edge runs just below the bore so that the barrel lies along it.
            m.extrude({{0.02f, bore - 0.005f},
                       {0.52f, bore - 0.005f},
                       {0.52f, bore - 0.025f},
                       {0.06f, 0.0f},
                       {0.02f, 0.005f}},
                      w * 0.9f, wood);
            m.box({0, -0.01f, s.stockBack + 0.012f}, {w * 1.05f, 0.15f, 0.024f}, Paint{palette::ink});  // butt pad
            break;
        case 1:  // bull-pup: the receiver is the stock; a cheek rest and a thick pad
            // The added 0.1 pushes the block 0.05 past each end, so that it overlaps the receiver
            // and leaves no gap. With the receiver's back at -0.38 and the stock's at -0.46 it is
            // 0.18 long around -0.42, and so reaches from -0.51 to -0.33.
            m.bevelledBox({0, bore + 0.01f, (s.receiverBack + s.stockBack) * 0.5f},
                          {0.07f, 0.15f, s.receiverBack - s.stockBack + 0.1f}, 0.015f, Paint{s.stock});
            m.box({0, bore + 0.095f, -0.3f}, {0.05f, 0.03f, 0.18f}, Paint{s.stock});
            m.box({0, bore - 0.01f, s.stockBack - 0.02f}, {0.075f, 0.17f, 0.04f}, Paint{palette::ink});
            m.extrude({{0.0f, 0.02f}, {0.05f, 0.02f}, {0.03f, -0.1f}, {-0.02f, -0.1f}}, 0.035f, Paint{s.stock});
            break;
        case 2:  // a telescoping stock on a buffer tube, and a pistol grip
            // The tube runs on inside the stock: it ends at -0.29, while the stock's body covers
            // -0.34 to -0.19, so the joint stays hidden.
            m.tube({0, bore, s.receiverBack}, {0, bore, s.stockBack + 0.05f}, 0.016f, 0.016f, steel(s.body), 8);
            m.extrude({{s.stockBack + 0.15f, bore + 0.03f},
                       {s.stockBack, bore + 0.035f},
                       {s.stockBack, -0.07f},
                       {s.stockBack + 0.04f, -0.07f},
                       {s.stockBack + 0.15f, bore - 0.03f}},
                      0.04f, Paint{s.stock});
            m.extrude({{0.0f, 0.02f}, {-0.04f, 0.02f}, {-0.07f, -0.1f}, {-0.03f, -0.1f}}, 0.032f, Paint{s.stock});
            break;
        case 3:  // a straight wooden stock, a pistol grip and wooden handguards
            m.extrude({{s.receiverBack + 0.01f, bore + 0.015f},
                       {s.stockBack, bore + 0.005f},
                       {s.stockBack, -0.1f},
                       {s.receiverBack - 0.04f, -0.01f},
                       {s.receiverBack + 0.01f, -0.01f}},
                      w, wood);
            m.extrude({{0.0f, 0.015f}, {-0.045f, 0.015f}, {-0.075f, -0.1f}, {-0.035f, -0.1f}}, 0.034f, Paint{black});
            m.box({0, bore - 0.005f, 0.37f}, {0.05f, 0.05f, 0.3f}, wood);
            m.box({0, -0.02f, s.stockBack + 0.01f}, {w * 1.05f, 0.13f, 0.02f}, steel(s.body));
            break;
        case 4:  // a thumbhole skeleton stock with an adjustable cheek piece
            m.extrude({{s.receiverBack + 0.01f, bore + 0.02f},
                       {s.stockBack, bore + 0.03f},
                       {s.stockBack, -0.1f},
                       {s.stockBack + 0.05f, -0.1f},
                       {-0.15f, -0.02f},
                       {-0.08f, -0.02f},
                       {-0.06f, -0.09f},
                       {-0.025f, -0.09f},
                       {0.0f, -0.01f},
                       {s.receiverBack + 0.01f, -0.0f}},
                      0.038f, Paint{s.stock});
            m.box({0, bore + 0.05f, -0.26f}, {0.034f, 0.02f, 0.16f}, Paint{s.stock.shaded(0.8f)});
            break;
        default: break;
    }
}

// Merges everything that no clip moves by itself into one mesh. Anything that has to move against
// the rifle needs a part of its own in rifleModel instead.
MeshPtr bodyMesh(int rifle) {
    const Shape& s = shapeOf(rifle);
    MeshBuilder m;
    const Paint metal = steel(s.body);
    // Receiver and barrel.
    m.bevelledBox({0, bore, (s.receiverFront + s.receiverBack) * 0.5f},
                  {0.05f, s.receiverHeight, s.receiverFront - s.receiverBack}, 0.008f, metal);
    // Tapers towards the muzzle, for rifle 0 from 0.0143 to 0.011. It must end at the muzzle's Z,
    // because muzzleModel puts its attachment exactly there.
    m.tube({0, bore, s.receiverFront}, {0, bore, s.muzzle}, s.barrelRadius * 1.3f, s.barrelRadius, metal, 8);
    // Trigger guard.
    m.beam({0, -0.005f, -0.045f}, {0, -0.035f, -0.01f}, {0.008f, 0.006f}, metal);
    m.beam({0, -0.035f, -0.01f}, {0, -0.035f, 0.05f}, {0.008f, 0.006f}, metal);
    m.beam({0, -0.035f, 0.05f}, {0, 0.01f, 0.06f}, {0.008f, 0.006f}, metal);
    stock(m, rifle, s);
    switch (rifle) {
        case 1:  // a tall shroud over a fluted barrel, a carrying handle and a folding bipod
            m.box({0, bore, 0.4f}, {0.06f, 0.07f, 0.18f}, Paint{s.forend});
            m.beam({0, bore + 0.11f, -0.3f}, {0, bore + 0.11f, 0.12f}, {0.02f, 0.015f}, metal);
            m.beam({0.02f, bore - 0.01f, 0.48f}, {0.06f, -0.2f, 0.52f}, {0.012f, 0.012f}, steel(black));
            m.beam({-0.02f, bore - 0.01f, 0.48f}, {-0.06f, -0.2f, 0.52f}, {0.012f, 0.012f}, steel(black));
            break;
        case 2:  // a railed handguard
            m.box({0, bore, 0.36f}, {0.056f, 0.06f, 0.22f}, Paint{s.forend});
            // The five blocks stand at Z 0.27 to 0.45, inside the handguard's 0.25 to 0.47, and
            // sink 0.001 into its top so that they don't seem to float.
            for (int i = 0; i < 5; ++i) m.box({0, bore + 0.033f, 0.27f + i * 0.045f}, {0.03f, 0.008f, 0.02f}, metal);
            m.box({0, bore + 0.045f, 0.1f}, {0.024f, 0.01f, 0.34f}, metal);
            break;
        case 3: m.box({0, bore + 0.035f, 0.05f}, {0.03f, 0.01f, 0.22f}, metal); break;
        case 4:  // a long free-floating fore-end and a bipod folded forward
            m.box({0, bore - 0.005f, 0.42f}, {0.05f, 0.055f, 0.32f}, Paint{s.forend});
            m.beam({0.015f, bore - 0.035f, 0.56f}, {0.015f, bore - 0.04f, 0.8f}, {0.01f, 0.01f}, steel(black));
            m.beam({-0.015f, bore - 0.035f, 0.56f}, {-0.015f, bore - 0.04f, 0.8f}, {0.01f, 0.01f}, steel(black));
            break;
        default: break;
    }
    // Scope rings, the same for every scope.
    for (const float z : {-0.02f, 0.13f}) {
        // Rifle 1 wears its scope 0.12 further back, and the rings move by the same amount. For
        // each rifle they then stand 0.08 behind and 0.07 ahead of the scope's origin, so this
        // shift and the Z in scopeModel must change together.
        m.box({0, bore + s.receiverHeight * 0.5f + 0.012f, z + (rifle == 1 ? -0.12f : 0.0f)}, {0.03f, 0.026f, 0.018f},
              metal);
    }
    return m.build();
}

// The height of the scope's axis above the grip: 0.055 + 0.025 + 0.045 = 0.125 for rifle 0, and
// 0.15 for rifle 1 with its taller receiver.
float scopeHeight(const Shape& s) { return bore + s.receiverHeight * 0.5f + 0.045f; }

}  // namespace

// The scope is modelled around its own axis, and the part's position lifts it onto the rifle. Each
// level makes it longer and thicker, and the levels add up: level 2 has the turrets of levels 1
// and 2.
Part scopeModel(int rifle, int level) {
    const Shape& s = shapeOf(rifle);
    level = std::clamp(level, 0, attachmentLevels - 1);
    MeshBuilder m;
    const Paint body = steel(level == 3 ? rgb(0x2b2f28) : black);
    const float r = 0.017f + 0.003f * static_cast<float>(level);
    const float length = 0.24f + 0.05f * static_cast<float>(level);
    // The front lens grows faster than the tube, as both factors rise with the level: at level 0
    // it is 0.017 * 1.2 = 0.0204, at level 3 0.026 * 1.8 = 0.0468.
    const float objective = r * (1.2f + 0.2f * static_cast<float>(level));
    // The origin sits 42% of the way along from the eyepiece, so a longer scope grows both ways.
    // At level 0 it reaches from -0.1008 to 0.1392.
    const float back = -length * 0.42f;
    const float front = length * 0.58f;
    m.tube({0, 0, back}, {0, 0, back + 0.05f}, r * 1.35f, r, body, 10);
    m.tube({0, 0, back + 0.05f}, {0, 0, front - 0.07f}, r, r, body, 10);
    m.tube({0, 0, front - 0.07f}, {0, 0, front}, r, objective, body, 10);
    m.tube({0, 0, front}, {0, 0, front + 0.004f}, objective * 0.9f, objective * 0.9f,
           Paint{palette::glass, Surface::Glass}, 10);
    m.tube({0, 0, back - 0.003f}, {0, 0, back}, r * 1.1f, r * 1.1f, Paint{palette::glass, Surface::Glass}, 10);
    if (level >= 1) m.box({0, r + 0.01f, 0.02f}, {0.022f, 0.022f, 0.024f}, body);  // elevation turret
    if (level >= 2) m.box({r + 0.01f, 0, 0.02f}, {0.022f, 0.022f, 0.024f}, body);  // windage turret
    if (level >= 3) m.tube({0, 0, front}, {0, 0, front + 0.07f}, objective * 1.02f, objective * 1.02f, body, 10);
    const float lift = rifle == 1 ? 0.01f : 0.0f;
    return {std::string(rifle_parts::scope),
            {0, scopeHeight(s) + lift, rifle == 1 ? -0.06f : 0.06f},
            {},
            {{m.build(), palette::white}},
            {}};
}

// Every attachment starts at Z 0 and grows forwards, so it joins the barrel's end at any level and
// its furthest Z is also its length.
Part muzzleModel(int rifle, int level) {
    const Shape& s = shapeOf(rifle);
    level = std::clamp(level, 0, attachmentLevels - 1);
    MeshBuilder m;
    const float r = s.barrelRadius;
    switch (level) {
        case 0: m.tube({0, 0, 0}, {0, 0, 0.025f}, r * 1.25f, r * 1.2f, steel(s.body), 8); break;
        case 1:
        case 2: {
            const float length = level == 1 ? 0.06f : 0.09f;
            const float size = r * (level == 1 ? 2.4f : 3.0f);
            m.box({0, 0, length * 0.5f}, {size, size * 0.8f, length}, steel(black));
            // One slot more than the level, each slightly wider than the brake so that it shows on
            // the sides. Level 2 has them at 0.015, 0.04 and 0.065, within its length of 0.09.
            for (int i = 0; i < level + 1; ++i) {
                const float z = 0.015f + static_cast<float>(i) * 0.025f;
                m.box({0, 0, z}, {size * 1.08f, size * 0.45f, 0.01f}, steel(palette::ink));
            }
            break;
        }
        default:
            m.tube({0, 0, 0}, {0, 0, 0.22f}, r * 2.6f, r * 2.6f, steel(rgb(0x30332f)), 10);
            m.tube({0, 0, 0.22f}, {0, 0, 0.23f}, r * 2.4f, r * 1.2f, steel(black), 10);
            break;
    }
    const MeshPtr mesh = m.build();
    Part muzzle{std::string(rifle_parts::muzzle), {0, bore, s.muzzle}, {}, {{mesh, palette::white}}, {}};
    // The flash starts at the attachment's front, wherever that is.
    const float length = mesh->bounds.max.z;
    muzzle.parts.push_back({std::string(rifle_parts::muzzlePoint), {0, 0, length}, {}, {}, {}});
    return muzzle;
}

// The level sets the size of the magazine and the ammunition sets the colour of the bullet tips;
// the two are clamped separately and don't affect each other.
Part magazineModel(int rifle, int level, int ammunition) {
    const Shape& s = shapeOf(rifle);
    level = std::clamp(level, 0, attachmentLevels - 1);
    static constexpr Color tips[attachmentLevels] = {rgb(0xc89a3a), rgb(0xc4c7cb), rgb(0xc23b32), rgb(0x2b6cc4)};
    MeshBuilder m;
    const float depth = s.magazineSize.y * (1 + 0.3f * static_cast<float>(level));
    // The curve grows by the same factor as the depth, so a longer magazine keeps its slant. Rifle
    // 3 at level 3 is 0.13 * 1.9 = 0.247 deep and leans 0.076 forward.
    const float curve = rifle == 3 || rifle == 2 ? 0.04f * (1 + 0.3f * static_cast<float>(level)) : 0.0f;
    const float half = s.magazineSize.x * 0.5f;
    // A side profile, curved forward for the battle and tactical rifles.
    m.extrude({{-half, 0}, {half, 0}, {half + curve, -depth}, {-half + curve, -depth}}, 0.04f, steel(black));
    Part magazine{std::string(rifle_parts::magazine), {0, 0.02f, s.magazineZ}, {}, {{m.build(), palette::white}}, {}};
    MeshBuilder rounds;
    for (int i = 0; i < 2; ++i) {
        // The two top rounds lie side by side, the second a little further forward. All lengths
        // are shares of the magazine's half length, so they scale with it.
        const float z = -half * 0.4f + static_cast<float>(i) * half * 0.3f;
        rounds.tube({0.006f * (i ? 1.0f : -1.0f), 0.004f, z}, {0.006f * (i ? 1.0f : -1.0f), 0.004f, z + half * 1.1f},
                    0.006f, 0.006f, Paint{rgb(0xc89a3a), Surface::Metal}, 6);
        rounds.tube({0.006f * (i ? 1.0f : -1.0f), 0.004f, z + half * 1.1f},
                    {0.006f * (i ? 1.0f : -1.0f), 0.004f, z + half * 1.5f}, 0.006f, 0.001f,
                    Paint{tips[std::clamp(ammunition, 0, attachmentLevels - 1)], Surface::Metal}, 6);
    }
    // A child of the magazine, so the rounds go along when the reload clip moves it.
    magazine.parts.push_back({std::string(rifle_parts::rounds), {}, {}, {{rounds.build(), palette::white}}, {}});
    return magazine;
}

// Puts the whole rifle together. Levels in the loadout need no check beforehand, since each model
// function clamps its own.
Part rifleModel(int rifle, const Loadout& loadout) {
    const Shape& s = shapeOf(rifle);
    Part root{"Rifle", {}, {}, {{bodyMesh(rifle), palette::white}}, {}};
    root.parts.push_back(scopeModel(rifle, loadout.scope));
    root.parts.push_back(muzzleModel(rifle, loadout.muzzle));
    root.parts.push_back(magazineModel(rifle, loadout.magazine, loadout.ammunition));

    // Modelled around its own axis, so that turning the part about Z swings the handle up while
    // the bolt stays in line.
    MeshBuilder bolt;
    const Paint polished{palette::silver, Surface::Metal};
    bolt.tube({0, 0, -0.04f}, {0, 0, 0.05f}, 0.009f, 0.009f, polished, 6);
    // The same three rifles must be named in makeRifleClip, or a charging handle would turn like a
    // bolt.
    if (rifle == 0 || rifle == 1 || rifle == 4) {
        bolt.beam({0, 0, -0.02f}, {0.06f, -0.02f, -0.03f}, {0.008f, 0.008f}, polished);
        bolt.ellipsoid({0.065f, -0.022f, -0.03f}, Vec3{0.013f}, polished, 6);
    } else {
        bolt.beam({0, 0, 0.0f}, {0.035f, 0.0f, 0.0f}, {0.01f, 0.012f}, polished);  // a charging handle
    }
    root.parts.push_back(
        {std::string(rifle_parts::bolt), {0.026f, bore + 0.01f, s.boltZ}, {}, {{bolt.build(), palette::white}}, {}});

    MeshBuilder trigger;
    // Hangs from its own origin, so that a turn of the part swings it about its top end.
    trigger.beam({0, 0, 0}, {0, -0.03f, 0.008f}, {0.006f, 0.006f}, steel(s.body));
    root.parts.push_back(
        {std::string(rifle_parts::trigger), {0, -0.002f, 0.02f}, {}, {{trigger.build(), palette::white}}, {}});
    return root;
}

namespace {

/// A sleeve from the elbow's side to the wrist, its cuff turned back, and the bare wrist into the hand.
void forearm(MeshBuilder& m, Vec3 wrist, Vec3 elbow, Color skin, Color sleeve) {
    // The wrist and the elbow must be different points, as a zero length can't be normalized. The
    // cuff and the fold lie at fixed distances from the wrist, the last ending 0.23 along, so the
    // elbow has to be further off than that.
    const Vec3 along = glm::normalize(elbow - wrist);
    const Vec3 cuff = wrist + along * 0.05f;
    // The skin runs 0.01 into the wider cuff and 0.01 back into the hand, which closes both
    // joints.
    m.tube(wrist - along * 0.01f, cuff + along * 0.01f, 0.028f, 0.033f, Paint{skin}, 10);
    m.tube(cuff, cuff + along * 0.045f, 0.043f, 0.045f, Paint{sleeve.shaded(0.82f)}, 10);
    m.tube(cuff + along * 0.045f, elbow, 0.042f, 0.056f, Paint{sleeve}, 10);
    // A fold across the sleeve, so that it reads as cloth and not a pipe.
    m.tube(cuff + along * 0.16f, cuff + along * 0.18f, 0.047f, 0.048f, Paint{sleeve.shaded(0.9f)}, 10);
}

}  // namespace

// The right hand is modelled in the rifle's own frame around the grip, so its part stays at the
// origin. The left is modelled around its palm and then moved to the fore-end.
Part holdingHands(int rifle, Color skin, Color sleeve) {
    const Shape& s = shapeOf(rifle);
    const Paint hand{skin};
    const Paint knuckles{skin.shaded(0.92f)};
    MeshBuilder right;
    // The right hand wraps the grip: its back on the right, three fingers round the front under the guard, the
    // trigger finger laid along it and the thumb over the top.
    right.bevelledBox({0.03f, -0.04f, -0.05f}, {0.034f, 0.085f, 0.085f}, 0.014f, hand);
    for (int i = 0; i < 3; ++i) {
        const float y = -0.05f - 0.02f * static_cast<float>(i);
        right.beam({0.035f, y, -0.012f}, {0.0f, y, 0.01f}, {0.019f, 0.018f}, knuckles);
        right.beam({0.0f, y, 0.01f}, {-0.026f, y, -0.008f}, {0.017f, 0.016f}, hand);
    }
    right.beam({0.034f, -0.018f, -0.015f}, {0.012f, -0.014f, 0.024f}, {0.017f, 0.016f}, hand);
    right.beam({0.012f, -0.014f, 0.024f}, {0.004f, -0.022f, 0.034f}, {0.015f, 0.014f}, hand);
    right.beam({0.03f, 0.0f, -0.07f}, {-0.005f, 0.03f, -0.035f}, {0.02f, 0.018f}, hand);
    forearm(right, {0.04f, -0.06f, -0.09f}, {0.17f, -0.26f, -0.42f}, skin, sleeve);

    MeshBuilder left;
    // The left hand cradles the fore-end from below: the palm up, the fingers curled up its right side, the thumb up
    // its left.
    left.bevelledBox({0, -0.018f, 0}, {0.07f, 0.03f, 0.085f}, 0.012f, hand);
    for (int i = 0; i < 4; ++i) {
        const float z = -0.03f + 0.02f * static_cast<float>(i);
        left.beam({0.03f, -0.02f, z}, {0.042f, 0.012f, z + 0.004f}, {0.018f, 0.017f}, knuckles);
        left.beam({0.042f, 0.012f, z + 0.004f}, {0.03f, 0.034f, z + 0.006f}, {0.016f, 0.015f}, hand);
    }
    left.beam({-0.032f, -0.018f, -0.03f}, {-0.04f, 0.018f, 0.012f}, {0.02f, 0.019f}, hand);
    forearm(left, {-0.02f, -0.03f, -0.05f}, {-0.17f, -0.22f, -0.36f}, skin, sleeve);

    // Short rifles pull the left hand in: a muzzle at 0.5 gives 0.275, while one at 0.78 would
    // give 0.429 and is held to 0.38. Rifle 1 has its own value, which lands on its shroud between
    // 0.31 and 0.49.
    const float forend = rifle == 1 ? 0.42f : std::min(0.38f, s.muzzle * 0.55f);
    Part hands{"Hands", {}, {}, {}, {}};
    hands.parts.push_back({"RightHand", {0, 0, 0}, {}, {{right.build(), palette::white}}, {}});
    hands.parts.push_back({"LeftHand", {0, bore - 0.045f, forend}, {}, {{left.build(), palette::white}}, {}});
    return hands;
}

HeldPlace heldPlace(int rifle) {
    // Low and to the right, far enough forward that the stock runs off the corner and the eyepiece sits at the bottom
    // right; the barrel runs nearly along the view, so that it ends right of the crosshair and below it.
    (void)rifle;
    return {{0.27f, -0.265f, 0.55f}, {-1.0f, -2.5f, -4.0f}};
}

namespace {

using Keys = std::vector<vx::Keyframe<Vec3>>;

/// Keys the root at rest over the whole clip except where `pose` says otherwise.
ClipPtr makeRifleClip(int rifle, std::string_view name) {
    const Shape& s = shapeOf(rifle);
    // These repeat the rest places set in rifleModel and magazineModel. The keys hold full
    // positions and not offsets, so a difference would make the part jump as soon as a clip plays.
    const Vec3 bolt{0.026f, bore + 0.01f, s.boltZ};
    const Vec3 magazine{0, 0.02f, s.magazineZ};
    const bool turnsBolt = rifle == 0 || rifle == 1 || rifle == 4;  // the others have a charging handle
    const float travel = turnsBolt ? 0.085f : 0.06f;
    std::shared_ptr<Clip> clip;
    if (name == rifle_clips::idle) {
        clip = std::make_shared<Clip>(std::string(name), 4s, Wrap::Loop);
        // The first and last keys are the same, so the loop closes without a jerk.
        clip->position("",
                       {{0, {}}, {1, {0.002f, 0.003f, 0}}, {2, {0, 0.001f, 0}}, {3, {-0.002f, 0.003f, 0}}, {4, {}}});
        clip->rotation("", {{0, {}}, {1, {-0.4f, 0.3f, 0}}, {2, {0, 0, 0.3f}}, {3, {-0.3f, -0.3f, 0}}, {4, {}}});
    } else if (name == rifle_clips::bolt) {
        // Lift, draw back, push home, lock down; the case leaves as the bolt comes back.
        clip = std::make_shared<Clip>(std::string(name), 0.9s);
        // Rifle 0 draws its bolt from -0.02 to -0.105.
        const Vec3 back = bolt + Vec3{0, 0, -travel};
        // The bolt waits for the first 0.15 s while the handle lifts, and is home at 0.55 s before
        // the handle turns down again.
        clip->position(std::string(rifle_parts::bolt),
                       {{0, bolt}, {0.15f, bolt}, {0.35f, back}, {0.55f, bolt}, {0.9f, bolt}});
        const float lift = turnsBolt ? 65.0f : 0.0f;
        clip->rotation(std::string(rifle_parts::bolt),
                       {{0, {}}, {0.15f, {0, 0, lift}}, {0.55f, {0, 0, lift}}, {0.7f, {}}, {0.9f, {}}});
        clip->position("", {{0, {}}, {0.2f, {-0.03f, 0.02f, -0.02f}}, {0.7f, {-0.03f, 0.02f, -0.02f}}, {0.9f, {}}});
        clip->rotation("", {{0, {}}, {0.2f, {-4, -6, -12}}, {0.7f, {-4, -6, -12}}, {0.9f, {}}});
        // Set at the moment the bolt reaches its rearmost key; if that key moves, this time must
        // move too.
        clip->event(0.35s, std::string(rifle_clips::eject));
    } else if (name == rifle_clips::reload) {
        // The rifle tips to show its belly; the old magazine drops out, a new one goes in and is slapped home.
        clip = std::make_shared<Clip>(std::string(name), 2.2s);
        const Vec3 out = magazine + Vec3{0, -0.3f, 0.04f};
        // One part plays both magazines. It stays out of the rifle from 0.7 to 1.2 s, where its
        // tilt changes from 20 to -10 degrees so that it comes back as a new one, then stops 0.02
        // short and is pushed home by 1.75 s.
        clip->position(std::string(rifle_parts::magazine), {{0, magazine},
                                                            {0.35f, magazine},
                                                            {0.7f, out},
                                                            {1.2f, out},
                                                            {1.6f, magazine + Vec3{0, -0.02f, 0}},
                                                            {1.75f, magazine},
                                                            {2.2f, magazine}});
        clip->rotation(std::string(rifle_parts::magazine),
                       {{0, {}}, {0.35f, {}}, {0.7f, {20, 0, 0}}, {1.2f, {-10, 0, 0}}, {1.6f, {}}, {2.2f, {}}});
        clip->position("", {{0, {}}, {0.35f, {-0.02f, 0.05f, -0.03f}}, {1.9f, {-0.02f, 0.05f, -0.03f}}, {2.2f, {}}});
        // The tilt eases from 28 to 24 degrees just after the magazine seats at 1.75 s, which
        // gives the slap its jolt.
        clip->rotation("",
                       {{0, {}}, {0.35f, {-10, -8, 28}}, {1.75f, {-10, -8, 28}}, {1.85f, {-8, -8, 24}}, {2.2f, {}}});
    } else if (name == rifle_clips::raise) {
        clip = std::make_shared<Clip>(std::string(name), 0.8s);
        // Starts low with the muzzle down and ends at rest, where the other clips begin.
        clip->position("", {{0, {0.05f, -0.35f, -0.1f}}, {0.8f, {}}});
        clip->rotation("", {{0, {35, -10, 20}}, {0.8f, {}}});
    } else if (name == rifle_clips::recoil) {
        clip = std::make_shared<Clip>(std::string(name), 0.35s);
        // The kick takes 0.04 s and the return the remaining 0.31 s. The negative X turn lifts the
        // muzzle.
        clip->position("", {{0, {}}, {0.04f, {0, 0.01f, -0.07f}}, {0.35f, {}}});
        clip->rotation("", {{0, {}}, {0.04f, {-7, 1, 0}}, {0.35f, {}}});
    } else {
        throw std::invalid_argument(fmt::format("a rifle has no clip \"{}\"", name));
    }
    // Every clip keys the moving parts too, so that a cross-fade never leaves the bolt back or the magazine out.
    const bool keysBolt = name == rifle_clips::bolt;
    const bool keysMagazine = name == rifle_clips::reload;
    const float end = clip->length();
    // Two equal keys, at the start and the end, hold a part still for the whole clip. Idle, raise
    // and recoil need them for both parts; the bolt and reload clips each need them for the part
    // they don't move.
    if (!keysBolt) {
        clip->position(std::string(rifle_parts::bolt), {{0, bolt}, {end, bolt}});
        clip->rotation(std::string(rifle_parts::bolt), {{0, {}}, {end, {}}});
    }
    if (!keysMagazine) {
        clip->position(std::string(rifle_parts::magazine), {{0, magazine}, {end, magazine}});
        clip->rotation(std::string(rifle_parts::magazine), {{0, {}}, {end, {}}});
    }
    return clip;
}

}  // namespace

// Builds a clip on first use and hands out the same one afterwards, so a change made to a returned
// clip would show on all rifles of that number.
ClipPtr rifleClip(int rifle, std::string_view name) {
    static std::mutex guard;
    static std::map<std::pair<int, std::string>, ClipPtr, std::less<>> clips;
    // Clamped before the lookup, so that numbers out of range share the nearest rifle's entry and
    // makeRifleClip gets one it knows.
    rifle = std::clamp(rifle, 0, rifleCount - 1);
    const std::lock_guard lock(guard);
    ClipPtr& slot = clips[{rifle, std::string(name)}];
    // If the name is unknown, the exception leaves an empty entry behind; the next call finds it
    // empty and throws again instead of returning null.
    if (!slot) slot = makeRifleClip(rifle, name);
    return slot;
}

// The object must be the root made from rifleModel, since the clips look for its parts by name. A
// new clip needs its name in this list and a branch in makeRifleClip; with the name alone, this
// call throws.
void addRifleAnimation(Object& rifleRoot, int rifle) {
    Animation& animation = rifleRoot.add<Animation>();
    for (const std::string_view name :
         {rifle_clips::idle, rifle_clips::bolt, rifle_clips::reload, rifle_clips::raise, rifle_clips::recoil}) {
        animation.add(rifleClip(rifle, name));
    }
}

}  // namespace vx::art
