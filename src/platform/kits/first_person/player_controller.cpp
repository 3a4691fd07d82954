#include "platform/kits/first_person/player_controller.h"

#include <cmath>

#include "platform/physics/character_controller.h"
#include "platform/render/mesh_renderer.h"

namespace vx {

void FirstPersonController::start() { takeOverOutsideRotation(); }

void FirstPersonController::takeOverOutsideRotation() {
    // A pitch given to the player goes to the eye, which is what looks up and down.
    const Vec3 euler = object().euler();
    yaw_ = euler.y;
    pitch_ = wrapAngle(euler.x) + (eye ? wrapAngle(eye->localEuler().x) : 0);
    written_ = object().rotation();
}

void FirstPersonController::kick(Vec3 rollOffset, float amount) {
    roll_ += rollOffset;
    stunY += amount;
}

void FirstPersonController::hideGunView(bool hidden) {
    // Only its pictures go: the rifles under it go on working while the scope is in.
    if (!gunView || gunHidden_ == hidden) return;
    gunHidden_ = hidden;
    for (const Ref<MeshRenderer>& renderer : gunView->allInChildren<MeshRenderer>()) renderer->setEnabled(!hidden);
}

void FirstPersonController::frame() {
    const float dt = time().delta();
    if (object().rotation() != written_) takeOverOutsideRotation();

    // The breath: a slow figure of eight while the scope is in, fading as the breath is held.
    breath_ = moveTowards(breath_, breathHolderValtarget, dt * 2);
    const auto t = static_cast<float>(time().now());
    const Vec2 sway = noise ? Vec2{std::sin(t * 0.9f) * 0.35f, std::sin(t * 1.8f) * 0.2f} * breath_ : Vec2{};

    const float yawBefore = yaw_;
    const float pitchBefore = pitch_;
    if (dt > 0) {
        yaw_ = wrapAngle(yaw_ + lookInput_.x * sensitivity);
        pitch_ = glm::clamp(pitch_ - lookInput_.y * sensitivity, -pitchLimit, pitchLimit);
    }
    turned_ = {wrapAngle(pitch_ - pitchBefore), wrapAngle(yaw_ - yawBefore)};

    stunY = moveTowards(stunY, 0, dt * std::max(stunY * 6, 4.0f));
    roll_ = moveTowards(roll_, Vec3{}, dt * 40);
    object().setEuler({0, yaw_ + sway.x, 0});
    written_ = object().rotation();
    if (eye) eye->setLocalEuler({pitch_ - stunY + sway.y, 0, roll_.z});

    const Vec3 wish = (object().right() * moveInput_.x + flat(object().forward()) * moveInput_.y) * walkSpeed;
    if (const Ref<CharacterController> body = object().find<CharacterController>()) {
        body->move(wish * dt);
        velocity_ = wish;
    } else {
        velocity_ = {};
    }
    lookInput_ = {};
    moveInput_ = {};
}

}  // namespace vx
