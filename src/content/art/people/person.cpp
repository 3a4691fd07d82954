/*
 * Builds a person as a tree of parts, one for each joint, with low-poly meshes shaped round it.
 * `personModel` picks the colours from the look, makes arms and legs with two lambdas and hangs
 * everything from the hips, under a root that stands on the ground. Limb meshes depend on the
 * build alone, are white and get their colour from the piece's tint; chest, hips and head have
 * several colours, so these go into the vertices and the tint stays white. The lengths in `Body`
 * feed both `restPosition` and the meshes, which is what makes limbs meet at their joints. Each
 * mesh made here goes through `cached`, one locked map for the whole process.
 */
#include "content/art/people/person.h"

#include <array>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "content/art/people/poses.h"
#include "platform/render/mesh_builder.h"

namespace vx::art {

using joints::Joint;

namespace {

/// Lengths of a build in metres. The head is a little large, as in a figurine, so that it reads from afar.
struct Body {
    // Must equal the 0.04 by which the hip joints sit lower, plus both leg lengths and the ankle,
    // or the person floats or sinks: 0.04 + 0.42 + 0.395 + 0.075 = 0.93 for the man, and 0.04 +
    // 0.41 + 0.38 + 0.07 = 0.9 for the woman.
    float hipsHeight;
    float legSpacing;  ///< from the middle to each hip joint
    // The ankle is the height of the foot's joint above the sole.
    float upperLeg, lowerLeg, ankle;
    float legRadius;
    float upperArm, lowerArm;
    float armRadius;
    float shoulderSpread;                  ///< from the middle to each shoulder
    Vec2 pelvis, waist, chest, shoulders;  ///< half widths across and front to back
    Vec3 head;                             ///< radii
    float footLength;
};

// The values are matched to the fields by position, so a field added to or moved within `Body`
// needs the same change in both builds. With the lengths below, the man's skull tops out at about
// 1.76 m.
constexpr Body manBody{0.93f,
                       0.09f,
                       0.42f,
                       0.395f,
                       0.075f,
                       0.074f,
                       0.29f,
                       0.26f,
                       0.05f,
                       0.125f,
                       {0.155f, 0.1f},
                       {0.145f, 0.098f},
                       {0.188f, 0.114f},
                       {0.115f, 0.078f},
                       {0.092f, 0.115f, 0.102f},
                       0.26f};
// The pelvis is wider than the chest here, 0.165 against 0.155, the other way round from the man.
constexpr Body womanBody{0.9f,
                         0.088f,
                         0.41f,
                         0.38f,
                         0.07f,
                         0.068f,
                         0.27f,
                         0.24f,
                         0.041f,
                         0.105f,
                         {0.165f, 0.105f},
                         {0.125f, 0.09f},
                         {0.155f, 0.105f},
                         {0.098f, 0.07f},
                         {0.086f, 0.108f, 0.097f},
                         0.23f};

Vec2 mix2(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Any build other than the woman's gets the man's measures.
const Body& bodyOf(Build build) { return build == Build::Woman ? womanBody : manBody; }

// These three are the steps from hips to spine, spine to chest and chest to neck. They serve as
// joint offsets and as mesh heights, so a change moves both together.
constexpr float spineLength = 0.1f;
constexpr float waistLength = 0.2f;
constexpr float chestLength = 0.26f;
/// Short, so that the head sits down on the shoulders as a figurine's does.
constexpr float neckLength = 0.05f;
constexpr float handLength = 0.17f;
/// Where the shoulders sit up the chest.
constexpr float shoulderHeight = 0.205f;

/// Meshes are built once per process and shared: they never change once built.
MeshPtr cached(const std::string& key, const std::function<void(MeshBuilder&)>& make) {
    // The key must name everything `make` reads from the look. If something is left out, whoever
    // is built first fixes it for all later people with the same key.
    static std::mutex guard;
    static std::map<std::string, MeshPtr> meshes;
    // The lock is held while the mesh is built, so two threads never build the same one. It is not
    // recursive, so `make` must not call `cached` itself.
    const std::lock_guard lock(guard);
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    MeshBuilder builder;
    make(builder);
    // The map keeps its pointer for the rest of the process, so a mesh outlives the people who
    // wear it, and memory grows with the number of distinct looks and not with the number of
    // people.
    return meshes[key] = builder.build();
}

std::string hex(Color c) { return fmt::format("{:02x}{:02x}{:02x}", int(c.r * 255), int(c.g * 255), int(c.b * 255)); }

const Paint tinted{palette::white};

// Decides the colour of the forearm: the top's when the sleeve is long, otherwise the skin's.
bool longSleeves(Top top) { return top != Top::TShirt && top != Top::Dress; }
// A skirt alone is not enough: with a prisoner's, police, guard's or suit top the legs keep the
// bottom's colour, as if in tights or trousers.
bool bareLegs(const PersonLook& look) {
    return look.bottom == Bottom::Skirt && look.top != Top::Prisoner && look.top != Top::Police &&
           look.top != Top::Guard && look.top != Top::Suit;
}

// Limbs hang down their joint's -Y, white, to be tinted.

MeshPtr upperArm(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("upper arm {}", int(build)), [&](MeshBuilder& m) {
        const float r = b.armRadius;
        // The rings run from elbow to shoulder. The lowest lies 1 cm past the elbow and the lower
        // arm starts 1 cm above it, so the two still overlap when the arm bends. For the man the
        // radius goes from 0.04 through 0.05 to 0.055.
        m.loft({{{0, -b.upperArm - 0.01f, 0}, Vec2{r * 0.8f}},
                {{0, -b.upperArm * 0.55f, 0}, Vec2{r * 1.0f}},
                {{0, -0.03f, 0}, Vec2{r * 1.1f}}},
               tinted, 8);
        // The shoulder's roundness, kept below the chest's shoulder line so that it never stands up from it.
        m.ellipsoid({-0.01f, -0.052f, 0}, {r * 1.18f, r * 1.3f, r * 1.12f}, tinted, 8);
    });
}

/// The sleeve of a t-shirt over the top half of the upper arm.
MeshPtr shortSleeve(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("short sleeve {}", int(build)), [&](MeshBuilder& m) {
        const float r = b.armRadius;
        // Drawn over the bare arm, so it has to be wider throughout: 1.25 and 1.3 times the arm's
        // radius, where the arm has about 1.0 and 1.1. The ball at the shoulder is larger than the
        // arm's by the same reasoning.
        m.loft({{{0, -b.upperArm * 0.5f, 0}, Vec2{r * 1.25f}}, {{0, -0.03f, 0}, Vec2{r * 1.3f}}}, tinted, 8);
        m.ellipsoid({-0.01f, -0.052f, 0}, {r * 1.28f, r * 1.4f, r * 1.22f}, tinted, 8);
    });
}

MeshPtr lowerArm(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("lower arm {}", int(build)), [&](MeshBuilder& m) {
        const float r = b.armRadius;
        // The wrist is flattened, 0.7 by 0.6 of the arm's radius, and the widest ring lies just
        // above the middle, which gives the swell of a forearm.
        m.loft({{{0, -b.lowerArm, 0}, {r * 0.7f, r * 0.6f}},
                {{0, -b.lowerArm * 0.45f, 0}, Vec2{r * 0.92f}},
                {{0, 0.01f, 0}, Vec2{r * 0.82f}}},
               tinted, 8);
    });
}

MeshPtr hand(Build build, bool left) {
    return cached(fmt::format("hand {} {}", int(build), left), [&](MeshBuilder& m) {
        const float s = build == Build::Woman ? 0.9f : 1.0f;
        // One set of shapes serves both hands: a negative x scale mirrors it for the left. The
        // side is therefore part of the key, unlike for the other limbs, whose left and right
        // share a mesh.
        const auto frame = m.at({}, {}, {left ? -s : s, s, s});
        // The palm faces the body (-X for the right hand), the thumb forward. Four fingers, curled a little towards
        // the palm, and a thumb in two joints, so that at full zoom a hand is a hand and not a paddle.
        m.taper({0, -0.092f, 0}, {0.026f, 0.076f}, {0, -0.008f, 0}, {0.03f, 0.066f}, tinted);
        // For each finger, its place across the palm from front to back, then its length. The
        // first sits at z 0.027 and ends 0.058 below the knuckles, at y -0.144.
        constexpr std::array<Vec2, 4> fingers{{{0.027f, 0.058f}, {0.009f, 0.064f}, {-0.009f, 0.06f}, {-0.026f, 0.05f}}};
        for (const Vec2& finger : fingers) {
            const float z = finger.x;
            // The tip moves 1 cm towards the palm and a tenth nearer the middle, so the fingers
            // curl and close up a little.
            m.beam({0.002f, -0.086f, z}, {-0.01f, -0.086f - finger.y, z * 0.9f}, {0.017f, 0.018f}, tinted);
        }
        // The second joint of the thumb starts at the very point where the first one ends; move
        // one and the other has to follow.
        m.beam({-0.006f, -0.025f, 0.03f}, {-0.016f, -0.062f, 0.05f}, {0.02f, 0.021f}, tinted);
        m.beam({-0.016f, -0.062f, 0.05f}, {-0.024f, -0.088f, 0.052f}, {0.017f, 0.017f}, tinted);
    });
}

MeshPtr upperLeg(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("upper leg {}", int(build)), [&](MeshBuilder& m) {
        const float r = b.legRadius;
        // Reaches 2 cm above the hip joint, into the hips' mesh, and 1 cm below the knee, so that
        // a stride opens no gap at either end.
        m.loft({{{0, -b.upperLeg - 0.01f, 0}, Vec2{r * 0.72f}},
                {{0, -b.upperLeg * 0.5f, 0}, Vec2{r * 0.92f}},
                {{0, 0.02f, 0}, {r * 1.05f, r}}},
               tinted, 8);
    });
}

/// Shorts: the top third of the upper leg.
MeshPtr shortsLeg(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("shorts {}", int(build)), [&](MeshBuilder& m) {
        // Wider than the thigh by 12 percent so that the skin stays inside. The hem is at 45
        // percent of the upper leg, 0.189 m down on the man.
        const float r = b.legRadius * 1.12f;
        m.loft({{{0, -b.upperLeg * 0.45f, 0}, Vec2{r * 0.95f}}, {{0, 0.03f, 0}, {r * 1.06f, r}}}, tinted, 8);
    });
}

MeshPtr lowerLeg(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("lower leg {}", int(build)), [&](MeshBuilder& m) {
        const float r = b.legRadius;
        // The third ring is the calf: 30 percent down, set 8 mm back and deeper than it is wide.
        m.loft({{{0, -b.lowerLeg - 0.01f, 0}, Vec2{r * 0.5f}},
                {{0, -b.lowerLeg * 0.72f, 0}, Vec2{r * 0.58f}},
                {{0, -b.lowerLeg * 0.3f, -0.008f}, {r * 0.72f, r * 0.78f}},
                {{0, 0.01f, 0}, Vec2{r * 0.7f}}},
               tinted, 8);
    });
}

MeshPtr foot(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("foot {}", int(build)), [&](MeshBuilder& m) {
        const float width = build == Build::Woman ? 0.075f : 0.095f;
        // The joint is at the ankle, so the ground lies `ankle` below it. The heel piece is 0.08
        // tall, slightly more than the ankle's height in both builds, and so closes the joint from
        // below.
        const float sole = -b.ankle;
        m.taper({0, sole, 0.02f}, {width, b.footLength * 0.6f}, {0, sole + 0.08f, 0.0f},
                {width * 0.8f, b.footLength * 0.4f}, tinted);
        m.bevelledBox({0, sole + 0.028f, b.footLength * 0.47f}, {width * 0.95f, 0.055f, b.footLength * 0.42f}, 0.022f,
                      tinted);
    });
}

MeshPtr neck(Build build) {
    return cached(fmt::format("neck {}", int(build)), [&](MeshBuilder& m) {
        const float r = build == Build::Woman ? 0.044f : 0.056f;
        // Sinks 3 cm into the chest and rises 3 cm into the head, so that nodding or turning the
        // head does not open the neck.
        m.tube({0, -0.03f, 0}, {0, neckLength + 0.03f, 0}, r, r * 0.92f, tinted, 8);
    });
}

/// The waist between hips and chest, in the colour of the top.
MeshPtr waist(Build build) {
    const Body& b = bodyOf(build);
    return cached(fmt::format("waist {}", int(build)), [&](MeshBuilder& m) {
        // The upper ring has the same section as the lowest ring of the chest, halfway between
        // waist and chest: 0.1665 by 0.106 for the man. The two overlap by 2 cm, and a change to
        // one ring should be made to the other.
        m.loft({{{0, -0.02f, 0}, b.waist * 1.04f}, {{0, waistLength + 0.01f, 0}, mix2(b.waist, b.chest, 0.5f)}}, tinted,
               10);
    });
}

// The multi-coloured parts, each shared by everyone who looks the same there.

/// Front of the chest at a height, for laying details on it.
float chestFront(const Body& b, float y) { return glm::mix(b.waist.y, b.chest.y, glm::clamp(y / 0.12f, 0.0f, 1.0f)); }

MeshPtr chest(const PersonLook& look) {
    const Body& b = bodyOf(look.build);
    // Accent and skin belong in the key as well: suits and jackets draw the accent, and a dress
    // shows skin at its neckline.
    const std::string key = fmt::format("chest {} {} {} {} {} {}", int(look.build), int(look.top), hex(look.topColor),
                                        hex(look.accent), hex(look.skin), look.bombVest);
    return cached(key, [&](MeshBuilder& m) {
        const Color cloth = look.topColor;
        const Paint main{cloth};
        const Vec2 mid = mix2(b.waist, b.chest, 0.5f);
        // The shoulders slope down from the neck, so that the arms hang from under them.
        m.loft({{{0, -0.01f, 0}, mid},
                {{0, 0.12f, 0}, b.chest},
                {{0, shoulderHeight - 0.02f, 0}, {b.chest.x * 1.02f, b.chest.y * 0.96f}},
                {{0, shoulderHeight + 0.022f, 0}, {b.chest.x * 0.98f, b.chest.y * 0.86f}},
                {{0, chestLength, 0}, b.shoulders}},
               main, 10);
        if (look.build == Build::Woman) {
            // One soft swell across the front, smooth enough not to show its facets.
            m.ellipsoid({0, 0.128f, b.chest.y * 0.5f}, {b.chest.x * 0.62f, 0.052f, b.chest.y * 0.64f}, main, 12);
        }
        // Gives the z at which a detail lies on the cloth, with `lift` pushing it outwards or,
        // when negative, sinking it in. At y 0.06 on the man the depth is halfway between 0.098
        // and 0.114, so 0.106, and the default lift makes it 0.112. Above 0.12 the depth stays at
        // the chest's.
        const auto front = [&](float y, float lift = 0.006f) { return chestFront(b, y) + lift; };
        const Color dark = cloth.shaded(0.72f);
        switch (look.top) {
            case Top::Suit: {
                // The shirt's V, the tie and the lapels' edges.
                const Paint shirt{palette::paper};
                m.triangle({-0.05f, chestLength - 0.005f, front(0.24f, 0.0f)},
                           {0.05f, chestLength - 0.005f, front(0.24f, 0.0f)}, {0, 0.07f, front(0.07f)}, shirt);
                // The same three corners in the opposite order, so the flat shirt front has a face
                // each way.
                m.triangle({-0.05f, chestLength - 0.005f, front(0.24f, 0.0f)}, {0, 0.07f, front(0.07f)},
                           {0.05f, chestLength - 0.005f, front(0.24f, 0.0f)}, shirt);
                m.taper({0, 0.08f, front(0.1f, 0.004f)}, {0.03f, 0.012f}, {0, 0.235f, front(0.23f, 0.004f)},
                        {0.018f, 0.012f}, look.accent);
                m.box({0, 0.238f, front(0.23f, 0.006f)}, {0.026f, 0.022f, 0.014f}, look.accent);
                // The two edges run inwards from the neck and nearly meet at the point of the V,
                // hiding the border between shirt and jacket.
                for (const float side : {-1.0f, 1.0f}) {
                    m.beam({side * 0.052f, 0.255f, front(0.24f, 0.004f)}, {side * 0.004f, 0.07f, front(0.07f, 0.004f)},
                           {0.012f, 0.008f}, Paint{dark});
                }
                m.box({0.0f, 0.04f, front(0.04f, 0.003f)}, {0.014f, 0.014f, 0.008f}, Paint{palette::ink});
                break;
            }
            case Top::Jacket: {
                // A strip in the accent colour down the middle stands for the shirt beneath; the
                // dark edges on both sides of it make the jacket look open.
                m.box({0, 0.12f, front(0.12f, 0.0f)}, {0.07f, 0.25f, 0.01f}, look.accent);
                for (const float side : {-1.0f, 1.0f}) {
                    m.beam({side * 0.04f, 0.25f, front(0.24f, 0.004f)}, {side * 0.036f, -0.01f, front(0.0f, 0.004f)},
                           {0.012f, 0.008f}, Paint{dark});
                }
                break;
            }
            case Top::Coat: {
                m.tube({0, chestLength - 0.03f, 0}, {0, chestLength + 0.03f, 0}, 0.085f, 0.07f, Paint{dark}, 10);
                for (int i = 0; i < 3; ++i) {
                    // Three rows, at 0.04, 0.11 and 0.18, each with a button on either side.
                    const float y = 0.04f + 0.07f * static_cast<float>(i);
                    for (const float side : {-1.0f, 1.0f}) {
                        m.box({side * 0.035f, y, front(y, 0.002f)}, {0.016f, 0.016f, 0.01f}, Paint{palette::ink});
                    }
                }
                break;
            }
            case Top::Shirt:
            case Top::Police:
            case Top::Guard: {
                const Paint collar{cloth.shaded(1.08f)};
                for (const float side : {-1.0f, 1.0f}) {
                    m.beam({side * 0.055f, chestLength, front(0.25f, -0.02f)},
                           {side * 0.012f, chestLength - 0.04f, front(0.24f)}, {0.03f, 0.01f}, collar);
                }
                for (int i = 0; i < 3; ++i) {
                    const float y = 0.03f + 0.07f * static_cast<float>(i);
                    m.box({0, y, front(y, 0.001f)}, {0.012f, 0.012f, 0.008f}, Paint{cloth.shaded(0.6f)});
                }
                // Police and guards wear the plain shirt drawn above, and these details go on top
                // of it.
                if (look.top != Top::Shirt) {
                    // Badge and pockets; the police badge is brass.
                    const Paint badge =
                        look.top == Top::Police ? Paint{palette::mustard, Surface::Metal} : Paint{palette::paper};
                    // The badge and the pocket sit on opposite sides, at negative and positive x;
                    // the loop after them adds a dark strap on each shoulder.
                    m.box({-0.07f, 0.15f, front(0.15f, 0.0f)}, {0.035f, 0.04f, 0.012f}, badge);
                    m.box({0.07f, 0.13f, front(0.13f, -0.002f)}, {0.06f, 0.06f, 0.012f}, Paint{dark});
                    for (const float side : {-1.0f, 1.0f}) {
                        m.box({side * (b.chest.x - 0.03f), chestLength - 0.03f, 0}, {0.07f, 0.014f, 0.08f},
                              Paint{dark});
                    }
                }
                break;
            }
            case Top::TShirt:
                m.tube({0, chestLength - 0.012f, 0}, {0, chestLength + 0.004f, 0}, 0.068f, 0.064f, Paint{dark}, 10);
                break;
            case Top::Hoodie:
                m.ellipsoid({0, chestLength - 0.02f, -0.07f}, {0.12f, 0.07f, 0.07f}, main, 8);
                for (const float side : {-1.0f, 1.0f}) {
                    m.beam({side * 0.03f, chestLength - 0.02f, front(0.24f)}, {side * 0.035f, 0.14f, front(0.14f)},
                           {0.008f, 0.006f}, Paint{palette::paper});
                }
                m.box({0, 0.03f, front(0.03f, 0.0f)}, {0.16f, 0.07f, 0.014f}, Paint{dark});
                break;
            case Top::Dress:
                // The neckline is a patch of skin colour laid on the dress rather than a hole in
                // it, drawn in both windings like the suit's shirt.
                m.triangle({-0.045f, chestLength - 0.004f, front(0.24f, -0.002f)},
                           {0.045f, chestLength - 0.004f, front(0.24f, -0.002f)}, {0, 0.19f, front(0.19f)}, look.skin);
                m.triangle({-0.045f, chestLength - 0.004f, front(0.24f, -0.002f)}, {0, 0.19f, front(0.19f)},
                           {0.045f, chestLength - 0.004f, front(0.24f, -0.002f)}, look.skin);
                break;
            case Top::Prisoner:
                m.box({0.065f, 0.15f, front(0.15f, 0.0f)}, {0.06f, 0.035f, 0.012f}, Paint{palette::paper});
                m.box({0, chestLength - 0.015f, 0.0f}, {0.14f, 0.02f, 0.12f}, Paint{dark});
                break;
        }
        if (look.bombVest) {
            // An extra shell 12 percent larger than the chest, so it fits round whichever top was
            // drawn before.
            m.loft({{{0, 0.0f, 0}, b.chest * 1.12f}, {{0, 0.2f, 0}, b.chest * 1.12f}},
                   Paint{palette::olive.shaded(0.8f)}, 10);
            for (int i = 0; i < 4; ++i) {
                // Gives x of -0.075, -0.025, 0.025 and 0.075, evenly spaced about the middle.
                const float x = -0.075f + 0.05f * static_cast<float>(i);
                m.tube({x, 0.03f, b.chest.y * 1.12f + 0.01f}, {x, 0.17f, b.chest.y * 1.12f + 0.01f}, 0.018f, 0.018f,
                       Paint{palette::red}, 6);
            }
            m.box({0, 0.17f, b.chest.y * 1.12f + 0.035f}, {0.07f, 0.04f, 0.02f}, Paint{palette::ink});
            m.box({0.012f, 0.172f, b.chest.y * 1.12f + 0.046f}, {0.03f, 0.014f, 0.004f},
                  Paint{palette::red, Surface::Glow});
        }
    });
}

MeshPtr hips(const PersonLook& look) {
    const Body& b = bodyOf(look.build);
    // A dress counts as a skirt whatever the bottom says.
    const bool skirted = look.bottom == Bottom::Skirt || look.top == Top::Dress;
    const bool coated = look.top == Top::Coat;
    const bool tails = look.top == Top::Suit || look.top == Top::Jacket;
    const std::string key = fmt::format("hips {} {} {} {} {} {}", int(look.build), int(look.bottom), int(look.top),
                                        hex(look.bottomColor), hex(look.topColor), skirted);
    return cached(key, [&](MeshBuilder& m) {
        const Paint cloth{look.bottomColor};
        // The base under all clothes. Each layer is a little wider at the waist than the one it
        // covers: cloth 1.05, skirt 1.07, belt 1.09, jacket 1.1, coat 1.12. Keep that order when
        // changing a factor, or an inner layer shows through an outer one.
        m.loft({{{0, -0.13f, 0}, {b.pelvis.x * 0.8f, b.pelvis.y * 0.9f}},
                {{0, -0.04f, 0}, b.pelvis},
                {{0, spineLength + 0.01f, 0}, b.waist * 1.05f}},
               cloth, 10);
        // Trousers and shorts get a belt, but a prisoner's clothes do not. Under a jacket or coat
        // the strap is still drawn and simply covered.
        const bool belted = !skirted && look.top != Top::Prisoner && look.top != Top::Dress;
        if (belted) {
            m.loft({{{0, spineLength - 0.03f, 0}, b.waist * 1.09f}, {{0, spineLength, 0}, b.waist * 1.09f}},
                   Paint{rgb(0x2a211c)}, 10);
            m.box({0, spineLength - 0.015f, b.waist.y * 1.09f}, {0.04f, 0.028f, 0.01f},
                  Paint{palette::silver, Surface::Metal});
        }
        // A coat reaches below the skirt and covers it; both drawn would cross at the hem.
        if (skirted && !coated) {
            const Color colour = look.top == Top::Dress ? look.topColor : look.bottomColor;
            // Measured down from the hips joint. On the woman, whose hips are at 0.9, a dress ends
            // 0.47 above the ground, just over the knee at 0.45, and a skirt at 0.54. The cloth
            // belongs to the hips and does not bend with the legs.
            const float hem = look.top == Top::Dress ? -0.43f : -0.36f;
            m.loft({{{0, hem, 0.01f}, {b.pelvis.x * 1.35f, b.pelvis.y * 1.55f}},
                    {{0, -0.04f, 0}, b.pelvis * 1.06f},
                    {{0, spineLength + 0.005f, 0}, b.waist * 1.07f}},
                   Paint{colour}, 10);
        }
        if (coated) {
            // Ends 0.52 below the joint, 0.41 above the ground on the man and so under his knee at
            // 0.47.
            m.loft({{{0, -0.52f, -0.01f}, {b.pelvis.x * 1.3f, b.pelvis.y * 1.5f}},
                    {{0, -0.04f, 0}, b.pelvis * 1.1f},
                    {{0, spineLength + 0.01f, 0}, b.waist * 1.12f}},
                   Paint{look.topColor}, 10);
        }
        if (tails) {
            // The lower edge of a jacket, which hides the seam between chest and trousers.
            m.loft({{{0, -0.12f, 0}, b.pelvis * 1.1f}, {{0, spineLength + 0.01f, 0}, b.waist * 1.1f}},
                   Paint{look.topColor}, 10);
        }
    });
}

MeshPtr head(const PersonLook& look) {
    const Body& b = bodyOf(look.build);
    const std::string key =
        fmt::format("head {} {} {} {} {} {} {} {} {} {} {}", int(look.build), hex(look.skin), int(look.hair),
                    hex(look.hairColor), int(look.facial), int(look.hatKind()), hex(look.hatColor), int(look.eyewear),
                    look.masked, hex(look.maskColor), int(look.top == Top::Police));
    return cached(key, [&](MeshBuilder& m) {
        // The origin is the joint at the top of the neck. A centre at 0.92 of the head's half
        // height leaves the skull's lowest point about 1 cm below the joint on the man, so that
        // head and neck overlap.
        const Vec3 c{0, b.head.y * 0.92f, 0};
        const Vec3 r = b.head;
        // A mask is no separate layer: skull, jaw and ears simply take its colour, and the
        // features it would hide are skipped further down.
        const Color skinColour = look.masked ? look.maskColor : look.skin;
        const Paint skin{skinColour};
        m.ellipsoid(c, r, skin, 10);
        // The jaw, narrower and forward, so the face is not an egg.
        m.ellipsoid(c + Vec3{0, -r.y * 0.42f, r.z * 0.18f}, {r.x * 0.78f, r.y * 0.55f, r.z * 0.78f}, skin, 10);
        for (const float side : {-1.0f, 1.0f}) {
            m.ellipsoid(c + Vec3{side * r.x * 0.97f, -0.005f, -0.005f}, {0.014f, 0.028f, 0.02f},
                        Paint{skinColour.shaded(0.93f)}, 6);
        }
        const float eyeY = c.y + 0.004f;
        // A little inside the skull's full depth, since its surface curves away from the middle;
        // on the man it is 0.095 of 0.102. The features are placed relative to this plane.
        const float faceZ = r.z * 0.93f;
        if (look.masked) {
            // The opening of the mask: a band of skin colour on which the eyes are then set.
            m.box({0, eyeY, faceZ - 0.005f}, {r.x * 1.25f, 0.034f, 0.03f}, look.skin);
        }
        for (const float side : {-1.0f, 1.0f}) {
            // The pupil ends 0.0095 in front of this point and the eyeball 0.008, so the disc
            // stands 1.5 mm clear and is not swallowed by the white.
            const Vec3 eye{side * 0.034f, eyeY, faceZ - 0.004f};
            m.ellipsoid(eye, {0.016f, 0.011f, 0.008f}, palette::paper, 8);
            // A flat round pupil: cheaper than a ball, and round where a small ball shows its corners.
            m.tube(eye + Vec3{0, 0, 0.004f}, eye + Vec3{0, 0, 0.0095f}, 0.0088f, 0.0085f, palette::ink, 10);
            if (!look.masked) {
                // The brows run slightly upwards from the nose side to the temple; `side` mirrors
                // them.
                m.beam(eye + Vec3{-side * 0.02f, 0.024f, 0.004f}, eye + Vec3{side * 0.018f, 0.026f, 0.0f},
                       {0.012f, 0.008f}, Paint{look.hairColor.shaded(0.9f)});
            }
        }
        if (!look.masked) {
            m.taper({0, eyeY - 0.045f, faceZ + 0.004f}, {0.026f, 0.022f}, {0, eyeY - 0.005f, faceZ - 0.01f},
                    {0.014f, 0.01f}, Paint{look.skin.shaded(0.95f)});
            m.box({0, eyeY - 0.068f, faceZ - 0.012f}, {0.036f, 0.008f, 0.012f},
                  Paint{mix(look.skin, palette::wine, 0.55f)});
        }
        const Paint hair{look.hairColor};
        if (!look.masked) {
            switch (look.facial) {
                case Facial::None: break;
                case Facial::Moustache: m.box({0, eyeY - 0.056f, faceZ - 0.004f}, {0.05f, 0.012f, 0.014f}, hair); break;
                case Facial::Beard:
                case Facial::Stubble: {
                    const bool full = look.facial == Facial::Beard;
                    // Stubble uses the beard's shape, but mixes 40 percent of the hair colour into
                    // the skin and grows it by 2 percent instead of 8, so that it reads as a
                    // shadow on the jaw.
                    const Paint beard = full ? hair : Paint{mix(look.skin, look.hairColor, 0.4f)};
                    const float grow = full ? 1.08f : 1.02f;
                    m.ellipsoid(c + Vec3{0, -r.y * 0.47f, r.z * 0.2f}, Vec3{r.x * 0.8f, r.y * 0.5f, r.z * 0.76f} * grow,
                                beard, 8);
                    if (full) m.box({0, eyeY - 0.056f, faceZ - 0.004f}, {0.05f, 0.012f, 0.016f}, hair);
                    // Beard and stubble cover the mouth drawn earlier, so it is drawn again
                    // further forward: 18 mm for a beard and 6 mm for stubble.
                    m.box({0, eyeY - 0.068f, faceZ + (full ? 0.006f : -0.006f)}, {0.032f, 0.008f, 0.012f},
                          Paint{mix(look.skin, palette::wine, 0.55f)});
                    break;
                }
            }
        }
        const bool hatted = look.hatKind() != Hat::None;
        if (!look.masked && look.hair != Hair::Bald) {
            const Vec3 cap = c + Vec3{0, 0.034f, -0.014f};
            const Vec3 capSize{r.x * 1.06f, r.y * 0.84f, r.z * 1.03f};
            if (look.hair == Hair::Curly) {
                // Curly hair is one larger ball in place of the close cap that the other styles
                // start from.
                m.ellipsoid(c + Vec3{0, 0.045f, -0.02f}, {r.x * 1.2f, r.y * 0.95f, r.z * 1.12f}, hair, 10);
            } else {
                m.ellipsoid(cap, capSize, hair, 10);
            }
            // Adds what sets a style apart from the plain cap. Styles without a case here are
            // complete already.
            switch (look.hair) {
                case Hair::Side:
                    m.ellipsoid(c + Vec3{0.03f, r.y * 0.62f, r.z * 0.55f}, {0.06f, 0.03f, 0.04f}, hair, 8);
                    break;
                case Hair::Long:
                    m.bevelledBox(c + Vec3{0, -r.y * 0.75f, -r.z * 0.55f}, {r.x * 2.0f, r.y * 1.6f, r.z * 0.8f}, 0.025f,
                                  hair);
                    break;
                case Hair::Bun:
                    // A bun is left out under a hat; long hair and a ponytail hang low enough to
                    // be kept.
                    if (!hatted) m.ellipsoid(c + Vec3{0, r.y * 0.55f, -r.z * 0.95f}, Vec3{0.045f}, hair, 8);
                    break;
                case Hair::Ponytail:
                    m.tube(c + Vec3{0, r.y * 0.3f, -r.z * 0.95f}, c + Vec3{0, -r.y * 1.3f, -r.z * 1.15f}, 0.028f,
                           0.012f, hair, 6);
                    break;
                default: break;
            }
        }
        const Paint hatPaint{look.hatColor};
        const Paint hatDark{look.hatColor.shaded(0.7f)};
        // Not tied to the mask, so a masked person can wear a hat too. The shells are wider than
        // the head, to enclose the skull.
        switch (look.hatKind()) {
            case Hat::None: break;
            case Hat::Cap:
                m.ellipsoid(c + Vec3{0, 0.04f, -0.006f}, {r.x * 1.1f, r.y * 0.8f, r.z * 1.08f}, hatPaint, 10);
                // The peak is a ball flattened to 12 mm, its centre just in front of the face so
                // that the back half disappears into the cap.
                m.ellipsoid(c + Vec3{0, 0.05f, r.z * 1.02f}, {r.x * 0.8f, 0.012f, r.z * 0.6f}, hatDark, 10);
                break;
            case Hat::Fedora:
                m.tube(c + Vec3{0, 0.045f, -0.005f}, c + Vec3{0, r.y + 0.06f, -0.005f}, r.x * 1.12f, r.x * 0.95f,
                       hatPaint, 10);
                // The band is only just wider than the crown, 1.14 against 1.12 of the head's half
                // width, which is enough to be seen in front of it; the brim goes out to 1.9.
                m.tube(c + Vec3{0, 0.05f, -0.005f}, c + Vec3{0, 0.075f, -0.005f}, r.x * 1.14f, r.x * 1.14f,
                       Paint{palette::ink}, 10);
                m.tube(c + Vec3{0, 0.04f, -0.005f}, c + Vec3{0, 0.052f, -0.005f}, r.x * 1.9f, r.x * 1.9f, hatPaint, 10);
                break;
            case Hat::Beanie:
                m.ellipsoid(c + Vec3{0, 0.05f, -0.008f}, {r.x * 1.1f, r.y * 0.92f, r.z * 1.08f}, hatPaint, 10);
                m.tube(c + Vec3{0, 0.02f, -0.008f}, c + Vec3{0, 0.06f, -0.008f}, r.x * 1.14f, r.x * 1.12f, hatDark, 10);
                break;
            case Hat::Helmet:
                m.ellipsoid(c + Vec3{0, 0.045f, -0.01f}, {r.x * 1.24f, r.y * 0.95f, r.z * 1.22f}, hatPaint, 10);
                m.tube(c + Vec3{0, 0.03f, -0.01f}, c + Vec3{0, 0.045f, -0.01f}, r.x * 1.3f, r.x * 1.3f, hatDark, 10);
                break;
            case Hat::PoliceCap:
                m.tube(c + Vec3{0, 0.04f, -0.005f}, c + Vec3{0, 0.1f, -0.005f}, r.x * 1.08f, r.x * 1.05f,
                       Paint{palette::ink}, 10);
                // Widens upwards from the dark band, 1.1 to 1.28, for the flared top of a uniform
                // cap.
                m.tube(c + Vec3{0, 0.1f, -0.005f}, c + Vec3{0, r.y + 0.04f, -0.005f}, r.x * 1.1f, r.x * 1.28f, hatPaint,
                       12);
                m.ellipsoid(c + Vec3{0, 0.045f, r.z * 1.0f}, {r.x * 0.8f, 0.01f, r.z * 0.5f},
                            Paint{palette::ink, Surface::Gloss}, 10);
                m.box(c + Vec3{0, 0.085f, r.z * 1.08f}, {0.026f, 0.026f, 0.008f},
                      Paint{palette::mustard, Surface::Metal});
                break;
        }
        if (look.eyewear != Eyewear::None) {
            const bool dark = look.eyewear == Eyewear::Sunglasses;
            // Glass mirrors the sky and reads as clear at full zoom; dark lenses are a gloss that only catches the sun.
            const Paint lens = dark ? Paint{rgb(0x14161a), Surface::Gloss} : Paint{rgb(0xbcd6e6), Surface::Glass};
            const Paint frame{dark ? palette::ink : rgb(0x3a2a20)};
            for (const float side : {-1.0f, 1.0f}) {
                m.box({side * 0.034f, eyeY, faceZ + 0.012f}, {0.038f, 0.028f, 0.004f}, frame);
                // The frame is a solid plate, so the lens is centred 2.5 mm in front of it and
                // leaves a rim visible. Dark lenses are larger and leave a thinner rim.
                m.box({side * 0.034f, eyeY, faceZ + 0.0145f},
                      dark ? Vec3{0.034f, 0.025f, 0.003f} : Vec3{0.03f, 0.02f, 0.002f}, lens);
                // The side pieces run back from the lens to just beside the ear.
                m.beam({side * 0.054f, eyeY + 0.006f, faceZ + 0.01f}, {side * r.x * 0.98f, eyeY + 0.006f, -0.01f},
                       {0.006f, 0.006f}, frame);
            }
            m.box({0, eyeY + 0.006f, faceZ + 0.012f}, {0.03f, 0.005f, 0.004f}, frame);
        }
    });
}

// Names come from the joint table, which is also where clip paths are made, so that each path
// leads to an object. A joint without pieces, such as the shoulder, only carries and turns what
// hangs from it.
Part joint(Joint which, Build build, std::vector<Piece> pieces = {}) {
    return {std::string(joints::name(which)), restPosition(build, which), restEuler(which), std::move(pieces), {}};
}

}  // namespace

// Offsets are in the parent joint's frame and not from the ground: the man's chest is 0.2 above
// the spine, the spine 0.1 above the hips and the hips at 0.93, so the chest is at 1.23.
Vec3 restPosition(Build build, Joint which) {
    const Body& b = bodyOf(build);
    switch (which) {
        case Joint::Hips: return {0, b.hipsHeight, 0};
        case Joint::Spine: return {0, spineLength, 0};
        case Joint::Chest: return {0, waistLength, 0};
        case Joint::Neck: return {0, chestLength, 0};
        case Joint::Head: return {0, neckLength, 0};
        case Joint::LeftShoulder: return {-b.shoulderSpread, shoulderHeight, 0};
        case Joint::RightShoulder: return {b.shoulderSpread, shoulderHeight, 0};
        // Past the shoulder by 0.065, which puts the man's arm 0.19 from the middle, just outside
        // the half width of his chest, 0.188.
        case Joint::LeftUpperArm: return {-0.065f, 0, 0};
        case Joint::RightUpperArm: return {0.065f, 0, 0};
        case Joint::LeftLowerArm:
        case Joint::RightLowerArm: return {0, -b.upperArm, 0};
        case Joint::LeftHand:
        case Joint::RightHand: return {0, -b.lowerArm, 0};
        // The drop of 0.04 is counted in the height of the hips; see `Body`.
        case Joint::LeftUpperLeg: return {-b.legSpacing, -0.04f, 0};
        case Joint::RightUpperLeg: return {b.legSpacing, -0.04f, 0};
        case Joint::LeftLowerLeg:
        case Joint::RightLowerLeg: return {0, -b.upperLeg, 0};
        case Joint::LeftFoot:
        case Joint::RightFoot: return {0, -b.lowerLeg, 0};
        case Joint::Count: break;
    }
    return {};
}

Part personModel(const PersonLook& look) {
    const Build build = look.build;
    const Color sleeve = look.top == Top::Dress ? look.skin : look.topColor;
    const Color forearm = longSleeves(look.top) ? look.topColor : look.skin;
    const bool bare = bareLegs(look);
    const Color thigh = bare ? look.skin : look.bottomColor;
    // Shorts bare the shin but not the thigh, whose piece takes the bottom's colour like the cloth
    // over it.
    const Color shin = bare || look.bottom == Bottom::Shorts ? look.skin : look.bottomColor;

    const auto arm = [&](bool left) {
        // The arm under a t-shirt is skin and the short sleeve a second piece over it. Long
        // sleeves need no such piece: the arm itself is tinted as cloth.
        std::vector<Piece> upper{{upperArm(build), look.top == Top::TShirt ? look.skin : sleeve}};
        if (look.top == Top::TShirt) upper.push_back({shortSleeve(build), look.topColor});
        Part shoulder = joint(left ? Joint::LeftShoulder : Joint::RightShoulder, build);
        Part upperPart = joint(left ? Joint::LeftUpperArm : Joint::RightUpperArm, build, std::move(upper));
        Part lower = joint(left ? Joint::LeftLowerArm : Joint::RightLowerArm, build, {{lowerArm(build), forearm}});
        Part handPart = joint(left ? Joint::LeftHand : Joint::RightHand, build, {{hand(build, left), look.skin}});
        const Prop held = left ? look.leftHand : look.rightHand;
        if (held != Prop::None) {
            Part prop = propModel(held, left ? look.leftHandColor : look.rightHandColor);
            // A fixed name for each side, in place of the prop's own, lets a held thing be found
            // whatever it is.
            prop.name = std::string(left ? joints::leftProp : joints::prop);
            if (left) {
                // The hand's frame is not mirrored, only its mesh: turn a prop set at an angle the other way.
                prop.position.x = -prop.position.x;
                // Mirroring left to right reverses turns about Y and Z but not about X: a prop at
                // x 0.02 turned (10, 30, 5) becomes x -0.02 and (10, -30, -5).
                prop.euler.y = -prop.euler.y;
                prop.euler.z = -prop.euler.z;
            }
            handPart.parts.push_back(std::move(prop));
        }
        // The limb is closed from the hand upwards. Each part is moved into its parent as a value,
        // so whatever it carries must be in place before that.
        lower.parts.push_back(std::move(handPart));
        upperPart.parts.push_back(std::move(lower));
        shoulder.parts.push_back(std::move(upperPart));
        return shoulder;
    };
    const auto leg = [&](bool left) {
        std::vector<Piece> upper{{upperLeg(build), thigh}};
        if (look.bottom == Bottom::Shorts && !bare) upper.push_back({shortsLeg(build), look.bottomColor});
        Part upperPart = joint(left ? Joint::LeftUpperLeg : Joint::RightUpperLeg, build, std::move(upper));
        Part lower = joint(left ? Joint::LeftLowerLeg : Joint::RightLowerLeg, build, {{lowerLeg(build), shin}});
        // Feet share the shape of the build and differ only in the tint of the shoe.
        lower.parts.push_back(joint(left ? Joint::LeftFoot : Joint::RightFoot, build, {{foot(build), look.shoeColor}}));
        upperPart.parts.push_back(std::move(lower));
        return upperPart;
    };

    Part headPart = joint(Joint::Head, build, {{head(look), palette::white}});
    // The neck follows the mask's colour, so that no skin shows between mask and collar.
    Part neckPart = joint(Joint::Neck, build, {{neck(build), look.masked ? look.maskColor : look.skin}});
    neckPart.parts.push_back(std::move(headPart));
    Part chestPart = joint(Joint::Chest, build, {{chest(look), palette::white}});
    chestPart.parts.push_back(std::move(neckPart));
    chestPart.parts.push_back(arm(true));
    chestPart.parts.push_back(arm(false));
    Part spinePart = joint(Joint::Spine, build, {{waist(build), look.topColor}});
    spinePart.parts.push_back(std::move(chestPart));
    Part hipsPart = joint(Joint::Hips, build, {{hips(look), palette::white}});
    // The torso's chain goes in first and the legs after it; all three are children of the hips,
    // so moving the hips moves the whole person while the root stays put.
    hipsPart.parts.push_back(std::move(spinePart));
    hipsPart.parts.push_back(leg(true));
    hipsPart.parts.push_back(leg(false));

    Part root{"Person", {}, {}, {}, {}};
    root.parts.push_back(std::move(hipsPart));
    return root;
}

Object& spawnPerson(Object& parent, const PersonLook& look, std::string_view name) {
    Part model = personModel(look);
    // The root's name is free to change, because joint paths start at "Hips", below it. This adds
    // no animator, unlike `spawnDog`, so the person stays in the rest pose until something else
    // moves the joints.
    model.name = std::string(name);
    return spawn(parent, model);
}

}  // namespace vx::art
