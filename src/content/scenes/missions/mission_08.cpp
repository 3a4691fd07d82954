// Mission 8: the thief with the briefcase of stolen papers walks briskly down the avenue past the bus stop, where a
// few people wait. He is the only one with a briefcase; he means to take the taxi at the end of the rank.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission08(stage::Stage& stage) {
    const Vec3 stop = city::places::busStop.position;
    const auto at = [stop](float east, float north) { return stop + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::hotel, at(0, 6));

    stage.target(man().suit(rgb(0x2a2e3a), rgb(0xc8c8c8)).glasses().holding(Prop::Briefcase), "Real Target")
        .at(at(0.2f, 36), 180)
        .walks({at(0.2f, 10), at(0.2f, -4), at(1.6f, -14)}, 1.45f);
    stage.bystander(woman().coat(rgb(0x7a4aa0)).holding(Prop::Bag), "Waiting Woman")
        .at(at(-0.8f, 1.2f), 90)
        .doing("cell_talk")
        .escapesBy({at(-1, 20), at(-1, 40)});
    stage.bystander(man().jacket(rgb(0xa0703a)).jeans(), "Waiting Man")
        .at(at(-0.9f, -1), 80)
        .escapesBy({at(-1, -20), at(-1, -45)});
    stage.bystander(man().hoodie(rgb(0x4a7aa0)).jeans().hat(rgb(0x2a2a2a)).skinTone(5), "Student")
        .at(at(0.3f, -30), 0)
        .walks({at(0.3f, 20), at(0.3f, 60)}, 1.3f);
    stage.bystander(woman().dress(rgb(0x3a8a7a)).holding(Prop::Umbrella), "Woman with Umbrella")
        .at(at(-0.6f, 44), 180)
        .walks({at(-0.6f, 10), at(-0.6f, -30)}, 1.2f);

    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(3.6f, -17), 0}, "Taxi");
    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(3.6f, -23), 0}, "Taxi 2");
    drivingCar(stage, Vehicle::Truck, rgb(0x8a5a3a), trafficLoop(), 7, "Delivery Truck", true, 0.55f);

    settle(stage);
}

}  // namespace vx::missions
