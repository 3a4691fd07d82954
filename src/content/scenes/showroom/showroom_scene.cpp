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
#include "platform/render/particle_emitter.h"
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

    // A hall of warm boards under dark panelled walls, so that the pieces stand out from a dark-to-mid backdrop.
    const Color boards = rgb(0x9a6a46);
    const Color wallColour = rgb(0x34313a);
    const Color panelColour = rgb(0x454150);
    MeshBuilder floor;
    floor.box({0, -0.5f, 0}, {120, 1, 120}, {boards, Surface::Gloss});
    // Seams between the boards, every metre, running away from the viewer so that depth reads.
    for (int i = -60; i <= 60; ++i) {
        floor.box({static_cast<float>(i), 0.003f, 0}, {0.04f, 0.006f, 120}, boards.shaded(0.78f));
    }
    staticMesh(hall, "Floor", {}, floor.build());
    hall.childNamed("Floor")->add<BoxCollider>(Vec3{120, 1, 120}).centre = {0, -0.5f, 0};

    MeshBuilder walls;
    constexpr float wallHeight = 9;
    // The back wall behind the pieces and the two side walls, each with a skirting, a cornice, raised panels and a
    // strip of light at shoulder height. The walls stand clear of the crowd, the base and the gun.
    struct Wall {
        Vec3 centre;
        float length;
        float turn;
    };
    for (const Wall& wall : {Wall{{0, 0, 42}, 100, 0}, Wall{{-48, 0, 0}, 84, 90}, Wall{{48, 0, 0}, 84, -90}}) {
        const MeshBuilder::Frame frame = walls.at(wall.centre, {0, wall.turn, 0});
        walls.box({0, wallHeight / 2, 0.3f}, {wall.length, wallHeight, 0.6f}, wallColour);
        walls.box({0, 0.2f, -0.05f}, {wall.length, 0.4f, 0.12f}, palette::walnut);
        walls.box({0, wallHeight - 0.3f, -0.1f}, {wall.length, 0.6f, 0.2f}, palette::walnut);
        walls.box({0, 3.2f, -0.06f}, {wall.length, 0.12f, 0.08f}, {palette::lampLight, Surface::Glow});
        const int panels = static_cast<int>(wall.length / 6);
        for (int p = 0; p < panels; ++p) {
            const float x = (static_cast<float>(p) + 0.5f) * wall.length / static_cast<float>(panels) - wall.length / 2;
            walls.bevelledBox({x, 1.7f, -0.04f}, {4.6f, 2.2f, 0.1f}, 0.03f, panelColour);
            walls.bevelledBox({x, 6.05f, -0.04f}, {4.6f, 4.5f, 0.1f}, 0.03f, panelColour);
            // A wall lamp between each pair of panels, throwing its light up the wall.
            const float gap = x + wall.length / static_cast<float>(panels) / 2;
            if (p + 1 < panels) {
                walls.box({gap, 5.2f, -0.15f}, {0.5f, 0.3f, 0.3f}, palette::ink);
                walls.taper({gap, 5.35f, -0.2f}, {0.4f, 0.3f}, {gap, 5.9f, -0.25f}, {0.7f, 0.4f},
                            {palette::lampLight, Surface::Glow});
            }
        }
    }
    staticMesh(hall, "Walls", {}, walls.build());

    // A dark coffered ceiling over the whole hall, hung with rows of light fittings. It casts no shadow, so that the
    // sun still stands in for the light that the fittings throw down.
    MeshBuilder ceiling;
    ceiling.box({0, wallHeight + 0.3f, -9}, {97, 0.6f, 103}, rgb(0x24222a));
    for (int i = -8; i <= 7; ++i) {
        const float z = static_cast<float>(i) * 6 + 3;
        ceiling.box({0, wallHeight - 0.25f, z}, {96, 0.5f, 0.5f}, palette::walnut.shaded(0.6f));
    }
    for (int i = -7; i <= 7; ++i) {
        const float x = static_cast<float>(i) * 6;
        ceiling.box({x, wallHeight - 0.25f, -9}, {0.5f, 0.5f, 102}, palette::walnut.shaded(0.6f));
        for (int j = -8; j <= 6; ++j) {
            const float z = static_cast<float>(j) * 6 + 6;
            ceiling.box({x + 3, wallHeight - 0.08f, z}, {2.6f, 0.1f, 0.5f}, palette::ink);
            ceiling.box({x + 3, wallHeight - 0.15f, z}, {2.4f, 0.06f, 0.36f}, {palette::lampLight, Surface::Glow});
        }
    }
    Object& roof = staticMesh(hall, "Ceiling", {}, ceiling.build());
    roof.get<MeshRenderer>().castsShadows = false;

    // A dais under the turntable's pieces: a wine rug with a brass edge, lit by a pool of light on each stand.
    MeshBuilder dais;
    dais.box({3, 0.005f, 20}, {26, 0.01f, 6}, palette::wine);
    for (const float z : {17.0f, 23.0f})
        dais.box({3, 0.01f, z}, {26, 0.02f, 0.12f}, {palette::mustard, Surface::Metal});
    for (const float x : {-10.0f, 16.0f})
        dais.box({x, 0.01f, 20}, {0.12f, 0.02f, 6}, {palette::mustard, Surface::Metal});
    staticMesh(hall, "Dais", {}, dais.build());
    // The turntable's pieces, left to right.
    Object& pieces = hall.addChild("Pieces");
    const std::array<art::PersonLook, 3> looks{art::man().suit(palette::navy), art::woman().dress(palette::red),
                                               art::man().police()};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        Object& stand = pieces.addChild(fmt::format("Stand {}", i + 1), {static_cast<float>(i) * 6 - 6, 0, 20});
        Object& person = art::spawnPerson(stand, looks[i], fmt::format("Piece {}", i + 1));
        person.setTag(tags::objectOfInterest);
        // A turntable disc with a bright rim, flush enough that the feet still meet it.
        MeshBuilder plinth;
        plinth.tube({0, 0, 0}, {0, 0.035f, 0}, 1.1f, 1.1f, palette::charcoal, 24);
        plinth.tube({0, 0, 0}, {0, 0.025f, 0}, 1.2f, 1.2f, {palette::amber, Surface::Glow}, 24);
        staticMesh(stand, "Plinth", {}, plinth.build());
        Lamp& pool = stand.add<Lamp>();
        pool.byDay = true;
        pool.radius = 2.2f;
        pool.height = 9;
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
