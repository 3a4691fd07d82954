// Mission 7, by night: the serial killer in the green shirt follows a woman home down a quiet street of flats. He is
// far for a plain muzzle: until the rifle carries further, its rounds fall short on the barrier of range, and he
// is lost when she reaches her door.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "content/scenes/missions/late_cast.h"
#include "core/upgrades/upgrades_in_missions.h"
#include "missions/watchers/lost_target.h"
#include "platform/physics/collider.h"
#include "services/names/tags.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission07(stage::Stage& stage) {
    // The street runs north; she walks up its east pavement with him twenty metres behind.
    const Vec3 flats = city::places::westEnd.position;
    const auto at = [flats](float east, float north) { return flats + Vec3{east, 0, north}; };
    const stage::Spot nest = city::roofs::library;
    stage.seenFrom(nest, at(0, 0));

    stage::Actor killer =
        stage.target(man().shirt(rgb(0x2f9a3e)).jeans(rgb(0x2a2a2a)).hat(Hat::Beanie, ink).stubble(), "Real Target");
    killer.at(at(0, -22), 0).walks({at(0, 10), at(0.3f, 26)}, 1.15f);
    stage.bystander(woman().coat(rgb(0xd8d0c0)).hairStyle(Hair::Long, rgb(0xc89a50)).holding(Prop::Bag), "Woman")
        .at(at(0.2f, -2), 0)
        .walks({at(0.2f, 30), at(1.6f, 46)}, 1.15f);
    stage.bystander(man().coat(rgb(0x4a4a5a)).fedora(), "Man with a Dog Lead")
        .at(at(-0.5f, 40), 180)
        .doing("cell_talk")
        .escapesBy({at(-0.5f, 60)});

    // The street's lamps, one every twenty metres along her walk, so that his green shirt shows under each.
    for (const float north : {-12.0f, 8.0f, 28.0f}) extra::streetLight(stage.mission(), at(-1.2f, north));
    stage.vehicle(Vehicle::Sedan, rgb(0x6a6a70), {at(2.6f, 8), 0}, "Parked Car");
    stage.vehicle(Vehicle::Sedan, rgb(0x2a3a5a), {at(2.6f, -14), 0}, "Parked Car 2");

    // The limit of range: a wall that the eye sees through and the round does not, across the line of fire.
    const Vec3 eye = nest.position + Vec3{0, city::sniperEye, 0};
    const Vec3 mid = at(0, 0) + Vec3{0, 1.2f, 0};
    Object& barrier = stage.mission().addChild("Range Limit", glm::mix(eye, mid, 0.7f));
    barrier.lookAt(mid);
    barrier.add<BoxCollider>(Vec3{60, 60, 1});
    barrier.setTag(tags::building);
    stage.mission().add<OnStartLevel7>().RangeCubeLevel7 = barrier;

    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 36;
    lost.Target = killer.object();

    settle(stage);
}

}  // namespace vx::missions
