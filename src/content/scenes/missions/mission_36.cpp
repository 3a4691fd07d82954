// Mission 36: five men have forced their way onto the government building's roof to plant bombs over its hall, two
// on guard with rifles, three at the charges. The clock on the screen is the bomb's.
#include "content/scenes/missions/late_cast.h"
#include "core/mission/game_stat.h"
#include "missions/watchers/countdowns.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission36(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[35];
    // The gang is on the flat roof of the hall, far enough behind the portico's pediment to be seen over it: the
    // street before the steps lies behind the roofs of the next block from the ledge, the roof does not. Metres east
    // and north of the middle of the portico's back, on the roof.
    const Vec3 roof = staging.place.position + Vec3{0, 13.3f, 12};
    const auto at = [roof](float east, float north) { return roof + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, at(8, 9));

    stage.criminal(man().jacket(olive).trousers(charcoal).mask(ink).holding(Prop::Rifle), "Guard Left")
        .at(at(2.5f, 11), 120)
        .doing("Weapon Ready");
    stage.criminal(man().hoodie(rgb(0x5a2a2a)).jeans().mask(charcoal).skinTone(4).holding(Prop::Rifle), "Guard Right")
        .at(at(12.5f, 5), 160)
        .walks({at(12.5f, 11.5f), at(12.5f, 5)}, 0.8f, "Walk", PathMover::Ends::PingPong);
    stage.criminal(man().tshirt(ink).trousers(olive).beanie(ink).beard().holding(Prop::CashBag), "Bomber")
        .at(at(7, 8), 90)
        .doing("Pick");
    stage.criminal(man().shirt(mustard).jeans(navy).hat(ink).skinTone(2), "Planter").at(at(9.5f, 11), 60).doing("Pick");
    stage.criminal(man().coat(graphite).trousers(ink).bald().sunglasses().skinTone(3), "Lookout")
        .at(at(4.5f, 9.5f), 150)
        .doing("Phone");
    extra::bomb(stage.mission(), at(7.8f, 8.2f), 0, "Bomb");
    extra::bomb(stage.mission(), at(10.3f, 11.3f), 20, "Second Bomb");

    Level36Work& clock = stage.mission().add<Level36Work>();
    clock.time = 100;  // five men, each taken on a steadied breath, with room to spare
    clock.TimeFlag = true;
    clock.Timer = stage.mission().world().find(objects::gameManager)->get<GameStat>().Timer;

    // Below, the street goes on as if nothing were happening; the gang's van waits at the kerb.
    const Vec3 steps = staging.place.position;
    const auto street = [steps](float east, float north) { return steps + Vec3{east, 0, north}; };
    stage.bystander(woman().coat(rgb(0x6a8aa0)).holding(Prop::Briefcase), "Clerk")
        .at(street(-14, -8), 90)
        .walks({street(10, -8), street(30, -8)}, 1.3f);
    stage.bystander(man().suit(navy).glasses().holding(Prop::Briefcase), "Official")
        .at(street(16, -10), -90)
        .walks({street(-20, -10)}, 1.25f);
    stage.vehicle(Vehicle::Van, rgb(0x3a3a3a), {street(-6, -13), 90}, "Bombers' Van");

    // The bullet camera finds whoever is on the move where the shot found them.
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
