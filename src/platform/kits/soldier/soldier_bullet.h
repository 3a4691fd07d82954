#pragma once

#include "platform/scene/component.h"

namespace vx {

/// A round fired by an AI soldier. It flies along its forward direction, casting a ray over each frame's step, and
/// on meeting a collider stops there, reddens the screen, counts the impact and is gone. Ten impacts since the last
/// reset raise `kill`, which the game turns into the player's death.
class SoldierBullet : public Component {
public:
    static int count;  ///< impacts of all soldiers' rounds since the game last reset it
    static bool kill;  ///< set from the tenth impact on; cleared by every new round and by the game
    static constexpr int lethalImpacts = 10;
    static constexpr float bleedPerImpact = 0.3f;  ///< added to the screen bleed's strength

    float speed = 120;  ///< units a second of game time
    float range = 400;  ///< it is gone once it has flown this far
    int damage = 10;
    Ref<Object> shooter;  ///< its rays pass this object and its children

private:
    void created() override { kill = false; }
    void start() override { kill = false; }
    void frame() override;
    void impact();

    float flown_ = 0;
    bool spent_ = false;
};

}  // namespace vx
