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
    // Seams between the boards, running away from the viewer so that depth reads; faint, so that far off they do
    // not shimmer.
    for (int i = -40; i <= 40; ++i) {
        floor.box({static_cast<float>(i) * 1.5f, 0.003f, 0}, {0.05f, 0.006f, 120}, boards.shaded(0.88f));
    }
    // Inlaid borders of dark wood round the crowd's floor and under the gun, so that each exhibit has its place.
    const auto inlay = [&floor](Vec3 centre, Vec2 size) {
        for (const float side : {-1.0f, 1.0f}) {
            floor.box(centre + Vec3{0, 0.006f, side * size.y / 2}, {size.x + 0.5f, 0.01f, 0.5f}, palette::walnut);
            floor.box(centre + Vec3{side * size.x / 2, 0.006f, 0}, {0.5f, 0.01f, size.y + 0.5f}, palette::walnut);
        }
    };
    inlay({0, 0, -20}, {34, 24});
    inlay({-25, 0, 0}, {6, 6});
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

    // Two rows of columns down the hall, dark with brass capitals, to give the room its scale.
    MeshBuilder columns;
    for (const float x : {-38.0f, 38.0f}) {
        for (int i = 0; i < 7; ++i) {
            const float z = 36.0f - static_cast<float>(i) * 12;
            columns.box({x, 0.3f, z}, {1.4f, 0.6f, 1.4f}, palette::walnut);
            columns.box({x, wallHeight / 2, z}, {1, wallHeight, 1}, wallColour);
            columns.box({x, wallHeight - 0.5f, z}, {1.4f, 0.4f, 1.4f}, {palette::mustard, Surface::Metal});
        }
    }
    // Banners between the back wall's lamps, in the game's amber and wine.
    for (int i = -3; i <= 3; ++i) {
        const Color cloth = i % 2 ? palette::wine : palette::amber.shaded(0.85f);
        columns.box({static_cast<float>(i) * 12, 5.4f, 41.55f}, {2, 5, 0.05f}, cloth);
        columns.box({static_cast<float>(i) * 12, 7.95f, 41.5f}, {2.3f, 0.1f, 0.1f}, palette::ink);
    }
    staticMesh(hall, "Columns", {}, columns.build());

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
        // The stand is what the viewer shows and turns: the disc gives it a size that frames the whole person, who is
        // drawn in many small parts.
        stand.setTag(tags::objectOfInterest);
        art::spawnPerson(stand, looks[i], fmt::format("Piece {}", i + 1));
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
    // Slats across each side, and darker battens along every edge, as on a shipping crate.
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const MeshBuilder::Frame side = box.at({}, {0, turn, 0});
        for (const float y : {-0.5f, 0.0f, 0.5f}) box.box({0, y, 0.81f}, {1.5f, 0.36f, 0.03f}, palette::tan);
        for (const float x : {-0.75f, 0.75f}) box.box({x, 0, 0.79f}, {0.14f, 1.62f, 0.06f}, palette::brown);
    }
    for (const float y : {-0.78f, 0.78f}) box.box({0, y, 0}, {1.64f, 0.08f, 1.64f}, palette::brown);
    crate.add<MeshRenderer>(box.build());

    Object& eye = world.create("Main Camera").setTag(Camera::mainTag);
    // The viewer stands off each piece by the piece's own size and aims its gaze at the piece's foot plus the offset,
    // so a wide lens, a gaze a little down and a waist-high offset frame a person from hat to shoes.
    eye.setPosition({-6, 2.5f, 14}).setEuler({10, 0, 0});
    eye.add<Camera>().fieldOfView = 60;
    eye.add<AudioListener>();
    Viewer& viewer = eye.add<Viewer>();
    viewer.cameraDistance = 6;
    viewer.cameraOffset = {0, 0.8f, 0};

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
    // A pad with a dark face, an amber rim and a cross, and a flag on a pole at one corner.
    MeshBuilder pad;
    pad.box({}, {4, 0.1f, 4}, palette::amber);
    pad.box({0, 0.02f, 0}, {3.5f, 0.1f, 3.5f}, palette::charcoal);
    pad.box({0, 0.04f, 0}, {2.4f, 0.1f, 0.4f}, palette::amber);
    pad.box({0, 0.04f, 0}, {0.4f, 0.1f, 2.4f}, palette::amber);
    pad.tube({1.8f, 0, 1.8f}, {1.8f, 3.2f, 1.8f}, 0.05f, 0.04f, {palette::silver, Surface::Metal});
    pad.box({1.8f, 2.9f, 1.35f}, {0.03f, 0.5f, 0.8f}, palette::red);
    base.add<MeshRenderer>(pad.build());
    Object& marker = hall.addChild("Marker", {20, 1, -10});
    marker.add<IndicateBase>();
    marker.add<SphereCollider>(0.3f).trigger = true;
    MeshBuilder arrow;
    arrow.taper({0, 0, -0.5f}, {0.5f, 0.5f}, {0, 0, 0.6f}, {0.02f, 0.02f}, palette::red);
    marker.addChild("Arrow").add<MeshRenderer>(arrow.build());

    // The gun on its post.
    Object& post = hall.addChild("Gun Post", {-25, 0, 0});
    // A small field gun on a pedestal: base plate, column, yoke, and a barrel along +Z to the muzzle.
    MeshBuilder gunMesh;
    const Paint steel{palette::graphite, Surface::Metal};
    const Paint dark{palette::ink, Surface::Metal};
    gunMesh.tube({0, 0, 0}, {0, 0.12f, 0}, 0.6f, 0.55f, steel, 12);
    gunMesh.tube({0, 0.12f, 0}, {0, 1.05f, 0}, 0.16f, 0.13f, steel, 10);
    gunMesh.tube({0, 1.05f, 0}, {0, 1.15f, 0}, 0.3f, 0.3f, dark, 12);
    for (const float x : {-0.2f, 0.2f}) gunMesh.box({x, 1.3f, 0}, {0.06f, 0.36f, 0.3f}, steel);
    gunMesh.bevelledBox({0, 1.35f, -0.15f}, {0.3f, 0.3f, 0.5f}, 0.03f, dark);
    gunMesh.tube({0, 1.35f, 0.1f}, {0, 1.35f, 0.95f}, 0.08f, 0.065f, dark, 10);
    gunMesh.tube({0, 1.35f, 0.88f}, {0, 1.35f, 1.0f}, 0.1f, 0.1f, steel, 10);
    gunMesh.box({0, 1.52f, -0.05f}, {0.04f, 0.06f, 0.2f}, palette::silver);  // the sight
    post.add<MeshRenderer>(gunMesh.build());
    post.setEuler({0, 45, 0});
    gunNewBehaviourScript& gun = post.add<gunNewBehaviourScript>();
    gun.bullet = shell();
    gun.start_point = post.addChild("Muzzle", {0, 1.35f, 1.0f});
    gun.bullet_force = 300;
}

}  // namespace vx::showroom
