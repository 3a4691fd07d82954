#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/overlay.h"

namespace vx {

/// The on-screen score keeper: a kill's points grow with the distance of the shot, by bands and by tens of units.
class ScoreManager : public Component {
public:
    std::optional<Overlay::LabelStyle> skin;  ///< the look of its labels, if the scene gives one
    int Score = 0;
    float BestDistance = 0;
    float lastestDistance = 0;
    int scorePlus = 0;  ///< the last award
    bool showdistance = false;
    double timeTemp = 0;  ///< game time of the last award

    void AddScore(int score, float distance);

private:
    void start() override;
    void frame() override;
    void drawOverlay(Overlay& overlay) override;
};

/// Keeps itself at hand for scene bindings that clear the dissolve of the listed materials.
class OnBlood : public Component {
public:
    static Ref<OnBlood> instance;
    void MyFun() {}

private:
    void start() override { instance = this; }
};

/// Freezes a body where it lands: its first solid collision makes it kinematic and switches its capsule off.
class RemoveRigidBody : public Component {
private:
    void onCollision(const Collision& collision) override;
};

}  // namespace vx
