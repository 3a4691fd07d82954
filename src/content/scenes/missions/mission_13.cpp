// Mission 13: three robbers with rifles share out the grocery's cash at its door on Cross Street, and at the first
// shot, or a quarter of a minute in, run for it westward along the pavement; the grocer stands shaken in his doorway
// and shoppers are about. Any of them who reaches the end of the street has got away.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "missions/watchers/fail_triggers.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission13(stage::Stage& stage) {
    // The shop faces north onto Cross Street; the pavement runs west, away from the ledge.
    const Vec3 shop = city::places::grocery.position;
    const auto at = [shop](float east, float north) { return shop + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::ledge, at(-8, 0));

    // Persons 0 to 2 are the runners on paths 0 to 2; person 3 is the grocer, who the alarm turns nervous with them.
    const PersonLook robber =
        man().hoodie(rgb(0x2a2a2e)).jeans(rgb(0x22262e)).mask(ink).holding(Prop::Rifle).holdingLeft(Prop::CashBag);
    // They stand at the door sharing out the takings until the first shot, then run for it, weighed down.
    const float runs[] = {2.2f, 2.1f, 2.0f};
    const Vec3 starts[] = {at(-3.2f, 1.4f), at(-2.0f, 2.2f), at(-1.0f, 1.3f)};
    const float facing[] = {60, 160, -80};
    const Vec3 end = at(-92, 1.2f);
    for (int i = 0; i < 3; ++i) {
        PersonLook look = robber;
        if (i == 1) look.hoodie(rgb(0x5a2a2a)).skinTone(4);
        if (i == 2) look.jacket(rgb(0x3a4a3a)).hat(Hat::Beanie, ink);
        stage::Actor runner = stage.criminal(look, fmt::format("Grocery Robber {}", i + 1));
        runner.at(starts[i], facing[i])
            .doing(i == 1 ? "Talking" : "Nervous")
            .escapesBy({at(-20, 1.2f + 0.6f * i), end + Vec3{0, 0, 0.5f * i}}, runs[i]);
        runner.path().add<PosesWhenPathStarts>().pose = "Rifle Run";
        runner.object().descendantNamed("Body Zone")->add<LevelFailOnCubeTouch>();
    }
    // Shot at or not, they make off a quarter of a minute in.
    SetsOffAfter& makeOff = stage.mission().add<SetsOffAfter>();
    makeOff.paths = stage.paths();
    makeOff.count = 3;
    makeOff.seconds = 15;
    stage.bystander(man().shirt(paper).trousers(rgb(0x4a4a4a)).moustache().bald(), "Grocer")
        .at(at(0.5f, 0.6f), -60)
        .doing("Nervous")
        .escapesBy({});
    // The four shoppers scatter once a robber is hit.
    stage.bystander(woman().coat(rgb(0xd07a9a)).holding(Prop::Bag), "Civilian_Mother")
        .at(at(-30, 1.8f), 70)
        .doing("Nervous")
        .escapesBy({at(-30, 12), at(-28, 40)});
    stage.bystander(man().shirt(rgb(0x3a7ad0)).jeans(), "Blue Shirt2")
        .at(at(-44, 2.4f), 90)
        .doing("Hands Up")
        .escapesBy({at(-60, 2.4f), at(-70, 20)});
    stage.bystander(man().jacket(rgb(0x7a5a3a)).beard(), "Beared")
        .at(at(12, 1.5f), -90)
        .doing("Nervous")
        .escapesBy({at(30, 1.5f), at(50, 1.5f)});
    stage.bystander(woman().coat(rgb(0x4a4a6a)).hairStyle(Hair::Bun, rgb(0x2a1a10)), "Female With Coat")
        .at(at(6, 2.2f), -100)
        .doing("Talking")
        .escapesBy({at(8, 14), at(10, 40)});

    stage.vehicle(Vehicle::Truck, rgb(0x5a7a5a), {at(-20, 5), -90}, "Grocery Truck");
    stage.vehicle(Vehicle::Sedan, rgb(0x9a9aa0), {at(10, 5), 90}, "Parked Car");

    // At the street's end: past here a runner is gone.
    Object& cubes = stage.mission().addChild(objects::failCubes);
    for (int i = 0; i < 2; ++i) {
        Object& cube = cubes.addChild(objects::failCube, end + Vec3{2.5f - 5.0f * i, 1, 0.6f});
        BoxCollider& volume = cube.add<BoxCollider>(Vec3{3, 2, 6});
        volume.trigger = true;
    }

    settle(stage);
}

}  // namespace vx::missions
