// Mission 10: in the park a thug in a grey cap holds a pistol on an old man who sits on his bench. If nobody stops him
// in time he shoots the old man and runs.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "missions/watchers/lost_target.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission10(stage::Stage& stage) {
    const stage::Spot bench = city::places::parkBench;
    const auto at = [&bench](float right, float ahead) { return bench.moved({right, 0, ahead}).position; };
    stage.seenFrom(city::roofs::officeBalcony, at(0, 1));

    // Person 0 runs on path 0 once the old man is dead; person 1, the old man, flees on path 1 once the thug is.
    stage::Actor thug = stage.target(man().hat(rgb(0x8a8c90)).hoodie(rgb(0x3a3c40)).jeans().holding(Prop::Pistol),
                                     objects::oldMansAttacker);
    thug.at(at(0.3f, 1.6f), bench.heading + 180).doing("WeaponReady").escapesBy({at(8, 12), at(20, 30), at(30, 60)});
    stage.bystander(man().coat(rgb(0x8a6a4a)).hairStyle(Hair::Short, rgb(0xd8d8d8)).beard().glasses(), objects::oldMan)
        .at(at(0, 0), bench.heading)
        .doing("Sit")
        .escapesBy({at(-6, 6), at(-16, 10), at(-30, 12)}, 2.2f);
    stage.bystander(woman().coat(rgb(0x5a8a5a)).holding(Prop::Bag), "Woman on the Path")
        .at(at(-14, 8), 90)
        .walks({at(-5, 9), at(6, 10)}, 1.0f)
        .doing("Nervous");
    stage.bystander(man().tshirt(rgb(0xc04a3a)).shorts(rgb(0x2a2a40)), "Jogger")
        .at(at(18, -4), -90)
        .walks({at(4, -4), at(-25, -5)}, 2.8f, "Run");

    Level2FailDueToLostTarget& lost = stage.mission().add<Level2FailDueToLostTarget>();
    lost.FailureTime = 30;
    lost.Target = thug.object();

    settle(stage);
}

}  // namespace vx::missions
