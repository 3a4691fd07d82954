// Mission 6, by night: three masked robbers come out of the bank with the takings and run for their van down the
// avenue. The one in the cap leads; the guard at the door and the late walkers must come to no harm.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "content/scenes/missions/late_cast.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission06(stage::Stage& stage) {
    // The bank's door faces west onto the avenue's east pavement; the van waits 40 m south, in the road, and they
    // gather at its side away from the corner's trees, in sight of the balcony.
    const Vec3 door = city::places::bank.position;
    const auto at = [door](float east, float north) { return door + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::officeBalcony, at(0, -20));

    const PersonLook robber = man().hoodie(rgb(0x2a2a30)).jeans(rgb(0x1e2430)).mask(ink).holdingLeft(Prop::CashBag);
    stage.criminal(PersonLook(robber).hat(rgb(0xd04a2a)).holding(Prop::Pistol), objects::capTarget)
        .at(at(-0.6f, -6), 180)
        .walks({at(-0.8f, -20), at(-5.5f, -38.2f)}, 3.0f, "Run");
    stage.criminal(PersonLook(robber).hoodie(rgb(0x3a4a5a)), "Robber")
        .at(at(-0.2f, -2), 180)
        .walks({at(0, -20), at(-5.8f, -40.2f)}, 2.8f, "Run");
    stage.criminal(PersonLook(robber).jacket(rgb(0x4a3a2a)).skinTone(4), "Robber 2")
        .at(at(0.4f, 1), 185)
        .walks({at(0.6f, -20), at(-5.4f, -42.2f)}, 2.6f, "Run");
    stage.bystander(man().guard().hat(Hat::PoliceCap, rgb(0x2a2e36)), "Bank Guard")
        .at(at(0.8f, 3.2f), -110)
        .doing("Hands Up")
        .escapesBy({});
    stage.bystander(woman().coat(rgb(0xc8a040)).holding(Prop::Umbrella), "Late Walker")
        .at(at(-0.8f, -60), 0)
        .walks({at(-0.8f, -45)}, 1.2f)
        .doing("Nervous");
    stage.bystander(man().jacket(rgb(0x5a6a4a)), "Man at the Corner")
        .at(at(-16, 12), 120)
        .doing("cell_talk")
        .escapesBy({});

    // The avenue's lamps light the run and the van's side, where the dark clothes would otherwise be lost.
    extra::streetLight(stage.mission(), at(-1.6f, -20));
    extra::streetLight(stage.mission(), at(-6.5f, -38));
    stage.vehicle(Vehicle::Van, rgb(0x2a2e34), {at(-3.6f, -40), 180}, "Getaway Van");
    stage.vehicle(Vehicle::PoliceCar, rgb(0xffffff), {at(-9.5f, 28), 200}, "Police Car");

    settle(stage);
}

}  // namespace vx::missions
