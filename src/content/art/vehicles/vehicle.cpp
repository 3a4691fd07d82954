/*
 * Builds a vehicle as a root part with a fixed body mesh and separate children for what turns or
 * marks a place, such as wheels, rotors, the dish and the rider's seat. vehicleModel picks a
 * builder by kind; the builder collects shapes in a MeshBuilder, calls build() once they are all
 * in, and hangs the result and the wheels on the root. Z runs along the vehicle with the nose at
 * +Z, Y is height above the ground, and the two sides are made by looping over side = -1 and +1.
 * Moving parts are modelled about their own origin and then placed, so that turning the part turns
 * it about its hub.
 */
#include "content/art/vehicles/vehicle.h"

#include <fmt/format.h>

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace vx::art {

namespace {

const Paint tyre{palette::ink};
const Paint chrome{palette::silver, Surface::Metal};
const Paint window{rgb(0x3a4a58), Surface::Glass};
const Paint headlight{palette::lampLight, Surface::NightGlow};
const Paint taillight{palette::red, Surface::NightGlow};
const Paint trim{palette::charcoal};

/// A wheel turning about X, its hub at the origin.
MeshPtr wheelMesh(float radius, float width) {
    // With radius 0.33 and width 0.24 the tyre spans X from -0.12 to 0.12, and the hub caps carry
    // on to 0.13 on both sides. The hub must stay at the origin, or the wheel would wobble when
    // its part turns.
    MeshBuilder m;
    m.tube({-width * 0.5f, 0, 0}, {width * 0.5f, 0, 0}, radius, radius, tyre, 10);
    for (const float side : {-1.0f, 1.0f}) {
        // The cap starts on the tyre's face and stands 0.01 out of it, tapering outwards, so it is
        // not hidden inside the tyre or level with its face.
        m.tube({side * width * 0.5f, 0, 0}, {side * (width * 0.5f + 0.01f), 0, 0}, radius * 0.6f, radius * 0.5f, chrome,
               8);
    }
    return m.build();
}

// The name is the shared prefix plus the place, so "FL" gives "WheelFL". Code that looks wheels up
// by name depends on this joining.
Part wheel(std::string_view place, Vec3 at, float radius, float width) {
    return {fmt::format("{}{}", vehicle_parts::wheel, place), at, {}, {{wheelMesh(radius, width), palette::white}}, {}};
}

// The hub's height equals the radius, which puts the tyre's lowest point at Y = 0 whatever the
// wheel's size. `front` and `rear` are the Z of the axles, and the L wheels are those at -X.
void fourWheels(Part& root, float halfTrack, float front, float rear, float radius, float width) {
    root.parts.push_back(wheel("FL", {-halfTrack, radius, front}, radius, width));
    root.parts.push_back(wheel("FR", {halfTrack, radius, front}, radius, width));
    root.parts.push_back(wheel("RL", {-halfTrack, radius, rear}, radius, width));
    root.parts.push_back(wheel("RR", {halfTrack, radius, rear}, radius, width));
}

/// A car from its side: a body profile, a glass cabin, a roof, lights and bumpers. `length` is bumper to bumper.
void carBody(MeshBuilder& m, float length, float width, Paint paint, float cabinStretch) {
    // Lengthwise positions are measured from the two ends at -h and h, so a longer car keeps the
    // shape of its nose and tail and grows between them.
    const float h = length * 0.5f;
    const float wheelArch = 0.36f;
    m.extrude({{-h, 0.3f},
               {-h, 0.72f},
               {-h + 0.9f, 0.82f},
               {h - 1.1f, 0.84f},
               {h - 0.1f, 0.7f},
               {h, 0.55f},
               {h, 0.3f},
               {h - 0.55f, 0.22f},
               {-h + 0.55f, 0.22f}},
              width, paint);
    // The glass house, a little narrower, and the roof over it.
    const float back = -h + 0.95f;
    // The cabin starts 0.95 from the tail and is 1.9 long plus the stretch. For a 4.5 car it runs
    // from -1.3 to 0.6; for the 6.6 limousine with stretch 2 it runs from -2.35 to 1.55. Without a
    // matching stretch the extra length would all go into the bonnet.
    const float front = back + 1.9f + cabinStretch;
    m.extrude({{back, 0.82f}, {back + 0.4f, 1.3f}, {front - 0.55f, 1.32f}, {front, 0.84f}}, width - 0.12f, window);
    // The roof is 0.02 wider than the glass, so it overhangs the panes by 0.01 on either side.
    m.extrude({{back + 0.38f, 1.3f}, {back + 0.42f, 1.36f}, {front - 0.58f, 1.38f}, {front - 0.54f, 1.32f}},
              width - 0.1f, paint);
    for (const float side : {-1.0f, 1.0f}) {
        // The glass ends at width / 2 - 0.06, so the pillars' centre line lies 0.002 outside it
        // and they show through on the outer face.
        const float x = side * (width * 0.5f - 0.058f);
        // Pillars between the windows, so the glass reads as separate panes.
        m.beam({x, 0.84f, back + 0.02f}, {x, 1.3f, back + 0.42f}, {0.03f, 0.08f}, paint);
        m.beam({x, 0.84f, front - 0.05f}, {x, 1.32f, front - 0.57f}, {0.03f, 0.07f}, paint);
        // Half of the stretch goes into this pillar's place, which keeps it near the cabin's
        // middle: 1.0 of 1.9 on a sedan, 2.0 of 3.9 on the limousine.
        m.beam({x, 0.84f, back + 1.0f + cabinStretch * 0.5f}, {x, 1.32f, back + 1.0f + cabinStretch * 0.5f},
               {0.03f, 0.07f}, paint);
        // Lights, bumpers and arches.
        m.box({side * (width * 0.5f - 0.2f), 0.62f, h - 0.02f}, {0.28f, 0.1f, 0.06f}, headlight);
        m.box({side * (width * 0.5f - 0.18f), 0.66f, -h + 0.01f}, {0.26f, 0.09f, 0.04f}, taillight);
        m.box({side * (width * 0.5f + 0.005f), 0.5f, 0.0f}, {0.012f, 0.035f, 0.12f}, trim);  // door handle line
        // These two Z values must match the axles that car() passes to fourWheels, or the arches
        // would sit beside the wheels.
        for (const float z : {h - 0.85f, -h + 0.95f}) {
            m.box({side * (width * 0.5f + 0.01f), wheelArch + 0.1f, z}, {0.02f, 0.06f, 0.8f}, trim);
        }
    }
    m.box({0, 0.32f, h + 0.01f}, {width * 0.96f, 0.14f, 0.08f}, trim);
    m.box({0, 0.32f, -h - 0.01f}, {width * 0.96f, 0.14f, 0.08f}, trim);
    m.box({0, 0.47f, h + 0.005f}, {0.5f, 0.1f, 0.02f}, Paint{palette::ink});  // grille
}

// The shared builder for the sedan, taxi, limousine and police car. `extras` draws into the same
// mesh as the body, so whatever it adds stays fixed to the body and brings no part of its own.
Part car(Color paint, float length, float cabinStretch, const std::function<void(MeshBuilder&)>& extras = {}) {
    MeshBuilder m;
    const float width = 1.8f;
    carBody(m, length, width, Paint{paint, Surface::Gloss}, cabinStretch);
    // Calling an empty std::function throws, and the sedan passes none. The call must come before
    // m.build(), or the extras would miss the mesh.
    if (extras) extras(m);
    Part root{"Vehicle", {}, {}, {}, {}};
    root.parts.push_back({std::string(vehicle_parts::body), {}, {}, {{m.build(), palette::white}}, {}});
    const float h = length * 0.5f;
    // The wheels' centres lie 0.12 inside the body's side and the wheels are 0.24 wide, so the
    // tyres end flush at X = 0.9 and the hub caps show 0.01 beyond it.
    fourWheels(root, width * 0.5f - 0.12f, h - 0.85f, -h + 0.95f, 0.33f, 0.24f);
    return root;
}

// `media` adds side panels, a roof rack and a mast to the body mesh, and a dish as a part of its
// own.
Part van(Color paint, bool media) {
    MeshBuilder m;
    const float length = 5.2f, width = 2.0f, h = length * 0.5f;
    const Paint body{paint, Surface::Gloss};
    m.extrude({{-h, 0.3f},
               {-h, 2.3f},
               {h - 1.0f, 2.3f},
               {h - 0.3f, 1.3f},
               {h, 1.0f},
               {h, 0.3f},
               {h - 0.6f, 0.22f},
               {-h + 0.6f, 0.22f}},
              width, body);
    // The wedge is 0.01 wider than the body, so the glass stands 0.005 out of each flank instead
    // of sharing its plane.
    m.extrude({{h - 1.05f, 1.35f}, {h - 0.98f, 2.18f}, {h - 0.38f, 1.33f}}, width + 0.01f, window);
    for (const float side : {-1.0f, 1.0f}) {
        m.quad({side * (width * 0.5f + 0.006f), 1.3f, h - 0.95f}, {side * (width * 0.5f + 0.006f), 2.0f, h - 0.95f},
               {side * (width * 0.5f + 0.006f), 2.0f, h - 1.7f}, {side * (width * 0.5f + 0.006f), 1.3f, h - 1.7f},
               window);
        m.box({side * (width * 0.5f - 0.22f), 0.8f, h + 0.01f}, {0.3f, 0.12f, 0.04f}, headlight);
        m.box({side * (width * 0.5f - 0.12f), 0.9f, -h - 0.01f}, {0.14f, 0.3f, 0.04f}, taillight);
        if (media) {
            m.quad({side * (width * 0.5f + 0.008f), 0.9f, h - 2.0f}, {side * (width * 0.5f + 0.008f), 1.6f, h - 2.0f},
                   {side * (width * 0.5f + 0.008f), 1.6f, -h + 0.3f}, {side * (width * 0.5f + 0.008f), 0.9f, -h + 0.3f},
                   Paint{palette::amber});
        }
    }
    m.box({0, 0.35f, h + 0.02f}, {width, 0.16f, 0.1f}, trim);
    m.box({0, 0.35f, -h - 0.02f}, {width, 0.16f, 0.1f}, trim);
    Part root{"Vehicle", {}, {}, {}, {}};
    if (media) {
        // The heights stack up: the roof is at 2.3, the rack fills 2.3 to 2.42, the mast goes on
        // to 2.9, and the dish's part is placed at 2.92. Raising the roof means moving all of
        // them.
        m.box({0, 2.36f, -0.6f}, {1.4f, 0.12f, 1.8f}, trim);  // equipment rack
        m.tube({0, 2.42f, -1.2f}, {0, 2.9f, -1.2f}, 0.05f, 0.05f, chrome, 6);
    }
    root.parts.push_back({std::string(vehicle_parts::body), {}, {}, {{m.build(), palette::white}}, {}});
    if (media) {
        // A separate mesh about its own origin, so the dish can turn on top of the mast while the
        // mast stays in the body. It starts tilted by 30 degrees about X.
        MeshBuilder dish;
        dish.tube({0, 0, 0}, {0, 0.15f, 0.05f}, 0.05f, 0.5f, Paint{palette::paper}, 12, Shading::Smooth);
        dish.tube({0, 0.1f, 0.03f}, {0, 0.5f, 0.18f}, 0.015f, 0.01f, chrome, 6);
        root.parts.push_back(
            {std::string(vehicle_parts::dish), {0, 2.92f, -1.2f}, {-30, 0, 0}, {{dish.build(), palette::white}}, {}});
    }
    fourWheels(root, width * 0.5f - 0.14f, h - 0.95f, -h + 1.0f, 0.36f, 0.26f);
    return root;
}

// The truck has a fixed length, so its Z values are written out directly: the cab spans 2.05 to
// 3.95 and the load box -4.0 to 1.2.
Part truck(Color paint) {
    MeshBuilder m;
    const float width = 2.4f;
    const Paint body{paint, Surface::Gloss};
    // Cab in front, a tall box behind it on a dark chassis.
    m.bevelledBox({0, 1.75f, 3.0f}, {width, 1.9f, 1.9f}, 0.12f, body);
    // The cab's front face is at 3.0 + 0.95 = 3.95, so this thin pane begins there and stands 0.02
    // proud of it.
    m.box({0, 2.2f, 3.96f}, {width - 0.2f, 0.8f, 0.02f}, window);
    for (const float side : {-1.0f, 1.0f}) {
        m.box({side * (width * 0.5f + 0.005f), 2.2f, 3.2f}, {0.02f, 0.7f, 0.9f}, window);
        m.box({side * (width * 0.5f - 0.25f), 1.0f, 3.96f}, {0.3f, 0.15f, 0.04f}, headlight);
        m.box({side * (width * 0.5f - 0.15f), 0.9f, -4.02f}, {0.2f, 0.3f, 0.04f}, taillight);
    }
    m.box({0, 0.7f, -0.3f}, {width * 0.8f, 0.3f, 8.2f}, trim);
    // block() takes the Y of the underside, where box() takes the middle. 0.85 is therefore the
    // chassis's top, 0.7 + 0.15, and the load rests on it.
    m.block({0, 0.85f, -1.4f}, {width + 0.05f, 2.9f, 5.2f}, Paint{palette::paper});
    m.box({0, 3.0f, -1.4f}, {width + 0.08f, 0.3f, 5.25f}, body);
    m.box({0, 0.5f, 3.98f}, {width, 0.3f, 0.12f}, chrome);
    Part root{"Vehicle", {}, {}, {}, {}};
    root.parts.push_back({std::string(vehicle_parts::body), {}, {}, {{m.build(), palette::white}}, {}});
    const float half = width * 0.5f - 0.2f;
    fourWheels(root, half, 3.0f, -3.2f, 0.5f, 0.4f);
    // The middle axle is 1.15 ahead of the rear one. With a radius of 0.5 that leaves 0.15 between
    // the tyres; a bigger wheel needs a wider spacing.
    root.parts.push_back(wheel("ML", {-half, 0.5f, -2.05f}, 0.5f, 0.4f));
    root.parts.push_back(wheel("MR", {half, 0.5f, -2.05f}, 0.5f, 0.4f));
    return root;
}

Part motorbike(Color paint) {
    MeshBuilder m;
    const Paint body{paint, Surface::Gloss};
    m.beam({0, 0.62f, 0.55f}, {0, 0.45f, -0.35f}, {0.12f, 0.08f}, chrome);                                  // frame
    m.bevelledBox({0, 0.82f, 0.2f}, {0.26f, 0.22f, 0.5f}, 0.06f, body);                                     // tank
    m.bevelledBox({0, 0.5f, 0.05f}, {0.3f, 0.28f, 0.4f}, 0.05f, Paint{palette::graphite, Surface::Metal});  // engine
    m.box({0, 0.8f, -0.35f}, {0.26f, 0.1f, 0.6f}, Paint{palette::ink});                                     // seat
    m.box({0, 0.62f, -0.72f}, {0.2f, 0.12f, 0.3f}, body);                                                   // tail
    m.beam({0, 1.0f, 0.52f}, {0, 0.36f, 0.72f}, {0.05f, 0.05f}, chrome);                                    // forks
    m.beam({-0.35f, 1.02f, 0.5f}, {0.35f, 1.02f, 0.5f}, {0.03f, 0.03f}, chrome);                            // bars
    m.box({0, 0.95f, 0.66f}, {0.16f, 0.14f, 0.06f}, headlight);
    m.box({0, 0.7f, -0.88f}, {0.12f, 0.06f, 0.04f}, taillight);
    m.tube({0.12f, 0.35f, -0.1f}, {0.14f, 0.42f, -0.85f}, 0.04f, 0.05f, chrome, 6);  // exhaust
    Part root{"Vehicle", {}, {}, {}, {}};
    root.parts.push_back({std::string(vehicle_parts::body), {}, {}, {{m.build(), palette::white}}, {}});
    // The front hub shares its Z of 0.72 with the lower end of the forks, so the two must move
    // together.
    root.parts.push_back(wheel("F", {0, 0.33f, 0.72f}, 0.33f, 0.12f));
    root.parts.push_back(wheel("R", {0, 0.33f, -0.62f}, 0.33f, 0.14f));
    // A part with no mesh, which only marks a place: 0.01 above the seat box, whose top is at 0.8
    // + 0.05 = 0.85.
    root.parts.push_back({std::string(vehicle_parts::seat), {0, 0.86f, -0.35f}, {}, {}, {}});
    return root;
}

Part helicopter(Color paint) {
    MeshBuilder m;
    const Paint body{paint, Surface::Gloss};
    // The cabin is lofted upwards through cross-sections at heights from 0.45 to 2.2.
    m.loft({{{0, 0.45f, 0}, {0.5f, 1.2f}},
            {{0, 1.0f, 0.1f}, {0.8f, 1.7f}},
            {{0, 1.9f, -0.1f}, {0.65f, 1.4f}},
            {{0, 2.2f, -0.2f}, {0.3f, 0.8f}}},
           body, 12);
    m.ellipsoid({0, 1.5f, 1.05f}, {0.62f, 0.55f, 0.6f}, window, 10);  // the canopy
    m.tube({0, 1.6f, -1.2f}, {0, 1.95f, -5.2f}, 0.28f, 0.1f, body, 8);
    m.extrude({{-5.0f, 1.9f}, {-5.3f, 2.8f}, {-4.95f, 2.8f}, {-4.6f, 1.9f}}, 0.08f, body);  // fin
    m.box({0, 2.3f, -0.1f}, {0.3f, 0.3f, 0.6f}, trim);                                      // rotor mast housing
    for (const float side : {-1.0f, 1.0f}) {
        m.beam({side * 0.7f, 0.05f, -1.0f}, {side * 0.7f, 0.05f, 1.3f}, {0.07f, 0.07f}, trim);  // skids
        m.beam({side * 0.7f, 0.05f, 0.8f}, {side * 0.45f, 0.55f, 0.7f}, {0.05f, 0.05f}, trim);
        m.beam({side * 0.7f, 0.05f, -0.6f}, {side * 0.45f, 0.55f, -0.6f}, {0.05f, 0.05f}, trim);
    }
    m.box({0, 0.45f, 1.5f}, {0.15f, 0.08f, 0.1f}, headlight);
    Part root{"Vehicle", {}, {}, {}, {}};
    root.parts.push_back({std::string(vehicle_parts::body), {}, {}, {{m.build(), palette::white}}, {}});
    MeshBuilder rotor;
    for (int blade = 0; blade < 4; ++blade) {
        // The returned frame applies for as long as it lives, so it needs a name; a temporary
        // would end before the blade is drawn. The blades come out at 0, 90, 180 and 270 degrees.
        const auto turn = rotor.at({}, {0, 90.0f * static_cast<float>(blade), 0});
        rotor.box({0, 0, 2.6f}, {0.24f, 0.03f, 5.0f}, Paint{palette::charcoal});
    }
    // The blades begin 0.1 from the axis, and this hub of radius 0.14 covers the gap. Placed at
    // 2.55, its lower end meets the mast housing's top at 2.45.
    rotor.tube({0, -0.1f, 0}, {0, 0.1f, 0}, 0.14f, 0.12f, chrome, 8);
    root.parts.push_back(
        {std::string(vehicle_parts::mainRotor), {0, 2.55f, -0.1f}, {}, {{rotor.build(), palette::white}}, {}});
    // Two crossed bars, thin in X, make four blades that spin about X. The part sits at X = 0.12,
    // clear of the fin, whose side is at 0.04.
    MeshBuilder tail;
    tail.box({0, 0, 0}, {0.04f, 1.0f, 0.12f}, Paint{palette::charcoal});
    tail.box({0, 0, 0}, {0.04f, 0.12f, 1.0f}, Paint{palette::charcoal});
    root.parts.push_back(
        {std::string(vehicle_parts::tailRotor), {0.12f, 2.3f, -5.1f}, {}, {{tail.build(), palette::white}}, {}});
    return root;
}

}  // namespace

// The taxi, limousine, police car and media van have fixed colours and ignore `paint`.
Part vehicleModel(Vehicle kind, Color paint) {
    switch (kind) {
        case Vehicle::Sedan: return car(paint, 4.5f, 0);
        case Vehicle::Taxi:
            return car(palette::mustard, 4.5f, 0, [](MeshBuilder& m) {
                m.box({0, 1.47f, 0.1f}, {0.6f, 0.18f, 0.25f}, Paint{palette::paper, Surface::NightGlow});
                for (const float side : {-1.0f, 1.0f}) {
                    // The car's side is at 0.9, half its width of 1.8, so a strip 0.01 thick
                    // centred on 0.905 lies on the paint and not in it. A change of width in car()
                    // must be carried over here.
                    m.box({side * 0.905f, 0.6f, 0.0f}, {0.01f, 0.1f, 2.6f}, Paint{palette::ink});  // checker band
                }
            });
        case Vehicle::Limousine:
            return car(palette::ink, 6.6f, 2.0f, [](MeshBuilder& m) {
                m.box({0, 0.86f, 3.2f}, {0.06f, 0.06f, 0.06f}, Paint{palette::silver, Surface::Metal});
            });
        case Vehicle::PoliceCar:
            return car(palette::paper, 4.7f, 0, [](MeshBuilder& m) {
                m.box({0, 1.44f, 0.05f}, {1.2f, 0.1f, 0.25f}, Paint{palette::ink});
                m.box({-0.33f, 1.52f, 0.05f}, {0.5f, 0.1f, 0.22f}, Paint{palette::red, Surface::Glow});
                m.box({0.33f, 1.52f, 0.05f}, {0.5f, 0.1f, 0.22f}, Paint{rgb(0x2b6cc4), Surface::Glow});
                for (const float side : {-1.0f, 1.0f}) {
                    m.box({side * 0.905f, 0.52f, 0.1f}, {0.01f, 0.24f, 2.2f}, Paint{palette::navy});
                }
            });
        case Vehicle::Van: return van(paint, false);
        case Vehicle::MediaVan: return van(palette::paper, true);
        case Vehicle::Truck: return truck(paint);
        case Vehicle::Motorbike: return motorbike(paint);
        case Vehicle::Helicopter: return helicopter(paint);
    }
    // Reached only by a value outside the enum, and gives an empty part. With no default case,
    // compilers can warn when a new kind is not handled above.
    return {};
}

}  // namespace vx::art
