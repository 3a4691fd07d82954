/*
 * Turns kill reports into points and draws them. Each report reaches AddScore through the scored
 * signal connected in start; AddScore stores the award and its game time, frame ends the award's
 * display, and drawOverlay draws from the stored fields alone. RemoveRigidBody works apart from
 * this and stops a body on collision.
 */
#include "core/damage/score_manager.h"

#include <cmath>

#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/overlay.h"

namespace vx {

Ref<OnBlood> OnBlood::instance;

void ScoreManager::start() {
    Score = 0;
    BestDistance = 0;
    service<KillReports>().scored.connect(*this, &ScoreManager::AddScore);
}

void ScoreManager::AddScore(int score, float distance) {
    // The bounds are exclusive: a shot of exactly 500 still counts once, anything above it twice.
    const int band = distance > 1500 ? 10 : distance > 1000 ? 5 : distance > 500 ? 2 : 1;
    // Every started ten units adds a step. A score of 10 at distance 625 has band 2 and 62 + 1 =
    // 63 steps, so it earns 1260.
    const int steps = static_cast<int>(static_cast<double>(distance) * 0.1) + 1;
    scorePlus = score * band * steps;
    Score += scorePlus;
    lastestDistance = distance;
    BestDistance = std::max(BestDistance, distance);
    showdistance = true;
    timeTemp = time().now();
}

void ScoreManager::frame() {
    // A new award moves timeTemp on, so its three seconds start afresh.
    if (time().now() >= timeTemp + 3) showdistance = false;
}

void ScoreManager::drawOverlay(Overlay& overlay) {
    Overlay::LabelStyle& style = overlay.labelStyle();
    // The skin is copied in first, so the size, colour and alignment set below override it.
    if (skin) style = *skin;
    style.size = 35;
    style.color = {0, 0, 0, 1};
    style.align = Align::Left;
    overlay.label({{20, 20}, {300, 40}}, fmt::format("SCORE {}", Score));
    style.size = 20;
    overlay.label({{20, 60}, {300, 40}}, fmt::format("BEST {} M.", static_cast<int>(std::floor(BestDistance))));
    if (!showdistance) return;
    style.size = 35;
    style.align = Align::Centre;
    const Vec2 centre = overlay.screenSize() * 0.5f;
    overlay.label({centre - Vec2{150, 50}, {300, 100}},
                  fmt::format("{} M.\n+{}", static_cast<int>(std::floor(lastestDistance)), scorePlus));
}

void RemoveRigidBody::onCollision(const Collision& /*collision*/) {
    if (const Ref<RigidBody> body = object().find<RigidBody>()) body->setKinematic(true);
    if (const Ref<CapsuleCollider> capsule = object().find<CapsuleCollider>()) capsule->setEnabled(false);
}

}  // namespace vx
