/*
 * Supplies driven vehicles, street pieces, colliders and path components for the middle missions.
 * A driven vehicle comes as a pair, the vehicle and the path object that moves it, so that a
 * script can start it later by switching on the path. Traffic is built from such pairs, spread
 * along one closed loop and sent round again by a component. The other components watch the shared
 * mission state each frame, namely the bullet, the paths' progress and the enemy count, and change
 * objects when it changes.
 */
#include "content/scenes/missions/middle_cast.h"

#include "content/art/city/city_kit.h"
#include "content/art/model.h"
#include "content/art/people/person.h"
#include "core/mission/enemy_counter.h"
#include "missions/staging/cast.h"
#include "missions/traffic/rotate_tyre.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/animation/spline_path.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::missions::extras {
namespace {

/// A wheel of about 0.35 m turns this many degrees a frame for each unit a second of ground speed.
constexpr float wheelDegreesPerSpeed = 180 / (3.14159f * 0.35f) / 60;

void spinWheels(Object& vehicle, float speed) {
    for (const char* corner : {"FL", "FR", "RL", "RR", "ML", "MR"}) {
        const Ref<Object> wheel = vehicle.descendantNamed(fmt::format("{}{}", art::vehicle_parts::wheel, corner));
        // Six wheel places are tried, and a vehicle without one of them, such as the middle pair,
        // simply skips it.
        if (!wheel) continue;
        RotateTyre& spinner = wheel->add<RotateTyre>();
        spinner.axis = "x";
        // The factor is about 2.73, so a vehicle at 10 units a second turns its wheels some 27
        // degrees a frame. The speed is fixed here and does not follow later changes to the mover.
        spinner.speed = speed * wheelDegreesPerSpeed;
    }
}

}  // namespace

DrivenVehicle drivenVehicle(stage::Stage& stage, art::Vehicle kind, Color paint, std::vector<Vec3> route, float speed,
                            std::string_view name, bool rolling, std::string_view pathName) {
    const Vec3 start = route.front();
    // Taken before the route is moved into the spline. A route of a single point has no direction,
    // so the vehicle then faces along +z.
    const Vec3 ahead = route.size() > 1 ? route[1] - route[0] : Vec3{0, 0, 1};
    // With x first, atan2 gives 0 degrees along +z and 90 along +x, as headings are counted here.
    Object& root = stage.vehicle(kind, paint, {start, glm::degrees(std::atan2(ahead.x, ahead.z))}, name);
    spinWheels(root, speed);
    // The follower sits beside the vehicle, not under it, so that moving the vehicle does not move its own path.
    Object& path = stage.mission().addChild(pathName);
    path.add<SplinePath>().points = std::move(route);
    PathMover& mover = path.add<PathMover>();
    mover.mover = root;
    mover.speed = speed;
    // A path that is not rolling stays hidden, and the vehicle waits at the first point until a
    // script activates it.
    path.setActive(rolling);
    return {&root, &path};
}

void traffic(stage::Stage& stage, std::span<const Vec3> loop, int count, float speed) {
    static constexpr Color paints[] = {rgb(0x8a2f2a), rgb(0xd8d4cc), rgb(0x2f4f6f), rgb(0x3c3f44), rgb(0x6e7b4a)};
    std::vector<Vec3> closed(loop.begin(), loop.end());
    closed.push_back(loop.front());
    for (int i = 0; i < count; ++i) {
        // The taxi test comes first: cars 2, 5, 8 and 11 are taxis, 3 and 7 are vans, and 11 stays
        // a taxi although it also fits the van rule.
        const art::Vehicle kind = i % 3 == 2   ? art::Vehicle::Taxi
                                  : i % 4 == 3 ? art::Vehicle::Van
                                               : art::Vehicle::Sedan;
        const Color paint = kind == art::Vehicle::Taxi ? rgb(0xf2c230) : paints[i % std::size(paints)];
        const DrivenVehicle car =
            drivenVehicle(stage, kind, paint, closed, speed, fmt::format("Traffic {}", i), true, "Traffic Path");
        // Four cars start at 0, 0.25, 0.5 and 0.75. Ratio 1 is never given out, since on the
        // closed loop it is the same place as 0.
        car.path->get<PathMover>().setDistanceRatio(static_cast<float>(i) / static_cast<float>(count));
        car.path->add<KeepLooping>().follower = *car.path;
    }
}

Object& prop(Object& parent, art::Prop kind, Vec3 position, float heading, std::string_view name) {
    Object& root = parent.addChild(name, position, {0, heading, 0});
    art::spawn(root, art::propModel(kind));
    return root;
}

Object& block(Object& parent, std::string_view name, Vec3 position, Vec3 size, Color color, float heading) {
    Object& piece = parent.addChild(name, position, {0, heading, 0});
    MeshBuilder mesh;
    // The box is centred on the origin, so `position` is the middle of the block and not its base.
    // It gets no collider.
    mesh.box({}, size, Paint{color});
    piece.add<MeshRenderer>(mesh.build());
    return piece;
}

Object& furniture(Object& parent, Furniture kind, Vec3 position, float heading) {
    Object& piece = parent.addChild("Street Furniture", position, {0, heading, 0});
    MeshBuilder mesh;
    switch (kind) {
        case Furniture::Bench: art::city::addBench(mesh); break;
        case Furniture::Bin: art::city::addBin(mesh); break;
        case Furniture::Bollard: art::city::addBollard(mesh); break;
    }
    piece.add<MeshRenderer>(mesh.build());
    return piece;
}

Object& triggerBox(Object& parent, Vec3 position, Vec3 size, std::string_view name) {
    Object& volume = parent.addChild(name, position);
    volume.add<BoxCollider>(size).trigger = true;
    return volume;
}

void carryTrigger(Object& person) {
    SphereCollider& feel = person.add<SphereCollider>(0.3f);
    // With a radius of 0.3, the sphere covers heights from 0.6 to 1.2 above the person's origin.
    feel.centre = {0, 0.9f, 0};
    feel.trigger = true;
}

Object& rangeBarrier(Object& parent, Vec3 position, Vec3 size, float heading) {
    Object& wall = parent.addChild("Range Barrier", position, {0, heading, 0});
    wall.add<BoxCollider>(size);
    wall.setTag(tags::building);
    return wall;
}

void onDeadBody(Object& person, const std::function<void(Object& body)>& setUp) {
    for (Template& body : person.get<DamageManager>().deadbody) {
        // The old builder is copied into the new one before being replaced, and runs first, so
        // `setUp` finds the body already built. Repeated calls nest, and their set-ups run in the
        // order they were added.
        body.build = [inner = body.build, setUp](Object& root) {
            inner(root);
            setUp(root);
        };
    }
}

std::vector<Vec3> around(Vec3 origin, std::initializer_list<Vec2> eastNorth) {
    std::vector<Vec3> points;
    // The second number goes to z and the height stays the origin's: from (10, 0, 5), a step of
    // (2, -3) gives (12, 0, 2).
    for (const Vec2& step : eastNorth) points.push_back(origin + Vec3{step.x, 0, step.y});
    return points;
}

void HoldPathsForBullet::frame() {
    const bool flying = cast::bulletInFlight(world());
    if (flying && !held_) {
        for (Object* path : cast::pathsRun(world()).children()) path->setActive(false);
    }
    // Once set, this stays set: the paths are switched off on the first frame of the first bullet
    // only. They are not switched on again here, and one that a script shows later is left
    // running.
    held_ = flying || held_;
}

void StandAtPathEnd::frame() {
    const PathMover& mover = object().get<PathMover>();
    if (mover.distanceRatio() < 1 || !mover.mover) return;
    Animator* animator = cast::animatorOf(*mover.mover);
    if (!animator || !animator->enabled()) return;
    for (const std::string_view moving : {"Walk", "Run"}) {
        // There is no latch, so a "Walk" or "Run" set after the end is cleared again on the next
        // frame, as long as the animator is enabled.
        if (animator->getBool(moving)) animator->setBool(moving, false);
    }
}

void standAtPathEnds(stage::Stage& stage) {
    // Covers only the paths that exist now and adds a component on each call, so it belongs once,
    // after the last path.
    for (Object* path : stage.paths().children()) path->add<StandAtPathEnd>();
}

void KeepLooping::frame() {
    PathMover& mover = follower->get<PathMover>();
    // The jump back is not seen on a closed route, where both ends are the same point.
    if (mover.distanceRatio() >= 1) mover.setDistanceRatio(0);
}

void OnFirstKill::frame() {
    const int left = cast::counter(world()).TotalEnemies;
    // The highest count so far is the mark to fall below, so enemies who register late raise it.
    // Counts of 0, 3, 3, 2 set off the watcher at 2.
    most_ = std::max(most_, left);
    if (left >= most_ || !watcher) return;
    watcher->setActive(true);
    // Switching itself off makes this happen once. While `watcher` is empty it stays on and keeps
    // checking.
    setEnabled(false);
}

}  // namespace vx::missions::extras
