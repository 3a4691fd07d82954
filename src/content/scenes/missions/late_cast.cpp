/*
 * Makes the late missions' rifles, marks, triggers, props, traffic and dog, and the components
 * that keep walkers, paths and bullets in step. The builders run once while a mission is staged
 * and return references to the objects that scripts will show, hide or retag. The components then
 * work each frame on two shared lists, the people of "Characters" and the paths of "Paths Run", or
 * on the PathMover beside them. One holds the followers during a bullet's flight, one matches
 * walking poses to the paths, and one matches speed to pose.
 */
#include "content/scenes/missions/late_cast.h"

#include "content/art/effects/effects.h"
#include "content/art/people/person.h"
#include "content/art/sounds/sounds.h"
#include "core/shot/get_parent.h"
#include "missions/staging/cast.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/animation/spline_path.h"
#include "platform/animation/tweener.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "services/names/tags.h"

namespace vx::missions::extra {
namespace {

Object& meshObject(Object& parent, std::string_view name, MeshPtr mesh, Vec3 at = {}, Vec3 euler = {}) {
    Object& object = parent.addChild(name, at, euler);
    object.add<MeshRenderer>(std::move(mesh), palette::white);
    return object;
}

}  // namespace

Rifles arm(const stage::Actor& gunman) {
    // Both rifles hang from parts of the body, chest and right hand, so they move with its
    // animation. The person must have descendants with exactly these names.
    Object& person = gunman.object();
    const art::Part rifle = art::propModel(art::Prop::Rifle);
    // Slung: barrel up over the right shoulder, stock at the left hip.
    Object& carried = person.descendantNamed("Chest")->addChild("Rifle Carried", {0.05f, -0.05f, -0.2f}, {0, 0, 35});
    art::spawn(carried, rifle).setEuler({-90, 0, 0});
    Object& aimed = person.descendantNamed("RightHand")->addChild("Rifle Aimed");
    art::spawn(aimed, rifle);
    aimed.setActive(false);
    // As a child of the aimed rifle, the flash can be seen only while that rifle is shown too,
    // whatever its own switch says.
    Object& muzzle = aimed.addChild("Muzzle Flash", {0, 0.02f, 0.95f});
    MeshBuilder flash;
    flash.ellipsoid({0, 0, 0.12f}, {0.09f, 0.09f, 0.2f}, Paint{palette::amber, Surface::Glow}, 6);
    flash.ellipsoid({0, 0, 0.05f}, {0.16f, 0.16f, 0.06f}, Paint{rgb(0xfff1c0), Surface::Glow}, 6);
    muzzle.add<MeshRenderer>(flash.build(), palette::white);
    muzzle.setActive(false);
    return {carried, aimed, muzzle};
}

Object& playerMark(stage::Stage& stage, Vec3 nest, std::string_view tag) {
    // The player's rig brings its own mark, which follows the player to the nest.
    if (const Ref<Object> rigs = stage.mission().world().findWithTag(tag)) return *rigs;
    // Only when nothing carries the tag yet is a mark made, at eye height above the nest. It gets
    // the tag itself, so the lookup above can find it on a later call.
    Object& mark = stage.mission().addChild(tag, nest + Vec3{0, city::sniperEye, 0});
    mark.setTag(tag);
    return mark;
}

Object& triggerBox(Object& parent, std::string_view name, Vec3 at, Vec3 size) {
    Object& box = parent.addChild(name, at);
    BoxCollider& volume = box.add<BoxCollider>(size);
    volume.trigger = true;
    // Raising the centre by half the height stands the volume on `at`: a height of 2 reaches from
    // 0 to 2 above it.
    volume.centre = {0, size.y / 2, 0};
    return box;
}

Collider& wholeBody(const stage::Actor& person, std::string_view tag, bool enabled) {
    Object& root = person.object();
    for (const std::string_view zone : {"Head Zone", "Body Zone", "Leg Zone"}) {
        // Only the tag is cleared. The zone objects stay in place with whatever else they carry,
        // and a person lacking one of them is passed over.
        if (const Ref<Object> found = root.descendantNamed(zone)) found->setTag("");
    }
    root.setTag(tag);
    CapsuleCollider& body = root.add<CapsuleCollider>(0.42f, 1.9f);
    // Half of the 1.9 height, so that the capsule starts at the feet rather than reaching below
    // the ground.
    body.centre = {0, 0.95f, 0};
    body.setEnabled(enabled);
    return body;
}

Object& prop(Object& parent, art::Prop kind, Vec3 at, float heading, std::string_view name) {
    Object& root = parent.addChild(name, at, {0, heading, 0});
    // A held prop has its grip at the origin; on the ground it rests on its base.
    Object& model = art::spawn(root, art::propModel(kind));
    if (kind == art::Prop::Bag || kind == art::Prop::CashBag || kind == art::Prop::Briefcase) {
        model.setPosition({0, 0.36f, 0});
    }
    return root;
}

Object& chair(Object& parent, Vec3 at, float heading, bool knocked, std::string_view name) {
    MeshBuilder m;
    const Paint wood{palette::walnut};
    m.box({0, 0.45f, 0}, {0.46f, 0.05f, 0.44f}, wood);
    for (const float x : {-0.2f, 0.2f}) {
        for (const float z : {-0.19f, 0.19f}) m.box({x, 0.22f, z}, {0.04f, 0.44f, 0.04f}, wood);
        // The two rear posts rise from 0.47 to 0.97, just above the seat, and carry the back rest.
        m.box({x, 0.72f, -0.2f}, {0.04f, 0.5f, 0.04f}, wood);
    }
    m.box({0, 0.86f, -0.2f}, {0.44f, 0.16f, 0.03f}, wood);
    const Vec3 euler = knocked ? Vec3{-90, heading, 0} : Vec3{0, heading, 0};
    // Tipping by -90 degrees turns depth into height: the rear of the posts, at z -0.22, comes to
    // y -0.22, and the lift brings it back to the ground at 0.
    const Vec3 lift = knocked ? Vec3{0, 0.22f, 0} : Vec3{};
    return meshObject(parent, name, m.build(), at + lift, euler);
}

Object& bomb(Object& parent, Vec3 at, float heading, std::string_view name) {
    MeshBuilder m;
    m.bevelledBox({0, 0.14f, 0}, {0.5f, 0.28f, 0.32f}, 0.03f, Paint{palette::olive});
    for (const float x : {-0.16f, 0.0f, 0.16f})
        m.tube({x, 0.3f, -0.1f}, {x, 0.3f, 0.1f}, 0.05f, 0.05f, Paint{palette::red});
    m.box({0, 0.3f, 0.12f}, {0.22f, 0.1f, 0.04f}, Paint{palette::ink});
    // The dark panel ends at z 0.14 and the lamp runs from 0.14 to 0.15, so it stands proud of the
    // panel instead of being buried in it.
    m.box({0.06f, 0.3f, 0.145f}, {0.08f, 0.05f, 0.01f}, Paint{palette::red, Surface::Glow});
    return meshObject(parent, name, m.build(), at, {0, heading, 0});
}

Object& traffic(stage::Stage& stage, art::Vehicle kind, Color paint, std::span<const Vec3> route, float speed,
                float start, std::string_view name) {
    Object& car = stage.mission().addChild(name, route.front());
    art::spawn(car, art::vehicleModel(kind, paint));
    car.add<BoxCollider>(Vec3{2, 1.5f, 4.6f}).centre = {0, 0.8f, 0};
    car.setTag(tags::building);
    // The route hangs from the mission, not from "Paths Run", and HoldsPathsInFlight goes through
    // the children of the latter only.
    Object& way = stage.mission().addChild(fmt::format("{} Route", name));
    std::vector<Vec3> points(route.begin(), route.end());
    points.push_back(route.front());  // round again
    way.add<SplinePath>().points = std::move(points);
    PathMover& mover = way.add<PathMover>();
    mover.mover = car;
    mover.speed = speed;
    mover.ends = PathMover::Ends::PingPong;
    // A share of the whole way, not metres: 0.25 on a closed route of 200 m starts the car 50 m
    // along. Different shares keep cars on one route apart.
    mover.setDistanceRatio(start);
    AudioSource& engine = car.add<AudioSource>();
    engine.clip = sounds::carEngine();
    engine.loop = true;
    engine.volume = 0.25f;
    engine.playOnEnable = true;
    return car;
}

Object& dog(Object& parent, Vec3 at, float heading, std::string_view name) {
    Object& root = parent.addChild(name, at, {0, heading, 0});
    MeshBuilder m;
    const Paint coat{rgb(0x8a5a32)};
    const Paint dark{rgb(0x3a2616)};
    m.ellipsoid({0, 0.42f, 0}, {0.17f, 0.17f, 0.38f}, coat, 10);     // body
    m.ellipsoid({0, 0.62f, 0.38f}, {0.11f, 0.11f, 0.13f}, coat, 8);  // head
    m.box({0, 0.58f, 0.52f}, {0.1f, 0.08f, 0.12f}, coat);            // muzzle
    m.box({0, 0.6f, 0.59f}, {0.05f, 0.04f, 0.03f}, dark);            // nose
    for (const float side : {-1.0f, 1.0f}) {
        m.box({side * 0.08f, 0.72f, 0.36f}, {0.05f, 0.1f, 0.04f}, dark);  // ears
        m.box({side * 0.045f, 0.66f, 0.49f}, {0.025f, 0.025f, 0.01f}, Paint{palette::ink});
        for (const float z : {-0.26f, 0.24f})
            m.beam({side * 0.09f, 0.36f, z}, {side * 0.09f, 0, z}, {0.06f, 0.06f}, coat);
    }
    m.beam({0, 0.5f, -0.36f}, {0, 0.68f, -0.56f}, {0.04f, 0.04f}, coat);  // tail
    m.box({0, 0.58f, 0.3f}, {0.2f, 0.04f, 0.04f}, Paint{palette::red});   // collar
    // The mesh sits on a child so that the bobbing moves only the body, while the root's position
    // stays free for whatever moves the dog.
    Object& body = meshObject(root, "Dog Body", m.build());
    // A trot: the body bobs a little as it goes.
    Tweener& trot = body.add<Tweener>();
    trot.property = Tweener::Property::Position;
    trot.from = {0, 0, 0};
    trot.to = {0, 0.04f, 0};
    trot.duration = 0.18s;
    trot.style = Tweener::Style::PingPong;
    trot.playForward();
    root.add<Animator>();
    AudioSource& bark = root.add<AudioSource>();
    bark.clip = sounds::dogBark();
    bark.loop = true;
    bark.playOnEnable = true;
    // The clip is set to loop and to play on enable, so a script needs only to enable the source
    // to start the barking.
    bark.setEnabled(false);
    return root;
}

void HoldsPathsInFlight::frame() {
    if (cast::bulletInFlight(world())) {
        for (Object* path : cast::pathsRun(world()).children()) {
            const Ref<PathMover> mover = path->find<PathMover>();
            // A follower that is already off is not recorded, so landing does not switch on one
            // that a script had stopped. The same test keeps a held follower from being listed
            // again on the next frame of the flight, while a path added meanwhile is still caught.
            if (!mover || !mover->enabled()) continue;
            mover->setEnabled(false);
            held_.push_back(mover);
        }
        return;
    }
    // Reached on every frame without a bullet, but the list is empty unless one has just landed. A
    // reference that has become empty is skipped.
    for (const Ref<PathMover>& mover : held_) {
        if (mover) mover->setEnabled(true);
    }
    held_.clear();
}

void WalksWithPaths::frame() {
    const std::vector<Object*>& people = cast::characters(world()).children();
    const std::vector<Object*>& paths = cast::pathsRun(world()).children();
    // People and paths are matched by index, so both lists must keep the same order. With five
    // people and three paths, the last two people are left as they are.
    for (std::size_t i = 0; i < people.size() && i < paths.size(); ++i) {
        Animator* animator = cast::animatorOf(*people[i]);
        const Ref<PathMover> mover = paths[i]->find<PathMover>();
        if (!animator || !mover) continue;
        // Only a follower that stops at its end can have ended; one that turns back there goes on
        // walking at ratio 1.
        const bool ended = mover->ends == PathMover::Ends::Stop && mover->distanceRatio() >= 1;
        const bool walking = paths[i]->activeInScene() && !ended;
        // Written only on a change. Since this is checked each frame, a "Walk" that a script sets
        // against the path's state does not last.
        if (animator->getBool("Walk") != walking) animator->setBool("Walk", walking);
    }
}

void streetLight(Object& parent, Vec3 at) {
    // The lamp hangs over the spot, where its light comes from; its pool lies on the ground below.
    constexpr float height = 5;
    Object& light = parent.addChild("Lamp Pool", at + Vec3{0, height, 0});
    Lamp& lamp = light.add<Lamp>();
    lamp.radius = 9;
    // The same constant as the offset above, so that the lamp's height always agrees with how far
    // it hangs over `at`.
    lamp.height = height;
}

void PaceByPose::frame() {
    const Ref<Animator> animator = walker ? walker->findInChildren<Animator>() : Ref<Animator>();
    // Without a walker or an animator the speed stays as it was. The PathMover must be on this
    // same object, and its speed is rewritten each frame, so pace is changed through `walk` and
    // `run`.
    if (animator) object().get<PathMover>().speed = animator->getBool("Run") ? run : walk;
}

}  // namespace vx::missions::extra
