// Mission 29: four bandits guard the street of flats in pairs while their boss walks down to meet them. Kill one of a
// pair and his partner fires two seconds later; the boss waits at the corner until he is the last one standing, then
// walks to his car and raises his hands.
#include "content/scenes/missions/late_cast.h"
#include "missions/gunfights/level29_work.h"
#include "platform/animation/tweener.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::missions {
namespace {

/// A flash that pops out to its full size and back, each time the gunman's damage step enables its tween.
void flashByScale(Object& muzzle) {
    muzzle.setActive(true);
    muzzle.setLocalScale(Vec3{0});
    Tweener& pop = muzzle.add<Tweener>();
    pop.property = Tweener::Property::Scale;
    pop.from = Vec3{0};
    pop.to = Vec3{1};
    pop.duration = 0.06s;
    pop.style = Tweener::Style::PingPong;
    pop.setEnabled(false);
}

}  // namespace

using namespace art;
using namespace palette;

void mission29(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[28];
    const Vec3 street = staging.place.position;  // the east pavement of the street of flats, which runs north
    const auto at = [street](float east, float north) { return street + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, street);
    Object& mark = extra::playerMark(stage, staging.nest.position, tags::playerCube);

    stage::Actor boss = stage
                            .criminal(man()
                                          .suit(rgb(0xe8e0d0), ink)
                                          .hairStyle(Hair::Side, rgb(0x1a1410))
                                          .moustache()
                                          .sunglasses()
                                          .holding(Prop::Briefcase),
                                      "Boss")
                            .at(at(0.5f, 30), 180)
                            .escapesBy({at(0.5f, 18), at(0.3f, 6), at(0.3f, -4), at(0.3f, -10)}, 1.2f);
    extra::wholeBody(boss, "");  // he becomes a mark only once he gives himself up
    boss.object().add<StopBoss>().PathForBoss = boss.path();
    extra::triggerBox(stage.mission(), objects::stopBossPoint, at(0.3f, 6), {1.6f, 2, 1.0f});
    extra::triggerBox(stage.mission(), objects::stopBossPoint1, at(0.3f, -9), {1.6f, 2, 1.0f});
    stage.vehicle(Vehicle::Sedan, ink, {at(3.4f, -12), 0}, "Boss's Car");

    stage::Actor blue = stage.criminal(man().shirt(rgb(0x3060b0)).jeans().beanie(navy), "Blue")
                            .at(at(-0.6f, 12), 180)
                            .walks({at(-0.6f, 2), at(-0.6f, 12)}, 1.1f, "Walk", PathMover::Ends::PingPong);
    stage::Actor black = stage.criminal(man().jacket(ink).trousers(ink).skinTone(5).stubble(), "Black")
                             .at(at(1.2f, 1), -60)
                             .doing("Weapon Ready");
    stage::Actor blackBald = stage.criminal(man().tshirt(ink).trousers(olive).bald().beard().skinTone(4), "BlackBald")
                                 .at(at(-0.8f, -16), 20);
    stage::Actor white = stage.criminal(man().tshirt(paper).jeans(graphite).hat(red), "White")
                             .at(at(1.0f, -14.5f), -40)
                             .doing("Talking");

    Level29Work& fight = stage.mission().add<Level29Work>();
    fight.Boss = boss.object();
    fight.PathForBoss = boss.path();
    fight.PlayerCube = mark;
    const auto wire = [&](const stage::Actor& gunman, Ref<Object>& person, Ref<Object>& carried, Ref<Object>& aimed,
                          Ref<Object>& muzzle) {
        const extra::Rifles rifles = extra::arm(gunman);
        flashByScale(rifles.muzzle);
        person = gunman.object();
        carried = rifles.carried;
        aimed = rifles.aimed;
        muzzle = rifles.muzzle;
    };
    wire(blue, fight.Blue, fight.BlueGun1, fight.BlueGun2, fight.BlueMuzzle);
    wire(black, fight.Black, fight.BlackGun1, fight.BlackGun2, fight.BlackMuzzle);
    wire(blackBald, fight.BlackBald, fight.BlackbaldGun1, fight.BlackbaldGun2, fight.BlackBaldMuzzle);
    wire(white, fight.White, fight.WhiteGun1, fight.WhiteGun2, fight.WhiteMuzzle);
    fight.PathForBlue = blue.path();

    stage.bystander(woman().coat(mustard).hairStyle(Hair::Bun, rgb(0x6a4a2a)).holding(Prop::Bag), "Neighbour")
        .at(at(-9, -30), 0)
        .walks({at(-9, 40)}, 1.2f);
    stage.vehicle(Vehicle::Taxi, rgb(0xf2c230), {at(-6, 22), 180}, "Parked Taxi");

    // The bullet camera finds whoever is on the move where the shot found them.
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
