/*
 * Mission 26 waits each frame for one of two things: a shot that rules the meeting out, or the
 * second man's trigger reporting that he has stopped. Either one ends the waiting and exposes both
 * men, and the inherited first-kill reaction runs alongside. Mission 37 instead watches two
 * leaders, each with a flag that lets the group react once.
 */
#include "missions/survivors/meeting.h"

#include "core/mission/enemy_counter.h"
#include "core/rifle/gun.h"
#include "missions/staging/cast.h"
#include "platform/physics/collider.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {

using cast::alive;

// Mission 26

void Level26Work::start() {
    FirstKillReaction::start();
    FlagForAfterStopWork = true;
    after(Seconds{StartTimeToWalk}, &Level26Work::StartWalking);
}

void Level26Work::StartWalking() { PathForRealTarget2->setActive(true); }

void Level26Work::frame() {
    // The base must run before the early return below; otherwise the first kill would go
    // unanswered once the waiting is over.
    FirstKillReaction::frame();
    if (!FlagForAfterStopWork) return;
    if (!alive(RealTarget1) || !alive(RealTarget2) || Gun::Var1 != outcome::none) {
        // The meeting can no longer happen: whoever is left must still be there to shoot.
        FlagForAfterStopWork = false;
        exposeBoth();
    } else if (!RealTarget2->get<StopManForLevel26>().flag) {
        FlagForAfterStopWork = false;
        exposeBoth();
        after(7s, &Level26Work::StartWalkingAfterConversation);
    }
}

// The two are held back in different ways, the first by a disabled collider and the second by his
// tag, so each needs his own change. The dead are passed over.
void Level26Work::exposeBoth() {
    if (alive(RealTarget1)) RealTarget1->findInChildren<CapsuleCollider>()->setEnabled(true);
    if (alive(RealTarget2)) RealTarget2->setTag(tags::criminalBody);
}

void Level26Work::StartWalkingAfterConversation() {
    // A shot during the 7 s of talk calls off the walk, which would otherwise override the nervous
    // pose or the run.
    if (Gun::Var1 != outcome::none) return;
    cast::cue(RealTarget1, "Walk");
    cast::cue(RealTarget2, "Talking", false);
    cast::send(RealTarget1, PathForRealTarget1, "Walk");
    cast::send(RealTarget2, PathForRealTarget2, "Walk");
}

// Meant for after the first kill, when one of the two is left: if it is not the first, it is the
// second.
Ref<Object> Level26Work::survivor() const { return alive(RealTarget1) ? RealTarget1 : RealTarget2; }

void Level26Work::DoAnimation() {
    cast::cue(survivor(), "Nervous");
    after(2s, &Level26Work::MakeRun);
}

void Level26Work::MakeRun() {
    // The survivor may have been shot during the 2 s of nerves.
    if (Gun::Var1 == outcome::lastCriminal) return;
    if (alive(RealTarget1)) cast::send(RealTarget1, PathForRealTarget1, "Run");
    if (alive(RealTarget2)) cast::send(RealTarget2, PathForRealTarget2, "Run");
}

void StopManForLevel26::onTrigger(Collider& other) {
    if (other.object().name() != objects::stopCube || !alive(RealTarget1)) return;
    // With the cube's collider off, it cannot stop him again when he later walks or runs along the
    // same path.
    other.setEnabled(false);
    PathForRealTarget2->setActive(false);
    cast::cue(object(), "Talking", true);
    cast::cue(object(), "Walk", false);
    // Level26Work::frame reads this to start the conversation, so it comes after he has been
    // halted and posed.
    flag = false;
}

// Mission 37

void Level37Work::OnNextEnemies() {
    // Whoever of them was shot before their entrance stays where they fell.
    if (alive(FunkyBoy)) PathForFunkyBoy->setActive(true);
    if (alive(BlackShirtShort)) PathForBlackShirtShort->setActive(true);
    if (alive(WhiteBeared)) PathForWhiteBeared->setActive(true);
    if (alive(FemaleWithCoat)) PathForFemaleWithCoat->setActive(true);
}

void Level37Work::frame() {
    // Clearing the flag makes the halt happen once, not on every frame after the leader's death.
    if (!alive(Zoriel) && Flag1) {
        cast::halt(Black, PathForBlack, "Nervous");
        cast::halt(WhiteGlasses, PathForWhiteGlasses, "Nervous");
        cast::halt(WhiteShirtShort, PathForWhiteShirtShort, "Nervous");
        Flag1 = false;
    }
    if (!alive(FemaleWithCoat) && Flag2) {
        cast::halt(FunkyBoy, PathForFunkyBoy, "Nervous");
        cast::halt(BlackShirtShort, PathForBlackShirtShort, "Nervous");
        cast::halt(WhiteBeared, PathForWhiteBeared, "Nervous");
        Flag2 = false;
    }
}

}  // namespace vx
