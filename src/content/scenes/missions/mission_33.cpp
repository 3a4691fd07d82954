// Mission 33: a dog trots through the park with a bag in its mouth and drops it by a bench. Whoever picks it up is
// the bomber's contact: until he does, he is one more man in the park, and shooting him is too early.
#include "content/scenes/mission/scene_art.h"
#include "content/scenes/missions/late_cast.h"
#include "core/intro/mission_intro.h"
#include "core/mission/enemy_counter.h"
#include "missions/staging/dog_and_bag.h"
#include "platform/animation/spline_path.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"

namespace vx::missions {

using namespace art;
using namespace palette;

void mission33(stage::Stage& stage) {
    const city::Staging& staging = city::missionStagings[32];
    // The drop is by the bench west of the fountain, since the bench by the park's east gate lies behind a roof
    // from the balcony. Metres east and north of the spot in front of that bench.
    const Vec3 bench = staging.place.position + Vec3{-31, 0, 0.6f};
    const auto at = [bench](float east, float north) { return bench + Vec3{east, 0, north}; };
    stage.seenFrom(staging.nest, bench);
    const Vec3 drop = at(-2.2f, 1.2f);

    // Person 0 is the contact, waiting at the path's bend with a paper under his arm.
    const PersonLook contactLook =
        man().coat(rgb(0x8a6a3a)).trousers(rgb(0x4a4034)).hat(rgb(0x4a3a2a)).beard().glasses().skinTone(2);
    stage::Actor contact = stage.bystander(contactLook, objects::realTarget).at(at(-9, 3.5f), 100).doing("Phone");
    contact.escapesBy({at(-5, 2.2f), drop + Vec3{-0.6f, 0, 0.4f}, at(-2, 10), at(-6, 28), at(-20, 40)}, 1.4f);
    BoxCollider& mark = contact.object().add<BoxCollider>(Vec3{0.9f, 1.9f, 0.9f});
    mark.centre = {0, 0.95f, 0};
    mark.setEnabled(false);
    contact.object().add<DecreaseCounter>().setEnabled(false);
    if (ShowImageOfTarget::_instance && !ShowImageOfTarget::_instance->ImagesOfTarget.empty()) {
        stage::photograph(stage.mission(), contactLook, ShowImageOfTarget::_instance->ImagesOfTarget.front());
    }
    Object& inHand = extra::prop(*contact.object().descendantNamed("RightHand"), Prop::Bag, {}, 0, "Bag In Hand");
    inHand.child(0).setPosition({});
    inHand.setActive(false);

    // The park's other people: 1 to 4, and 5, who strolls along beside the contact when he sets off.
    stage.bystander(woman().dress(rgb(0xd07a8a)).hairStyle(Hair::Ponytail, rgb(0x2a1a10)), "Reader")
        .at(at(1.5f, -0.4f), -90)
        .doing("Sit")
        .escapesBy({at(8, -8), at(20, -20)});
    stage.bystander(man().tshirt(sky).shorts(tan).hat(red), "Runner")
        .at(at(-18, -12), 60)
        .walks({at(-4, -4), at(12, 6), at(30, 10)}, 3.0f, "Run");
    stage.bystander(woman().coat(plum).holding(Prop::Umbrella).skinTone(4), "Walker")
        .at(at(10, 12), 200)
        .walks({at(4, -2), at(-8, -14)}, 1.1f);
    stage.bystander(man().jacket(forest).jeans().bald().moustache().skinTone(3), "Pensioner")
        .at(at(4, 4.5f), 180)
        .doing("Talking")
        .escapesBy({at(10, 14), at(20, 24)});
    stage.bystander(woman().jacket(terracotta).jeans(navy).hairStyle(Hair::Bun, rgb(0x3a2414)), objects::fifthWalker)
        .at(at(-10, 5), 100)
        .escapesBy({at(-6, 3.5f), at(-3, 3), at(0, 12), at(-4, 30)}, 1.4f);

    Object& dog = extra::dog(stage.mission(), at(-20, 32), 150, "Dog");
    Object& dogsBag = extra::prop(dog, Prop::Bag, {0, 0.42f, 0.62f}, 90, "Dog's Bag");
    dogsBag.child(0).setPosition({});
    Object& dogPath = stage.mission().addChild("Dog Path");
    dogPath.add<SplinePath>().points = {at(-20, 32), at(-12, 20), at(-6, 8), drop + Vec3{0, 0, 0.7f},
                                        at(6, -6),   at(14, -30)};
    PathMover& trot = dogPath.add<PathMover>();
    trot.mover = dog;
    trot.speed = 2.2f;  // an easy trot, that leaves a player time to be early
    Object& stop = stage.mission().addChild("Dog's Stop", drop + Vec3{0, 0, 0.7f});
    ArrivalSwitch& arrival = stage.mission().add<ArrivalSwitch>();
    arrival.path = dogPath;
    arrival.traveller = dog;
    arrival.spot = stop;
    arrival.radius = 0.6f;
    Object& dropped = extra::prop(stage.mission(), Prop::Bag, drop, 30, "Dropped Bag");
    dropped.setActive(false);

    Level3Work& work = stage.mission().add<Level3Work>();
    work.Dog = dog;
    work.DogPath = dogPath;
    work.DogsBag = dogsBag;
    work.RealBag = dropped;
    work.RealBag2 = inHand;
    work.RealTarget = contact.object();
    work.RealTargetPath = contact.path();

    stage.vehicle(Vehicle::Sedan, rgb(0x9a9a8a), {at(-27.6f, -8), 0}, "Parked Car");

    // The bullet camera finds whoever is on the move where the shot found them.
    stage.mission().add<extra::HoldsPathsInFlight>();
}

}  // namespace vx::missions
