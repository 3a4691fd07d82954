#pragma once

#include <functional>

#include "core/mission/alarm.h"

namespace vx {

/// The alarm of the main campaign, on "Levels", raised when the player kills an innocent or is spotted: 0.01 s later
/// it runs the raised mission's own step (the crowd flees, gunmen shoot back, the target turns away, or the mission
/// is lost), and 0.5 s later it shows the warning image. It is raised at most once and never lowered.
class LevelAIScript : public Alarm {
public:
    static Ref<LevelAIScript> instance;
    /// Mission 28's gunfight, which its step sets off on the mission object; the mission wires it.
    inline static std::function<void(Object& mission)> onSpotted;

    Ref<Object> WarningImage;  ///< child 1 of its child 0 holds the text; child 2 of its child 0 shows the death
    Ref<Object> CrackImage;    ///< the cracked screen of the gunfights, which they show and hide themselves
    Ref<Object> Player;        ///< the point that the gunmen face, found when the alarm is raised
    Ref<Object> FireButton;
    float Dis1 = 0, Dis2 = 0, Dis3 = 0;  ///< where the three runners of mission 13 stood, as shares of their paths

    /// One flash of the single gunman's rifle, "Enemy Gun": its muzzle shows for a quarter second. No step calls
    /// it; a scene may bind it to a gunman's shot.
    void OnMuzzle();
    void OffMuzzle();
    /// Person 0 falls dead, with its blood (child 3) shown. No step calls it; a scene may bind it.
    void NewFun1();

private:
    void created() override;
    void start() override;

    /// The raised mission's step: who runs, what the warning says, and what else that mission does.
    void Level();
    void Warn();

    void Level5();
    void Level7();
    void Level7_2();
    void Level9();
    void Level9_2();
    void Level11();
    void Level13();
    void Level13_2();
    void Level13_3();
    void Level14();
    void Level14_2();
    void Level28();
    void Level34();
    void Level6_2();  ///< mission 34: person 0 falls, to the sound of the shot

    /// The criminals turn on the player; in mission 5 gunman i takes up rifle i, in mission 9 rifles 2 and 3 are up.
    void shootBack(bool riflePerGunman);
    void OnMuzzle1();
    void OffMuzzle1();
    void switchMuzzles(bool on);
    /// Person `index` falls dead, with the blood (child 3) shown.
    void fallDead(int index);
    void Fail();   ///< the player is shot
    void Fail2();  ///< the target got away

    int mission_ = 0;
};

}  // namespace vx
