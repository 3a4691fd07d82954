// Mission 23: a man in a bulky khaki jacket, a vest of explosives under it, crosses the market square towards the
// crowd at the fountain. Take him before he reaches them; a shot to the body sets the vest off where he falls.
#include "content/art/effects/effects.h"
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/staging/scene_cues.h"
#include "missions/watchers/lost_target.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission23(stage::Stage& stage) {
    // The fountain is at the square's middle. The bomber walks up Bank Street's east pavement, which the tower block
    // looks along, and turns into the square at its west side. North is +Z.
    const Vec3 fountain = city::places::square.position;
    const auto at = [fountain](float east, float north) { return fountain + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::towerBlock, at(8, -10));

    stage::Actor bomber = stage.target(
        man().jacket(olive, tan).wearingBombVest().trousers(charcoal).beard().beanie(ink).skinTone(2), "Real Target");
    bomber.at(at(-25.5f, -28), 0).walks(around(fountain, {{-25.5f, -6}, {-14, -5}, {-7, -3}}), 1.1f);
    extras::onDeadBody(bomber.object(), [](Object& body) {
        Object& blast = body.addChild("Blast");
        effects::explosion().build(blast);
        blast.setActive(false);
        body.add<Level23BodyHitBlastOnRagdoll>().Blast = blast;
    });

    // The crowd round the fountain's basin, which is 9 m across, who run when he falls.
    const struct {
        PersonLook look;
        const char* name;
        Vec2 spot;
        float heading;
        const char* doing;
        Vec2 flee;
    } crowd[] = {
        {woman().dress(rgb(0xd98a3a)).holding(Prop::Bag), "Mother", {-3, -5.6f}, 20, "Talking", {-30, -20}},
        {man().tshirt(sky).shorts(sand).hat(red), "Boy", {-2, -5.4f}, -160, "Talking", {-28, -16}},
        {man().suit(charcoal).holding(Prop::Briefcase), "Clerk", {4, 5.6f}, -140, "cell_talk", {25, 22}},
        {woman().coat(teal).hairStyle(Hair::Bun, silver), "Grandmother", {-5.6f, 1}, 100, "Nervous", {-30, 10}},
        {man().hoodie(plum).jeans(), "Student", {5.6f, 1.5f}, -100, "Talking", {30, -6}},
        {woman().jacket(rgb(0x8a2f2a)).jeans(), "Tourist", {1, 5.8f}, 180, "Talking", {-8, 28}},
    };
    for (const auto& one : crowd) {
        stage.bystander(one.look, one.name)
            .at(at(one.spot.x, one.spot.y), one.heading)
            .doing(one.doing)
            .escapesBy(around(fountain, {{one.spot.x * 1.8f, one.spot.y * 1.8f}, {one.flee.x, one.flee.y}}));
    }
    stage.bystander(man().police(), "Patrolman").at(at(-22, 14), 90).walks(around(fountain, {{22, 14}}), 1.3f);
    extras::furniture(stage.mission(), extras::Furniture::Bench, at(-7, -8), 0);
    extras::furniture(stage.mission(), extras::Furniture::Bin, at(-8.4f, -8), 0);
    extras::traffic(stage, city::routes::trafficLoop, 3);

    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 40;  // he is among them after some 37 s
    lost.Target = bomber.object();
}

}  // namespace vx::missions
