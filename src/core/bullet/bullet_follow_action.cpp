/*
 * Flies the fired bullet to the aim marker, strikes what it meets and moves the cameras that film
 * it. start() arms the shot, frame() closes the distance and sets off one-time events as it
 * shrinks, and strike() deals the damage, called from a trigger or from the check after arrival.
 * In the bullet, a holds the flight at 1 and lets it run at 0, DeadFlag is true until a deciding
 * hit, and flag until arrival. Other components reach the current bullet through instance.
 */
#include "core/bullet/bullet_follow_action.h"

#include "core/mission/enemy_counter.h"
#include "core/mission/stored_index.h"
#include "core/panels/pause_game.h"
#include "core/rifle/gun.h"
#include "core/shot/get_parent.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {
namespace {

int criminalsLeft(World& world) { return world.find(objects::gameManager)->get<EnemyCounter>().TotalEnemies; }

void hurt(Object& part, int points) {
    if (const Ref<DamageReceiver> receiver = characterOf(part).find<DamageReceiver>()) receiver->hp -= points;
}

}  // namespace

Ref<bullet_follow_action> bullet_follow_action::instance;
// Indexed by the stored mission index plus one: an index of 4 selects slot 5, and the highest
// index plus one has to stay below 38. An empty slot means no reaction.
std::array<bullet_follow_action::Reaction, 38> bullet_follow_action::reactions;

void bullet_follow_action::start() {
    instance = this;
    timer = 0;
    guard([this] {
        // muzzle is the object tagged as the aim marker: the point the bullet flies to, not the
        // one it leaves.
        muzzle = world().findWithTag(tags::aimMarker);
        DeadFlag = flag = true;
        object().lookAt(muzzle->position());
        const int rifle = storedIndex(service<Preferences>(), keys::gun, mainRifleCount);
        GunToBeShownOnFire->child(rifle).setActive(true);
        GunToBeShownOnFire->setParent(nullptr);
        MuzzleTobeShownOnFire.at(static_cast<std::size_t>(rifle))->setActive(true);
        BulletToBeShown->setActive(true);
        bulletSpeed = 0.01f;
        rotatbullet = object().child(0).find<AS_rotation>();
        if (rotatbullet) rotatbullet->setEnabled(false);
        world().find(objects::gunView)->get<Camera>().setEnabled(false);
        after(0.9s, &bullet_follow_action::GunParentNull);
        // frame() does not move the bullet until AfterShoot sets isShoot, so it hangs for 0.09 s
        // with its spin off.
        after(0.09s, &bullet_follow_action::AfterShoot);
    });
}

void bullet_follow_action::AfterShoot() {
    isShoot = true;
    if (rotatbullet) rotatbullet->setEnabled(true);
}

// Each call adds 0.03 while the flight runs, so ten calls take the starting 0.01 to 0.31. The
// exchange on Vm keeps Timed from being scheduled again on later calls.
void bullet_follow_action::MyFun1() {
    if (a == 0) bulletSpeed += 0.03f;
    if (!DeadFlag) {
        if (std::exchange(Vm, false)) after(0.6s, &bullet_follow_action::Timed);
    }
}

// Releases the hold that frame() applies at 36 units. resumeAsked_ also covers a request made
// before the hold: the bullet then passes that distance without stopping.
void bullet_follow_action::resume() {
    resumeAsked_ = true;
    a = 0;
    log::info("a value .........0");
}

void bullet_follow_action::frame() {
    timer += time().delta();
    if (timer >= 1.5f && !std::exchange(timecheck, true)) BulletAnim->setEnabled(true);

    // The flight runs on real time, so that slow motion does not slow it; a paused game holds it all the same.
    if (a == 0 && !time().stopped()) {
        guard([this] { dis = glm::distance(object().position(), muzzle->position()); });
        if (a == 0 && isShoot) {
            guard([this] {
                // Covers a fraction of what is left, and the clamp keeps a long frame from
                // overshooting the marker. At a speed of 3.5 and a frame of 0.02 s the fraction is
                // 0.07, so 30 units become 27.9.
                const float f = clamp01(Time::realDelta * bulletSpeed);
                object().setPosition(object().position() + (muzzle->position() - object().position()) * f);
                log::info("bullet speed is{}", bulletSpeed);
            });
        }
    }
    // Inside 36 units the flight stops once and waits for resume(). The jump to 3.5 on the next
    // line needs a at 0, so a held bullet does not get it.
    if (dis < 36 && !std::exchange(distancecheck, true) && !resumeAsked_) a = 1;
    if (dis < 35 && a == 0) bulletSpeed = 3.5f;
    if (dis < 0.5f && flag) guard([this] { arrive(); });
    if (dis < 0.5f && !std::exchange(Tid, true)) {
        time().scale = 0.2f;
        BulletCamera3->setActive(true);
        after(0.5s, &bullet_follow_action::MakeSureOfKill);
    }
}

void bullet_follow_action::arrive() {
    object().child(3).setActive(true);
    flag = false;
    const int mission = storedIndex(service<Preferences>(), keys::levelNum1, mainMissionCount) + 1;
    if (const Reaction& reaction = reactions[static_cast<std::size_t>(mission)]) {
        after(0.01s, [this, reaction] { reaction(*this); });
    }
    log::info("Dist<<<<<0");
}

void bullet_follow_action::onTrigger(Collider& other) { strike(other.object()); }

void bullet_follow_action::strike(Object& part) {
    const std::string& tag = part.tag();
    const auto disable = [&part] {
        if (const Ref<Collider> collider = part.find<Collider>()) collider->setEnabled(false);
    };
    if (tag == tags::targetBody || tag == tags::targetHead) {
        a = 1;
        after(1s, &bullet_follow_action::CameraOff);
        hide(false);
        disable();
        DeadFlag = false;
        if (tag == tags::targetBody) {
            world().instantiate(BloodeffectBody, {Gun::instance->go->position(), Quat{}});
        } else {
            Gun::instance->Headshot();
        }
        hurt(part, 100);
        return;
    }
    if (tag != tags::criminalBody && tag != tags::criminalHead) return;
    // The count is read before hurt() below, so 1 means that this hit is on the last criminal.
    // With more left, the bullet stays visible and flies on.
    if (criminalsLeft(world()) == 1) {
        a = 1;
        hide(true);
        DeadFlag = false;
        if (tag == tags::criminalHead) {
            if (Bloodeffect) world().instantiate(Bloodeffect, {Gun::instance->go->position(), Quat{}});
            Gun::instance->Headshot();
        } else {
            world().instantiate(BloodeffectBody, {Gun::instance->go->position(), Quat{}});
        }
        log::info("Init blood....");
    }
    if (const Ref<AudioSource> sound = object().find<AudioSource>()) sound->setEnabled(false);
    disable();
    hurt(part, 101);
}

// If DeadFlag is still true half a second after arrival, no deciding hit came through the trigger,
// so the part chosen by the gun is struck directly.
void bullet_follow_action::MakeSureOfKill() {
    if (!DeadFlag || !Gun::instance || !Gun::instance->decidingPart) return;
    strike(*Gun::instance->decidingPart);
}

void bullet_follow_action::hide(bool finalKill) {
    Object& body = object().child(0);
    body.get<MeshRenderer>().setEnabled(false);
    body.child(0).get<MeshRenderer>().setEnabled(false);
    object().child(1).setActive(false);
    if (finalKill) {
        // The kill's film keeps the bullet's own effects running, unseen; only a drawn part has anything to hide.
        if (const Ref<MeshRenderer> mesh = body.child(1).find<MeshRenderer>()) mesh->setEnabled(false);
    } else {
        body.child(1).setActive(false);
    }
    if (const Ref<AudioSource> sound = body.find<AudioSource>()) sound->setEnabled(false);
}

// Touches no camera: it enables the game manager's audio source.
void bullet_follow_action::CameraOff() {
    if (const Ref<AudioSource> sound = world().find(objects::gameManager)->find<AudioSource>()) sound->setEnabled(true);
}

void StopBullet::RunBullet() {
    if (bullet_follow_action::instance) bullet_follow_action::instance->resume();
}

// The cameras

void bullet_follow_camera::start() {
    if (service<Preferences>().getInt(keys::levelNum) == 0) {
        xVal = -0.75f;
        yVal = 0.9f;
        zVal = 2.3f;
    }
    dummy1 = xVal;
    dummy2 = yVal;
    dummy3 = zVal;
}

void bullet_follow_camera::afterFrame() {
    if (!bullet) {
        bullet = world().findWithTag(tags::bullet);
        return;
    }
    object().setPosition(bullet->position() + Vec3{xVal, yVal, zVal});
    object().lookAt(bullet->position());
}

void bullet_follow_camera::MyFun() {
    if (service<Preferences>().getInt(keys::levelNum) == 0) every(0.001s, 0.02s, &bullet_follow_camera::MyFun1);
}

void bullet_follow_camera::MyFun1() {
    if (!bullet_follow_action::instance || !bullet_follow_action::instance->flag) return;
    // xVal trails dummy1 by one step, so x slides from -0.75 by 0.01 a call until it has just
    // passed -1.17, or until the bullet arrives.
    if (xVal >= -1.17f) {
        xVal = dummy1;
        dummy1 -= 0.01f;
    }
    if (yVal <= 0.89f) {
        yVal = dummy2;
        dummy2 += 0.00125f;
    }
}

void AfterDeadSetCameraOnEnemy::frame() {
    if (!DeadFlag || Gun::Var1 != outcome::lastCriminal || criminalsLeft(world()) != 0) return;
    // The follow camera rewrites the position in afterFrame(), so it has to be off before the
    // slide below can hold. Clearing DeadFlag makes this run once.
    if (const Ref<bullet_follow_camera> follow = object().find<bullet_follow_camera>()) follow->setEnabled(false);
    DeadFlag = false;
    temp = object().position();
    log::info("({}, {}, {})", temp.x, temp.y, temp.z);
    StartAnimation();
}

// Each pass lowers the step and adds it to temp, so the camera gathers speed until an axis passes
// its limit. A DummyZ starting at 0 would add -0.75, -1.5 and so on to -6, 27 units in eight
// passes; the ninth gives -6.75 and adds nothing.
void AfterDeadSetCameraOnEnemy::StartAnimation() {
    if (DummyX >= -3) DummyX -= 0.1f;
    if (DummyY >= -2) DummyY -= 0.075f;
    if (DummyZ >= -6) DummyZ -= 0.75f;
    if (DummyX >= -3) temp.x += DummyX;
    if (DummyY >= -2) temp.y += DummyY;
    if (DummyZ >= -6) temp.z += DummyZ;
    object().setPosition(temp);
    after(0.1s, &AfterDeadSetCameraOnEnemy::StartAnimation);
}

void SettingFOVforBulletCam::start() {
    const int index = storedIndex(service<Preferences>(), keys::levelNum1, mainMissionCount);
    // Sets the far clip distance, not the field of view. A level past the end of the list keeps
    // the camera's own value.
    if (index < std::ssize(FOVForLevels))
        object().get<Camera>().farClip = FOVForLevels[static_cast<std::size_t>(index)];
    after(0.5s, &SettingFOVforBulletCam::MyFun2);
}

void SettingFOVforBulletCam::MyFun2() {
    if (Bullet) Bullet->get<AudioSource>().setEnabled(true);
}

void rotate_around_bullet::frame() {
    log::info("sdfs");
    object().rotateAround(target->position(), axis::forward, speed * time().delta());
}

void AS_rotation::frame() {
    const Ref<Object> panels = world().find(objects::canvasOfPanels);
    // The turn below is a fixed amount per frame, not scaled by time, so a pause has to be tested
    // for here.
    if (panels && panels->get<pause_game>().PauseFlag) return;
    object().rotate(Speed);
}

}  // namespace vx
