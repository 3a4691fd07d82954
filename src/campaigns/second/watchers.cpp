/*
 * Polls the people of a mission and turns their absence into a win or a wrong kill on
 * outcome_channel. The table-driven watchers share one frame loop that walks their rows in order,
 * and a tagged collider entering their volume can end the mission as lost before any row holds.
 * The gunman, handshake and rope watchers have their own frame code, and trigger entries move them
 * on to their next stage. The bomber's zones do not poll: a bullet hit writes the word directly.
 * In the polling watchers temp is the latch that keeps a second word from following the first.
 */
#include "campaigns/second/watchers.h"

#include "campaigns/second/outcome.h"
#include "platform/animation/animator.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vx {
namespace {

// A person who is gone, or who has no agent, is passed over, so callers can run through whole
// lists after some of the people have been destroyed.
void setAgent(const Ref<Object>& person, bool on) {
    if (!person) return;
    if (const Ref<NavAgent> agent = person->find<NavAgent>()) agent->setEnabled(on);
}

void setBool(const Ref<Object>& person, std::string_view name) {
    if (!person) return;
    if (const Ref<Animator> animator = person->find<Animator>()) animator->setBool(name, true);
}

void setTrigger(const Ref<Object>& person, std::string_view name) {
    if (!person) return;
    if (const Ref<Animator> animator = person->find<Animator>()) animator->setTrigger(name);
}

// A false here means a wrong kill; an escape goes to outcome_channel::lost instead and does not
// pass through this helper.
void decide(World& world, bool wins) {
    if (wins) {
        outcome_channel::win(world);
    } else {
        outcome_channel::wrongKill(world);
    }
}

}  // namespace

// Row order settles ties: if civil_red and civil_green of level_1_failed vanish in the same frame,
// the red row is met first and the mission is won. The cast to Self holds because each watcher
// derives from GoneWatcher of itself.
template <class Self>
void GoneWatcher<Self>::frame() {
    if (!check) return;
    const Self& self = static_cast<const Self&>(*this);
    for (const GoneRule<Self>& rule : rules()) {
        if (temp) return;
        // Unused places are null member pointers and count as gone, so a row naming one person
        // depends on that person alone. The null test must come first, since self.*field may not
        // be used with a null pointer. With two names, as in level_9_failed, one death leaves the
        // row unmet.
        const bool allGone = std::ranges::all_of(
            rule.allGone, [&self](Ref<Object> Self::*field) { return field == nullptr || !(self.*field); });
        if (!allGone) continue;
        // Set before the word is written: the loop's next pass and onTrigger both read temp, while
        // check stops later frames at the top.
        temp = true;
        check = false;
        if (!rule.message.empty()) log::info("{}", rule.message);
        decide(world(), rule.wins);
    }
}

template <class Self>
void GoneWatcher<Self>::onTrigger(Collider& other) {
    const std::string_view tag = failingTag();
    // A watcher that names no failing tag leaves here at once, so an untagged collider can't match
    // the empty string.
    if (tag.empty() || temp || other.object().tag() != tag) return;
    temp = true;
    if (!triggerMessage().empty()) log::info("{}", triggerMessage());
    outcome_channel::lost(world());
}

// The rows, in the order of their tests.

#define VX_RULES(Self, ...)                                       \
    std::span<const GoneRule<Self>> Self::rules() const {         \
        using S = Self;                                           \
        static const std::vector<GoneRule<S>> table{__VA_ARGS__}; \
        return table;                                             \
    }                                                             \
    template class GoneWatcher<Self>;

// Each table is built on the first call to rules() and shared by all watchers of that class; it
// holds member pointers, not people, so it suits any instance. The macro also instantiates
// GoneWatcher for the class, which is needed because frame and onTrigger are defined in this
// source file and not in the header.
VX_RULES(level_1_failed, {{&S::civil_red}, true}, {{&S::civil_green}, false}, {{&S::civil_blue}, false})
VX_RULES(level_2_failed, {{&S::civil_red}, false}, {{&S::civil_green}, true}, {{&S::civil_blue}, false})
VX_RULES(level_3_failed, {{&S::civil_cap}, true}, {{&S::civil_beg}, false})
VX_RULES(level_6_failed, {{&S::civil_red}, false}, {{&S::civil_red1}, false}, {{&S::civil_green}, false},
         {{&S::civil_green1}, false}, {{&S::civil_blue, &S::civil_blue1}, true})
VX_RULES(level_7_failed, {{&S::civil}, true})
VX_RULES(level_8_failed, {{&S::civil}, true})
VX_RULES(level_9_failed, {{&S::soldier_1, &S::soldier_2}, true})
VX_RULES(level_10_failed, {{&S::civil}, true, "red"})
VX_RULES(level_13_failed, {{&S::civil}, false, "red"}, {{&S::villian}, true, "red"})
VX_RULES(level_14_failed, {{&S::civil_red}, false, "red"}, {{&S::civil_green}, false, "green"},
         {{&S::civil_blue}, false, "blue"}, {{&S::thief}, true, "blue"})
VX_RULES(level_15_failed, {{&S::civil_victim}, false, "red"}, {{&S::civil_perpetrator}, true, "blue"})
VX_RULES(level_17, {{&S::civil_gangster}, true}, {{&S::civil_security}, false})
VX_RULES(level_18_failed, {{&S::civil, &S::civil_1}, true, "red"})
VX_RULES(level_20_failed, {{&S::civil_red, &S::civil_blue, &S::civil_green}, true, "green"})
VX_RULES(level_21_fail, {{&S::looch}, true, "red"}, {{&S::civil_man}, false, "blue"})

#undef VX_RULES

// The gunman among talkers

void level_4_failed::start() {
    if (gun) gun->setActive(false);
    check = true;
    temp = false;
    // With their agents off the talkers stay put until wait() switches them on again.
    for (const Ref<Object>& person : civil) setAgent(person, false);
    if (!civil.empty()) setBool(civil[0], "talk");
    if (civil.size() > 1) setBool(civil[1], "cell_talk");
}

void level_4_failed::frame() {
    if (!check) return;
    auto decideOnce = [this](bool wins) {
        temp = true;
        check = false;
        decide(world(), wins);
    };
    // The win is tested first and sets temp, which the loop below checks because it still runs in
    // this same frame. If the gunman and a talker are gone together, the result is a win.
    if (!civil_enemy && !temp) decideOnce(true);
    for (std::size_t i = 1; i < civil.size(); ++i) {
        if (!civil[i] && !temp) decideOnce(false);
    }
}

void level_4_failed::onTrigger(Collider& other) {
    if (other.object().tag() != "civil_enemy") return;
    if (gun) gun->setActive(true);
    log::info("tri_1");
    setBool(civil_enemy, "draw_gun");
    // His agent goes off for the draw and comes back in wait_1(), 3 + 5 = 8 seconds after this
    // entry.
    setAgent(civil_enemy, false);
    run(wait());
}

Routine level_4_failed::wait() {
    co_await gameTime(3s);
    // People may have been destroyed during the three seconds; the helpers skip them.
    for (const Ref<Object>& person : civil) {
        setAgent(person, true);
        setTrigger(person, "turn_run_0");
    }
    run(wait_1());
}

Routine level_4_failed::wait_1() {
    co_await gameTime(5s);
    setTrigger(civil_enemy, "turn_run_0");
    setAgent(civil_enemy, true);
}

// The handshake

bool level_5_failed::check = false;
// Being static, both phases outlive the watcher and nothing in its own code restores them: after a
// decision or the phase change check1 stays false until something else sets it.
bool level_5_failed::check1 = true;

// The second phase takes precedence whatever check1 says. In it civil1 is tested before civil2, so
// losing both in one frame wins. temp belongs to the instance and is needed besides the phases: a
// mission failed in the first phase may still have Wait() pending, which later sets check to true.
void level_5_failed::frame() {
    auto decideOnce = [this](bool wins) {
        temp = true;
        decide(world(), wins);
    };
    if (check) {
        if (!civil1 && !temp) {
            check = check1 = false;
            decideOnce(true);
        }
        if (!civil2 && !temp) {
            check1 = false;
            decideOnce(false);
        }
    } else if (check1) {
        for (const Ref<Object>* person : {&civil2, &civil1}) {
            if (!*person && !temp) {
                check1 = false;
                decideOnce(false);
            }
        }
    }
}

void level_5_failed::onTrigger(Collider& other) {
    if (other.object().tag() == "Civilian") run(Wait());
}

Routine level_5_failed::Wait() {
    log::info("wait");
    co_await gameTime(phaseChange);
    check = true;
    check1 = false;
    log::info("{}", check);
}

// The rope climb

void level_11_failed::frame() {
    // A gone climber stays gone, so temp must end the polling. Without it, the frame after a win
    // would find check cleared and check1 still true, and write a wrong kill over the win.
    if (civil1 || temp) return;
    // On the rope both flags are true, as boarding doesn't clear check1; testing check first is
    // what makes it a win.
    if (check) {
        check = false;
        temp = true;
        log::info("green");
        outcome_channel::win(world());
    } else if (check1) {
        check1 = false;
        temp = true;
        outcome_channel::wrongKill(world());
    }
}

void level_11_failed::onTrigger(Collider& other) {
    if (other.object().tag() == "Rope") check = true;
}

// The bomber's zones

template <bool bomb>
void BomberZone<bomb>::start() {
    // A manager linked beforehand is kept. If none is found either, OnHit skips the damage but
    // still decides the mission.
    if (!damageManage && RootObject) damageManage = RootObject->find<DamageManager>();
}

template <bool bomb>
void BomberZone<bomb>::OnHit(const RayHit& hit, AS_Bullet& bullet) {
    if (damageManage) {
        // The product is cut toward zero to a whole number. With the default multipliers a bullet
        // Damage of 40 gives 120 at the head and 40 at the bomb.
        const auto damage = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
        damageManage->ApplyDamage(damage, bullet.object().forward() * bullet.HitForce,
                                  glm::distance(bullet.pointShoot, hit.point), Suffix);
    }
    AddAudio(hit.point);
    AS_BulletHiter::OnHit(hit, bullet);
    if constexpr (bomb) {
        level_12_failed::hit_bomb = true;
        outcome_channel::lost(world());
    } else {
        outcome_channel::win(world());
    }
}

// The member definitions live in this source file, so both zones must be instantiated here for
// other users of the header to link.
template class BomberZone<true>;
template class BomberZone<false>;

bool level_12_failed::hit_bomb = false;

void level_12_failed::start() {
    // The flag is static and would otherwise carry a hit over from an earlier attempt. This
    // override replaces the zone's start, so the base must be called by hand or damageManage would
    // not be looked up.
    hit_bomb = false;
    BomberZone::start();
}

}  // namespace vx
