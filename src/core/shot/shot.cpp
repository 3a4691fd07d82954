// What one shot of the rifle does: the ray, the outcome by the tag hit, and the steps that follow it.
#include <array>

#include "core/mission/alarm.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/mission/stored_index.h"
#include "core/rifle/gun.h"
#include "core/shot/get_parent.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx {
namespace {

constexpr float shotRange = 1800;

/// The four civilians of the shoot-out at the crossing, who scatter at the first shot.
constexpr std::array<std::string_view, 4> crossingCivilians{"Civilian_Mother", "Blue Shirt2", "Beared",
                                                            "Female With Coat"};

int mission(World& world) { return missionIndex(world.service<Preferences>()); }

void setRun(World& world, std::string_view name, std::string_view parameter, bool value) {
    if (const Ref<Object> person = world.find(name)) person->get<Animator>().setBool(parameter, value);
}

// A negative count means every path: with five paths, 1 switches only the first and -1 all five.
// The parent object must exist, as it is dereferenced unchecked.
void switchPaths(World& world, int count, bool on) {
    Object& paths = *world.find(objects::pathsRun);
    for (int i = 0; i < paths.childCount() && (count < 0 || i < count); ++i) paths.child(i).setActive(on);
}

}  // namespace

Camera& Gun::mainCamera() const { return *NormalCamera; }

void Gun::Shoot() {
    // FireRate is measured from the scene load, so by default it bars only the first 0.2 seconds
    // of a scene. The pace between shots comes from gunState, which has to be back at Ready.
    if (!Active || time().sinceLoad() <= FireRate || gunState != GunState::Ready) return;
    if (GameStat::_instance && GameStat::_instance->decided()) return;
    if (time().stopped()) return;  // a paused rifle does not fire
    if (AmmoIn > 0) {
        if (FPSmotor) FPSmotor->stunY = KickPower;
        playOnce(SoundGunFire);
        for (int i = 0; i < BulletNum; ++i) castRay();
        boltout = false;
        if (SemiAuto) {
            if (Shell && ShellSpawn) ejectShell();
            // A semi-automatic rifle refills its chamber from the magazine at once and stays
            // Ready, so it skips the Cooldown state that the bolt-action branch enters.
            if (Clip < 1) {
                gunState = GunState::ReloadStart;
            } else {
                --Clip;
                AmmoIn = 1;
            }
        } else {
            --AmmoIn;
            gunState = GunState::Cooldown;
        }
    }
    // Overrides the Cooldown set above: firing the chambered round with Clip at 0 goes straight to
    // the reload. It also catches a trigger pull with an empty chamber and an empty magazine.
    if (Clip < 1) gunState = GunState::ReloadStart;
}

// Resolves one ray by the tag of the collider it hits, while damage, marker and name go to the
// character that owns the collider. Without the Bullets template no ray is cast, and a ray that
// hits nothing within range has no outcome.
void Gun::castRay() {
    if (!Bullets) return;
    if (const Ref<Animation> scope = MyScope->find<Animation>()) scope->play("Scope Image Animation");
    const Object& eye = mainCamera().object();
    const std::optional<RayHit> hit = service<Physics>().raycast(eye.position(), eye.forward(), shotRange);
    if (!hit) return;
    log::info("rayyyyyyyy");
    Object& part = *hit->object;
    Object& character = characterOf(part);
    const std::string& tag = part.tag();

    if (tag == tags::building) {
        // The delay lets the two lines below place the marker first; the bullet that Trig creates
        // turns towards the marker when it starts.
        after(0.01s, &Gun::Trig);
        go->setParent(&character);
        go->setPosition(hit->point);
    }

    if (tag == tags::targetHead || tag == tags::targetBody) {
        if (tag == tags::targetBody) abc = 1;
        decidingPart = part;
        decide(character, hit->point, outcome::target);
        if (tag == tags::targetHead) {
            ++HeadshotCounter;
            HeadCheck = 1;
            log::info("Head");
        }
        log::info("Target Killed");
        a = 1;
    } else if (tag == tags::innocent) {
        character.get<DamageReceiver>().hp -= 100;
        // Must be set before the switch below, because DoThis13 acts only when it reads the
        // innocent code.
        Var1 = outcome::innocent;
        world().find(objects::gameManager)->get<GameStat>().FailFun();
        FireButton->setActive(false);
        Slider->setActive(false);
        InnocentName = character.name();
        world().find(objects::levels)->get<Alarm>().setEnabled(true);
        log::info("Level is{}", mission(world()));
        log::info("Innocent Killed");
        // Mission indices count from 0, so case 9 is level 10, as its log line says. Each case
        // sets off that mission's own reaction, and missions not listed have none here.
        switch (mission(world())) {
            case 9:
                log::info("in level10 ..........");
                setRun(world(), objects::oldMansAttacker, "WeaponReady", false);
                setRun(world(), objects::oldMansAttacker, "Run", true);
                break;
            case 0:
                setRun(world(), objects::realTarget, "Run", true);
                switchPaths(world(), 1, true);
                break;
            case 5:
                setRun(world(), objects::capTarget, "Run", true);
                switchPaths(world(), 1, true);
                break;
            case 12: DoThis13(); break;
            case 30: switchPaths(world(), 2, false); break;
            default: break;
        }
        // Keeps the test at the end of this method from launching a flying bullet after a hit on
        // an innocent.
        a = 1;
    } else {
        launchFlyingBullet();
    }

    if (part.name() == objects::shotTyre) {
        if (onTyreShot) onTyreShot(world());
    }

    const bool criminalBody = tag == tags::criminalBody;
    const bool criminalHead = tag == tags::criminalHead;
    if (criminalBody || criminalHead) {
        if (criminalBody) log::info("criminal........");
        if (criminalHead) {
            HeadCheck = 1;
            ++HeadshotCounter;
        }
        Var1 = outcome::criminal;
        // Var1 is read when the delayed call runs, not now. If this hit turns out to be the
        // deciding one, decide has replaced the code by then and MyFun13 takes its other branch.
        after(0.001s, &Gun::MyFun13);
        DamageReceiver& receiver = character.get<DamageReceiver>();
        // Copied before the damage, since both the deciding test and the vest test below need the
        // hit points from before this round.
        const int hp = receiver.hp;
        go->setPosition(hit->point);
        // The count still includes the criminal just hit, so 1 means that no other is left.
        const int left = world().find(objects::gameManager)->get<EnemyCounter>().TotalEnemies;
        // A vest that took one round leaves 99: the last criminal's fall is the bullet camera's whenever one round
        // is enough, or the mission would be won with no deciding shot.
        if (left == 1 && hp <= 100) {
            if (criminalHead) after(5s, &Gun::Headshot);
            decidingPart = part;
            decide(character, hit->point, outcome::lastCriminal);
            return;  // the bullet camera takes the last hit points
        }
        if (left != 1) {
            world().instantiate(Blood_particles, {go->position(), Quat{}});
            log::info("Criminals Triggers active....");
        }
        // Exactly 200 holds only for the first round into an intact vest. The second round finds
        // 99, so the same character does not arm the partner again.
        if (hp == 200) armedPair(character);
        // 101 rather than 100 takes a character with 100 hit points below zero, to -1, while 200
        // falls to 99 and then to -2: one round without a vest, two with it.
        receiver.hp -= 101;
        dummyVar = 0;
    }
    if (!criminalHead && a == 0) launchFlyingBullet();
}

/// The shot that decides the mission: the aim marker goes with the character and the bullet camera follows.
void Gun::decide(Object& character, Vec3 point, int code) {
    // Runs after this call has finished, so the bullet camera starts with the marker, the enemy
    // and the outcome code already in place.
    after(0.001s, &Gun::MyFun);
    go->setParent(&character);
    go->setPosition(point);
    MyEnemy = character;
    MyScope->setActive(false);
    dummyVar = 1;
    Var1 = code;
    // Shoot tests this flag first, so no further trigger pull can fire once the mission is
    // decided.
    Active = false;
    FireButton->setActive(false);
    Slider->setActive(false);
    CFCanvas->get<Canvas>().setEnabled(false);
}

void Gun::launchFlyingBullet() {
    const Object& eye = mainCamera().object();
    world().instantiate(Bullets, {eye.position(), eye.rotation()});
}

// Reacts to the first round into a vest. The two named criminals are partners: hitting one makes
// the other turn to the player, take up its weapon and shoot. A character with another name only
// gets the "Drunk" pose.
void Gun::armedPair(Object& character) {
    character.get<Animator>().setBool("Drunk", true);
    const auto arm = [this](std::string_view partner, std::string_view gun, std::string_view pose) {
        const Ref<Object> other = world().find(partner);
        // A partner no longer in the scene ends the step here, so no weapon is placed and no
        // failure timer starts.
        if (!other) return;
        other->get<Animator>().setBool("Shoot", true);
        other->lookAt(world().findWithTag(tags::playerCube)->position());
        Object& weapon = *world().find(gun);
        const Object& place = *world().find(pose);
        weapon.setPosition(place.position()).setEuler(place.euler());
        weapon.child(0).setActive(true);
        // The timer is not tied to the partner's fate; DeadFailure itself checks, 15 seconds
        // later, whether the failure still applies.
        after(15s, &Gun::DeadFailure);
    };
    if (character.name() == objects::fatCriminal) arm(objects::blackCriminal, "Enemy Gun3", "Gun Pos3");
    if (character.name() == objects::blackCriminal) arm(objects::fatCriminal, "Enemy Gun2", "Gun Pos2");
}

void Gun::DeadFailure() {
    // Either of the two still being found is enough to fail, so both must be gone from the scene
    // when the timer runs out.
    if (world().find(objects::fatCriminal) || world().find(objects::blackCriminal)) {
        world().find(objects::gameManager)->get<GameStat>().FailFun3();
    }
}

// The bullet camera's launch, and the crowd's freeze

void Gun::MyFun() {
    Is_shoot = true;
    abc = 1;
    // The fifth template is required: with fewer than five entries, at throws and the freeze below
    // is not reached.
    world().instantiate(my_Bullet.at(4), {BulletInstantiatePoint->position(), Quat{}});
    guard([this] {
        if (const Ref<Object> eye = world().find(objects::fpsCamera)) eye->get<Camera>().setEnabled(false);
        // May be null when the scene has no such object; the two lambdas below check for that and
        // then do nothing.
        Object* cast = world().find(objects::characters).get();
        const auto animators = [cast](bool on) {
            if (!cast) return;
            for (Object* person : cast->children()) {
                if (const Ref<Animator> animator = person->find<Animator>()) animator->setEnabled(on);
            }
        };
        // Clears a flag on the cast from the given child onwards, which lets mission index 2 treat
        // its first character, who walks, apart from the runners.
        const auto runParameter = [cast](int from, std::string_view name) {
            for (int i = from; cast && i < cast->childCount(); ++i) {
                if (const Ref<Animator> animator = cast->child(i).find<Animator>()) animator->setBool(name, false);
            }
        };
        // Everyone is stopped first, whatever the mission. The switch below then halts the paths
        // that the mission uses, or lifts the freeze again for index 24.
        animators(false);
        if (const Ref<Object> caption = world().find(objects::targetText)) caption->get<Text>().setEnabled(false);
        if (const Ref<Object> portrait = world().find(objects::targetImageBg)) portrait->setActive(false);

        switch (const int index = mission(world())) {
            case 0:
            case 3:
                switchPaths(world(), -1, false);
                runParameter(0, "Run");
                break;
            case 1:
                for (Object* path : world().find(objects::targetRunningPath)->children()) path->setActive(false);
                break;
            case 2:
                switchPaths(world(), -1, false);
                if (cast && cast->childCount() > 0) cast->child(0).get<Animator>().setBool("Walk", false);
                runParameter(1, "Run");
                break;
            case 6:
            case 10: switchPaths(world(), -1, false); break;
            case 24: animators(true); break;
            // For these missions the frozen animators are enough, and the running paths are left
            // as they are. A new mission that must keep its paths has to be added here, or the
            // default switches them off.
            case 27:
            case 4:
            case 8:
            case 17:
            case 28:
            case 30:
            case 33:
            case 35:
            case 36: break;
            default:
                switchPaths(world(), -1, false);
                // The sweep above reaches only direct children of the cast object, so this
                // mission's target is also looked up by name and stopped.
                if (index == 19) {
                    if (const Ref<Object> target = world().find(objects::realTarget)) {
                        target->get<Animator>().setEnabled(false);
                    }
                }
                break;
        }
    });
}

// Follows up a criminal hit at the crossing, mission index 12. A hit that decides nothing opens
// all paths and makes the four civilians run; the deciding hit switches the first three paths off
// instead.
void Gun::MyFun13() {
    if (mission(world()) != 12) return;
    guard([this] {
        if (Var1 == outcome::criminal) {
            switchPaths(world(), -1, true);
            for (std::string_view name : crossingCivilians) setRun(world(), name, "Run", true);
        } else if (Var1 == outcome::lastCriminal) {
            switchPaths(world(), 3, false);
        }
    });
}

void Gun::DoThis13() {
    // Half a second passes between the hit and the scatter. Any outcome code other than the
    // innocent one schedules nothing.
    if (Var1 == outcome::innocent) after(0.5s, &Gun::DoThis13_2);
}

void Gun::DoThis13_2() {
    guard([this] {
        switchPaths(world(), -1, true);
        // The paths are already on at this point. If the innocent hit is not one of the four, none
        // of them is made to run.
        if (std::ranges::find(crossingCivilians, InnocentName) == crossingCivilians.end()) return;
        for (std::string_view name : crossingCivilians) {
            // The civilian who was hit is left out, so only the other three run away.
            if (name == InnocentName) continue;
            const Ref<Object> person = world().find(name);
            if (!person) continue;
            person->get<Animator>().setEnabled(true);
            person->get<Animator>().setBool("Run", true);
        }
    });
}

void Gun::Trig() {
    // The saved rifle index selects the start point, so BulletInstiantiate needs an entry for each
    // rifle in the same order; at throws if one is missing.
    const int rifle = storedIndex(service<Preferences>(), keys::gun, mainRifleCount);
    world().instantiate(myprebullet, {BulletInstiantiate.at(static_cast<std::size_t>(rifle))->position(), Quat{}});
}

void Gun::Headshot() {
    HeadshotImage->setActive(true);
    log::info("Headshot active...");
    // Hides the image again by itself. For the last criminal it appears 5 seconds after the hit
    // and is gone at 6.5.
    after(1.5s, &Gun::Headshotoff);
}

void Gun::Headshotoff() { HeadshotImage->setActive(false); }

// Freezes the cast as MyFun does, but launches no bullet and leaves the camera alone. Only mission
// indices 0, 1 and 3 have their paths stopped here.
void Gun::MyFun1() {
    Object* cast = world().find(objects::characters).get();
    // A missing cast object becomes an empty list, so the loop is skipped rather than
    // dereferencing null.
    for (Object* person : cast ? cast->children() : std::vector<Object*>{}) {
        if (const Ref<Animator> animator = person->find<Animator>()) animator->setEnabled(false);
    }
    world().find(objects::targetText)->get<Text>().setEnabled(false);
    const int index = mission(world());
    if (index == 0 || index == 3) {
        switchPaths(world(), -1, false);
        for (Object* person : cast ? cast->children() : std::vector<Object*>{})
            person->get<Animator>().setBool("Run", false);
    }
    if (index == 1) {
        for (Object* path : world().find(objects::targetRunningPath)->children()) path->setActive(false);
    }
}

}  // namespace vx
