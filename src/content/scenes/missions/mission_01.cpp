// Mission 1: the double agent in the blue jacket waits at the bus stop and hands his contact a message. Take him before
// they part; shoot the contact and he runs for it up the avenue.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission01(stage::Stage& stage) {
    // They meet at the kerb a few steps north of the bus shelter, clear of the avenue's trees as the nest sees them;
    // north is +Z.
    const Vec3 stop = city::places::busStop.position + Vec3{1.5f, 0, 7};
    const auto at = [stop](float east, float north) { return stop + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::officeBalcony, stop);

    stage.target(man().jacket(rgb(0x2f5fb8)).jeans().hairStyle(Hair::Short, rgb(0x2a2018)), "Real Target")
        .at(at(-0.45f, 0), 90)
        .doing("Talking")
        .escapesBy({at(-0.6f, 8), at(-0.6f, 40), at(-0.6f, 95)});
    stage.bystander(woman().coat(rgb(0xb8463c)).hairStyle(Hair::Long, rgb(0x5a3a22)).holding(Prop::Bag), "Contact")
        .at(at(0.45f, 0.1f), -90)
        .doing("Talking")
        .escapesBy({at(0.6f, -10), at(0.6f, -48)});
    stage.bystander(man().suit(charcoal).fedora(), "Passer-by")
        .at(at(-0.9f, -32), 0)
        .walks({at(-0.9f, 60), at(-0.9f, 150)}, 1.3f);
    stage.bystander(woman().dress(rgb(0x3e8a6a)), "Shopper")
        .at(at(0.9f, 28), 180)
        .walks({at(0.9f, -50), at(0.9f, -95)}, 1.2f);

    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(2.4f, -9), 0}, "Parked Taxi");
    stage.vehicle(Vehicle::Sedan, rgb(0x4a6b8a), {at(2.4f, 14), 180}, "Parked Car");
}

}  // namespace vx::missions
