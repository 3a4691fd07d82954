#pragma once

#include "platform/scene/component.h"

namespace vx {

class Enemy;

/// A soldier's eyes and ears, on a child of it: a sight ray along its forward, `distance` long, and a trigger volume
/// that hears the player's bullets pass. The first kind alerts its soldier in every frame in which it sees the
/// player, a shot each time; the second alerts once when it sees a "Terrorist" and then is gone.
class SoldierDetector : public Component {
public:
    int distance = 100;  ///< units of sight

protected:
    SoldierDetector(std::string_view sought, bool once) : sought_(sought), once_(once) {}

private:
    void start() override;
    void frame() override;
    void onTrigger(Collider& other) override;
    void alert();

    std::string_view sought_;
    bool once_;
    Ref<Enemy> soldier_;
};

class DetectAndAlert : public SoldierDetector {
public:
    DetectAndAlert();
};

class DetectAndAlert1 : public SoldierDetector {
public:
    DetectAndAlert1();
};

/// A trigger volume near a soldier that alerts it when the player's bullet passes through.
class bullet_hit_alert : public Component {
public:
    Ref<Object> enemy;  ///< the soldier

private:
    void onTrigger(Collider& other) override;
};

}  // namespace vx
