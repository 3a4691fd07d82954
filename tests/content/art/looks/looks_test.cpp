/*
 * Draws people, rifles, vehicles and dogs in a lit scene and judges the pictures by counting
 * pixels near an expected colour. The fixture lays the ground and the sun; a test then spawns its
 * models, places the main camera, draws, keeps the picture under a file name and checks the
 * counts. The counts are loose lower bounds, so they show that a garment or a vehicle is in view
 * and not that it is drawn exactly. Where one test draws several sets of models, the old set is
 * destroyed and the world stepped before the next is built.
 */
#include <gtest/gtest.h>

#include "content/art/people/dog.h"
#include "content/art/people/person.h"
#include "content/art/people/person_animation.h"
#include "content/art/rifles/rifle.h"
#include "content/art/vehicles/vehicle.h"
#include "platform/render/drawing_test.h"
#include "platform/render/environment.h"

// Pictures of the models as the game shows them. With VEXMOOR_SHOTS naming a folder (inside build/), each test keeps
// its picture there for a person to judge; the checks hold what a stranger would notice first.

namespace vx::art {
namespace {

/// A paved square under a warm morning sun.
class LooksTest : public DrawingTest {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp so that the size is in place when that runs. The pixel boxes
        // in the tests, such as 480, 270 to 960, 540 for the bottom right quarter, are written for
        // it.
        windowSize = {960, 540};
        DrawingTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the world is touched.
        if (IsSkipped()) return;
        world.service<Display>().setQuality(3);
        world.create("Sun").setEuler({42, -35, 0}).add<Sun>();
        // Lowered by half its thickness of 0.2, a slab centred on its origin has its top at y = 0,
        // where the models stand.
        auto ground = boxMesh({2000, 0.2f, 2000}, palette::pavement);
        world.create("Ground").setPosition({0, -0.1f, 0}).add<MeshRenderer>(ground).isStatic = true;
    }

    /// A camera at `from` that looks at `at` through a field of view of `fov` degrees.
    Camera& lookFrom(Vec3 from, Vec3 at, float fov) {
        Object& object = world.create("Camera").setPosition(from);
        object.lookAt(at);
        Camera& camera = object.add<Camera>();
        camera.fieldOfView = fov;
        // The ground reaches 1000 from the origin to its sides and about 1414 to its corners, so
        // it stays inside the far plane from the places used here.
        camera.farClip = 3000;
        camera.object().setTag(Camera::mainTag);
        return camera;
    }

    /// Pixels whose colour is far from the ground's and the sky's, inside a box of the picture.
    static int marked(const Image& image, int x0, int y0, int x1, int y1, const std::array<int, 3>& colour,
                      int tolerance) {
        int count = 0;
        // The box is clamped to the picture and leaves out x1 and y1, so one that lies outside the
        // picture counts nothing.
        for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
                const auto c = rgbAt(image, x, y);
                // Sums the differences of the three channels. For the colour (43, 58, 85) and a
                // tolerance of 60, a pixel of (60, 70, 100) is 17 + 12 + 15 = 44 away and counts,
                // while (70, 80, 100) is 64 away and does not.
                if (std::abs(c[0] - colour[0]) + std::abs(c[1] - colour[1]) + std::abs(c[2] - colour[2]) < tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }
};

/// People a briefing names, in a row.
std::vector<PersonLook> briefingCast() {
    // The order matters, because the index gives a person's place in the scene. The forest shirt
    // at index 3 is the green that two of the tests look for.
    return {
        man().hat(Hat::Cap, palette::navy).jacket(palette::grey).jeans(),
        woman().coat(palette::wine).hairStyle(Hair::Bun, rgb(0x2a1c14)).holding(Prop::Bag),
        man().suit(palette::charcoal).holding(Prop::Briefcase).glasses().hairStyle(Hair::Side),
        man().shirt(palette::forest).trousers(palette::sand).skinTone(3).beard(),
        man().jacket(palette::denim, palette::paper).jeans(palette::charcoal).stubble().skinTone(2),
        man().tshirt(palette::paper).jeans().glasses().holding(Prop::Laptop).hairStyle(Hair::Curly),
        man().police().holding(Prop::Pistol),
        man().prisoner().bald().stubble().skinTone(4),
        man().hoodie(palette::olive).beanie(palette::ink).wearingBombVest().beard().holding(Prop::Phone),
        woman().dress(palette::teal).hairStyle(Hair::Ponytail).skinTone(5),
    };
}

TEST_F(LooksTest, BriefingCastStandsApartAtFullZoom) {
    const auto cast = briefingCast();
    Object& row = world.create("Characters");
    for (std::size_t i = 0; i < cast.size(); ++i) {
        Object& person = spawnPerson(row, cast[i], fmt::format("Person {}", i));
        // The ten people stand 1 apart from x = -4.5 to 4.5, and the half turn points them at the
        // camera on the -z side.
        person.setPosition({(static_cast<float>(i) - 4.5f) * 1.0f, 0, 0}).setEuler({0, 180, 0});
    }
    lookFrom({0, 1.2f, -9}, {0, 0.95f, 0}, 15);
    const Image picture = drawn();
    keep(picture, "cast.png");
    // The navy cap and the green shirt are there to be seen.
    EXPECT_GT(marked(picture, 0, 0, 960, 540, {0x2b, 0x3a, 0x55}, 60), 40);
    EXPECT_GT(marked(picture, 0, 0, 960, 540, {0x3f, 0x6a, 0x45}, 70), 200);
}

TEST_F(LooksTest, FacesReadThroughTheScope) {
    Object& row = world.create("Characters");
    const std::vector<PersonLook> faces{man().hat(Hat::Fedora, palette::charcoal).moustache(),
                                        woman().hairStyle(Hair::Long, rgb(0x7a4a2a)),
                                        man().police().sunglasses().skinTone(4)};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        spawnPerson(row, faces[i], "Face")
            .setPosition({(static_cast<float>(i) - 1) * 0.5f, 0, 0})
            .setEuler({0, 160, 0});
    }
    lookFrom({0, 1.6f, -3}, {0, 1.55f, 0}, 14);
    const Image picture = drawn();
    keep(picture, "faces.png");
    EXPECT_GT(marked(picture, 0, 0, 960, 540, {0x23, 0x26, 0x2b}, 60), 30) << "eyes, brows and the dark glasses";
}

TEST_F(LooksTest, PeopleFromTheRoofUnzoomedAndZoomed) {
    Object& row = world.create("Characters");
    const auto cast = briefingCast();
    for (std::size_t i = 0; i < cast.size(); ++i) {
        // Two rows of five: person 7 gets x = (2 - 2) * 3 = 0 and z = 120 + 1 * 80 = 200. The
        // division i / 5 has to stay in integers to pick the row.
        const float x = (static_cast<float>(i % 5) - 2) * 3;
        const float z = 120 + static_cast<float>(i / 5) * 80;
        spawnPerson(row, cast[i], "Person").setPosition({x, 0, z}).setEuler({0, 200, 0});
    }
    lookFrom({0, 30, 0}, {0, 1.2f, 120}, 60);  // at the front row's chests, as a sniper lays the reticle
    const Image wide = drawn();
    keep(wide, "roof_wide.png");
    // Finds the camera by the name lookFrom gave its object and changes only the zoom. At 4
    // degrees and a distance of about 123 the view spans some 8.6 units, so the green shirt at x =
    // 3, z = 120 is still inside it.
    world.find("Camera")->get<Camera>().fieldOfView = 4;
    const Image zoomed = drawn();
    keep(zoomed, "roof_zoomed.png");
    EXPECT_GT(marked(zoomed, 0, 0, 960, 540, {0x3f, 0x6a, 0x45}, 70), 100) << "the green shirt at 120 units";
}

TEST_F(LooksTest, EveryPoseReadsAtAGlance) {
    // Each pose at its most telling moment, two rows from the side.
    const std::vector<std::pair<PoseName, float>> poses{
        {PoseName::Idle, 0},        {PoseName::Walk, 0},           {PoseName::Run, 0},
        {PoseName::Sit, 0},         {PoseName::Talk, 0.5f},        {PoseName::Phone, 0},
        {PoseName::HandsUp, 0},     {PoseName::AimPistol, 0},      {PoseName::AimRifle, 0},
        {PoseName::Nervous, 0},     {PoseName::FallDead, 1},       {PoseName::CrouchWalk, 0},
        {PoseName::RifleRun, 0},    {PoseName::Stagger, 0.5f},     {PoseName::Pick, 0.45f},
        {PoseName::EnterCar, 1},    {PoseName::CloseLaptop, 0.3f}, {PoseName::RifleReady, 0},
        {PoseName::Detonate, 0},    {PoseName::Pray, 0},           {PoseName::Kneel, 0},
        {PoseName::Climb, 0},       {PoseName::CarryJog, 0},       {PoseName::DrawPistol, 0.35f},
        {PoseName::FallForward, 1},
    };
    Camera& camera = lookFrom({0, 1.4f, -9}, {0, 0.9f, 0}, 36);
    constexpr std::size_t perPicture = 7;
    // The 25 poses make four pictures of 7, 7, 7 and 4; the min below stops the last one at the
    // end of the list.
    for (std::size_t first = 0; first < poses.size(); first += perPicture) {
        Object& row = world.create("Characters");
        for (std::size_t i = first; i < std::min(first + perPicture, poses.size()); ++i) {
            const bool woman = i % 3 == 1;
            // The local bool hides the function woman(), hence art::woman(). Eight of the 25
            // figures wear teal; the denim jackets on the others are what the pixel count looks
            // for.
            PersonLook look = woman ? art::woman().coat(palette::teal) : man().jacket(palette::denim).jeans();
            if (poses[i].first == PoseName::AimRifle || poses[i].first == PoseName::RifleRun ||
                poses[i].first == PoseName::RifleReady) {
                look.holding(Prop::Rifle);
            }
            if (poses[i].first == PoseName::AimPistol || poses[i].first == PoseName::DrawPistol) {
                look.holding(Prop::Pistol);
            }
            Part model = personModel(look);
            // The pose is written into the part tree, so it has to be applied before spawn turns
            // the tree into objects.
            applyPose(model, look.build, poses[i].first, poses[i].second);
            const float x = (static_cast<float>(i - first) - 3) * 1.6f;
            spawn(row, model).setPosition({x, 0, 0}).setEuler({0, -70, 0});
        }
        const Image picture = drawn();
        keep(picture, fmt::format("poses_{}.png", first / perPicture));
        EXPECT_GT(marked(picture, 0, 0, 960, 540, {0x4a, 0x63, 0x84}, 50), 1000) << "the jackets are in view";
        row.destroy();
        step();
    }
    (void)camera;
}

TEST_F(LooksTest, RiflesSitBottomRightInTheFirstPerson) {
    Camera& camera = lookFrom({0, 1.6f, 0}, {0, 1.6f, 10}, heldFieldOfView);
    for (int rifle = 0; rifle < rifleCount; ++rifle) {
        for (const int level : {0, attachmentLevels - 1}) {
            const HeldPlace place = heldPlace(rifle);
            // The gun is a child of the camera's object, so its place is given in the camera's
            // frame and not in the world's.
            Object& held = camera.object().addChild("Gun", place.position, place.euler);
            spawn(held, rifleModel(rifle, {level, level, level, level}));
            spawn(held, holdingHands(rifle, skinTones[1], palette::forest));
            const Image picture = drawn();
            keep(picture, fmt::format("rifle_{}_{}.png", rifle, level));
            const int right = marked(picture, 480, 270, 960, 540, {0x1c, 0x1d, 0x20}, 80) +
                              marked(picture, 480, 270, 960, 540, {0x3f, 0x6a, 0x45}, 80);
            EXPECT_GT(right, 2000) << "rifle " << rifle << ": steel and sleeves fill the bottom right";
            held.destroy();
            step();
        }
    }
}

TEST_F(LooksTest, VehiclesAtStreetDistances) {
    const std::array kinds{Vehicle::Sedan,     Vehicle::Taxi,  Vehicle::PoliceCar, Vehicle::Van,
                           Vehicle::Limousine, Vehicle::Truck, Vehicle::MediaVan,  Vehicle::Motorbike};
    Object& street = world.create("Traffic");
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Four to a row, at x = -12, -4, 4 and 12 and z = 120 or 132. The taxi at index 1 is
        // passed red, so the yellow counted below has to come from its model and not from this
        // argument.
        spawn(street, vehicleModel(kinds[i], i % 2 ? palette::red : palette::denim))
            .setPosition({(static_cast<float>(i % 4) - 1.5f) * 8, 0, 120 + static_cast<float>(i / 4) * 12})
            .setEuler({0, 60, 0});
    }
    spawn(street, vehicleModel(Vehicle::Helicopter, palette::navy)).setPosition({0, 12, 160});
    lookFrom({0, 25, 20}, {0, 0, 126}, 20);
    const Image picture = drawn();
    keep(picture, "vehicles.png");
    EXPECT_GT(marked(picture, 0, 0, 960, 540, {0xd9, 0xa9, 0x3a}, 70), 100) << "the taxi's yellow";
}

TEST_F(LooksTest, TheDogRunsBarksAndCarriesTheBag) {
    // Standing, mid-gallop and mid-bark from the side, then the bag on the ground and in a hand, as mission scenes
    // stage them.
    Object& row = world.create("Dogs");
    const std::array<std::pair<std::string_view, float>, 3> states{
        {{"Stand", 0.2f}, {dog_parameters::run, 0.12f}, {dog_parameters::barking, 0.1f}}};
    for (std::size_t i = 0; i < states.size(); ++i) {
        Object& dog = spawnDog(row, art::dog(palette::tan).carrying(Prop::Bag, palette::ink), "Dog");
        dog.setPosition({(static_cast<float>(i) - 1) * 1.2f, 0, 0}).setEuler({0, -90, 0});
        dog.get<Animator>().setBool(states[i].first, true);
        // A step runs the whole world, so the earlier dogs go on moving. The waits are 42, 37 and
        // 36 steps, which gives the first dog 115 in all and the barking one 36.
        step(30 + static_cast<int>(states[i].second * 60));
    }
    spawn(row, standingProp(Prop::Bag, palette::ink)).setPosition({1.9f, 0, 0.3f});
    lookFrom({0, 0.9f, -4.5f}, {0.2f, 0.35f, 0}, 30);
    const Image picture = drawn();
    keep(picture, "dog.png");
    EXPECT_GT(marked(picture, 0, 0, 960, 540, {0xb0, 0x8a, 0x5a}, 60), 3000) << "the tan coats are in view";
    EXPECT_GT(marked(picture, 0, 0, 960, 540, {0x23, 0x26, 0x2b}, 40), 300) << "the black bags";
}

}  // namespace
}  // namespace vx::art
