// Mission 19: a man in a tan raincoat carries the news of a security breach along Cross Street and across it to the
// media van at the south kerb, where the reporter waits with her cameraman. Stop him before he reaches her.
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
    // From the ledge, the far end of the north pavement lies behind the fronts of the street, so the van stands at
    // the south kerb, facing east in its lane; he walks west along the north pavement and crosses to it.
    const Vec3 van = city::places::mediaVanKerb.position + Vec3{0, 0, -6};
    const auto at = [van](float east, float north) { return van + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::ledge, at(20, 3));

    std::vector<Vec3> walk(city::routes::toMediaVan.begin() + 1, city::routes::toMediaVan.end() - 1);
    walk.push_back(at(6, 2));
    walk.push_back(at(1.5f, -3.2f));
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
    // She waits on the pavement by the van's side door; he films her from its back, to one side of her.
    reporter.at(at(-6, -3.3f), 90).walks(around(van, {{-1, -3.3f}}), 0.9f);
    stage.bystander(man().tshirt(ink).jeans().hat(rgb(0x3a5a8c)).beard(), "Cameraman")
        .at(at(3.8f, -2.0f), -105)
        .doing("Talking")
        .escapesBy(around(van, {{6, -3.6f}, {40, -3.6f}}));
    stage.bystander(man().suit(charcoal).fedora(), "Passer-by")
        .at(at(9, -3.6f), 90)
        .doing("cell_talk")
        .escapesBy(around(van, {{14, -3.6f}, {50, -3.6f}}));
    stage.bystander(woman().dress(rgb(0x5a8a6a)), "Neighbour")
        .at(at(12, -4.2f), -90)
        .doing("Talking")
        .escapesBy(around(van, {{20, -4.2f}, {60, -4.2f}}));
    stage.bystander(man().hoodie(orange).jeans(), "Boy").at(at(16, -3.8f), 90).walks(around(van, {{80, -3.8f}}), 1.4f);

    stage.vehicle(Vehicle::MediaVan, white, {at(0, 0), 90}, "Media Van");
    stage.vehicle(Vehicle::Sedan, rgb(0x6e7b4a), {at(-9, 0), 90}, "Parked Car");
    extras::traffic(stage, city::routes::trafficLoop, 2);

    // The reporter stops short when he reaches her.
    Level19Script& meeting =
        extras::triggerBox(stage.mission(), at(1.5f, -3.5f), {3, 2, 3}, "Van Door").add<Level19Script>();
    meeting.Enemy = reporter.object();
    meeting.EnemyPath = reporter.path();
    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 45;
    lost.Target = courier;
}

}  // namespace vx::missions
