#include "content/scenes/city/city_map.h"

#include <array>

namespace vx::city {

Vec3 Site::forward() const { return turn(heading) * axis::forward; }

Pose Site::pose() const { return {position, turn(heading)}; }

namespace routes {
namespace {

// Cars drive on the right: on a ten-metre street the lane's middle is 2.5 m off the centre line, on the avenue 1.75 m
// (inner lane) or 5.25 m (outer lane).
constexpr Vec3 trafficPoints[] = {
    {66.5f, 0, -66.5f}, {66.5f, 0, 0},  {66.5f, 0, 66.5f},   {0, 0, 66.5f},
    {-66.5f, 0, 66.5f}, {-66.5f, 0, 0}, {-66.5f, 0, -66.5f}, {0, 0, -66.5f},
};
constexpr Vec3 limousinePoints[] = {{5.25f, 0, -190}, {5.25f, 0, -130}, {6.0f, 0, -108}, {6.0f, 0, -100}};
constexpr Vec3 chasePoints[] = {{190, 0, 2.5f}, {64, 0, 2.5f}, {0, 0, 2.5f}, {-64, 0, 2.5f}, {-120, 0, 2.5f}};
constexpr Vec3 dropOffPoints[] = {{-190, 0, 125.5f}, {-64, 0, 125.5f}, {-36, 0, 125.5f}, {-30, 0, 125.5f},
                                  {0, 0, 125.5f},    {64, 0, 125.5f},  {190, 0, 125.5f}};
constexpr Vec3 getawayPoints[] = {{-40, 0, -66.5f}, {-10, 0, -66.5f}, {1.75f, 0, -60}, {1.75f, 0, 0}, {1.75f, 0, 190}};
constexpr Vec3 strollPoints[] = {{-7.8f, 0, -60}, {-7.8f, 0, -9}, {-7.8f, 0, 9}, {-7.8f, 0, 26}, {-7.8f, 0, 60}};
constexpr Vec3 parkPoints[] = {{33, 0, -68}, {33, 0, -80}, {40, 0, -96}, {50, 0, -100}};
constexpr Vec3 yardPoints[] = {{166, 0, 162}, {160, 0, 152}, {150, 0, 144}, {142, 0, 140}};
constexpr Vec3 mediaVanPoints[] = {{-100, 0, 6.5f}, {-128, 0, 6.5f}, {-146, 0, 6.5f}, {-150, 0, 5.5f}};

constexpr std::array<Named, 9> named{{
    {"traffic loop", trafficPoints, true},
    {"limousine", limousinePoints, true},
    {"chase", chasePoints, true},
    {"drop-off", dropOffPoints, true},
    {"sports car getaway", getawayPoints, true},
    {"avenue stroll", strollPoints, false},
    {"park path", parkPoints, false},
    {"yard breakout", yardPoints, false},
    {"to the media van", mediaVanPoints, false},
}};

}  // namespace

const std::span<const Vec3> trafficLoop = trafficPoints;
const std::span<const Vec3> limousine = limousinePoints;
const std::span<const Vec3> chase = chasePoints;
const std::span<const Vec3> dropOff = dropOffPoints;
const std::span<const Vec3> sportsCarGetaway = getawayPoints;
const std::span<const Vec3> avenueStroll = strollPoints;
const std::span<const Vec3> parkPath = parkPoints;
const std::span<const Vec3> yardBreakout = yardPoints;
const std::span<const Vec3> toMediaVan = mediaVanPoints;
const std::span<const Named> all = named;

}  // namespace routes

using namespace places;
using namespace roofs;

const Staging missionStagings[37] = {
    {busStop, officeBalcony},        // the double agent in the blue jacket
    {crossroads, hotel},             // the man in the cap
    {carPark, officeBalcony},        // three men plan where to sell
    {square, towerBlock},            // the bag of drugs
    {terroristRoof, officeBalcony},  // terrorists on a roof
    {bank, officeBalcony},           // robbers leave a building
    {westEnd, library},              // the serial killer in green
    {busStop, hotel},                // the stolen briefcase
    {square, ledge},                 // gunmen among civilians
    {parkBench, officeBalcony},      // the thug and the old man
    {limousineKerb, hotel},          // the meeting in the limousine
    {sportsCar, clockTower},         // the stolen sports car
    {grocery, ledge},                // the grocery robbed
    {bank, hotel},                   // the cash machine
    {cafe, hotel},                   // the exchange at the cafe
    {dressShop, ledge},              // the dress shop
    {chaseStop, ledge},              // the car on the run from the police
    {cafe, officeBalcony},           // the agent in the crowd and his pursuer
    {mediaVanKerb, ledge},           // the walk to the media van
    {grocery, ledge},                // the thug at the grocery after hours
    {carPark, officeBalcony},        // three plotters
    {dropOff, library},              // the gangster dropped off from a car
    {square, towerBlock},            // the bomber
    {crossroads, officeBalcony},     // four gangsters in the street
    {westEnd, library},              // the blackmailer and his bodyguard
    {parkBench, officeBalcony},      // two criminals meet
    {assassinRoof, ledge},           // assassins on a roof
    {hostageStreet, officeBalcony},  // the cops and the gangsters
    {westEnd, library},              // four bandits and their boss
    {prisonYard, waterTower},        // the prison break
    {helipad, waterTower},           // the helicopter
    {hostageStreet, officeBalcony},  // a gunman and his hostages
    {dogBench, officeBalcony},       // the dog and the bag
    {hostageStreet, library},        // the hostage taker
    {square, towerBlock},            // Druvan's gang
    {governmentSteps, ledge},        // bombs at the government building
    {crossroads, hotel},             // the women harassed
};

}  // namespace vx::city
