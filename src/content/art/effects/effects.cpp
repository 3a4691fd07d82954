#include "content/art/effects/effects.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace vx::effects {

namespace {

using Settings = ParticleEmitter::Settings;

constexpr Color flame = rgb(0xffc45a);
constexpr Color ember = rgb(0xff6a1a);
constexpr Color brass = rgb(0xc89a3a);

ParticleEmitter& addEmitter(Object& object, const Settings& settings) { return object.add<ParticleEmitter>(settings); }

/// An object that plays its emitters once at birth and goes when the last particle has died.
Template oneShot(std::string name, std::vector<Settings> sprays) {
    // The spray that lasts longest takes the object with it.
    const auto lasts = [](const Settings& s) { return s.duration + s.lifetime.y; };
    const std::size_t longest = static_cast<std::size_t>(
        std::ranges::max_element(sprays, {}, [&](const Settings& s) { return lasts(s); }) - sprays.begin());
    for (std::size_t i = 0; i < sprays.size(); ++i) {
        sprays[i].playOnStart = true;
        if (sprays[i].duration <= 0) sprays[i].duration = 0.02f;  // a burst alone would play until stopped
        sprays[i].destroyWhenDone = i == longest;
    }
    return {std::move(name), [sprays = std::move(sprays)](Object& root) {
                for (const Settings& settings : sprays) addEmitter(root, settings);
            }};
}

MeshPtr bulletMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        const Paint copper{rgb(0xb8733a), Surface::Metal};
        const Paint casing{brass, Surface::Metal};
        m.tube({0, 0, -0.03f}, {0, 0, 0.0f}, 0.0042f, 0.0042f, casing, 10);
        m.tube({0, 0, 0.0f}, {0, 0, 0.012f}, 0.0042f, 0.0038f, copper, 10);
        m.tube({0, 0, 0.012f}, {0, 0, 0.028f}, 0.0038f, 0.0006f, copper, 10);
        m.tube({0, 0, -0.032f}, {0, 0, -0.03f}, 0.0045f, 0.0045f, Paint{rgb(0x9a7428), Surface::Metal}, 10);
        return m.build();
    }();
    return mesh;
}

MeshPtr shellMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        m.tube({0, 0, -0.02f}, {0, 0, 0.012f}, 0.0045f, 0.0045f, Paint{brass, Surface::Metal}, 8);
        m.tube({0, 0, 0.012f}, {0, 0, 0.02f}, 0.0045f, 0.003f, Paint{brass, Surface::Metal}, 8);
        return m.build();
    }();
    return mesh;
}

}  // namespace

void Tumble::start() { velocity = object().rotation() * velocity; }

void Tumble::frame() {
    const float delta = time().delta();
    if (delta <= 0) return;
    velocity += gravity * delta;
    object().setPosition(object().position() + velocity * delta);
    object().rotate(spin * delta);
    age_ += delta;
    if (age_ >= life) object().destroy();
}

ParticleEmitter& addMuzzleFlash(Object& muzzle) {
    Object& smoke = muzzle.addChild("Muzzle Smoke");
    addEmitter(smoke, {.burst = 10,
                       .lifetime = {0.6f, 1.2f},
                       .speed = {0.4f, 1.2f},
                       .spread = 25,
                       .radius = 0.02f,
                       .gravity = {0, 0.25f, 0},
                       .drag = 1.5f,
                       .startColour = rgb(0xd8d4cc, 0.5f),
                       .endColour = rgb(0xe8e4dc, 0),
                       .size = {0.06f, 0.4f},
                       .playOnStart = false});
    return addEmitter(muzzle, {.burst = 18,
                               .lifetime = {0.04f, 0.09f},
                               .speed = {2, 7},
                               .spread = 14,
                               .radius = 0.01f,
                               .drag = 4,
                               .startColour = rgb(0xfff2c0),
                               .endColour = ember.withAlpha(0),
                               .size = {0.12f, 0.05f},
                               .glows = true,
                               .playOnStart = false});
}

void playMuzzleFlash(Object& muzzle) {
    muzzle.get<ParticleEmitter>().play();
    if (Ref<Object> smoke = muzzle.childNamed("Muzzle Smoke")) smoke->get<ParticleEmitter>().play();
}

Template bloodSpray(bool head) {
    const Color blood = rgb(0x8a1418, 0.95f);
    const Color dark = rgb(0x5a0c10, 0);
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

Template hitDust() {
    return oneShot("Hit Dust", {{.burst = 26,
                                 .lifetime = {0.8f, 1.6f},
                                 .speed = {0.5f, 2.5f},
                                 .spread = 35,
                                 .radius = 0.04f,
                                 .gravity = {0, -0.6f, 0},
                                 .drag = 2.2f,
                                 .startColour = rgb(0xc9b99a, 0.8f),
                                 .endColour = rgb(0xd8ccb4, 0),
                                 .size = {0.08f, 0.6f}},
                                {.burst = 14,
                                 .lifetime = {0.3f, 0.6f},
                                 .speed = {2, 5},
                                 .spread = 30,
                                 .gravity = {0, -9.8f, 0},
                                 .startColour = rgb(0x7a6a50),
                                 .endColour = rgb(0x7a6a50, 0),
                                 .size = {0.03f, 0.02f}}});
}

Template hitSparks() {
    return oneShot("Hit Sparks", {{.burst = 30,
                                   .lifetime = {0.2f, 0.5f},
                                   .speed = {3, 9},
                                   .spread = 55,
                                   .gravity = {0, -9.8f, 0},
                                   .drag = 1,
                                   .startColour = rgb(0xfff0b0),
                                   .endColour = ember.withAlpha(0),
                                   .size = {0.04f, 0.015f},
                                   .glows = true},
                                  {.burst = 1,
                                   .lifetime = {0.06f, 0.08f},
                                   .speed = {0, 0},
                                   .startColour = rgb(0xfff6d8),
                                   .endColour = flame.withAlpha(0),
                                   .size = {0.35f, 0.1f},
                                   .glows = true}});
}

Template explosion() {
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

art::Part bulletModel() { return {"Bullet", {}, {}, {{bulletMesh(), palette::white}}, {}}; }

Template flyingBullet() {
    return {"Bullet", [](Object& root) {
                art::spawn(root, bulletModel());
                Trail& trail = root.add<Trail>();
                trail.width = 0.012f;
                trail.lifetime = 0.25f;
                trail.spacing = 0.03f;
                trail.startColour = rgb(0xfff0d0, 0.7f);
            }};
}

Template ejectedShell() {
    return {"Shell", [](Object& root) {
                art::spawn(root, {"Case", {}, {90, 0, 0}, {{shellMesh(), palette::white}}, {}});
                Tumble& tumble = root.add<Tumble>();
                tumble.velocity = {1.6f, 1.4f, -0.3f};
                tumble.spin = {720, 240, 0};
            }};
}

}  // namespace vx::effects
