// Mission 17: a black saloon speeds west along Cross Street, away from the ledge, with the police far behind. A shot
// in its tyre stops it in a cloud of smoke, and its two men climb out, armed; both must fall. Left alone, the car
// reaches the end of the street and is gone.
#include "content/art/effects/effects.h"
#include "content/art/people/person.h"
#include "content/art/people/person_animation.h"
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "core/upgrades/upgrades_in_missions.h"
#include "missions/staging/stopped_car.h"
#include "missions/watchers/fail_triggers.h"
#include "missions/watchers/lost_target.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweener.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

namespace {

/// Keeps a person beside a vehicle until they are let go: a passenger waiting to get out moves with the car.
class RideAlong : public Component {
public:
    Ref<Object> vehicle;
    Vec3 seat;  ///< where they stand, in the vehicle's own frame
    float heading = 0;

private:
    void frame() override {
        if (!vehicle) return;
        object().setPosition(vehicle->position() + vehicle->rotation() * seat);
        object().setRotation(vehicle->rotation() * turn(heading));
    }
};

/// On the tyre that the shot must find: once the car has stopped, the burst tyre is no longer a mark.
class BurstTyre : public Component {
public:
    Ref<Level17> stop;

private:
    void frame() override {
        if (stop && stop->enabled()) object().setActive(false);
    }
};

}  // namespace

void mission17(stage::Stage& stage) {
    // Cross Street runs east and west; the ledge looks west along it from the avenue's corner. North is +Z.
    const Vec3 stop = city::places::chaseStop.position;
    stage.seenFrom(city::roofs::ledge, stop + Vec3{70, 0, 0});

    // It is first seen well clear of the ledge's parapet and drives away down the length of the street, in sight all
    // the way to its end.
    const Vec3 away = stop + Vec3{-60, 0, 0};
    const extras::DrivenVehicle car = extras::drivenVehicle(
        stage, Vehicle::Sedan, rgb(0x1e2024), {{-40, 0, 2.5f}, {-64, 0, 2.5f}, stop, away}, 8, "Getaway Car", true);
    Object& body = *car.root;
    // The tyre that the shot must find: the rear one on the car's right, which faces the ledge as it drives west.
    Object& tyre = body.addChild(objects::shotTyre, {1.1f, 0.36f, -1.35f});
    tyre.add<BoxCollider>(Vec3{0.5f, 0.8f, 0.9f});
    Object& smoke = body.addChild("Smoke", {0.9f, 0.3f, -1.3f});
    effects::addSmoke(smoke, 1.2f);
    smoke.setActive(false);
    Object& marker = extras::block(body, "Red Marker", {0, 3.2f, 0}, {0.5f, 0.5f, 0.5f}, red, 45);
    Object& door = extras::block(body, "Door", {1.02f, 0.85f, 0.2f}, {0.08f, 0.8f, 1.1f}, rgb(0x1e2024));
    Tweener& swing = door.add<Tweener>();
    swing.property = Tweener::Property::Rotation;
    swing.to = {0, 70, 0};
    swing.duration = 0.8s;
    swing.setEnabled(false);

    // The wheels stand under "Tyre" so that the stop can find all four spinners.
    Object& wheels = body.addChild("Tyre");
    for (const char* corner : {"FL", "FR", "RL", "RR"}) {
        if (const Ref<Object> wheel = body.descendantNamed(fmt::format("Wheel{}", corner))) wheel->setParent(&wheels);
    }

    // Who climbs out, and then who stands to be shot.
    const PersonLook driver = man().jacket(ink, charcoal).jeans(ink).stubble().holding(Prop::Pistol).skinTone(3);
    const PersonLook partner = man().hoodie(rgb(0x8a2f2a)).jeans().beanie(ink).holding(Prop::Pistol);
    Object* climbers[2];
    for (int i = 0; i < 2; ++i) {
        const PersonLook& look = i == 0 ? driver : partner;
        Object& climber = art::spawnPerson(stage.mission(), look, i == 0 ? "Target1" : "Target2");
        climber.add<Animator>().controller = art::personController(look.build);
        climber.get<Animator>().setBool("Walk", true);
        RideAlong& ride = climber.add<RideAlong>();
        ride.vehicle = body;
        ride.seat = {1.6f, 0, 0.4f - 1.6f * static_cast<float>(i)};
        ride.heading = 90;
        climber.setActive(false);
        climbers[i] = &climber;
    }
    Object* gunmen[2];
    for (int i = 0; i < 2; ++i) {
        stage::Actor gunman = stage.criminal(i == 0 ? driver : partner, i == 0 ? "Target1_2" : "Target2_2");
        gunman.doing("Shoot").hitPoints(200);
        RideAlong& ride = gunman.object().add<RideAlong>();
        ride.vehicle = body;
        ride.seat = {2.6f, 0, 0.6f - 2.2f * static_cast<float>(i)};
        ride.heading = 60;
        gunman.object().setActive(false);
        gunmen[i] = &gunman.object();
    }

    Level17& stopped = stage.mission().add<Level17>();
    stopped.Smoke = smoke;
    stopped.Tyre = wheels;
    stopped.Target1 = *climbers[0];
    stopped.Target2 = *climbers[1];
    stopped.Target1_2 = *gunmen[0];
    stopped.Target2_2 = *gunmen[1];
    stopped.Door = door;
    stopped.Path = *car.path;
    stopped.RedImage = marker;
    stopped.setEnabled(false);
    tyre.add<BurstTyre>().stop = stopped;
    OnStartLevel17& armour = stage.mission().add<OnStartLevel17>();
    armour.Level17Enemy1 = *gunmen[0];
    armour.Level17Enemy2 = *gunmen[1];

    // The end of the street: past it the car is away.
    extras::triggerBox(stage.mission(), away + Vec3{8, 1, 0}, {3, 3, 8}, "Street End").add<Level17Fail>();
    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 60;
    lost.Target = *gunmen[1];

    // People on the pavements watch the chase go by.
    stage.bystander(woman().coat(rgb(0x4a6a8a)).holding(Prop::Bag), "Onlooker")
        .at({-40, 0, 6.8f}, 180)
        .doing("Nervous");
    stage.bystander(man().jacket(olive).jeans(), "Walker")
        .at({-20, 0, -6.8f}, -90)
        .walks(around({-20, 0, -6.8f}, {{-60, 0}}), 1.4f);
    stage.bystander(man().police(), "Policeman")
        .at({60, 0, 6.8f}, -90)
        .walks(around({60, 0, 6.8f}, {{-50, 0}}), 4.5f, "Run");
    extras::drivenVehicle(stage, Vehicle::PoliceCar, white, {{120, 0, 2.5f}, {64, 0, 2.5f}, {-30, 0, 2.5f}}, 7,
                          "Police Car", true);
    extras::traffic(stage, city::routes::trafficLoop, 2);
}

}  // namespace vx::missions
