// Mission 1: the double agent in the blue jacket waits at the cafe for his contact; take him before they part.
#include "content/scenes/mission/stage.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission01(stage::Stage& stage) {
    stage.seenFrom({{0, 29.2f, -30}, 0});

    stage.target(man().jacket(rgb(0x2f5fb8)).jeans().hairStyle(Hair::Short, rgb(0x2a2018)), "Real Target")
        .at({9.5f, 0, 121}, -90)
        .doing("Talking")
        .escapesBy({{8.5f, 0, 150}, {6, 0, 210}, {5.5f, 0, 300}});
    stage.bystander(woman().coat(rgb(0xb8463c)).hairStyle(Hair::Long, rgb(0x5a3a22)), "Contact")
        .at({8.2f, 0, 122}, 90)
        .doing("Talking")
        .escapesBy({{8, 0, 100}, {9, 0, 60}, {10.5f, 0, 30}});
    stage.bystander(man().suit(charcoal).fedora(), "Passer-by")
        .at({-9, 0, 60}, 0)
        .walks({{-9, 0, 200}, {-9, 0, 360}}, 1.3f);
    stage.bystander(woman().dress(rgb(0x3e8a6a)).holding(Prop::Bag), "Shopper")
        .at({9.5f, 0, 200}, 180)
        .walks({{9.5f, 0, 80}, {9.5f, 0, 20}}, 1.2f);

    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {{3.6f, 0, 140}, 180}, "Parked Taxi");
    stage.vehicle(Vehicle::Sedan, rgb(0x4a6b8a), {{-3.6f, 0, 95}, 0}, "Parked Car");
}

}  // namespace vx::missions
