// Mission 16: outside the dress shop a lady in a purple dress, a pistol in her hand, threatens the two shop girls who
// would not take her dress back. Two passers-by stop short; the shop girls run once she falls.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission16(stage::Stage& stage) {
    // The shop is on Cross Street's south side, its door to the south; north is +Z, the street to the north.
    const Vec3 shop = city::places::dressShop.position;
    const auto at = [shop](float east, float north) { return shop + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::ledge, shop);

    stage
        .target(woman().dress(plum).hairStyle(Hair::Bun, rgb(0x1a1410)).sunglasses().holding(Prop::Pistol),
                "Real Target")
        .at(at(0, 0.9f), 180)
        .doing("Shoot")
        .escapesBy(around(shop, {{0, 2.5f}, {-30, 2.5f}}));
    stage.bystander(woman().shirt(rose).skirt(ink).hairStyle(Hair::Ponytail, rgb(0x6a3a1a)), "Shop Girl")
        .at(at(-0.6f, -0.7f), 0)
        .doing("Hands Up")
        .escapesBy(around(shop, {{-2, -0.5f}, {-8, 0.2f}, {-40, 0.5f}}));
    stage.bystander(woman().shirt(rose).skirt(ink).hairStyle(Hair::Short, rgb(0x2a1a10)).skinTone(4), "Shop Manager")
        .at(at(0.7f, -0.8f), 0)
        .doing("Nervous")
        .escapesBy(around(shop, {{2, -0.4f}, {9, 0.3f}, {40, 0.5f}}));
    stage.bystander(man().suit(navy).fedora(charcoal).holding(Prop::Briefcase), "Passer-by")
        .at(at(-14, 0.2f), 90)
        .walks(around(shop, {{-4.5f, 0.2f}}), 1.4f);
    stage.bystander(woman().coat(sand).holding(Prop::Bag), "Shopper")
        .at(at(12, 0.6f), -90)
        .walks(around(shop, {{4.2f, 0.6f}}), 1.3f);
    stage.bystander(man().tshirt(teal).shorts(sand).hat(mustard), "Tourist")
        .at(at(-40, 14), 90)
        .walks(around(shop, {{40, 14}}), 1.4f);

    extras::block(stage.mission(), "Dress Box", at(0.5f, 1.6f) + Vec3{0, 0.12f, 0}, {0.6f, 0.24f, 0.4f}, rose, 20);
    stage.vehicle(Vehicle::Van, rgb(0xd8d4cc), {at(-9, 3.4f), 90}, "Delivery Van");
    extras::traffic(stage, city::routes::trafficLoop, 3);
}

}  // namespace vx::missions
