// Mission 31: a helicopter comes down over the pad beside the prison for the bodies of the inmates shot in the
// break-out. Bring it down before it lifts off again with them; after a minute it turns away, and soon it is gone.
#include "content/art/effects/effects.h"
#include "content/art/people/person_animation.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/mission/scene_art.h"
#include "content/scenes/missions/late_cast.h"
#include "core/intro/mission_intro.h"
#include "core/mission/enemy_counter.h"
#include "missions/staging/scene_cues.h"
#include "missions/traffic/rotate_tyre.h"
#include "missions/watchers/lost_target.h"
#include "platform/animation/animator.h"
#include "platform/animation/spline_path.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::missions {
namespace {

constexpr Color paint = rgb(0x2a3a30);

void spinRotors(Object& helicopter, float speed) {
    RotateTyre& main = helicopter.descendantNamed(art::vehicle_parts::mainRotor)->add<RotateTyre>();
    main.axis = "y";
    main.speed = speed;
    RotateTyre& tail = helicopter.descendantNamed(art::vehicle_parts::tailRotor)->add<RotateTyre>();
    tail.axis = "x";
    tail.speed = speed * 1.5f;
}

/// What is left of the helicopter once hit: the same machine, smoking, dropping out of the sky until it lands on
/// whatever it meets, where its rotors wind down.
Template wreck() {
    return {"Helicopter Wreck", [](Object& root) {
                Object& model = art::spawn(root, art::vehicleModel(art::Vehicle::Helicopter, paint));
                // The landing slows the spinners on the wreck's own object and on its child 0.
                RotateTyre& hull = root.add<RotateTyre>();
                hull.axis = "y";
                hull.speed = 3;
                RotateTyre& rotor = model.add<RotateTyre>();
                rotor.axis = "none";
                spinRotors(model, 14);
                root.add<BoxCollider>(Vec3{2.2f, 2.6f, 6}).centre = {0, 1.3f, -1.5f};
                RigidBody& body = root.add<RigidBody>(1200.0f);
                body.setAngularVelocity({0.3f, 1.2f, 0.2f});
                root.add<HelicopterStopRotataion>();
                effects::addSmoke(root.addChild("Smoke", {0, 2, -1}), 1.5f);
                AudioSource& blast = root.add<AudioSource>();
                blast.clip = sounds::explosion();
                blast.playOnEnable = true;
            }};
}

}  // namespace

using namespace art;
using namespace palette;

void mission31(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[30];
    const Vec3 pad = staging.place.position;
    const auto at = [pad](float east, float height, float north) { return pad + Vec3{east, height, north}; };
    stage.seenFrom(staging.nest, pad + Vec3{0, 8, 0});

    // The helicopter is the mission's one target: person 0, with its own body for the rifle to hit.
    Object& helicopter = stage.characters().addChild("Helicopter", at(-30, 40, 60), {0, 180, 0});
    art::spawn(helicopter, art::vehicleModel(Vehicle::Helicopter, paint));
    spinRotors(helicopter, 22);
    helicopter.add<Animator>();
    BoxCollider& hull = helicopter.add<BoxCollider>(Vec3{1.8f, 2.2f, 4.4f});
    hull.centre = {0, 1.2f, -0.4f};
    helicopter.setTag(tags::targetBody);
    DamageManager& health = helicopter.add<DamageManager>();
    health.deadbody = {wreck(), wreck(), wreck()};
    helicopter.add<DecreaseCounter>();
    AudioSource& rotor = helicopter.add<AudioSource>();
    rotor.clip = sounds::helicopter();
    rotor.loop = true;
    rotor.playOnEnable = true;
    if (ShowImageOfTarget::_instance && !ShowImageOfTarget::_instance->ImagesOfTarget.empty()) {
        // Its photograph, from a little ahead of it and to its right.
        Object& lens = helicopter.addChild("Photographer", {5, 2.6f, 8});
        lens.lookAt(helicopter.position() + helicopter.rotation() * Vec3{0, 1.4f, -0.8f});
        Camera& camera = lens.add<Camera>();
        camera.fieldOfView = 40;
        camera.target = ShowImageOfTarget::_instance->ImagesOfTarget.front();
        camera.depth = -10;
        lens.add<stage::PhotographOnce>();
    }

    // It comes in over the prison and hovers low over the pad, turning slowly as if to land.
    Object& approach = stage.paths().addChild("Path 0");
    approach.add<SplinePath>().points = {at(-30, 40, 60), at(-10, 22, 25), at(0, 9, 6),
                                         at(0, 5, 0),     at(2, 5.5f, -2), at(0, 5, 0)};
    PathMover& in = approach.add<PathMover>();
    in.mover = helicopter;
    in.speed = 3.5f;
    // The way out, from wherever it hangs, away over the roofs to the east.
    Object& away = stage.paths().addChild("Path 1");
    away.add<SplinePath>().points = {at(0, 5, 0), at(20, 20, -10), at(80, 45, -30), at(200, 60, -60)};
    PathMover& out = away.add<PathMover>();
    out.mover = helicopter;
    out.speed = 9;
    away.setActive(false);

    Level31Work& timer = stage.mission().add<Level31Work>();
    timer.Path1 = approach;
    timer.Path2 = away;

    // The bodies it has come for, laid out on the pad, and the men who carried them, who wait to load them.
    for (int i = 0; i < 3; ++i) {
        Object& body =
            stage.mission().addChild(fmt::format("Inmate's Body {}", i), at(-3 + 1.4f * i, 0, -5), {0, 90, 0});
        art::spawn(body, deadBodyModel(man().prisoner().skinTone(i * 2)));
    }
    stage.bystander(man().guard().moustache(), "Pad Guard").at(at(-6, 0, -4), 30).doing("Weapon Ready");
    stage.bystander(man().jacket(olive).trousers(charcoal).hat(ink).skinTone(3), "Loader")
        .at(at(3, 0, -7), -20)
        .doing("Talking");
    stage.vehicle(Vehicle::Truck, olive, {at(-10, 0, -10), 90}, "Army Truck");

    // The bullet camera finds whoever is on the move where the shot found them.
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
