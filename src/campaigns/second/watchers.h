#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/kits/sniper/bullet_hiter.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class DamageManager;

/// How a watcher decides its mission by who is gone: a row holds when every person it names is gone (destroyed, or
/// never linked), and the first row that holds writes its word. A row of a bystander's death fails the mission as a
/// wrong kill; the failing trigger fails it as an escape.
template <class Self>
struct GoneRule {
    std::array<Ref<Object> Self::*, 3> allGone{};  ///< unused places stay null
    bool wins = false;
    std::string_view message;  ///< logged when it decides, if any
};

/// The shared body of the second campaign's watchers: armed from the start, silent once it has written a word.
template <class Self>
class GoneWatcher : public Component {
public:
    bool check = false;  ///< armed
    bool temp = false;   ///< it has written

protected:
    /// Entries of a collider with this tag into the watcher's own trigger volume fail the mission, once.
    virtual std::string_view failingTag() const { return {}; }
    virtual std::string_view triggerMessage() const { return {}; }
    virtual std::span<const GoneRule<Self>> rules() const = 0;

    void start() override {
        check = true;
        temp = false;
    }
    void frame() override;
    void onTrigger(Collider& other) override;
};

// The missions' watchers. Their fields are the people they watch.

class level_1_failed : public GoneWatcher<level_1_failed> {
public:
    Ref<Object> civil_red, civil_blue, civil_green;

private:
    std::span<const GoneRule<level_1_failed>> rules() const override;
    std::string_view failingTag() const override { return "civil_enemy"; }
};

class level_2_failed : public GoneWatcher<level_2_failed> {
public:
    Ref<Object> civil_red, civil_blue, civil_green;

private:
    std::span<const GoneRule<level_2_failed>> rules() const override;
    std::string_view failingTag() const override { return "civil_enemy"; }
};

class level_3_failed : public GoneWatcher<level_3_failed> {
public:
    Ref<Object> civil_cap, civil_beg;

private:
    std::span<const GoneRule<level_3_failed>> rules() const override;
};

class level_6_failed : public GoneWatcher<level_6_failed> {
public:
    Ref<Object> civil_red, civil_blue, civil_green, civil_red1, civil_blue1, civil_green1;

private:
    std::span<const GoneRule<level_6_failed>> rules() const override;
};

class level_7_failed : public GoneWatcher<level_7_failed> {
public:
    Ref<Object> civil;

private:
    std::span<const GoneRule<level_7_failed>> rules() const override;
};

class level_8_failed : public GoneWatcher<level_8_failed> {
public:
    Ref<Object> civil;

private:
    std::span<const GoneRule<level_8_failed>> rules() const override;
    std::string_view failingTag() const override { return "helicoptor"; }
};

class level_9_failed : public GoneWatcher<level_9_failed> {
public:
    Ref<Object> soldier_1, soldier_2;

private:
    std::span<const GoneRule<level_9_failed>> rules() const override;
    std::string_view failingTag() const override { return "Civilian"; }
};

class level_10_failed : public GoneWatcher<level_10_failed> {
public:
    Ref<Object> civil;

private:
    std::span<const GoneRule<level_10_failed>> rules() const override;
};

class level_13_failed : public GoneWatcher<level_13_failed> {
public:
    Ref<Object> civil, villian;

private:
    std::span<const GoneRule<level_13_failed>> rules() const override;
};

class level_14_failed : public GoneWatcher<level_14_failed> {
public:
    Ref<Object> civil_red, civil_blue, civil_green, thief;

private:
    std::span<const GoneRule<level_14_failed>> rules() const override;
    std::string_view failingTag() const override { return "car"; }
    std::string_view triggerMessage() const override { return "car"; }
};

class level_15_failed : public GoneWatcher<level_15_failed> {
public:
    Ref<Object> civil_victim, civil_perpetrator;

private:
    std::span<const GoneRule<level_15_failed>> rules() const override;
};

class level_17 : public GoneWatcher<level_17> {
public:
    Ref<Object> civil_security, civil_gangster;

private:
    std::span<const GoneRule<level_17>> rules() const override;
};

class level_18_failed : public GoneWatcher<level_18_failed> {
public:
    Ref<Object> civil, civil_1;

private:
    std::span<const GoneRule<level_18_failed>> rules() const override;
    std::string_view failingTag() const override { return "helicoptor"; }
};

class level_20_failed : public GoneWatcher<level_20_failed> {
public:
    Ref<Object> civil_red, civil_blue, civil_green;

private:
    std::span<const GoneRule<level_20_failed>> rules() const override;
    std::string_view failingTag() const override { return "civil_enemy"; }
};

class level_21_fail : public GoneWatcher<level_21_fail> {
public:
    Ref<Object> looch, civil_man;

private:
    std::span<const GoneRule<level_21_fail>> rules() const override;
    std::string_view failingTag() const override { return "civil_enemy"; }
    std::string_view triggerMessage() const override { return "civil_enemy"; }
};

/// A gunman among talkers: won when he is gone, lost when a talker is. When he walks into the watcher's volume he
/// draws, and the talkers run three seconds later; he follows five seconds after that.
class level_4_failed : public Component {
public:
    std::vector<Ref<Object>> civil;
    Ref<Object> civil_enemy;
    Ref<Object> goal_1;
    Ref<Object> gun;
    bool check = false;
    bool temp = false;

private:
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;
    Routine wait();
    Routine wait_1();
};

/// The handshake and the briefcase: killing either man fails, until ten seconds after the courier arrives; from
/// then on the buyer's death wins. The phases are shared, and the mission's script resets them.
class level_5_failed : public Component {
public:
    static bool check;   ///< the second phase: the buyer may die
    static bool check1;  ///< the first phase: nobody may
    static constexpr Seconds phaseChange = 10s;
    Ref<Object> civil1, civil2;
    bool temp = false;

private:
    void frame() override;
    void onTrigger(Collider& other) override;
    Routine Wait();
};

/// The rope climb: the climber's death wins once he is on the rope, and fails before.
class level_11_failed : public Component {
public:
    Ref<Object> civil1;
    bool check = false;  ///< he is on the rope
    bool check1 = true;
    bool temp = false;

private:
    void frame() override;
    void onTrigger(Collider& other) override;
};

/// A hit zone that decides the mission on every hit: the bomber's bomb, or his head.
template <bool bomb>
class BomberZone : public AS_BulletHiter {
public:
    int Suffix = bomb ? 0 : 2;
    float DamageMult = bomb ? 1 : 3;
    Ref<DamageManager> damageManage;

    void OnHit(const RayHit& hit, AS_Bullet& bullet) override;

protected:
    void start() override;
};

/// The bomb on the bomber's chest: a hit sets it off.
class level_12_failed : public BomberZone<true> {
public:
    static bool hit_bomb;

private:
    void start() override;
};

/// The bomber's head: a hit wins.
class level_12_failed1 : public BomberZone<false> {};

}  // namespace vx
