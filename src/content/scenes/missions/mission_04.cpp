// Mission 4: Mr. Velcott, in a grey suit and dark glasses, has brought a black briefcase of drugs to the fountain on
// the market square. His buyer waits there; the square goes about its business around them.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission04(stage::Stage& stage) {
    const Vec3 fountain = city::places::square.position;
    const auto at = [fountain](float east, float north) { return fountain + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::towerBlock, at(0, -6));

    stage.target(man().suit(rgb(0x7a7d82), ink).sunglasses().bald().holding(Prop::Briefcase), "Real Target")
        .at(at(-9, -9), 35)
        .walks({at(-3, -6.6f)}, 1.2f);
    stage.cast(man().jacket(rgb(0x5a3a2a)).jeans().beard(), "Buyer", stage::Role::Innocent)
        .at(at(-2.2f, -5.6f), 220)
        .doing("Nervous")
        .escapesBy({at(6, -16), at(14, -30)});
    stage.bystander(woman().dress(rgb(0xe07a4a)).holding(Prop::Bag), "Shopper")
        .at(at(12, -8), -90)
        .walks({at(4, -10), at(-14, -12)}, 1.2f);
    stage.bystander(man().shirt(rgb(0x6aa05a)).shorts(rgb(0xd8c8a0)).hat(rgb(0xe8e0d0)), "Tourist")
        .at(at(-12, 6), 90)
        .walks({at(-4, 7.5f), at(10, 8)}, 1.0f);
    stage.bystander(woman().coat(rgb(0x8c3a5a)).hairStyle(Hair::Ponytail, rgb(0x2a1a10)), "Woman on the Bench")
        .at(at(4.5f, 4.5f), 200)
        .doing("Sit")
        .escapesBy({at(12, 12), at(20, 24)});
    stage.bystander(man().suit(navy).fedora(), "Man with Paper")
        .at(at(8, -3), -70)
        .doing("cell_talk")
        .escapesBy({at(18, -4), at(30, -6)});

    stage.vehicle(Vehicle::Sedan, rgb(0x1a1a1e), {at(-16, -14), 0}, "Velcott's Car");
    drivingCar(stage, Vehicle::Taxi, rgb(0xf2c230), trafficLoop(), 8, "Passing Taxi", true, 0.05f);

    settle(stage);
}

}  // namespace vx::missions
