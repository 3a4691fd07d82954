#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vx {

class Slider;

/// What the shops sold, at work in a mission: the scope's zoom range and red dot by rifle and scope, and the first
/// rifle's attachment models by the levels bought.
class UpgradationWorkOnLevels : public Component {
public:
    std::vector<Ref<Object>> Guns;  ///< the rifle models; the first is rifle 0's
    Ref<vx::Slider> ZoomSlider;
    Ref<Object> RedDot;
    std::vector<Ref<Object>> Gun1Scopes, Gun1Muzzles, Gun1Magazines;  ///< rifle 0's models by level

private:
    void start() override;
    void frame() override;
    void BulletCountWork() {}
};

/// The seventh mission's target is out of reach behind a barrier unless the rifle carries far enough.
class OnStartLevel7 : public Component {
public:
    Ref<Object> RangeCubeLevel7;

private:
    void start() override;
};

class OnStartLevel15 : public Component {
public:
    Ref<Object> RangeCubeLevel15;

private:
    void start() override;
};

/// The seventeenth mission's two enemies wear armour that better rounds go through.
class OnStartLevel17 : public Component {
public:
    Ref<Object> Level17Enemy1, Level17Enemy2;

private:
    void start() override;
};

/// Puts the player at the mission's own firing position.
class SetPositionOfPlayer : public Component {
public:
    std::vector<Ref<Object>> LevelPositions;
    Ref<Object> player;

private:
    void start() override;
};

/// Lets go of its parent after `Time` seconds, staying where it is.
class SettingParentNull : public Component {
public:
    float Time = 1;

private:
    void start() override { after(Seconds{Time}, &SettingParentNull::detach); }
    void detach() { object().setParent(nullptr); }
};

/// Destroys its object after `Time` seconds.
class DestroyObject : public Component {
public:
    float Time = 1;

private:
    void start() override { object().destroyAfter(Seconds{Time}); }
};

/// Places its object one smoothing step along the way from `from` to `to`.
class MyTween : public Component {
public:
    Vec3 from, to;
    float speed = 0;
    void Go();

private:
    void start() override { Go(); }
    Vec3 velocity_{};
};

}  // namespace vx
