/*
 * Builds the three kinds of round a mission can put in the air, each as a template: a name paired
 * with a function that fills a root object when the round is made. In the showpiece the flight
 * script is added first, and parts meant for one moment are then built switched off and handed to
 * it by reference, so that it can show them in turn. The casing, the tip and the presentation's
 * controller are made once and shared between rounds. The showpiece's clip calls back into the
 * bullet's own StopBullet when it ends.
 */
#include "content/scenes/mission/bullet_camera.h"

#include "content/art/effects/effects.h"
#include "content/art/model.h"
#include "content/art/rifles/rifle.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/mission/scene_art.h"
#include "core/bullet/bullet_follow_action.h"
#include "core/shot/pre_bullet_effect.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/sniper/bullet_hiter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "services/names/tags.h"

namespace vx::stage {
namespace {

/// Sets the follow camera's offset behind the bullet, above it and to one side, for the way this shot flies: a fixed
/// offset in the city's axes would film the bullet from in front on a shot to the south, and end inside the wall
/// behind the mark. The first mission keeps the camera's own values.
class FollowsFromBehind : public Component {
private:
    // Takes the offset from the level line between the bullet and the aim marker. For a shot along
    // +z, way is (0, 0, 1) and side is (1, 0, 0), which gives (0.75, 0.9, -2.3). Along -z it gives
    // (-0.75, 0.9, 2.3), the very place where bulletCamera() puts the follow camera.
    void start() override {
        if (service<Preferences>().getInt(keys::levelNum) == 0) return;
        const Ref<Object> marker = world().findWithTag(tags::aimMarker);
        const Ref<bullet_follow_camera> follow = object().find<bullet_follow_camera>();
        const Object* bullet = object().parent();
        // If the marker, the follow script or the parent is missing, the camera keeps the values
        // it already has.
        if (!marker || !follow || !bullet) return;
        Vec3 way = marker->position() - bullet->position();
        // Height is dropped so that a steep shot does not tilt the offset. Little may remain when
        // the marker is straight above or below, and normalizing a zero vector gives NaN, hence
        // the limit of 1 cm below.
        way.y = 0;
        if (glm::length(way) < 0.01f) return;
        way = glm::normalize(way);
        // Up and way are unit vectors at right angles, so side has length 1 too and aside stays a
        // true distance.
        const Vec3 side = glm::cross(axis::up, way);
        const Vec3 offset = -way * behind + axis::up * above + side * aside;
        follow->xVal = offset.x;
        follow->yVal = offset.y;
        follow->zVal = offset.z;
    }

    static constexpr float behind = 2.3f;  ///< metres, as the first mission's camera trails its bullet
    // Together with behind, these repeat the sizes in the Follow Camera's starting place in
    // bulletCamera(). Change them together, or later missions will be framed differently from the
    // first.
    static constexpr float above = 0.9f;
    static constexpr float aside = 0.75f;
};

const Paint brass{rgb(0xc9a04a), Surface::Metal};
const Paint copper{rgb(0xb8693a), Surface::Metal};

// The static is filled on the first call, so later rounds reuse one mesh. The case lies along z
// with its nose towards +z, and is centimetres long: its rim starts at -0.037 and its mouth ends
// at 0.018.
MeshPtr casing() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.tube({0, 0, -0.035f}, {0, 0, 0.01f}, 0.0062f, 0.0062f, brass, 12);
        // The neck narrows to 0.0045 at z = 0.018, exactly where tip() begins with the same
        // radius, so the two meshes meet without a step.
        b.tube({0, 0, 0.01f}, {0, 0, 0.018f}, 0.0062f, 0.0045f, brass, 12);
        b.tube({0, 0, -0.037f}, {0, 0, -0.035f}, 0.0066f, 0.0066f, brass, 12);
        return b.build();
    }();
    return mesh;
}

MeshPtr tip() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.tube({0, 0, 0.018f}, {0, 0, 0.04f}, 0.0045f, 0.0008f, copper, 12);
        return b.build();
    }();
    return mesh;
}

// Adds a new emitter on each call, so one object can carry several. Settings left out by the
// caller keep their defaults.
ParticleEmitter& spray(Object& object, ParticleEmitter::Settings settings) {
    ParticleEmitter& emitter = object.add<ParticleEmitter>();
    emitter.settings = std::move(settings);
    return emitter;
}

/// A flash at a muzzle: a glowing burst that is over in a blink.
void muzzleFlash(Object& at) {
    spray(at, {.burst = 18,
               .duration = 0.05f,
               .lifetime = {0.05f, 0.12f},
               .speed = {2, 6},
               .spread = 18,
               .startColour = rgb(0xffd27a),
               .endColour = rgb(0xff6a10, 0),
               .size = {0.12f, 0.02f},
               .glows = true});
    // A second emitter on the same object adds the smoke, so one switch sets off both. It lives up
    // to 1.2 s against the glow's 0.12 s: switching the object off early would cut the smoke
    // short.
    spray(at, {.burst = 10,
               .duration = 0.1f,
               .lifetime = {0.6f, 1.2f},
               .speed = {0.4f, 1.2f},
               .spread = 30,
               .drag = 1.5f,
               .startColour = rgb(0xbfb8ae, 0.45f),
               .endColour = rgb(0xd8d4cc, 0),
               .size = {0.05f, 0.4f}});
}

/// The presentation that the bullet plays 1.5 s into its flight: the follow camera swings round the halted bullet,
/// and its end lets the bullet go.
ControllerPtr presentation() {
    static const ControllerPtr controller = [] {
        auto swing = std::make_shared<Clip>("Presentation", 1.1s);
        using Keys = std::vector<Keyframe<Vec3>>;
        // The track finds its target by name, so it must match the child that bulletCamera() calls
        // "Glint". The halo of 0.03 swells to 0.042 at 0.3 s and settles at 0.018.
        swing->scale("Glint", Keys{{0, Vec3{0.2f}}, {0.3f, Vec3{1.4f}}, {1.1f, Vec3{0.6f}}}, Interpolation::Smooth);
        // Set at the clip's full length, so the bullet is released only when the show is over. The
        // text must match the one given to events.on() in bulletCamera().
        swing->event(1.1s, "RunBullet");
        auto made = std::make_shared<AnimatorController>();
        made->state("Presentation", swing);
        return ControllerPtr(made);
    }();
    return controller;
}

}  // namespace

Template bulletCamera() {
    return {"AS_Bullet 6", [](Object& root) {
                root.setTag(tags::bullet);
                root.add<HidesHud>();
                bullet_follow_action& flight = root.add<bullet_follow_action>();
                // Kept as a reference until the animator is wired at the end, so adding further
                // components must not move this one.
                StopBullet& stop = root.add<StopBullet>();
                AudioSource& whoosh = root.add<AudioSource>();
                whoosh.clip = sounds::bulletWhoosh();
                whoosh.playOnEnable = true;
                // Much larger than the round that is drawn, whose tip reaches only 0.04 ahead, so
                // the trigger meets a surface before the metal does.
                SphereCollider& trigger = root.add<SphereCollider>(0.15f);
                trigger.trigger = true;

                // The spin sits on this child and not on the root. The tip and the heat turn with
                // it about z, while the cameras, trail and rifles hang on the root and stay
                // steady.
                Object& body = root.addChild("Bullet Body");
                body.add<MeshRenderer>(casing()).castsShadows = false;
                body.add<AudioSource>();
                body.add<AS_rotation>().Speed = {0, 0, 14};
                body.addChild("Bullet Tip").add<MeshRenderer>(tip()).castsShadows = false;
                Object& haze = body.addChild("Heat");
                // At 40 a second and 0.1 to 0.2 s of life, some 4 to 8 puffs are alive at once,
                // enough for a thin shimmer round the metal.
                spray(haze, {.rate = 40,
                             .lifetime = {0.1f, 0.2f},
                             .speed = {0, 0.02f},
                             .spread = 180,
                             .startColour = rgb(0xfff0d0, 0.25f),
                             .endColour = rgb(0xffffff, 0),
                             .size = {0.02f, 0.05f},
                             .glows = true});

                Object& trailObject = root.addChild("Trail");
                Trail& trail = trailObject.add<Trail>();
                trail.lifetime = 0.6f;
                trail.width = 0.012f;
                trail.startColour = rgb(0xfff4dc, 0.7f);

                // Unlike the casing and the tip, this mesh is built anew for every showpiece
                // bullet.
                Object& glint = root.addChild("Glint");
                MeshBuilder halo;
                halo.ellipsoid({}, Vec3{0.03f}, Paint{rgb(0xfff2c8, 0.35f), Surface::Glow}, 10);
                MeshRenderer& flare = glint.add<MeshRenderer>(halo.build(), rgb(0xffffff, 0.5f));
                flare.castsShadows = false;
                glint.setActive(false);
                flight.BulletToBeShown = glint;

                Object& arrival = root.addChild("Arrival");
                spray(arrival, {.burst = 40,
                                .duration = 0.1f,
                                .lifetime = {0.3f, 0.9f},
                                .speed = {0.5f, 2.5f},
                                .spread = 80,
                                .gravity = {0, -3, 0},
                                .drag = 1,
                                .startColour = rgb(0xb0a898, 0.7f),
                                .endColour = rgb(0xc8c0b0, 0),
                                .size = {0.03f, 0.25f}});
                arrival.setActive(false);

                // About 2.58 from the bullet, where a view of 22 degrees spans roughly 1 unit, so
                // a round under 8 cm long can still be made out. The near plane is 0.01 because
                // the things filmed are so small.
                Object& follow = root.addChild("Follow Camera", {-0.75f, 0.9f, 2.3f});
                Camera& eye = follow.add<Camera>();
                eye.depth = 2;
                eye.fieldOfView = 22;
                eye.nearClip = 0.01f;
                eye.farClip = 2500;
                follow.add<bullet_follow_camera>();
                // Looks for bullet_follow_camera on its own object and takes the parent for the
                // bullet, so it must stay here, on a direct child of the root.
                follow.add<FollowsFromBehind>();
                AfterDeadSetCameraOnEnemy& pullBack = follow.add<AfterDeadSetCameraOnEnemy>();
                pullBack.DummyX = 0.4f;
                pullBack.DummyY = 0.25f;
                pullBack.DummyZ = 0.5f;
                SettingFOVforBulletCam& reach = follow.add<SettingFOVforBulletCam>();
                // Valid indexes run from 0 to 36, and each entry equals the far plane set above.
                reach.FOVForLevels.assign(37, 2500);
                reach.Bullet = body;

                // Over the shoulder of whoever is hit: wide enough that a shot to the chest keeps the head in the
                // picture too.
                Object& impact = root.addChild("Impact Camera", {0.8f, 0.3f, -0.7f});
                // The aim is given relative to the camera's own place. With the root at the origin
                // it looks from (0.8, 0.3, -0.7) to (0, 0.18, 1.2), back on the bullet's line and
                // ahead of it.
                impact.lookAt(impact.position() + Vec3{-0.8f, -0.12f, 1.9f});
                Camera& close = impact.add<Camera>();
                // One above the follow camera's depth of 2, so this view wins while both are on.
                close.depth = 3;
                close.fieldOfView = 44;
                close.nearClip = 0.01f;
                impact.setActive(false);
                flight.BulletCamera3 = impact;

                // Rifle n is child n here and its flash is entry n of MuzzleTobeShownOnFire, so
                // one index picks both. The flashes hang on the root because, as children of this
                // object, they would upset that count.
                Object& shown = root.addChild("Rifles Shown");
                for (int rifle = 0; rifle < art::rifleCount; ++rifle) {
                    Object& holder = shown.addChild(fmt::format("Rifle {}", rifle), {0.02f, -0.06f, -0.95f});
                    art::spawn(holder, art::rifleModel(rifle, {}));
                    holder.setActive(false);
                    Object& flash = root.addChild(fmt::format("Muzzle Flash {}", rifle), {0, 0, 0.05f});
                    muzzleFlash(flash);
                    flash.setActive(false);
                    flight.MuzzleTobeShownOnFire.emplace_back(flash);
                }
                flight.GunToBeShownOnFire = shown;

                Animator& show = root.add<Animator>();
                show.controller = presentation();
                show.events.on("RunBullet", stop, &StopBullet::RunBullet);
                // Off until the flight script starts the show. Left on, it would send RunBullet
                // 1.1 s after the bullet is made, whatever the flight was doing.
                show.setEnabled(false);
                flight.BulletAnim = show;
                flight.Bloodeffect = effects::bloodSpray(true);
                flight.BloodeffectBody = effects::bloodSpray(false);
            }};
}

// The shooter is captured by value, since the function inside runs after this call has returned.
// The round is only the copper tip, with a trail a fifth as long-lived as the showpiece's: 0.12 s
// against 0.6 s.
Template flyingRound(Ref<Object> shooter) {
    return {"Round", [shooter](Object& root) {
                AS_Bullet& round = root.add<AS_Bullet>();
                round.shooter = shooter;
                root.add<MeshRenderer>(tip()).castsShadows = false;
                Trail& trail = root.add<Trail>();
                trail.lifetime = 0.12f;
                trail.width = 0.01f;
            }};
}

// Here too the spin is on a child, so that the flash and the trail do not turn with the casing.
// The flash starts off and is handed to PreBulletEffect along with the body.
Template wallRound() {
    return {"Wall Round", [](Object& root) {
                PreBulletEffect& flight = root.add<PreBulletEffect>();
                Object& body = root.addChild("Bullet Body");
                body.add<MeshRenderer>(casing()).castsShadows = false;
                body.add<AS_rotation>();
                Object& flash = root.addChild("Flash");
                muzzleFlash(flash);
                flash.setActive(false);
                flight.MuzzleFlash = flash;
                flight.Bullet = body;
                root.add<Trail>().width = 0.01f;
            }};
}

}  // namespace vx::stage
