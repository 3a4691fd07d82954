// Mission 20: after closing time a thug in a black hoodie and a red beanie has smashed the grocery's window and walks
// off down Cross Street past the motorbike at the kerb. Take him before he turns the corner and is out of sight.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/watchers/lost_target.h"
#include "platform/animation/tweener.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;
using extras::around;

void mission20(stage::Stage& stage) {
    // The grocery is on Cross Street's south side; the thug walks east along the south pavement. North is +Z.
    const Vec3 shop = city::places::grocery.position;
    const auto at = [shop](float east, float north) { return shop + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::ledge, at(10, 0));

    // The people the bullet's arrival sets running come first: the scripts know them by their places.
    stage.bystander(man().shirt(paper).trousers(charcoal).hairStyle(Hair::Bald).moustache(), "Grocer")
        .at(at(-1.5f, -0.8f), 0)
        .doing("Nervous")
        .escapesBy(around(shop, {{-4, 0.5f}, {-30, 0.5f}}));
    stage.bystander(woman().coat(rgb(0x5a6a8a)).holding(Prop::Bag), "Late Shopper")
        .at(at(-6, 0.4f), 90)
        .doing("Nervous")
        .escapesBy(around(shop, {{-10, 1}, {-45, 1}}));
    stage.bystander(man().jacket(brown).trousers(ink).hairStyle(Hair::Short, rgb(0xb0b0b0)).glasses(), "Old Neighbour")
        .at(at(3, 13.5f), 180)
        .doing("Nervous")
        .escapesBy(around(shop, {{3, 14}, {20, 14}}));
    stage.bystander(man().hoodie(teal).jeans(), "Passer-by").at(at(40, 14), -90).walks(around(shop, {{-10, 14}}), 1.4f);
    stage.target(man().hoodie(ink).jeans(ink).beanie(rgb(0xc23b32)).stubble(), "Real Target")
        .at(at(1.5f, -0.2f), 90)
        .walks(around(shop, {{20, 0.2f}, {25.5f, -2}, {25.5f, -40}}), 1.4f);

    // The broken window's glass on the pavement, and the motorbike that falls when he does.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        extras::block(stage.mission(), "Broken Glass",
                      at(-0.4f + 0.35f * static_cast<float>(i % 3), -1.2f + 0.3f * static_cast<float>(row)),
                      {0.22f, 0.02f, 0.14f}, glass, 25.0f * static_cast<float>(i));
    }
    Object& bike = stage.vehicle(Vehicle::Motorbike, rgb(0xc23b32), {at(9, 3.6f), 90}, objects::sportBike);
    Tweener& fall = bike.add<Tweener>();
    fall.property = Tweener::Property::Rotation;
    fall.from = {0, 90, 0};
    fall.to = {0, 90, 78};
    fall.duration = 0.6s;
    fall.ease = Ease::InQuad;
    fall.setEnabled(false);
    stage.vehicle(Vehicle::Van, rgb(0x6e7b4a), {at(-14, 3.6f), 90}, "Grocer's Van");
    extras::traffic(stage, city::routes::trafficLoop, 2);

    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 30;
    lost.Target = *stage.characters().childNamed("Real Target");
}

}  // namespace vx::missions
