/*
 * Stages the bag's hand-over as a chain of timers that starts when DogPath goes inactive, which
 * ArrivalSwitch can bring about near the spot. Counted from that arrival, the passer-by sets off
 * at 2 s, the dog leaves at 4, the pick-up begins at 6.5, the bag changes hands at 8.5 and the
 * target walks on at 9.5. The passer-by's steps check that the mission is still undecided, so a
 * deciding shot ends his part.
 */
#include "missions/staging/dog_and_bag.h"

#include <glm/geometric.hpp>

#include "core/mission/enemy_counter.h"
#include "core/rifle/gun.h"
#include "missions/staging/cast.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {
namespace {

bool undecided() { return Gun::Var1 == outcome::none; }

}  // namespace

using cast::alive;

void Level3Work::start() { cast::cue(Dog, "Run"); }

void Level3Work::frame() {
    if (!flag || DogPath->active()) return;
    // DogBarkingOff starts DogPath again, so without this the path's next stop would replay the
    // arrival.
    flag = false;
    DoWork();
}

void Level3Work::DoWork() {
    if (!alive(Dog)) return;
    if (const Ref<AudioSource> bark = Dog->findInChildren<AudioSource>()) bark->setEnabled(true);
    cast::cue(Dog, "Barking");
    DogsBag->setActive(false);
    RealBag->setActive(true);
    if (undecided() && !RealTargetPath->active()) after(2s, &Level3Work::StartWalking);
    after(4s, &Level3Work::DogBarkingOff);
}

void Level3Work::StartWalking() {
    if (!undecided() || RealTargetPath->active()) return;
    RealTargetPath->setActive(true);
    cast::cue(RealTarget, "Walk");
    if (const Ref<Object> companion = world().find(objects::fifthWalker)) {
        cast::cue(companion, "Walk");
        cast::pathsRun(world()).child(5).setActive(true);
    }
    after(4.5s, &Level3Work::DoWork1);
}

void Level3Work::DoWork1() {
    RealTargetPath->setActive(false);
    // The swap is made in one step while he lives: from here on his death no longer counts as an
    // innocent's, 2 s before the bag is in his hand.
    if (alive(RealTarget)) {
        cast::cue(RealTarget, "Pick", true);
        cast::cue(RealTarget, "Walk", false);
        RealTarget->findInChildren<BoxCollider>()->setEnabled(true);
        RealTarget->get<FailDueToInnocentKill>().setEnabled(false);
        RealTarget->get<DecreaseCounter>().setEnabled(true);
        RealTarget->setTag(tags::targetBody);
    }
    if (!undecided()) return;
    after(2s, &Level3Work::RealBagOn);
    after(3s, &Level3Work::DoWork2);
}

void Level3Work::RealBagOn() {
    if (!undecided()) return;
    RealBag->setActive(false);
    RealBag2->setActive(true);  // in the target's hand
}

void Level3Work::DoWork2() {
    if (!undecided()) return;
    RealTargetPath->setActive(true);
    cast::cue(RealTarget, "Walk", true);
    cast::cue(RealTarget, "Pick", false);
}

void Level3Work::DogBarkingOff() {
    if (!alive(Dog)) return;
    DogPath->setActive(true);
    cast::cue(Dog, "Barking", false);
    if (const Ref<AudioSource> bark = Dog->findInChildren<AudioSource>()) bark->setEnabled(false);
}

void ArrivalSwitch::frame() {
    if (!armed || !traveller) return;
    if (glm::distance(traveller->position(), spot->position()) > radius) return;
    // Disarmed for good, since the dog's path is switched on again while the dog may still be
    // within the radius.
    armed = false;
    path->setActive(false);
}

}  // namespace vx
