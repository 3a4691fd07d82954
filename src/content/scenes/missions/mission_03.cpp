// Mission 3: three men by a van in the car park settle where to sell their drugs. The boss wears a blue shirt under
// a black jacket and paces while he talks; his two men only listen, and run once he falls.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission03(stage::Stage& stage) {
    const Vec3 lot = city::places::carPark.position;
    const auto at = [lot](float east, float north) { return lot + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::officeBalcony, at(0, 0));

    stage.target(man().jacket(ink, rgb(0x2f6fc8)).shirt(rgb(0x2f6fc8)).trousers(ink).moustache(), "Real Target")
        .at(at(-2.5f, 0), 90)
        .walks({at(2.5f, 0)}, 0.6f, "Walk", PathMover::Ends::PingPong);
    stage.bystander(man().tshirt(paper).jeans().hat(Hat::Beanie, rgb(0x3a3a3a)), "Dealer")
        .at(at(-0.6f, 1.6f), 180)
        .doing("Nervous")
        .escapesBy({at(-6, 8), at(-20, 24)});
    stage.bystander(man().hoodie(rgb(0x707a84)).jeans(rgb(0x2a3040)).skinTone(4), "Runner")
        .at(at(0.9f, 1.7f), 200)
        .doing("Talking")
        .escapesBy({at(8, 6), at(22, 20)});

    // Their van, its back doors open on the goods, and the lot's other cars.
    stage.vehicle(Vehicle::Van, rgb(0x3a4550), {at(0, 4.6f), 90}, "Dealers' Van");
    prop(stage, "Crate", at(-3.4f, 3.2f), {0.8f, 0.6f, 0.6f}, rgb(0x9a7a4a), 10);
    prop(stage, "Crate 2", at(-3.3f, 3.2f) + Vec3{0, 0.6f, 0}, {0.6f, 0.45f, 0.5f}, rgb(0x8a6a3a), -15);
    stage.vehicle(Vehicle::Sedan, rgb(0xa8b0b8), {at(-8, -5), 0}, "Parked Car");
    stage.vehicle(Vehicle::Sedan, rgb(0x6a2a3a), {at(8, -5), 0}, "Parked Car 2");
    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(12, 5), 180}, "Parked Taxi");

    settle(stage);
}

}  // namespace vx::missions
