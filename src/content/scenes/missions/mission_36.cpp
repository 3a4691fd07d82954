// Mission 36: five men force their way up the government building's steps to plant bombs under its portico, two on
// guard with rifles, three at the doors with the charges. The clock on the screen is the bomb's.
#include "content/scenes/missions/late_cast.h"
#include "core/mission/game_stat.h"
#include "missions/watchers/countdowns.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission36(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[35];
    const Vec3 steps = staging.place.position;  // the foot of the steps; the portico is to the north
    const auto at = [steps](float east, float north) { return steps + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, steps);

    stage.criminal(man().jacket(olive).trousers(charcoal).mask(ink).holding(Prop::Rifle), "Guard Left")
        .at(at(-3, -1), 180)
        .doing("Weapon Ready");
    stage.criminal(man().hoodie(rgb(0x5a2a2a)).jeans().mask(charcoal).skinTone(4).holding(Prop::Rifle), "Guard Right")
        .at(at(2, -1.5f), 160)
        .walks({at(-0.5f, -2), at(2, -1.5f)}, 1.0f, "Walk", PathMover::Ends::PingPong);
    stage.criminal(man().tshirt(ink).trousers(olive).beanie(ink).beard().holding(Prop::CashBag), "Bomber")
        .at(at(-1.2f, 2.5f), 0)
        .doing("Crouch Walk")
        .walks({at(-1.2f, 4.5f), at(-1.2f, 2.5f)}, 0.5f, "Crouch Walk", PathMover::Ends::PingPong);
    stage.criminal(man().shirt(mustard).jeans(navy).hat(ink).skinTone(2), "Planter")
        .at(at(1.4f, 4.6f), 10)
        .doing("Pick");
    stage.criminal(man().coat(graphite).trousers(ink).bald().sunglasses().skinTone(3), "Lookout")
        .at(at(0.2f, 0.4f), 200)
        .doing("Phone");
    extra::bomb(stage.mission(), at(1.6f, 5.4f), 0, "Bomb");
    extra::bomb(stage.mission(), at(-1.4f, 5.0f), 20, "Second Bomb");

    Level36Work& clock = stage.mission().add<Level36Work>();
    clock.time = 55;
    clock.TimeFlag = true;
    clock.Timer = stage.mission().world().find(objects::gameManager)->get<GameStat>().Timer;

    stage.bystander(woman().coat(rgb(0x6a8aa0)).holding(Prop::Briefcase), "Clerk")
        .at(at(-14, -8), 90)
        .walks({at(10, -8), at(30, -8)}, 1.3f);
    stage.bystander(man().suit(navy).glasses().holding(Prop::Briefcase), "Official")
        .at(at(16, -10), -90)
        .walks({at(-20, -10)}, 1.25f);
    stage.vehicle(Vehicle::Van, rgb(0x3a3a3a), {at(-6, -7), 90}, "Bombers' Van");
}

}  // namespace vx::missions
