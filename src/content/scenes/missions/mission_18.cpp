// Mission 18: Agent Brask, in a grey suit with his briefcase, strolls up the avenue and waits at the corner of Cross
// Street, by the cafe's block. A few steps behind him a man in a black leather jacket keeps pace, a pistol under his
// hand: the assassin. Take him before he closes in.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/watchers/lost_target.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission18(stage::Stage& stage) {
    // The avenue's west pavement by the cafe; they walk north, away from the office balcony. North is +Z. From the
    // balcony the pavement's trees hide most of it: they cross Cross Street and stop at its north corner, which the
    // nearest tree leaves in sight, and the crowd stands about them there.
    const Vec3 cafe = city::places::cafe.position;
    const auto at = [cafe](float east, float north) { return cafe + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::officeBalcony, at(0, -6));

    Object& assassin =
        stage.target(man().jacket(ink, charcoal).trousers(ink).bald().sunglasses().holding(Prop::Pistol), "Real Target")
            .at(at(1.4f, -34), 0)
            .walks(around(cafe, {{1.4f, -20.4f}}), 1.2f)
            .object();
    Object& agent =
        stage
            .bystander(man().suit(rgb(0x7a7d82), navy).hairStyle(Hair::Side, rgb(0x5a4a3a)).holding(Prop::Briefcase),
                       "Agent Brask")
            .at(at(1.2f, -31.5f), 0)
            .walks(around(cafe, {{1.2f, -18}}), 1.2f)
            .object();
    // The crowd about the cafe: who runs when the shooting starts.
    stage.bystander(woman().dress(rgb(0xd98a3a)).holding(Prop::Bag), "Shopper")
        .at(at(0.2f, -16.2f), 160)
        .doing("Talking")
        .escapesBy(around(cafe, {{0.2f, -12}, {0.2f, 30}}));
    // She stays where she is when the assassin falls, rubbing her eyes, and only runs if the shooting starts.
    stage.bystander(woman().coat(teal).hairStyle(Hair::Curly, rgb(0x1a1410)).skinTone(5), "Friend")
        .at(at(-0.6f, -17.4f), 20)
        .doing("Talking")
        .escapesBy({});
    stage.bystander(man().shirt(paper).trousers(ink), "Waiter")
        .at(at(-0.8f, 2.5f), 180)
        .doing("Nervous")
        .escapesBy(around(cafe, {{-2.4f, 4}, {-2.4f, 16}}));
    stage.bystander(man().hoodie(leaf).jeans().hat(rgb(0xc23b32)), "Student")
        .at(at(2.3f, 14), 180)
        .doing("cell_talk")
        .escapesBy(around(cafe, {{2.6f, 20}, {2.6f, 70}}));
    stage.bystander(man().tshirt(sky).jeans(), "Jogger")
        .at(at(-1, 60), 180)
        .walks(around(cafe, {{-1, -60}}), 4.5f, "Run");

    stage.vehicle(Vehicle::Sedan, rgb(0x8a2f2a), {at(4.2f, -14), 0}, "Parked Car");
    extras::traffic(stage, city::routes::trafficLoop, 3);

    // The agent stops at the cafe after 23 s, the assassin just behind him, and 24 s in he fires.
    Level18Script& murder = stage.mission().add<Level18Script>();
    murder.RealTarget = assassin;
    murder.BriefCaseMan = agent;
    murder.Time = 24;
    stage.mission().add<extras::HoldPathsForBullet>();
    // Whoever walks or runs to the end of a path stands there, the agent at the cafe above all.
    extras::standAtPathEnds(stage);
}

}  // namespace vx::missions
