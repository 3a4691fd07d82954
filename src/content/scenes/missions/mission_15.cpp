// Mission 15: at a table outside the street cafe, by night, a man in a dark blue hat passes his secrets to a woman in
// a red coat. The meeting will not last: take him before it breaks up. From the hotel roof the cafe is at the edge of
// what a plain muzzle can reach.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "core/upgrades/upgrades_in_missions.h"
#include "missions/watchers/lost_target.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission15(stage::Stage& stage) {
    // The cafe's tables stand on the avenue's west pavement, its door to the west; north is +Z. The meeting keeps to
    // the tables south of the door: from the hotel, the pavement's tree to the north of it hides the rest.
    const Vec3 cafe = city::places::cafe.position + Vec3{0, 0, -8};
    const auto at = [cafe](float east, float north) { return cafe + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::hotel, cafe);

    Object& target =
        stage.target(man().fedora(rgb(0x1c2a4a)).suit(rgb(0x4a4d52), rgb(0x1c2a4a)).moustache(), "Real Target")
            .at(at(0.4f, 0.7f), 180)
            .doing("Talking")
            .escapesBy(around(cafe, {{1.8f, 2}, {1.8f, 30}, {1.6f, 80}}))
            .object();
    stage
        .bystander(woman().coat(rgb(0xb8463c)).hairStyle(Hair::Long, rgb(0x2a1a12)).holding(Prop::Briefcase), "Contact")
        .at(at(0.4f, -0.7f), 0)
        .doing("Talking")
        .escapesBy(around(cafe, {{1.9f, -3}, {1.9f, -40}}));
    stage.bystander(man().shirt(paper).trousers(ink).hairStyle(Hair::Side, rgb(0x3a2a1a)), "Waiter")
        .at(at(-1.2f, 3.5f), 180)
        .walks(around(cafe, {{-1.2f, -3.5f}, {-2.4f, -6}}), 0.9f);
    stage.bystander(woman().dress(rgb(0x3e8a6a)).hairStyle(Hair::Ponytail, rgb(0x8a5a2a)).holding(Prop::Phone), "Diner")
        .at(at(0.6f, -4.2f), 90)
        .doing("cell_talk")
        .escapesBy(around(cafe, {{1.8f, -6}, {1.8f, -45}}));
    stage.bystander(man().jacket(rgb(0x6a4a3a)).jeans(), "Passer-by")
        .at(at(1.9f, -30), 0)
        .walks(around(cafe, {{1.9f, 60}}), 1.4f);

    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(4.2f, -7), 0}, "Waiting Taxi");
    extras::traffic(stage, city::routes::trafficLoop, 3);

    // Past 110 m a plain muzzle's round drops short: a wall nobody sees, until the muzzle is good enough.
    Object& barrier = extras::rangeBarrier(stage.mission(), at(2.5f, 6), {9, 6, 0.4f}, 0);
    stage.mission().add<OnStartLevel15>().RangeCubeLevel15 = barrier;
    Level2FailDueToLostTarget& meeting = stage.mission().add<Level2FailDueToLostTarget>();
    meeting.FailureTime = 40;
    meeting.Target = target;
}

}  // namespace vx::missions
