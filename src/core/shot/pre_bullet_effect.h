#pragma once

#include "platform/scene/component.h"

namespace vx {

class AS_rotation;

/// The bullet of a shot that hit a wall: it flies from the rifle to the aim marker in real time, faster near the end,
/// and is gone 15 units short, where the dust of the hit takes over.
class PreBulletEffect : public Component {
public:
    Ref<Object> muzzle;  ///< the aim marker
    Ref<Object> MuzzleFlash;
    Ref<Object> Bullet;  ///< the model in flight
    float smoothSpeed = 2;
    int a = 0;
    bool flying = false;

private:
    void start() override;
    void frame() override;
    void AfterShoot();
    Ref<AS_rotation> spin();
    float distance_ = 1e9f;
};

/// Lays the blood effect at the rifle's aim marker.
class Effects : public Component {
public:
    Template Bloodeffect;
    void initParticles();
};

}  // namespace vx
