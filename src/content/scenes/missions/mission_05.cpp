// Mission 5: three masked terrorists hold a flat roof over the avenue. Once the first falls, the others raise their
// rifles at the sniper and the gunfight is on: the player's health runs down until they are dead, or he is.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "missions/gunfights/rooftop_gunfight.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission05(stage::Stage& stage) {
    const stage::Spot roof = city::places::terroristRoof;
    const auto at = [&roof](float right, float ahead) { return roof.moved({right, 0, ahead}).position; };
    stage.seenFrom(city::roofs::officeBalcony, at(0, 0));

    const PersonLook terrorist = man().hoodie(rgb(0x2e3a2e)).trousers(rgb(0x2a2a24)).mask(ink).shoes(ink);
    stage::Actor first = stage.criminal(PersonLook(terrorist).hat(Hat::Beanie, ink), "Terrorist Leader");
    first.at(at(0, 0), roof.heading).doing("Talking").escapesBy({});
    stage::Actor second = stage.criminal(PersonLook(terrorist).hoodie(rgb(0x4a3a2a)), "Terrorist Lookout");
    second.at(at(1.2f, 1.1f), roof.heading + 15).doing("Nervous").escapesBy({});
    stage::Actor third = stage.criminal(PersonLook(terrorist).jacket(rgb(0x3a3a40)).skinTone(3), "Terrorist Gunner");
    third.at(at(2.1f, 0.3f), roof.heading + 10).escapesBy({});
    armedWith(stage, first, 1);
    armedWith(stage, second, 2);
    armedWith(stage, third, 3);

    // What they brought up: crates of arms and a radio.
    prop(stage, "Arms Crate", at(-1.5f, 3.5f), {1.1f, 0.55f, 0.6f}, rgb(0x55603a), 8);
    prop(stage, "Arms Crate 2", at(1.2f, 3.8f), {0.9f, 0.5f, 0.55f}, rgb(0x4a5534), -12);
    prop(stage, "Radio", at(1.2f, 3.8f) + Vec3{0, 0.5f, 0}, {0.4f, 0.25f, 0.2f}, rgb(0x2a2a2a));

    // The street below goes on, unaware.
    const Vec3 street{-8.5f, 0, roof.position.z};
    stage.bystander(woman().coat(rgb(0xb8463c)), "Walker")
        .at(street + Vec3{0, 0, -30}, 0)
        .walks({street + Vec3{0, 0, 40}}, 1.3f);
    stage.bystander(man().suit(charcoal).holding(Prop::Briefcase), "Clerk")
        .at(street + Vec3{-0.8f, 0, 30}, 180)
        .walks({street + Vec3{-0.8f, 0, -40}}, 1.4f);
    drivingCar(stage, Vehicle::Sedan, rgb(0x3a6a9a), trafficLoop(), 10, "Passing Car", true, 0.85f);

    Level5Work& fight = stage.mission().add<Level5Work>();
    fight.Flag = true;
    fight.FailFlag = true;

    settle(stage);
}

}  // namespace vx::missions
