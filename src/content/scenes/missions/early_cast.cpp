/*
 * Builds props, gunmen's rifles and vehicles under the mission object, and the small per-frame
 * components that finish what a path follower starts. Anything that moves is made of two objects:
 * the person or car, and a separate path object with a SplinePath and a PathMover that refers to
 * it. The components on a path read the mover's distance ratio and reach the person through its
 * `mover` reference. The settle step visits only the paths present when it is called, so it has to
 * come after they have been added.
 */
#include "content/scenes/missions/early_cast.h"

#include "content/art/people/person.h"
#include "content/scenes/city/city_map.h"
#include "missions/staging/cast.h"
#include "platform/animation/animator.h"
#include "platform/animation/spline_path.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::missions {
namespace {

/// The bools that carry a person along the ground; all of them end when the walk does.
constexpr std::string_view movingPoses[] = {"Walk", "Run", "Rifle Run", "Crouch Walk"};

}  // namespace

Object& prop(stage::Stage& stage, std::string_view name, Vec3 base, Vec3 size, Color color, float heading) {
    Object& thing = stage.mission().addChild(name, base, {0, heading, 0});
    MeshBuilder mesh;
    // The bevel is at most a quarter of the height, so that a thin slab keeps its shape: a height
    // of 0.08 gives 0.02 instead of 0.04.
    mesh.bevelledBox({0, size.y / 2, 0}, size, std::min(0.04f, size.y / 4), Paint{color});
    thing.add<MeshRenderer>(mesh.build(), Color{1, 1, 1, 1});
    thing.add<BoxCollider>(size).centre = {0, size.y / 2, 0};
    thing.setTag(tags::building);
    return thing;
}

void armedWith(stage::Stage& stage, const stage::Actor& gunman, int number) {
    const Object& person = gunman.object();
    const Quat facing = person.rotation();
    const Vec3 at = person.position();
    // Lowered, the rifle leans by the right leg, muzzle up; raised, it lies along the line of sight at the shoulder.
    Object& rifle = stage.mission().addChild(fmt::format("{}{}", objects::enemyGun, number));
    // The offsets are in the gunman's own frame, turned by his facing. Position and facing are
    // read once and the rifle is no child of his, so he must already stand in his place.
    rifle.setPosition(at + facing * Vec3{0.32f, 0.05f, 0.12f}).setRotation(facing * fromEuler({-80, 0, 0}));
    Object& flash = rifle.addChild("Muzzle Flash", {0, 0, 1.05f});
    MeshBuilder burst;
    burst.ellipsoid({0, 0, 0.12f}, {0.09f, 0.09f, 0.22f}, Paint{rgb(0xffd25a), Surface::Glow});
    flash.add<MeshRenderer>(burst.build(), Color{1, 1, 1, 1});
    flash.setActive(false);
    art::spawn(rifle, art::propModel(art::Prop::Rifle));
    stage.mission()
        .addChild(fmt::format("{}{}", objects::gunPose, number))
        .setPosition(at + facing * Vec3{0.12f, 1.42f, 0.3f})
        .setRotation(facing);
}

Object& vehicleWithFirstChild(stage::Stage& stage, art::Vehicle kind, Color paint, stage::Spot spot,
                              std::string_view name, std::string_view firstChild) {
    Object& root = stage.mission().addChild(name, spot.position, {0, spot.heading, 0});
    // The door is added before the vehicle's model is spawned under the same root, which keeps it
    // at index 0.
    Object& door = root.addChild(firstChild, {-1.02f, 0.55f, 0.55f}, {0, -70, 0});
    MeshBuilder panel;
    // The panel runs from z -1.075 to -0.025, so its front edge lies by the door's origin and the
    // -70 degree turn swings it there like a hinge.
    panel.bevelledBox({0, 0.3f, -0.55f}, {0.06f, 0.75f, 1.05f}, 0.02f, Paint{paint, Surface::Gloss});
    door.add<MeshRenderer>(panel.build(), Color{1, 1, 1, 1});
    door.setActive(false);
    art::spawn(root, art::vehicleModel(kind, paint));
    root.add<BoxCollider>(Vec3{2, 1.5f, kind == art::Vehicle::Limousine ? 6.4f : 4.6f}).centre = {0, 0.8f, 0};
    root.setTag(tags::building);
    return root;
}

Object& drivingCar(stage::Stage& stage, art::Vehicle kind, Color paint, std::vector<Vec3> route, float speed,
                   std::string_view name, bool loops, float startAt) {
    Object& car = stage.vehicle(kind, paint, {route.front(), 0}, name);
    // The closed route ends on its first point, so when LoopsPath sets the ratio from 1 back to 0
    // the car does not jump across the map.
    if (loops) route.push_back(route.front());
    Object& drive = stage.mission().addChild(fmt::format("{} Route", name));
    drive.add<SplinePath>().points = std::move(route);
    PathMover& mover = drive.add<PathMover>();
    mover.mover = car;
    mover.speed = speed;
    mover.setDistanceRatio(startAt);
    if (loops) drive.add<LoopsPath>();
    return car;
}

std::vector<Vec3> trafficLoop() { return {city::routes::trafficLoop.begin(), city::routes::trafficLoop.end()}; }

Object& walkUnder(Object& group, const stage::Actor& actor, std::vector<Vec3> route, float speed,
                  std::string_view animatorBool) {
    // The person's present place becomes the first point, so a route of two points makes a path of
    // three and the walk begins without a jump.
    route.insert(route.begin(), actor.object().position());
    Object& path = group.addChild(fmt::format("{} Walk", actor.object().name()));
    path.add<SplinePath>().points = std::move(route);
    PathMover& mover = path.add<PathMover>();
    mover.mover = actor.object();
    mover.speed = speed;
    path.add<StandsAtPathEnd>();
    actor.object().get<Animator>().setBool(animatorBool, true);
    return path;
}

void settle(stage::Stage& stage) {
    for (Object* path : stage.paths().children()) {
        // A path that already has the component keeps it, along with its own `thenDoing`, and
        // calling this twice adds nothing.
        if (!path->find<StandsAtPathEnd>()) path->add<StandsAtPathEnd>();
    }
}

// StandsAtPathEnd

void StandsAtPathEnd::frame() {
    const Ref<PathMover> mover = object().find<PathMover>();
    if (stood_ || !mover || !mover->mover || mover->ends != PathMover::Ends::Stop) return;
    // A follower going backwards finishes at ratio 0, so its direction decides which end counts.
    const bool atEnd = mover->direction() > 0 ? mover->distanceRatio() >= 1 : mover->distanceRatio() <= 0;
    if (!atEnd || !object().activeInScene()) return;
    const Ref<Animator> animator = mover->mover->find<Animator>();
    if (!animator) return;
    // Set only once an animator has been found, so until then the search is repeated each frame.
    // Afterwards this component leaves the poses alone, and a script may set them again.
    stood_ = true;
    for (const std::string_view pose : movingPoses) animator->setBool(pose, false);
    if (!thenDoing.empty()) animator->setBool(thenDoing, true);
}

// PosesWhenPathStarts

void PosesWhenPathStarts::frame() {
    // A frame runs only while the path is on: the first one is the start.
    const Ref<PathMover> mover = object().find<PathMover>();
    if (posed_ || !mover || !mover->mover) return;
    // Marked before the animator is looked up: the pose is tried once, and a later change of pose
    // is not overridden.
    posed_ = true;
    if (const Ref<Animator> animator = mover->mover->find<Animator>()) animator->setBool(pose, true);
}

// SetsOffAfter

void SetsOffAfter::setOff() {
    // A `count` beyond the number of paths is harmless: 5 with three children switches on three.
    // `paths` must be set by the time the delay ends.
    for (int i = 0; i < count && i < paths->childCount(); ++i) paths->child(i).setActive(true);
}

// LoopsPath

void LoopsPath::frame() {
    const Ref<PathMover> mover = object().find<PathMover>();
    if (mover && mover->distanceRatio() >= 1) mover->setDistanceRatio(0);
}

// BoardsCar

void BoardsCar::frame() {
    const Ref<Animator> animator = object().find<Animator>();
    if (!Car || !animator || !animator->getBool("Entering Car")) return;
    // A round in the air finds them where it was fired at: the bullet camera waits for no one to climb in.
    if (cast::bulletInFlight(world())) return;
    // Counts only frames with the pose set and no bullet in the air; a shot pauses the count and
    // does not reset it.
    boarding_ += time().delta();
    if (boarding_ < 1.4f) return;
    // Seated, the person rides along out of sight; the object stays, so that the watcher still counts them alive.
    object().setParent(&*Car);
    object().setActive(false);
}

}  // namespace vx::missions
