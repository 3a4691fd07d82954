// Mission 2: the man in the red cap, who shot up a concert last year, strolls south down the avenue from the crossroads
// under the hotel. He is lost if he is still walking when his time is up.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "missions/watchers/lost_target.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission02(stage::Stage& stage) {
    // The corner's pavement runs east along Cross Street and south along the avenue.
    const Vec3 corner = city::places::crossroads.position;
    const auto at = [corner](float east, float north) { return corner + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::hotel, at(6, 0));

    // The deciding shot stops only the walks under this group, so every walker of the mission keeps to it.
    Object& walks = stage.mission().addChild(objects::targetRunningPath);

    stage::Actor target = stage.target(man().hat(rgb(0xc8302a)).hoodie(rgb(0x6b6f74)).jeans().stubble(), "Real Target");
    target.at(at(0.4f, 0.4f), 180).escapesBy({});
    walkUnder(walks, target, {at(0.4f, -8), at(0.6f, -30), at(0.4f, -52)}, 1.25f);

    stage::Actor waiting = stage.bystander(woman().coat(rgb(0x2f6f8c)).holding(Prop::Bag), "Waiting Woman");
    waiting.at(at(-1.2f, -2.5f), -90).doing("cell_talk").escapesBy({});
    stage::Actor jogger = stage.bystander(man().tshirt(rgb(0xe0a030)).shorts(navy).hat(navy), "Jogger");
    jogger.at(at(1.2f, -40), 0).escapesBy({});
    walkUnder(walks, jogger, {at(1.2f, -2), at(40, 0.9f), at(70, 0.9f)}, 2.6f, "Run");
    stage::Actor walker = stage.bystander(man().suit(rgb(0x3a3f4a)).fedora(), "Businessman");
    walker.at(at(48, 0.9f), -90).escapesBy({});
    walkUnder(walks, walker, {at(20, 1), at(0.8f, 0.2f), at(0.8f, -50)}, 1.35f);
    stage.bystander(woman().dress(rgb(0xc25a7a)).hairStyle(Hair::Bun), "Friend A")
        .at(at(14, 1.3f), 200)
        .doing("Talking")
        .escapesBy({});
    stage.bystander(man().jacket(rgb(0x5a7a3a)).glasses(), "Friend B")
        .at(at(14.4f, 0.3f), 20)
        .doing("Talking")
        .escapesBy({});

    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(-4.3f, -14), 180}, "Parked Taxi");
    stage.vehicle(Vehicle::Van, rgb(0xe8e4d8), {at(22, -3.6f), 90}, "Parked Van");
    drivingCar(stage, Vehicle::Sedan, rgb(0x8a2a2a), trafficLoop(), 9, "Passing Car", true, 0.3f);

    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 40;
    lost.Target = target.object();

    settle(stage);
}

}  // namespace vx::missions
