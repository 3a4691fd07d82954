#include "content/scenes/mission/stage.h"

#include <utility>

#include "content/art/people/person.h"
#include "content/art/people/person_animation.h"
#include "content/scenes/mission/scene_art.h"
#include "core/damage/hit_zones.h"
#include "core/intro/mission_intro.h"
#include "core/mission/enemy_counter.h"
#include "core/shot/get_parent.h"
#include "platform/animation/animator.h"
#include "platform/animation/spline_path.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::stage {
namespace {

/// A vehicle without its rotors, whose sweep is air that a shot passes through.
art::Part hull(art::Part model) {
    std::erase_if(model.parts, [](const art::Part& part) {
        return part.name == art::vehicle_parts::mainRotor || part.name == art::vehicle_parts::tailRotor;
    });
    for (art::Part& part : model.parts) part = hull(std::move(part));
    return model;
}

/// A hit zone that follows a joint: what the rifle's ray meets.
void addZone(Object& joint, std::string_view tag, Object& person, Collider& shape) {
    shape.object().setTag(tag);
    shape.object().add<GetParent>().parentobj = person;
    (void)joint;
}

/// The sniper kit's zones: the round's hit lowers the person's hit points, three times as much in the head.
void addKitZones(Object& person) {
    Object& headZone = person.descendantNamed("Head")->addChild("Head Zone", {0, 0.1f, 0.01f});
    headZone.add<SphereCollider>(0.14f);
    headZone.add<Hit_Head>().RootObject = person;
    Object& bodyZone = person.descendantNamed("Spine")->addChild("Body Zone", {0, 0.12f, 0});
    bodyZone.add<CapsuleCollider>(0.24f, 0.85f);
    bodyZone.add<Hit_Body>().RootObject = person;
    Object& legZone = person.descendantNamed("Hips")->addChild("Leg Zone", {0, -0.45f, 0});
    legZone.add<CapsuleCollider>(0.2f, 0.9f);
    legZone.add<Hit_Body>().RootObject = person;
}

void addHitZones(Object& person, Role role) {
    if (role == Role::Zoned) {
        addKitZones(person);
        return;
    }
    const std::string_view headTag = role == Role::Target     ? tags::targetHead
                                     : role == Role::Criminal ? tags::criminalHead
                                                              : tags::innocent;
    const std::string_view bodyTag = role == Role::Target     ? tags::targetBody
                                     : role == Role::Criminal ? tags::criminalBody
                                                              : tags::innocent;
    Object& head = *person.descendantNamed("Head");
    Object& headZone = head.addChild("Head Zone", {0, 0.1f, 0.01f});
    addZone(head, headTag, person, headZone.add<SphereCollider>(0.14f));
    Object& spine = *person.descendantNamed("Spine");
    Object& bodyZone = spine.addChild("Body Zone", {0, 0.12f, 0});
    addZone(spine, bodyTag, person, bodyZone.add<CapsuleCollider>(0.24f, 0.85f));
    Object& hips = *person.descendantNamed("Hips");
    Object& legZone = hips.addChild("Leg Zone", {0, -0.45f, 0});
    addZone(hips, bodyTag, person, legZone.add<CapsuleCollider>(0.2f, 0.9f));
}

}  // namespace

// The stage

Stage::Stage(Object& mission)
    : mission_(mission),
      characters_(mission.addChild(objects::characters).keepChildIndices()),
      paths_(mission.addChild(objects::pathsRun).keepChildIndices()) {}

Stage& Stage::seenFrom(Spot nest) {
    mission_.addChild(objects::playerPosition).setPosition(nest.position).setEuler({0, nest.heading + 180, 0});
    return *this;
}

Stage& Stage::seenFrom(Spot nest, Vec3 place) {
    const Vec3 eye = nest.position + Vec3{0, 1.6f, 0};
    const Vec3 toward = place + Vec3{0, 1.2f, 0} - eye;
    const float pitch = -glm::degrees(std::atan2(toward.y, glm::length(flat(toward))));
    mission_.addChild(objects::playerPosition).setPosition(nest.position).setEuler({pitch, headingOf(toward) + 180, 0});
    return *this;
}

Actor Stage::cast(const art::PersonLook& look, std::string_view name, Role role) {
    const int index = characters_.childCount();
    Object& person = art::spawnPerson(characters_, look, name);
    person.add<Animator>().controller = art::personController(look.build);
    DamageManager& receiver = person.add<DamageManager>();
    receiver.deadbody = {deadBodyOf(look, name), deadBodyOf(look, name), deadBodyOf(look, name)};
    addHitZones(person, role);
    // The photograph is of the target, or of the first criminal where a gang is the mark.
    const bool photographed = role == Role::Target || (role == Role::Criminal && !photographed_);
    if (photographed && ShowImageOfTarget::_instance && !ShowImageOfTarget::_instance->ImagesOfTarget.empty()) {
        photograph(mission_, look, ShowImageOfTarget::_instance->ImagesOfTarget.front());
        photographed_ = true;
    }
    if (role == Role::Innocent) {
        person.add<FailDueToInnocentKill>();
    } else if (role != Role::Zoned) {
        person.add<DecreaseCounter>();
    }

    Object& path = paths_.addChild(fmt::format("Path {}", index));
    path.add<SplinePath>();
    path.add<PathMover>().mover = person;
    path.setActive(false);
    return {*this, person, path, index};
}

Object& Stage::vehicle(art::Vehicle kind, Color paint, Spot spot, std::string_view name) {
    Object& root = mission_.addChild(name, spot.position, {0, spot.heading, 0});
    const art::Part model = art::vehicleModel(kind, paint);
    art::spawn(root, model);
    // The body stops a shot wherever it is drawn: a van's roof or a truck's box hides whoever stands behind it.
    const Bounds body = art::bounds(hull(model));
    root.add<BoxCollider>(body.size()).centre = body.centre();
    root.setTag(tags::building);
    return root;
}

Spot Spot::moved(Vec3 by) const {
    const Quat facing = turn(heading);
    return {position + facing * by, heading};
}

// The cast

Actor& Actor::at(Spot spot) {
    person_.setPosition(spot.position).setEuler({0, spot.heading, 0});
    return *this;
}

Actor& Actor::walks(std::vector<Vec3> route, float speed, std::string_view animatorBool, PathMover::Ends ends) {
    route.insert(route.begin(), person_.position());
    path_.get<SplinePath>().points = std::move(route);
    PathMover& mover = path_.get<PathMover>();
    mover.speed = speed;
    mover.ends = ends;
    path_.setActive(true);
    if (!animatorBool.empty()) doing(animatorBool);
    return *this;
}

Actor& Actor::escapesBy(std::vector<Vec3> route, float speed) {
    route.insert(route.begin(), person_.position());
    path_.get<SplinePath>().points = std::move(route);
    path_.get<PathMover>().speed = speed;
    path_.setActive(false);
    return *this;
}

Actor& Actor::doing(std::string_view animatorBool) {
    person_.get<Animator>().setBool(animatorBool, true);
    return *this;
}

Actor& Actor::hitPoints(int hp) {
    person_.get<DamageManager>().hp = hp;
    return *this;
}

// The photograph

void photograph(Object& mission, const art::PersonLook& look, const TexturePtr& picture) {
    // The sitter stands far under the street, where no one in the mission sees him, and well clear of the hand
    // intro's stage down there: the mark himself may be out of sight at the start, in a car or round a corner, and
    // the player needs his face now.
    Object& studio = mission.addChild("Photo Studio", {60, -400, 0});
    Object& sitter = art::spawnPerson(studio, look, "Sitter");
    sitter.add<Animator>().controller = art::personController(look.build);
    Object& head = *sitter.descendantNamed("Head");
    Object& lens = head.addChild("Photographer", {0.25f, 0.05f, 1.1f});
    lens.lookAt(head.position() + Vec3{0, 0.02f, 0});
    Camera& camera = lens.add<Camera>();
    camera.fieldOfView = 26;
    camera.target = picture;
    camera.depth = -10;
    camera.daylight = true;
    lens.add<PhotographOnce>().studio = studio;
}

}  // namespace vx::stage
