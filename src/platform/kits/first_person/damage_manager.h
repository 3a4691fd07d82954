#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace vx {

/// Where the kills of a scene are reported, with the points they are worth and the distance of the shot.
/// An on-screen score keeper listens; without one, kills report to nobody.
struct KillReports : Service {
    Signal<int, float> scored;  ///< points, distance in world units
};

/// A character's hit points, and what happens when they run out. Anyone may read or lower `hp`; death is handled
/// once, the first time the points are found at 0 or below, either by a damaging hit or by the check on each frame.
/// The variants differ only in what death does to the character; see `Death`.
class DamageReceiver : public Component {
public:
    /// What death does.
    enum class Death {
        Replace,         ///< a dead body in the character's pose; the character goes at once, the body after 200 s
        ReplaceBriefly,  ///< the same, but the character is hidden at once and gone after 1 s, the body after 15 s
        Animate,         ///< the character's animator plays its death, and it stays
        MarkOnly,        ///< the first dead body is laid at the character's feet; the character stays; no score
    };

    std::vector<Template> deadbody;  ///< by the suffix of the killing hit; 2 marks a head shot
    int hp = 100;
    int Score = 10;            ///< base points of the kill
    float distancedamage = 0;  ///< of the last damaging shot, in world units

    /// Lowers the hit points while the character lives; death is left to the check on each frame.
    void ApplyDamage(int damage, Vec3 velosity, float distance);
    /// The same, and a death that it causes is handled at once, with the hit zone's `suffix`.
    void ApplyDamage(int damage, Vec3 velosity, float distance, int suffix);
    void Dead(int suffix);
    bool dead() const { return dead_; }

    /// Gives `dst` the world pose of `src`, and each child of `dst` that of `src`'s child of the same name.
    static void CopyTransformsRecurse(const Object& src, Object& dst);

protected:
    explicit DamageReceiver(Death death) : death_(death) {}

private:
    void frame() override;
    void die(int suffix);
    void AfterDead(int suffix);
    Object* layDeadBody(int suffix, Seconds lifetime);

    Death death_;
    bool dead_ = false;
};

/// The first-person kit's damage receiver, on every person of the main campaign.
class DamageManager : public DamageReceiver {
public:
    DamageManager() : DamageReceiver(Death::Replace) {}
};

}  // namespace vx
