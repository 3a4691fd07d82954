#pragma once

#include "missions/gunfights/gunfight.h"

namespace vx {

/// Mission 28: two gunmen hold a policeman, who dies when his time runs out unless a shot decides something first.
/// The first kill, or the alarm, turns the survivor's rifle on the player.
class Level28Work : public Gunfight {
public:
    Ref<Object> White, Black;
    Ref<Object> PlayerCube;        ///< what the gunmen face
    Ref<Object> Policeman;         ///< an innocent; his death fails the mission
    float PoliceManDeadTime = 30;  ///< seconds from the start
    bool DeadFlag = true;

    /// The alarm's step: the gunmen grow nervous, and fire 2 s later.
    void DoAnimation();
    void DoWork();  ///< the gunmen still standing fire, and raise the alarm
    void DecreaseHealth();
    void PoliceDie();

private:
    void created() override;
    void start() override;
    void frame() override;
};

}  // namespace vx
