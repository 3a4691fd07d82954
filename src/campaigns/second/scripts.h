#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Animator;
class AudioSource;
class EvacuationAI;
class EvacuationAI1;

// What happens in the second campaign's missions besides their watchers: who talks, who runs, what blows up. The
// trigger scripts react to the tag of whatever enters their own volume; none is latched unless it says so.

/// A building blows up after the player arrives, and the mission is won once the dust has been seen.
class level_10 : public Component {
public:
    static constexpr Seconds fuse = 11s;
    static constexpr Seconds shown = 4s;
    Ref<Object> Explosion_1, Explosion_2, Explosion_3, fire1, fire2, building_1, building_2, cam;
    Ref<AudioSource> auds;

private:
    void start() override;
    void onTrigger(Collider& other) override;
    Routine blast();
    Routine blast1();
};

/// A climber takes the rope to a cabin; once someone reaches the cabin he is gone inside, and soon after, lost.
class level_11 : public Component {
public:
    static constexpr Seconds inside = 17s;
    static constexpr Seconds away = 12s;
    Ref<Animator> anim;
    Ref<Object> ch1, ch2, rp1, rp2, cabin;

private:
    void start() override;
    void onTrigger(Collider& other) override;
    Routine wait();
    Routine wait1();
};

/// A bomber among talkers: won when he is gone with the bomb whole, lost when a talker is, or when he reaches the
/// crowd and the bomb goes off.
class level_12 : public Component {
public:
    std::vector<Ref<Object>> civil;
    std::vector<Template> civil_ragdols;  ///< one for each of `civil`
    Ref<Object> civil_enemy;
    Template civil_enemy_ragdoll;
    Ref<Object> gun, Explosion, Explosion_2, goal_1;
    bool check = false;
    bool temp = false;

private:
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;
    Routine wait_2();
    Routine wait_3();
};

/// Two posters swap when a walker passes.
class level_2 : public Component {
public:
    Ref<Object> p1, p2;

private:
    void start() override;
    void onTrigger(Collider& other) override;
};

/// Two men walk to each other, shake hands and swap a briefcase.
class level_5 : public Component {
public:
    static constexpr Seconds exchange = 12s;
    std::vector<Ref<Animator>> animate;
    std::vector<Ref<Object>> civilians, goal, brief_case;

private:
    void start() override;
    void onTrigger(Collider& other) override;
    Routine Wait();
};

/// A hostage taker: a body hit lets his hostage run.
class level_13 : public Component {
public:
    Ref<Object> male;
    Ref<Animator> female2;
    Ref<Object> male_ragdoll;

private:
    void start() override;
    void frame() override;
};

/// The robber's drop end, at the van: a sack loaded on each arrival; on the fourth he gets in and the van drives.
class level_14 : public Component {
public:
    static constexpr float vanSpeed = 10;     ///< units a second
    static constexpr float wheelSpin = 1000;  ///< degrees a second
    Ref<Animator> anim;
    Ref<Object> Civilian, car_civilian, Sack;
    std::vector<Ref<Object>> sacks;
    Ref<Object> car, FL, FR, RL, RR;
    Ref<Object> rb;
    int count = 0;  ///< arrivals at the van
    int force = 1110;
    bool driving() const { return check; }

private:
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;
    int count1 = 0;
    bool check = false;
};

/// The robber's pick-up end, at the bank: he turns back to the van with a sack.
class level_14_1 : public Component {
public:
    Ref<Object> Civilian, Sack;
    std::vector<Ref<Object>> Sacks;
    Ref<Animator> anim;

private:
    void onTrigger(Collider& other) override;
    int count1 = 0;
};

/// A kneeling victim and the man who holds a gun on him.
class level_15 : public Component {
public:
    Ref<Animator> animvictim, animvillian;

private:
    void start() override;
};

/// Three talkers who run for it when a bullet passes.
class bullet_trigger : public Component {
public:
    Ref<Animator> anim1, anim2, anim3;
    Ref<EvacuationAI> jsScript1, jsScript2;
    Ref<EvacuationAI1> jsScript3;

private:
    void start() override;
    void onTrigger(Collider& other) override;
};

/// Three people who run for the far marker when a bullet passes.
class bullet_trigger_level2 : public Component {
public:
    static constexpr float runSpeed = 4;
    Ref<Object> anim1, anim2, anim3, goal_1_1, goal_1_2;

private:
    void start() override;
    void onTrigger(Collider& other) override;
};

/// An opening seen through the scene's own camera: one person breaks away, and the player takes over eight seconds
/// in. A passing bullet sets both running.
class bullet_trigger_level3 : public Component {
public:
    static constexpr float runSpeed = 3;
    Ref<Object> anim1, anim2, player, cam, canvas_1;

private:
    void start() override;
    void onTrigger(Collider& other) override;
    Routine wait();
    Routine wait_1();
};

/// Talkers who run when a bullet passes.
class bullet_trigger_level_22 : public Component {
public:
    Ref<Animator> anim1, anim2, anim3;

private:
    void start() override;
    void onTrigger(Collider& other) override;
};

/// Turns a marker slowly about its own Z axis.
class checkpoint_rotation : public Component {
public:
    static constexpr float degreesPerSecond = 20;

private:
    void frame() override;
};

}  // namespace vx
