// Mission 21: in the walled car park three men bend over a plan spread on a car's bonnet: a heavy man in a brown
// jacket, a man in black and one in blue. The first shot scatters them; all three must fall within 80 s, which leaves a
// steady shot a breath for each.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/survivors/first_kill_reaction.h"
#include "platform/animation/path_mover.h"
#include "platform/animation/spline_path.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission21(stage::Stage& stage) {
    // The lot's middle; the office balcony looks north into it from the south-east. North is +Z.
    const Vec3 lot = city::places::carPark.position;
    const auto at = [lot](float east, float north) { return lot + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::officeBalcony, lot);

    stage.vehicle(Vehicle::Sedan, rgb(0x3c3f44), {at(0, 1.5f), 90}, "Plotters' Car");
    extras::block(stage.mission(), "Plan", at(1.4f, 1.5f) + Vec3{0, 1.02f, 0}, {0.8f, 0.01f, 0.6f}, paper, 8);
    stage::Actor fat = stage.criminal(man().jacket(brown, cream).trousers(charcoal).bald().beard().skinTone(2), "Fat");
    fat.at(at(1.6f, -0.4f), 0).doing("Talking").escapesBy(around(lot, {{-5, -6}, {-13, 2}}));
    stage::Actor black =
        stage.criminal(man().jacket(ink, ink).jeans(ink).hairStyle(Hair::Short, ink).skinTone(5), "Black");
    black.at(at(3, 1.6f), -90).doing("Talking").escapesBy(around(lot, {{-2, 8}, {-10, 19}}));
    stage::Actor blue = stage.criminal(man().shirt(rgb(0x2f5fb8)).jeans().hat(navy), "Blue");
    blue.at(at(1.4f, 3.4f), 180).doing("Talking").escapesBy(around(lot, {{-6, 8}, {-18, 14}}));

    // Two people loading their shopping into a car across the lot run too. One follower moves them both, from the
    // group that holds their two paths.
    stage::Actor first = stage.bystander(woman().coat(rgb(0x8a5a7a)).holding(Prop::Bag), "Shopper");
    first.at(at(-10, -6), 90).doing("Talking");
    stage::Actor second = stage.bystander(man().tshirt(mustard).jeans(), "Husband");
    second.at(at(-8.8f, -6.3f), -90).doing("Talking");
    stage.vehicle(Vehicle::Van, rgb(0xd8d4cc), {at(-9.5f, -9), 0}, "Shoppers' Van");
    Object& together = stage.mission().addChild("Bystanders' Path");
    for (const auto& [who, exit] : {std::pair{&first, Vec2{-18, 16}}, std::pair{&second, Vec2{-17, 17}}}) {
        Object& leg = together.addChild("Leg");
        leg.add<SplinePath>().points = {who->object().position(), at(-12, 4), at(exit.x, exit.y)};
        PathMover& mover = leg.add<PathMover>();
        mover.mover = who->object();
        mover.speed = 4.5f;
    }
    together.setActive(false);

    stage.vehicle(Vehicle::Sedan, rgb(0x8a2f2a), {at(-4, -12), 0}, "Parked Car");
    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(6, 10), 180}, "Parked Taxi");
    extras::traffic(stage, city::routes::trafficLoop, 2);

    Level21Work& plot = stage.mission().add<Level21Work>();
    plot.Fat = fat.object();
    plot.Black = black.object();
    plot.Blue = blue.object();
    plot.Ch1 = first.object();
    plot.Ch2 = second.object();
    plot.PathForFat = fat.path();
    plot.PathForBlack = black.path();
    plot.PathForBlue = blue.path();
    plot.PathFor1Ch = together;
    plot.TimeToFailLevel = 80;
}

}  // namespace vx::missions
