// Mission 19: a man in a tan raincoat carries the news of a security breach along Cross Street to the media van at
// the kerb, where the reporter waits with her cameraman. Stop him before he reaches her.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/staging/scene_cues.h"
#include "missions/watchers/lost_target.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission19(stage::Stage& stage) {
    // The van stands in the north lane of Cross Street, facing east; he walks west along the north pavement.
    const Vec3 van = city::places::mediaVanKerb.position;
    const auto at = [van](float east, float north) { return van + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::ledge, at(20, 3));

    std::vector<Vec3> walk(city::routes::toMediaVan.begin() + 1, city::routes::toMediaVan.end());
    walk.back() = at(1.5f, 3.5f);
    Object& courier = stage
                          .target(man()
                                      .coat(tan)
                                      .trousers(charcoal)
                                      .hairStyle(Hair::Short, rgb(0x6a6a6a))
                                      .glasses()
                                      .holding(Prop::Briefcase),
                                  "Real Target")
                          .at(city::routes::toMediaVan.front(), -90)
                          .walks(walk, 1.3f)
                          .object();
    extras::carryTrigger(courier);

    stage::Actor reporter = stage.bystander(
        woman().jacket(red, paper).skirt(ink).hairStyle(Hair::Bun, rgb(0x8a5a2a)).holding(Prop::Phone), "Reporter");
    reporter.at(at(-6, 4), 90).walks(around(van, {{-1, 4}}), 0.9f);
    stage.bystander(man().tshirt(ink).jeans().hat(rgb(0x3a5a8c)).beard(), "Cameraman")
        .at(at(-3, 3.8f), 90)
        .doing("Talking")
        .escapesBy(around(van, {{-4, 6.5f}, {-40, 6.5f}}));
    stage.bystander(man().suit(charcoal).fedora(), "Passer-by")
        .at(at(8, 6.8f), 90)
        .doing("cell_talk")
        .escapesBy(around(van, {{14, 6.8f}, {50, 6.8f}}));
    stage.bystander(woman().dress(rgb(0x5a8a6a)), "Neighbour")
        .at(at(12, 7.2f), -90)
        .doing("Talking")
        .escapesBy(around(van, {{20, 7.2f}, {60, 7.2f}}));
    stage.bystander(man().hoodie(orange).jeans(), "Boy")
        .at(at(30, -6.8f), -90)
        .walks(around(van, {{-30, -6.8f}}), 1.4f);

    stage.vehicle(Vehicle::MediaVan, white, {at(0, 0), 90}, "Media Van");
    stage.vehicle(Vehicle::Sedan, rgb(0x6e7b4a), {at(-9, 0), 90}, "Parked Car");
    extras::traffic(stage, city::routes::trafficLoop, 2);

    // The reporter stops short when he reaches her.
    Level19Script& meeting =
        extras::triggerBox(stage.mission(), at(1.5f, 3.8f), {3, 2, 3}, "Van Door").add<Level19Script>();
    meeting.Enemy = reporter.object();
    meeting.EnemyPath = reporter.path();
    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 45;
    lost.Target = courier;
}

}  // namespace vx::missions
