#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vx {

class Camera;
class Gun;

/// The first-person kit's gun handle, on the player: puts the saved rifle in hand and passes the rifle's
/// operations on to it.
class GunHanddle : public Component {
public:
    Ref<Camera> FPScamera;
    std::vector<Ref<Gun>> Guns;
    int GunIndex = 0;
    Ref<Gun> CurrentGun;

    void Shoot();
    void Zoom();
    void ZoomToggle();
    void ZoomAdjust(int plus);
    void Reload();
    void OffsetAdjust(Vec2 adj);
    void SwitchGun();
    void SwitchGun(int index);
    void HoldBreath(int v);

private:
    void start() override;
};

}  // namespace vx
