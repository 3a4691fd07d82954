#include "content/scenes/showroom/showroom_scene.h"

#include "campaigns/showroom/showroom.h"
#include "content/art/palette.h"
#include "content/art/people/person.h"
#include "content/art/people/person_animation.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sun.h"
#include "services/names/tags.h"

namespace vx::showroom {
namespace {

Object& staticMesh(Object& parent, std::string_view name, Vec3 at, const MeshPtr& mesh) {
    Object& object = parent.addChild(name, at);
    object.add<MeshRenderer>(mesh).isStatic = true;
    return object;
}

Template wanderer(const art::PersonLook& look) {
    return {"Wanderer", [look](Object& root) {
                CharacterController& body = root.add<CharacterController>(0.35f, 1.8f);
                body.centre = {0, 0.9f, 0};
                Object& model = art::spawnPerson(root, look, "Model");
                Animation& clips = model.add<Animation>();
                const ClipPtr idle = art::poseClip(art::PoseName::Idle, look.build);
                const ClipPtr run = art::poseClip(art::PoseName::Run, look.build);
                clips.add(idle).add(run);
                Enemy_1& walker = root.add<Enemy_1>();
                walker.Myself = model;
                walker.IdlePose = idle->name();
                walker.RunPose = run->name();
                walker.Speed = 2.5f;
            }};
}

Template shell() {
    return {"Shell", [](Object& root) {
                root.add<SphereCollider>(0.12f);
                root.add<RigidBody>(0.2f);
                MeshBuilder m;
                m.ellipsoid({}, Vec3{0.12f}, palette::amber);
                root.addChild("Ball").add<MeshRenderer>(m.build());
                root.destroyAfter(6s);
            }};
}

}  // namespace

void buildShowroom(World& world) {
    Environment& sky = world.service<Environment>();
    sky.useDay();
    world.create("Sun").setEuler({50, -30, 0}).add<Sun>();
    Object& hall = world.create("Showroom");

    MeshBuilder floor;
    floor.box({0, -0.5f, 0}, {120, 1, 120}, palette::pavement);
    for (int i = -5; i <= 5; ++i) floor.box({static_cast<float>(i) * 10, 0.01f, 0}, {0.2f, 0.02f, 120}, palette::kerb);
    staticMesh(hall, "Floor", {}, floor.build());
    hall.childNamed("Floor")->add<BoxCollider>(Vec3{120, 1, 120}).centre = {0, -0.5f, 0};

    // The turntable's pieces, left to right.
    Object& pieces = hall.addChild("Pieces");
    const std::array<art::PersonLook, 3> looks{art::man().suit(palette::navy), art::woman().dress(palette::red),
                                               art::man().police()};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        Object& stand = pieces.addChild(fmt::format("Stand {}", i + 1), {static_cast<float>(i) * 6 - 6, 0, 20});
        Object& person = art::spawnPerson(stand, looks[i], fmt::format("Piece {}", i + 1));
        person.setTag(tags::objectOfInterest);
        MeshBuilder plinth;
        plinth.box({0, -0.05f, 0}, {2, 0.1f, 2}, palette::charcoal);
        staticMesh(stand, "Plinth", {}, plinth.build());
    }
    Object& crate = pieces.addChild("Crate", {12, 0.8f, 20});
    crate.setTag(tags::objectOfInterest);
    MeshBuilder box;
    box.bevelledBox({}, {1.6f, 1.6f, 1.6f}, 0.08f, palette::walnut);
    crate.add<MeshRenderer>(box.build());

    Object& eye = world.create("Main Camera").setTag(Camera::mainTag);
    eye.setPosition({-6, 2.5f, 6}).setEuler({6, 0, 0});
    eye.add<Camera>().fieldOfView = 50;
    eye.add<AudioListener>();
    Viewer& viewer = eye.add<Viewer>();
    viewer.cameraDistance = 6;
    viewer.cameraOffset = {0, 1, 0};

    // The crowd, kept at five around the middle of the floor.
    Object& spawner = hall.addChild("Spawner", {0, 5, -20});
    spawner.setLocalScale({30, 1, 20});
    EnemySpawner& spawns = spawner.add<EnemySpawner>();
    spawns.PlayerEnter = false;
    spawns.MaxObject = 5;
    spawns.TimeSpawn = 2;
    spawns.Objectman = {wanderer(art::man().hoodie(palette::teal).jeans()),
                        wanderer(art::woman().coat(palette::mustard)),
                        wanderer(art::man().tshirt(palette::red).shorts(palette::tan))};

    // A marker that walks home to a base.
    Object& base = hall.addChild("Base", {30, 0.05f, 0});
    base.setTag(tags::base);
    base.add<BoxCollider>(Vec3{4, 2, 4}).trigger = true;
    MeshBuilder pad;
    pad.box({}, {4, 0.1f, 4}, palette::amber);
    base.add<MeshRenderer>(pad.build());
    Object& marker = hall.addChild("Marker", {20, 1, -10});
    marker.add<IndicateBase>();
    marker.add<SphereCollider>(0.3f).trigger = true;
    MeshBuilder arrow;
    arrow.taper({0, 0, -0.5f}, {0.5f, 0.5f}, {0, 0, 0.6f}, {0.02f, 0.02f}, palette::red);
    marker.addChild("Arrow").add<MeshRenderer>(arrow.build());

    // The gun on its post.
    Object& post = hall.addChild("Gun Post", {-25, 0, 0});
    MeshBuilder gunMesh;
    gunMesh.box({0, 0.6f, 0}, {0.3f, 1.2f, 0.3f}, palette::graphite);
    gunMesh.box({0, 1.35f, 0.3f}, {0.25f, 0.25f, 1.2f}, palette::ink);
    post.add<MeshRenderer>(gunMesh.build());
    post.setEuler({0, 45, 0});
    gunNewBehaviourScript& gun = post.add<gunNewBehaviourScript>();
    gun.bullet = shell();
    gun.start_point = post.addChild("Muzzle", {0, 1.35f, 1.0f});
    gun.bullet_force = 300;
}

}  // namespace vx::showroom
