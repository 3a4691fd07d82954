/*
 * Stages the second campaign's missions with small components: start() sets the opening poses and
 * props, trigger volumes act on the tag of whatever enters, and routines time the steps that
 * follow, one often starting the next. level_10, level_11 and level_12 also end their mission by
 * writing to the outcome channel; the others only move people and props. Some state is static and
 * shared, such as the hit flags and those of level_5_failed, so it has to be reset or consumed
 * here.
 */
#include "campaigns/second/scripts.h"

#include "campaigns/second/evacuation.h"
#include "campaigns/second/outcome.h"
#include "campaigns/second/watchers.h"
#include "core/damage/hit_zones.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace vx {
namespace {

// This and the helpers below skip an empty reference, and those for people also skip a missing
// agent or animator, so a scene with a slot left unfilled loses that one step and nothing else.
void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool tagged(const Collider& other, std::string_view tag) { return other.object().tag() == tag; }

Ref<NavAgent> agentOf(const Ref<Object>& person) { return person ? person->find<NavAgent>() : Ref<NavAgent>(); }
Ref<Animator> animatorOf(const Ref<Object>& person) { return person ? person->find<Animator>() : Ref<Animator>(); }

void setBool(const Ref<Animator>& animator, std::string_view name, bool value = true) {
    if (animator) animator->setBool(name, value);
}

void setTrigger(const Ref<Animator>& animator, std::string_view name) {
    if (animator) animator->setTrigger(name);
}

void enableAgent(const Ref<Object>& person, bool on) {
    if (const Ref<NavAgent> agent = agentOf(person)) agent->setEnabled(on);
}

void setSpeed(const Ref<Object>& person, float speed) {
    if (const Ref<NavAgent> agent = agentOf(person)) agent->speed = speed;
}

/// Keeps the X and Z angles and sets the heading.
void faceY(const Ref<Object>& object, float degrees) {
    if (!object) return;
    const Vec3 euler = object->euler();
    object->setEuler({euler.x, degrees, euler.z});
}

}  // namespace

// The building

void level_10::start() {
    for (const Ref<Object>* hidden : {&Explosion_1, &Explosion_2, &Explosion_3, &fire1, &fire2, &building_2, &cam}) {
        show(*hidden, false);
    }
    show(building_1, true);
}

void level_10::onTrigger(Collider& other) {
    if (tagged(other, "Player")) run(blast());
}

Routine level_10::blast() {
    if (auds) auds->play();
    // The sound starts before this wait and the explosions come after it, so the player hears the
    // charge before seeing it.
    co_await gameTime(fuse);
    for (const Ref<Object>* shown : {&Explosion_1, &Explosion_2, &Explosion_3, &fire1, &fire2}) show(*shown, true);
    // Swapped in the same step that shows the explosions and fires, so the change of model happens
    // behind them.
    show(building_1, false);
    show(building_2, true);
    run(blast1());
}

Routine level_10::blast1() {
    show(cam, true);
    // A duration here, unrelated to the loop variable of the same name in blast().
    co_await gameTime(shown);
    show(cam, false);
    // Written only after the camera is put away, so the result screen's own one-second wait begins
    // once this view is over.
    outcome_channel::win(world());
}

// The rope

void level_11::start() {
    show(rp1, true);
    show(rp2, false);
}

// The two tags are independent: "Rope" swaps the rope and starts the climb, while "Civilian"
// starts the timed escape that ends in a loss.
void level_11::onTrigger(Collider& other) {
    if (tagged(other, "Rope")) {
        log::info("trigger");
        show(rp2, true);
        show(rp1, false);
        setBool(anim, "rope_climb");
    }
    if (tagged(other, "Civilian")) {
        log::info("trigger1");
        run(wait());
    }
}

Routine level_11::wait() {
    if (cabin) {
        // Only the collider is turned off; the cabin itself stays visible.
        if (const Ref<BoxCollider> door = cabin->find<BoxCollider>()) door->setEnabled(false);
    }
    log::info("wait");
    co_await gameTime(inside);
    show(ch1, false);
    show(rp2, false);
    show(ch2, true);
    run(wait1());
}

Routine level_11::wait1() {
    log::info("wait");
    co_await gameTime(away);
    // The loss comes after both waits, inside plus away. If an outcome has been consumed by then,
    // level_failed_complete no longer reads the channel and this word has no effect on it.
    outcome_channel::lost(world());
}

// The bomber

void level_12::start() {
    show(Explosion, false);
    show(Explosion_2, false);
    show(gun, false);
    check = true;
    temp = false;
    for (std::size_t i = 0; i < civil.size(); ++i) {
        log::info("tri");
        // With their agents off, the group stays in place while the talking animations play.
        enableAgent(civil[i], false);
        setBool(animatorOf(civil[i]), i == 1 || i == 4 ? "cell_talk" : "talk");
    }
}

void level_12::frame() {
    if (!check) return;
    // An empty reference counts as a death. The explosion in wait_2() only deactivates people,
    // which leaves their references set, so it is not mistaken here for a kill.
    if (!civil_enemy && !level_12_failed::hit_bomb && !temp) {
        check = false;
        temp = true;
        outcome_channel::win(world());
    }
    // Starts at 1, so losing entry 0 does not fail the mission. If the target and a bystander go
    // in the same frame, the win above stands, because temp is already set.
    for (std::size_t i = 1; i < civil.size(); ++i) {
        if (!civil[i] && !temp) {
            check = false;
            temp = true;
            outcome_channel::wrongKill(world());
        }
    }
}

void level_12::onTrigger(Collider& other) {
    if (!tagged(other, "civil_enemy")) return;
    show(gun, true);
    log::info("tri_1");
    setBool(animatorOf(civil_enemy), "boom");
    enableAgent(civil_enemy, false);
    // Three seconds to the explosion and three more to the loss. frame() keeps watching meanwhile,
    // so killing the target before the explosion can still win.
    run(wait_2());
}

Routine level_12::wait_2() {
    co_await gameTime(3s);
    for (std::size_t i = 0; i < civil.size(); ++i) {
        if (!civil[i]) continue;
        // Ragdolls are paired with people by index; someone without one simply disappears. The
        // pose is taken from the person, so the body appears where they stood.
        if (i < civil_ragdols.size() && civil_ragdols[i]) world().instantiate(civil_ragdols[i], civil[i]->pose());
        civil[i]->setActive(false);
    }
    if (civil_enemy) {
        if (civil_enemy_ragdoll) world().instantiate(civil_enemy_ragdoll, civil_enemy->pose());
        civil_enemy->setActive(false);
    }
    show(Explosion, true);
    show(Explosion_2, true);
    run(wait_3());
}

Routine level_12::wait_3() {
    co_await gameTime(3s);
    outcome_channel::lost(world());
}

// Staging

void level_2::start() { show(p2, false); }

void level_2::onTrigger(Collider& other) {
    if (!tagged(other, "Civilian")) return;
    log::info("ontriggr");
    show(p1, false);
    show(p2, true);
}

void level_5::start() {
    // These are static and keep their values from an earlier attempt, so each start has to put
    // them back.
    level_5_failed::check = false;
    level_5_failed::check1 = true;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, animate.size()); ++i) setBool(animate[i], "walk");
}

void level_5::onTrigger(Collider& other) {
    log::info("trigger");
    if (!tagged(other, "Civilian")) return;
    log::info("trigger_1");
    if (civilians.size() >= 2) {
        // Headings of 90 and -90 are opposite, which turns the pair towards or away from each
        // other along one axis; unlike faceY(), this also zeroes any tilt.
        if (civilians[0]) civilians[0]->setEuler({0, 90, 0});
        if (civilians[1]) civilians[1]->setEuler({0, -90, 0});
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(2, animate.size()); ++i) {
        setBool(animate[i], "waitshift");
        setBool(animate[i], "hand_shake");
    }
    run(Wait());
}

Routine level_5::Wait() {
    log::info("wait");
    co_await gameTime(exchange);
    if (animate.size() >= 2) {
        // The two end differently: the first drops waitshift and moves on through
        // shaking_hands_done, while the second ends only the handshake and keeps waitshift.
        setBool(animate[0], "waitshift", false);
        setBool(animate[0], "hand_shake", false);
        setBool(animate[0], "shaking_hands_done");
        setBool(animate[1], "hand_shake", false);
    }
    if (brief_case.size() >= 2) {
        // The case changes hands by hiding one model and showing another, so both must be placed
        // in the scene beforehand.
        show(brief_case[0], false);
        show(brief_case[1], true);
    }
    if (goal.size() >= 2) {
        show(goal[1], true);
        show(goal[0], false);
    }
}

void level_13::start() {
    setBool(animatorOf(male), "villian");
    setBool(female2, "victim");
}

void level_13::frame() {
    if (!Hit_Body::body_shot) return;
    // Consumed here so that one hit sets the hostage running once. A head shot is not looked at;
    // its flag is left for level_complete() to pay.
    Hit_Body::body_shot = false;
    setBool(female2, "hostage_run");
}

void level_14::start() {
    count = 0;
    count1 = 0;
    setBool(anim, "box_jog");
    check = false;
}

void level_14::onTrigger(Collider& other) {
    if (!tagged(other, "bank")) return;
    faceY(Civilian, 0);
    show(Sack, false);
    // count is tested before it is raised: visits one to three see 0, 1 and 2 and each reveal a
    // sack, and the fourth sees 3, puts the carrier in the car and lets frame() drive it away.
    if (count <= 2 && count1 < static_cast<int>(sacks.size())) show(sacks[static_cast<std::size_t>(count1)], true);
    if (count == 3) {
        show(Civilian, false);
        show(car_civilian, true);
        check = true;
    }
    log::info("civilian _trigge");
    ++count;
    ++count1;
}

void level_14::frame() {
    if (!check || !car) return;
    const float delta = time().delta();
    // Scaled by the frame's delta, so the van's speed does not depend on the frame rate.
    car->setPosition(car->position() + car->forward() * vanSpeed * delta);
    for (const Ref<Object>* wheel : {&FL, &FR, &RL, &RR}) {
        if (*wheel) (*wheel)->rotate({wheelSpin * delta, 0, 0});
    }
}

void level_14_1::onTrigger(Collider& other) {
    if (!tagged(other, "bank")) return;
    // The opposite heading to the 0 set by level_14, so the carrier shuttles between the two
    // volumes. Here the sack in hand appears and one leaves the pile; there it vanishes and one is
    // added.
    faceY(Civilian, -180);
    show(Sack, true);
    if (count1 <= 2) {
        if (count1 < static_cast<int>(Sacks.size())) show(Sacks[static_cast<std::size_t>(count1)], false);
        ++count1;
    }
}

void level_15::start() {
    setBool(animvictim, "pray");
    setBool(animvillian, "aim");
}

// Flee triggers

void bullet_trigger::start() {
    for (const Ref<Animator>* animator : {&anim1, &anim2, &anim3}) setBool(*animator, "talk");
    // Each stop() here needs its matching resume() in onTrigger(), or that person would play the
    // run without moving.
    if (jsScript1 && jsScript1->agent) jsScript1->agent->stop();
    if (jsScript2 && jsScript2->agent) jsScript2->agent->stop();
    if (jsScript3 && jsScript3->agent) jsScript3->agent->stop();
}

// A bullet only has to enter the volume, hit or miss, and all three flee together.
void bullet_trigger::onTrigger(Collider& other) {
    if (!tagged(other, "Bullet")) return;
    for (const Ref<Animator>* animator : {&anim1, &anim2, &anim3}) setTrigger(*animator, "turn_run_0");
    if (jsScript1 && jsScript1->agent) jsScript1->agent->resume();
    if (jsScript2 && jsScript2->agent) jsScript2->agent->resume();
    if (jsScript3 && jsScript3->agent) jsScript3->agent->resume();
    log::info("trigger");
}

void bullet_trigger_level2::start() {
    show(goal_1_1, false);
    show(goal_1_2, true);
}

void bullet_trigger_level2::onTrigger(Collider& other) {
    if (!tagged(other, "Bullet")) return;
    // Reverses the pair set in start(), so the flight has a different goal from the walk.
    show(goal_1_1, true);
    show(goal_1_2, false);
    for (const Ref<Object>* person : {&anim1, &anim2, &anim3}) {
        setTrigger(animatorOf(*person), "turn_run_0");
        setSpeed(*person, runSpeed);
    }
    log::info("trigger");
}

void bullet_trigger_level3::start() {
    show(player, false);
    enableAgent(anim2, false);
    enableAgent(anim1, false);
    run(wait());
}

Routine bullet_trigger_level3::wait() {
    co_await gameTime(5s);
    enableAgent(anim2, true);
    setTrigger(animatorOf(anim2), "turn_run_0");
    setSpeed(anim1, 4);
    // The waits add up: anim2 sets off after five seconds, and the player replaces the opening
    // camera three seconds later, at eight.
    run(wait_1());
}

Routine bullet_trigger_level3::wait_1() {
    log::info("...");
    co_await gameTime(3s);
    log::info("l...l");
    show(player, true);
    show(cam, false);
}

void bullet_trigger_level3::onTrigger(Collider& other) {
    if (!tagged(other, "Bullet")) return;
    for (const Ref<Object>* person : {&anim1, &anim2}) {
        enableAgent(*person, true);
        setTrigger(animatorOf(*person), "turn_run_0");
        setSpeed(*person, runSpeed);
    }
    log::info("trigger");
}

void bullet_trigger_level_22::start() { setBool(anim2, "talk"); }

void bullet_trigger_level_22::onTrigger(Collider& other) {
    if (!tagged(other, "Bullet")) return;
    for (const Ref<Animator>* animator : {&anim1, &anim2, &anim3}) setTrigger(*animator, "turn_run_0");
    log::info("trigger");
}

// Scaling by delta gives a full turn in 360 / degreesPerSecond seconds at any frame rate.
void checkpoint_rotation::frame() { object().rotate({0, 0, degreesPerSecond * time().delta()}); }

}  // namespace vx
