#pragma once

#include "platform/scene/component.h"

namespace vx {

/// Mission 17: a shot in the fleeing car's tyre stops it in a cloud of smoke, and its two passengers step out one
/// after the other. It sits disabled on the mission object until that shot enables it. `Target1` and `Target2` are
/// the passengers getting out, which cannot be hurt; `Target1_2` and `Target2_2` are the ones who stand and count.
class Level17 : public Component {
public:
    Ref<Object> Smoke;
    Ref<Object> Tyre;  ///< the parent of the four wheels, each with a spinner
    Ref<Object> Target1, Target2, Target1_2, Target2_2;
    Ref<Object> Door;  ///< opens by its rotation tween
    Ref<Object> Path;  ///< the car's path follower
    Ref<Object> RedImage;

    void DoorOpen();
    void MyFun();   ///< the first passenger is out; the second gets out
    void MyFun1();  ///< the second is out

private:
    void created() override;
    void onEnabled() override;

    bool stopped_ = false;
};

}  // namespace vx
