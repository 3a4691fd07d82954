/*
 * Holds small independent cues, each set off by one event: a trigger, a collision, a start or a
 * death. Level19Script and ScriptForlvl34 keep a flag so that theirs plays once.
 */
#include "missions/staging/scene_cues.h"

#include "core/rifle/gun.h"
#include "missions/staging/cast.h"
#include "missions/traffic/rotate_tyre.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "services/names/objects.h"

namespace vx {

void Level19Script::onTrigger(Collider& other) {
    if (!flag || other.object().name() != objects::realTarget) return;
    EnemyPath->setActive(false);
    log::info("In Nerv Trig");
    cast::cue(Enemy, "Nervous");
    flag = false;
}

void Level23BodyHitBlastOnRagdoll::start() {
    if (Gun::HeadshotCounter == 0) Blast->setActive(true);
}

void ScriptForlvl34::frame() {
    // An absent link reads as dead too; flag1 then keeps later frames from scheduling the step
    // again during the 1.3 s.
    if (cast::alive(StairsMan1) || flag1) return;
    after(1.3s, &ScriptForlvl34::OffAnimator1);
    flag1 = true;
}

void ScriptForlvl34::OffAnimator1() {
    const Ref<Object> body = world().find(objects::stairsShooter);
    if (!body) return;  // he fell where no body could take his place
    if (const Ref<Animator> fall = body->findInChildren<Animator>()) fall->setEnabled(false);
}

void HelicopterStopRotataion::onCollision(const Collision& /*collision*/) {
    RigidBody& body = object().get<RigidBody>();
    body.setRotationFrozen(true);
    // A kinematic body is no longer moved by forces or gravity, so physics leaves the helicopter
    // where it hit.
    body.setKinematic(true);
    object().get<RotateTyre>().speed = 0.5f;
    object().child(0).get<RotateTyre>().speed = 0.5f;
}

void PlayParkourAnimation::onTrigger(Collider& other) {
    if (other.object().name() != objects::parkourRun) return;
    cast::cue(object(), "Run");
    // By the heading rule of cast::face, -90 looks along -x.
    object().setEuler({0, -90, 0});
    const Object& paths = cast::pathsRun(world());
    for (int i = 0; i <= 1; ++i) paths.child(i).findInChildren<PathMover>()->speed = 3;
}

void onAnimatoionOnStartOfAnimator::start() { object().get<Animator>().setBool(NameOfAnim, true); }

}  // namespace vx
