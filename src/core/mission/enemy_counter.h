#pragma once

#include "platform/scene/component.h"

namespace vx {

/// Counts the criminals of the mission still to be killed, on "GameManager"; at exactly none it completes it.
class EnemyCounter : public Component {
public:
    int TotalEnemies = 1;  ///< set by mission from a table; the scene's own value for the few that are not in it
    int a = 0;             ///< the count at the start; the complete panel pays 100 coins for each
    bool flag = false;     ///< true from the start until the complete route was called

private:
    void created() override;
    void start() override { flag = true; }
    void frame() override;
};

/// On each criminal: lowers the mission's count once, when the criminal's hit points run out, whatever killed it.
class DecreaseCounter : public Component {
public:
    bool flag = true;

private:
    void frame() override;
};

/// On an innocent whose death fails the mission.
class FailDueToInnocentKill : public Component {
public:
    bool flag = true;

private:
    void frame() override;
};

}  // namespace vx
