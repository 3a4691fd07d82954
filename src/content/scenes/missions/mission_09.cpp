// Mission 9: two gunmen with rifles stand over the people by the fountain. They wear vests that a plain round does
// not go through at once; kill one and the other opens fire on the sniper.
#include "content/scenes/city/city_map.h"
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/early_cast.h"
#include "missions/gunfights/rooftop_gunfight.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission09(stage::Stage& stage) {
    const Vec3 fountain = city::places::square.position;
    const auto at = [fountain](float east, float north) { return fountain + Vec3{east, 0, north}; };
    stage.seenFrom(city::roofs::ledge, at(-4, 0));

    // Hit points of 200 until better rounds bring them to 100; the first hit of a plain round staggers.
    stage::Actor fat = stage.criminal(man().jacket(rgb(0x3a3a2a), rgb(0x8a8a7a)).trousers(rgb(0x2a2a24)).beard(),
                                      objects::fatCriminal);
    fat.at(at(-6.8f, -3.4f), -60).doing("WeaponReady").hitPoints(200).escapesBy({});
    stage::Actor black =
        stage.criminal(man().shirt(ink).trousers(ink).hat(Hat::Beanie, ink).skinTone(5), objects::blackCriminal);
    black.at(at(-6.4f, 4.0f), -130).doing("WeaponReady").hitPoints(200).escapesBy({});
    armedWith(stage, fat, 2);
    armedWith(stage, black, 3);

    // The people held against the fountain's rim on the side towards the ledge, none of them in its basin: kneeling,
    // hands up, a mother with her child's bag.
    stage.bystander(woman().coat(rgb(0xb84a3c)).holding(Prop::Bag), "Mother")
        .at(at(-5.5f, 0.6f), 90)
        .doing("victim")
        .escapesBy({});
    stage.bystander(man().suit(rgb(0x4a5a6a)).glasses(), "Banker")
        .at(at(-5.7f, 2.1f), 100)
        .doing("Hands Up")
        .escapesBy({});
    stage.bystander(man().tshirt(rgb(0xe0c040)).shorts(navy), "Tourist")
        .at(at(-5.4f, -1.2f), 70)
        .doing("victim")
        .escapesBy({});
    stage.bystander(woman().dress(rgb(0x4a9ac0)).hairStyle(Hair::Bun), "Waitress")
        .at(at(-4.2f, -5.6f), -30)
        .doing("pray")
        .escapesBy({});

    stage.vehicle(Vehicle::Van, rgb(0x5a5a50), {at(-15, 2), 0}, "Gunmen's Van");
    stage.vehicle(Vehicle::PoliceCar, rgb(0xffffff), {at(18, -14), -60}, "Police Car");

    Level9Work& fight = stage.mission().add<Level9Work>();
    fight.PlayerHealth = 130;
    fight.Flag = true;
    fight.FailFlag = true;
    fight.Level10Enemy1 = fat.object();
    fight.Level10Enemy2 = black.object();

    settle(stage);
}

}  // namespace vx::missions
