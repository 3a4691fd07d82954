// Mission 27: three assassins wait on a roof for the businessman's car. The one in black is the dangerous one: kill
// another first and the grey one stops his round to fire; kill him first and the blue one wears the player down.
#include "content/scenes/missions/late_cast.h"
#include "content/scenes/missions/middle_cast.h"
#include "missions/gunfights/level27_work.h"
#include "services/names/tags.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission27(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[26];
    const Vec3 roof = staging.place.position;
    const auto at = [roof](float east, float north) { return roof + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, roof);
    Object& mark = extra::playerMark(stage, staging.nest.position, tags::playerCube);

    // They wait at the parapet over the avenue, facing east, some 18 m from the roof's middle; the grey one walks
    // back and forth across the roof between them, so that nobody stands in front of him for long.
    stage::Actor blue = stage.criminal(man().shirt(rgb(0x2f5fb8)).jeans(navy).beanie(ink).stubble(), "BlueShirt")
                            .at(at(17.6f, -2.5f), 90)
                            .doing("WeaponReady");
    stage::Actor greyShirt =
        stage.criminal(man().hoodie(grey).trousers(charcoal).mask(ink), "GreyShirt")
            .at(at(13.5f, 4.5f), 90)
            .walks({at(17, 4.5f), at(13, 5), at(17, 4.5f)}, 1.0f, "Walk", PathMover::Ends::PingPong);
    stage::Actor black =
        stage.criminal(man().jacket(ink, charcoal).trousers(ink).bald().sunglasses().skinTone(4), "Black")
            .at(at(17.8f, 7), 90)
            .doing("WeaponReady");
    const extra::Rifles blueRifles = extra::arm(blue);
    const extra::Rifles greyRifles = extra::arm(greyShirt);
    const extra::Rifles blackRifles = extra::arm(black);

    Level27Work& fight = stage.mission().add<Level27Work>();
    fight.PlayerHealth = 250;
    fight.BlueShirt = blue.object();
    fight.GreyShirt = greyShirt.object();
    fight.Black = black.object();
    fight.PathForGreyShirt = greyShirt.path();
    fight.BlueGun1 = blueRifles.carried;
    fight.BlueGun2 = blueRifles.aimed;
    fight.GreyGun1 = greyRifles.carried;
    fight.GreyGun2 = greyRifles.aimed;
    fight.BlackGun1 = blackRifles.carried;
    fight.BlackGun2 = blackRifles.aimed;
    fight.BlueMuzzle = blueRifles.muzzle;
    fight.GreyMuzzle = greyRifles.muzzle;
    (void)mark;

    // Below, the businessman's car waits at the kerb with its driver, who does not know what is above him.
    const Vec3 kerb{6.0f, 0, roof.z + 6};
    stage.vehicle(Vehicle::Limousine, ink, {kerb, 0}, "Businessman's Car");
    stage.bystander(man().suit(charcoal, rgb(0xc0a040)).hairStyle(Hair::Side, rgb(0x8a8a8a)), "Businessman")
        .at(kerb + Vec3{2.2f, 0, -1}, -90)
        .doing("cell_talk");
    stage.bystander(woman().coat(wine).holding(Prop::Bag), "Shopper")
        .at({-7.8f, 0, roof.z - 20}, 0)
        .walks({{-7.8f, 0, roof.z + 30}}, 1.2f);
    extras::standAtPathEnds(stage);
}

}  // namespace vx::missions
