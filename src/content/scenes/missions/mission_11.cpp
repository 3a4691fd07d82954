// Mission 11: the drug boss holds his meeting at the open door of his limousine on the avenue, with two of his men
// and the driver, far down the avenue from the hotel roof. The clock runs.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "missions/watchers/countdowns.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission11(stage::Stage& stage) {
    // The limousine stands at the avenue's east kerb, nose north. From the hotel the east pavement lies under its row
    // of trees, so the meeting is held in the road at the car's street side; the traffic passes southbound.
    const Vec3 kerb = city::places::limousineKerb.position;
    const auto at = [kerb](float east, float north) { return kerb + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::hotel, at(2.4f, 0));

    // The boss paces beside the car as he talks; an alarm makes him sprint.
    stage
        .target(man().suit(rgb(0xe8e4da), rgb(0xb0202a)).sunglasses().hairStyle(Hair::Side, ink).moustache(),
                "Real Target")
        .at(at(-2.6f, -1.6f), 0)
        .walks({at(-2.6f, 1.8f)}, 0.7f, "Walk", PathMover::Ends::PingPong)
        .doing("Talking");
    stage.bystander(man().suit(ink).sunglasses().bald().skinTone(4), "Bodyguard")
        .at(at(-3.8f, 0.2f), 90)
        .doing("Nervous")
        .escapesBy({at(-4, -20), at(-4, -50)});
    stage.bystander(man().jacket(rgb(0x5a4a3a)).holding(Prop::Briefcase), "Contact")
        .at(at(-3.6f, -2.6f), 40)
        .doing("Talking")
        .escapesBy({at(-4.2f, 20), at(-4.2f, 50)});
    stage.bystander(man().suit(charcoal).hat(Hat::Cap, ink), "Driver").at(at(-1.2f, 3.3f), 270).escapesBy({});

    Object& limo =
        vehicleWithFirstChild(stage, Vehicle::Limousine, ink, {at(0, 0), 0}, objects::limousine, "Open Door");
    (void)limo;
    stage.vehicle(Vehicle::Sedan, ink, {at(0, -9), 0}, "Escort Car");
    drivingCar(stage, Vehicle::Sedan, rgb(0xc8c0a8), {at(-8, 80), at(-8, -80)}, 11, "Passing Car", false);
    drivingCar(stage, Vehicle::Taxi, rgb(0xf2c230), {at(-10.4f, 120), at(-10.4f, -90)}, 9, "Passing Taxi", false);

    LevelTimer& clock = stage.mission().add<LevelTimer>();
    clock.time = 50;
    clock.TimeFlag = true;

    settle(stage);
}

}  // namespace vx::missions
