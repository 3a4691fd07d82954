// Mission 22: a black limousine brings a gangster in a white suit back from a meeting with his boss. It stops at the
// North Street kerb, he gets out and walks off along the pavement, and the car drives on. Take him on the pavement.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/staging/arrival_by_car.h"
#include "missions/watchers/lost_target.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission22(stage::Stage& stage) {
    // North Street runs east; the car comes from the west in the south lane, and he gets out onto the south pavement.
    const Vec3 kerb = city::places::dropOff.position;
    const auto at = [kerb](float east, float north) { return kerb + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::library, kerb);

    stage::Actor gangster = stage.target(
        man().suit(paper, rgb(0x1c1c1c)).hairStyle(Hair::Side, rgb(0x1a1410)).sunglasses().moustache(), "Real Target");
    gangster.at(at(0, -2.4f), 180).walks(around(kerb, {{0.5f, -4.2f}, {14, -4.4f}, {60, -4.4f}}), 1.4f, "");
    gangster.path().setActive(false);  // until he is out of the car
    gangster.object().setActive(false);

    // The street about the kerb: who runs when he falls.
    stage.bystander(woman().coat(rgb(0x3e8a6a)).holding(Prop::Bag), "Shopper")
        .at(at(6, -4.8f), -90)
        .doing("Talking")
        .escapesBy(around(kerb, {{10, -5.2f}, {40, -5.2f}}));
    stage.bystander(woman().dress(rgb(0xd98a3a)).hairStyle(Hair::Curly, rgb(0x1a1410)).skinTone(4), "Her Friend")
        .at(at(5, -4.9f), 90)
        .doing("Talking")
        .escapesBy(around(kerb, {{-4, -6}, {-40, -6}}));
    stage.bystander(man().jacket(rgb(0x5a4a3a)).trousers(charcoal).glasses().hairStyle(Hair::Short, silver), "Old Man")
        .at(at(-8, -5.5f), 90)
        .doing("Nervous")
        .escapesBy(around(kerb, {{-8, -7}}));
    stage.bystander(man().hoodie(rgb(0x4a6a8a)).jeans(), "Student")
        .at(at(-14, -4.5f), 90)
        .doing("cell_talk")
        .escapesBy(around(kerb, {{-18, -5}, {-50, -5}}));
    stage.bystander(man().tshirt(red).shorts(sand), "Jogger")
        .at(at(40, 4.8f), -90)
        .walks(around(kerb, {{-60, 4.8f}}), 4.5f, "Run");

    // The limousine halts with its rear door at the kerb where he stands.
    std::vector<Vec3> drive(city::routes::dropOff.begin() + 1, city::routes::dropOff.end());
    const extras::DrivenVehicle car =
        extras::drivenVehicle(stage, Vehicle::Limousine, rgb(0x141518), drive, 10, "Boss's Car", false);
    car.root->setActive(false);
    stage.vehicle(Vehicle::Sedan, rgb(0x8a8d91), {at(-22, -2.4f), 90}, "Parked Car");
    extras::traffic(stage, city::routes::trafficLoop, 2);

    Level22Work& arrival = stage.mission().add<Level22Work>();
    arrival.RealTarget = gangster.object();
    arrival.TargetCar = *car.root;
    arrival.PathForCarTarget = *car.path;
    arrival.PathForRealTarget = gangster.path();
    arrival.TimeToEnableCar = 3;
    arrival.TimeToEnableTarget = 3.4f;  // 34 m at 10 m/s, from the corner to the kerb
    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 40;
    lost.Target = gangster.object();
}

}  // namespace vx::missions
