/*
 * Flies a round step by step until it meets a collider or has flown its range. Impacts add to the
 * shared bleed and count, and from the tenth on each raises `kill`.
 */
#include "platform/kits/soldier/soldier_bullet.h"

#include "platform/kits/soldier/screen_bleed.h"
#include "platform/physics/physics.h"

namespace vx {

int SoldierBullet::count = 0;
bool SoldierBullet::kill = false;

void SoldierBullet::frame() {
    // A spent round does nothing more, so it can't count twice.
    if (spent_) return;
    const float step = speed * time().delta();
    if (step <= 0) return;
    Object& self = object();
    const std::optional<RayHit> hit =
        service<Physics>().raycast(self.position(), self.forward(), step, {.ignore = shooter.get()});
    if (hit) {
        self.setPosition(hit->point);
        impact();
        return;
    }
    self.setPosition(self.position() + self.forward() * step);
    flown_ += step;
    if (flown_ >= range) {
        spent_ = true;
        self.destroy();
    }
}

void SoldierBullet::impact() {
    spent_ = true;
    ScreenBleed::strength += bleedPerImpact;
    ++count;
    // Not an equality: a new round clears `kill` but not `count`, so the eleventh impact must
    // raise it again.
    if (count >= lethalImpacts) kill = true;
    object().destroy();
}

}  // namespace vx
