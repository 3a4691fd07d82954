#pragma once

#include <span>
#include <string_view>

#include "platform/base/math.h"

/// Where things are in Vexmoor: the street grid, the places that missions are staged at, the sniper's nests that look
/// over them, and the routes that cars and walkers take. Every mission script and the city's layout read these, so
/// that a building is where a briefing says it is.
///
/// X runs east, Z north, Y up, in metres; the crossing of the avenue and Cross Street is the origin.
namespace vx::city {

/// A named point on the ground or a roof, and the way it faces, in degrees about Y from +Z (90 faces east).
struct Site {
    std::string_view name;
    Vec3 position;
    float heading = 0;

    Vec3 forward() const;
    Pose pose() const;
};

/// The streets: seven running north and seven running east, on the same lines.
namespace streets {
inline constexpr float lines[] = {-192, -128, -64, 0, 64, 128, 192};
inline constexpr int count = 7;
inline constexpr int avenue = 3;          ///< the index of Vexmoor Avenue among the north-running streets
inline constexpr float avenueWidth = 14;  ///< kerb to kerb: two lanes each way
inline constexpr float streetWidth = 10;
inline constexpr float pavement = 3.2f;  ///< kerb and pavement, either side
/// Kerb to kerb of the north-running street `index`.
constexpr float northWidth(int index) { return index == avenue ? avenueWidth : streetWidth; }
/// Kerb to kerb of the east-running street `index`.
constexpr float eastWidth(int) { return streetWidth; }
/// The city's edge: the outer pavements end here, on every side.
inline constexpr float edge = 192 + streetWidth / 2 + pavement;
}  // namespace streets

/// How high a standing sniper's eye is above the nest's floor, and a person's chest above the ground.
inline constexpr float sniperEye = 1.6f;
inline constexpr float chest = 1.2f;

/// The places that briefings name. Each stands where its people stand, facing the way they face.
namespace places {
inline constexpr Site cafe{"street cafe", {-9.0f, 0, 26}, 90};                 ///< tables outside, on the avenue
inline constexpr Site bank{"bank cash machine", {9.0f, 0, 35.5f}, -90};        ///< the machine in the bank's wall
inline constexpr Site grocery{"grocery store", {-96, 0, -6.8f}, 0};            ///< on Cross Street
inline constexpr Site dressShop{"dress shop", {-80, 0, -6.8f}, 0};             ///< beside the grocery
inline constexpr Site prisonYard{"prison yard", {160, 0, 152}, 0};             ///< inside the walls, under the tower
inline constexpr Site helipad{"helicopter pad", {96, 0, 162}, 0};              ///< beside the prison
inline constexpr Site governmentSteps{"government steps", {-96, 0, 80}, 180};  ///< before the portico
inline constexpr Site terroristRoof{"terrorists' roof", {14, 14, -45}, 180};   ///< a flat roof on the avenue
inline constexpr Site assassinRoof{"assassins' roof", {-30, 15, -84}, 90};     ///< over the avenue's south end
inline constexpr Site mediaVanKerb{"media van kerb", {-150, 0, 3.0f}, 90};     ///< a parking place on Cross Street
inline constexpr Site limousineKerb{"limousine kerb", {6.0f, 0, -100}, 0};     ///< the avenue's east kerb
inline constexpr Site sportsCar{"sports car", {-40, 0, -67.5f}, 90};           ///< parked on Market Street
inline constexpr Site chaseStop{"chase stop", {-120, 0, 2.5f}, -90};           ///< where the fleeing car is stopped
inline constexpr Site dropOff{"drop-off", {-30, 0, 125.5f}, 90};               ///< a kerb on North Street
inline constexpr Site dogBench{"dog's bench", {52, 0, -100}, -90};             ///< in Vexmoor Park
inline constexpr Site parkBench{"park bench", {30, 0, -80}, 180};              ///< where the old man sits
inline constexpr Site hostageStreet{"hostage street", {-128, 0, -100}, 0};     ///< Mill Lane, one block long
inline constexpr Site square{"market square", {96, 0, -32}, 0};                ///< the fountain
inline constexpr Site carPark{"car park", {-96, 0, -96}, 0};                   ///< a walled lot
inline constexpr Site busStop{"bus stop", {-9.0f, 0, -40}, 90};                ///< on the avenue
inline constexpr Site crossroads{"crossroads", {8.5f, 0, 70.5f}, 0};           ///< a corner of the avenue
inline constexpr Site westEnd{"west end", {-121.5f, 0, 40}, -90};              ///< a quiet street of flats

inline constexpr Site all[] = {
    cafe,          bank,         grocery,       dressShop, prisonYard, helipad, governmentSteps, terroristRoof,
    assassinRoof,  mediaVanKerb, limousineKerb, sportsCar, chaseStop,  dropOff, dogBench,        parkBench,
    hostageStreet, square,       carPark,       busStop,   crossroads, westEnd};
}  // namespace places

/// The sniper's nests: each is the floor where the sniper stands, at a roof's edge or a high window, facing over the
/// places it serves.
namespace roofs {
inline constexpr Site hotel{"hotel roof", {11.0f, 48, 137.0f}, 180};              ///< the avenue's north end
inline constexpr Site officeBalcony{"office balcony", {-11.0f, 42, -137.0f}, 0};  ///< the avenue's south end
inline constexpr Site ledge{"rooftop ledge", {11.0f, 32, 9.0f}, -90};             ///< looks west along Cross Street
inline constexpr Site waterTower{"water tower", {181, 34, 55.0f}, -10};           ///< over the prison
inline constexpr Site clockTower{"clock tower", {-137.0f, 36, -55.0f}, 135};      ///< Mill Lane and Market Street
inline constexpr Site towerBlock{"tower block", {73.0f, 30, -137.0f}, 10};        ///< up Bank Street to the square
inline constexpr Site library{"library roof", {-137, 30, 137}, 150};              ///< the government quarter

inline constexpr Site all[] = {hotel, officeBalcony, ledge, waterTower, clockTower, towerBlock, library};
}  // namespace roofs

/// Where each mission of the main campaign is staged and shot from, by mission index (mission number less one).
struct Staging {
    Site place;
    Site nest;
};
extern const Staging missionStagings[37];

/// Lines of points along the streets, at the height of the ground. Cars keep to their lane (they drive on the right);
/// walkers keep to the pavements, squares and yards.
namespace routes {
/// A loop round the four blocks at the centre, for traffic.
extern const std::span<const Vec3> trafficLoop;
/// Up the avenue from the south end to the limousine's kerb.
extern const std::span<const Vec3> limousine;
/// West along Cross Street, at speed, to the chase stop.
extern const std::span<const Vec3> chase;
/// From the west along North Street to the drop-off and on.
extern const std::span<const Vec3> dropOff;
/// Out of Market Street and away up the avenue.
extern const std::span<const Vec3> sportsCarGetaway;
/// A stroll along the avenue's west pavement, past the cafe.
extern const std::span<const Vec3> avenueStroll;
/// Round the park's paths to the dog's bench.
extern const std::span<const Vec3> parkPath;
/// Across the prison yard to the wall.
extern const std::span<const Vec3> yardBreakout;
/// Along Cross Street's north pavement to the media van.
extern const std::span<const Vec3> toMediaVan;

struct Named {
    std::string_view name;
    std::span<const Vec3> points;
    bool driven;  ///< by a car, on a carriageway; else walked
};
extern const std::span<const Named> all;
}  // namespace routes

}  // namespace vx::city
