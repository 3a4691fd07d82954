#pragma once

#include "missions/survivors/first_kill_reaction.h"

namespace vx {

/// Mission 26: two criminals meet, talk for 7 s and walk off together; when one dies the other grows nervous and
/// runs. The first of them cannot be hit until the meeting starts, so a shot that makes the meeting impossible makes
/// both of them targets at once: no order of shots may leave a survivor that can be neither hit nor counted.
class Level26Work : public FirstKillReaction {
public:
    Ref<EnemyCounter>& CounterScr = Scr;
    Ref<Object> RealTarget1, RealTarget2;
    Ref<Object> PathForRealTarget1, PathForRealTarget2;
    float StartTimeToWalk = 2;         ///< seconds from the start until the second one sets off to the meeting
    bool FlagForAfterStopWork = true;  ///< the meeting is still to come

    Level26Work() : FirstKillReaction(2s, 1) {}
    void StartWalking();
    void StartWalkingAfterConversation();
    void DoAnimation();
    void MakeRun();

private:
    void start() override;
    void frame() override;
    void react() override { DoAnimation(); }
    /// Both can now be hit and counted.
    void exposeBoth();
    Ref<Object> survivor() const;
};

/// On the second criminal of mission 26: stops him at the meeting point while the first one is there to meet.
class StopManForLevel26 : public Component {
public:
    Ref<Object> PathForRealTarget2, RealTarget1;
    bool flag = true;  ///< cleared once he has stopped for the meeting

private:
    void start() override { flag = true; }
    void onTrigger(Collider& other) override;
};

/// Mission 37: two groups, each around a leader; the leader's death stops the rest of the group in their tracks,
/// nervous. The second group walks in 20 s after the start.
class Level37Work : public Component {
public:
    Ref<Object> Black, WhiteGlasses, WhiteShirtShort, Zoriel;
    Ref<Object> FunkyBoy, BlackShirtShort, WhiteBeared, FemaleWithCoat;
    Ref<Object> PathForBlack, PathForWhiteGlasses, PathForWhiteShirtShort, PathForZoriel;
    Ref<Object> PathForFunkyBoy, PathForBlackShirtShort, PathForWhiteBeared, PathForFemaleWithCoat;
    bool Flag1 = false, Flag2 = false;  ///< each group's reaction is armed; both are set by the scene

    void OnNextEnemies();

private:
    void start() override { after(20s, &Level37Work::OnNextEnemies); }
    void frame() override;
};

}  // namespace vx
