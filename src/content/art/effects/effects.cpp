/*
 * Describes blood, explosions and smoke as settings for particle emitters. The one-shot effects
 * become templates: each object made from one gets an emitter per spray, all starting at once, and
 * the spray that lasts longest removes the object. Smoke works differently, as a single emitter
 * put on an object the caller already has and handed back for the caller to control.
 */
#include "content/art/effects/effects.h"

namespace vx::effects {

namespace {

using Settings = ParticleEmitter::Settings;

constexpr Color flame = rgb(0xffc45a);
constexpr Color ember = rgb(0xff6a1a);

ParticleEmitter& addEmitter(Object& object, const Settings& settings) { return object.add<ParticleEmitter>(settings); }

/// An object that plays its emitters once at birth and goes when the last particle has died.
Template oneShot(std::string name, std::vector<Settings> sprays) {
    // The spray that lasts longest takes the object with it.
    const auto lasts = [](const Settings& s) { return s.duration + s.lifetime.y; };
    // A particle born at the very end can live for the upper lifetime, so that bound counts: the
    // explosion's smoke lasts 1.5 + 4 = 5.5 s. On a tie the first spray wins. The list needs at
    // least one spray, since an emitter is what removes the object.
    const std::size_t longest = static_cast<std::size_t>(
        std::ranges::max_element(sprays, {}, [&](const Settings& s) { return lasts(s); }) - sprays.begin());
    for (std::size_t i = 0; i < sprays.size(); ++i) {
        sprays[i].playOnStart = true;
        if (sprays[i].duration <= 0) sprays[i].duration = 0.02f;  // a burst alone would play until stopped
        // Exactly one emitter may do this; were a shorter one chosen, the object would go while
        // other particles are still in the air.
        sprays[i].destroyWhenDone = i == longest;
    }
    // The template owns the finished list and only reads it, so it can build any number of objects
    // alike.
    return {std::move(name), [sprays = std::move(sprays)](Object& root) {
                for (const Settings& settings : sprays) addEmitter(root, settings);
            }};
}

}  // namespace

Template bloodSpray(bool head) {
    const Color blood = rgb(0x8a1418, 0.95f);
    // An alpha of 0 at the end makes the drops fade out instead of vanishing at once.
    const Color dark = rgb(0x5a0c10, 0);
    // Two sprays: quick drops that fall, and a slower, wider mist that grows and has no gravity
    // set. A hit on the head throws 60 + 14 particles against 35 + 8 for the body. Neither sets a
    // duration, so the mist, living up to 1.0 s against 0.9, is the one that removes the object.
    return oneShot(head ? "Blood Head" : "Blood Body", {{.burst = head ? 60 : 35,
                                                         .lifetime = {0.4f, 0.9f},
                                                         .speed = head ? Vec2{1.5f, 4.5f} : Vec2{1, 3},
                                                         .spread = head ? 40.0f : 28.0f,
                                                         .radius = 0.03f,
                                                         .gravity = {0, -6, 0},
                                                         .drag = 0.8f,
                                                         .startColour = blood,
                                                         .endColour = dark,
                                                         .size = head ? Vec2{0.05f, 0.1f} : Vec2{0.06f, 0.12f}},
                                                        {.burst = head ? 14 : 8,
                                                         .lifetime = {0.5f, 1.0f},
                                                         .speed = {0.2f, 0.6f},
                                                         .spread = 60,
                                                         .radius = 0.05f,
                                                         .drag = 2,
                                                         .startColour = rgb(0xa0262a, 0.55f),
                                                         .endColour = rgb(0xa0262a, 0),
                                                         .size = {0.1f, head ? 0.45f : 0.3f}}});
}

Template explosion() {
    // Three layers. Smoke adds 30 puffs a second for 1.5 s to a first burst of 30, about 75 in
    // all, and its upward gravity makes it rise. The fireball and the sparks burst once in all
    // directions and glow; the sparks fall and shrink from 0.12 to 0.05. The smoke outlasts both,
    // so it decides when the object goes.
    return oneShot("Explosion", {{.rate = 30,
                                  .burst = 30,
                                  .duration = 1.5f,
                                  .lifetime = {2.5f, 4},
                                  .speed = {1, 3},
                                  .spread = 50,
                                  .radius = 0.8f,
                                  .gravity = {0, 1.2f, 0},
                                  .drag = 0.8f,
                                  .startColour = rgb(0x3a3632, 0.85f),
                                  .endColour = rgb(0x6a6660, 0),
                                  .size = {1.2f, 5}},
                                 {.burst = 70,
                                  .lifetime = {0.3f, 0.7f},
                                  .speed = {3, 9},
                                  .spread = 180,
                                  .radius = 0.5f,
                                  .drag = 3,
                                  .startColour = rgb(0xffe08a),
                                  .endColour = ember.withAlpha(0),
                                  .size = {1.6f, 2.6f},
                                  .glows = true},
                                 {.burst = 50,
                                  .lifetime = {0.8f, 1.6f},
                                  .speed = {8, 20},
                                  .spread = 180,
                                  .gravity = {0, -9.8f, 0},
                                  .drag = 0.5f,
                                  .startColour = flame,
                                  .endColour = ember.withAlpha(0),
                                  .size = {0.12f, 0.05f},
                                  .glows = true}});
}

ParticleEmitter& addSmoke(Object& object, float thickness) {
    // Thickness scales both the rate and the size of the puffs: 1 gives 12 a second growing from
    // 0.5 to 3.5, 2 gives 24 growing from 1 to 7, and 0 gives none. With lives of 3 to 5 s, 36 to
    // 60 puffs are in the air at thickness 1. The sideways part of the gravity makes the column
    // drift towards +X.
    return addEmitter(object, {.rate = 12 * thickness,
                               .lifetime = {3, 5},
                               .speed = {0.6f, 1.2f},
                               .spread = 15,
                               .radius = 0.3f,
                               .gravity = {0.15f, 0.4f, 0},
                               .drag = 0.3f,
                               .startColour = rgb(0x4a4642, 0.6f),
                               .endColour = rgb(0x8a8680, 0),
                               .size = {0.5f * thickness, 3.5f * thickness}});
}

}  // namespace vx::effects
