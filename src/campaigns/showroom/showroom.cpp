/*
 * Drives a set of small, separate scene behaviours: timed spawning on the ground, a wandering
 * enemy, a camera dragged round a target, a turntable viewer with two buttons, a pointer that
 * faces the base until it gets there, and a gun that fires in a loop. They do not call each other;
 * each keeps its state in its own fields and advances it in frame(). Most of the care lies in
 * order within a frame and in blends that are clamped so that a long frame can't overshoot.
 */
#include "campaigns/showroom/showroom.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/overlay.h"
#include "services/names/tags.h"

namespace vx {

// EnemySpawner

void EnemySpawner::start() {
    // The recipe is drawn one spawn ahead, here and after each spawn. Starting the clock now means
    // the first object appears after a full TimeSpawn, not at once.
    indexSpawn = random().below(static_cast<int>(Objectman.size()));
    timetemp = time().now();
}

// The object's local scale serves as the spawner's dimensions. While PlayerEnter holds no player
// near, the method returns without touching timetemp, so a wait that has already run out lets an
// object spawn in the first frame a player is back in range.
void EnemySpawner::frame() {
    OnActive = false;
    const Vec3 scale = object().localScale();
    if (PlayerEnter) {
        for (const Ref<Object>& player : world().allWithTag(PlayerTag)) {
            // The radius is the whole scale.x while objects land within half of it: at a scale of
            // 20, players count from under 20 units away and spawns stay within 10.
            if (glm::length(player->position() - object().position()) < scale.x) OnActive = true;
        }
        if (!OnActive) return;
    } else {
        OnActive = true;
    }

    // Destroyed objects leave empty refs in the list, which are not counted, so each loss frees a
    // place under MaxObject.
    ObjectsNumber = static_cast<int>(
        std::count_if(spawnList.begin(), spawnList.end(), [](const Ref<Object>& spawned) { return bool(spawned); }));
    if (indexSpawn < 0 || indexSpawn >= static_cast<int>(Objectman.size())) return;
    const Template& recipe = Objectman[static_cast<std::size_t>(indexSpawn)];
    if (!recipe || ObjectsNumber >= MaxObject || time().now() <= timetemp + TimeSpawn) return;

    timetemp = time().now();
    // Whole-unit offsets in [-half, half), the halves cut toward zero.
    const auto offset = [this](float extent) {
        // An extent of 7 gives half 3 and low -3, so below(6) adds 0 to 5 and the offset runs from
        // -3 to 2.
        const int half = static_cast<int>(std::trunc(extent / 2));
        const int low = static_cast<int>(std::trunc(-extent / 2));
        return static_cast<float>(low + random().below(half - low));
    };
    Vec3 point = object().position() + Vec3{offset(scale.x), 0, offset(scale.z)};
    // The ray starts at the spawner's own height, so it should stand above the ground. If nothing
    // lies within 1000 units below, the object appears at that height.
    if (const std::optional<RayHit> ground = service<Physics>().raycast(point, -axis::up, 1000)) point = ground->point;
    spawnList.emplace_back(world().instantiate(recipe, {point, Quat{}}));
    indexSpawn = random().below(static_cast<int>(Objectman.size()));
}

// Enemy_1

void Enemy_1::start() {
    // Myself is where the clips are looked up; movement and turning act on this component's own
    // object, even when the two differ.
    if (!Myself) Myself = object();
    characterController = object().find<CharacterController>();
    if (const Ref<Animation> clips = Myself->find<Animation>(); clips && clips->has(IdlePose)) {
        clips->playQueued(IdlePose);
    }
}

// Without a collider the answer is false, even if the controller reports ground. The ray starts at
// the centre of the body's bounds, so DistanceToGround is measured from there, and it must ignore
// this object because it starts inside it.
bool Enemy_1::GroundChecking() const {
    const Ref<Collider> body = object().find<Collider>();
    if (!body) return false;
    if (characterController && characterController->grounded()) return true;
    const RayFilter own{.ignore = &object()};
    return service<Physics>().raycast(body->bounds().centre(), -axis::up, DistanceToGround + 0.1f, own).has_value();
}

void Enemy_1::frame() {
    const float dt = time().delta();
    if (timethink <= 0) {
        targetPosition = {static_cast<float>(random().below(400) - 200), 0,
                          static_cast<float>(random().below(400) - 200)};
        // timethink counts frames, not seconds: a choice lasts 100 to 499 frames, so its duration
        // depends on the frame rate. State 1 stands idle and state 0 runs, each as likely as the
        // other.
        timethink = 100 + random().below(400);
        state_ = random().below(2);
    } else {
        --timethink;
    }
    isGrounded = GroundChecking();

    // Levelling the target with the body keeps the turn horizontal and must come before the
    // direction is taken.
    targetPosition.y = object().position().y;
    Vec3 direction = targetPosition - object().position();
    // Normalising a zero vector would give NaN, so on reaching the target the direction becomes
    // zero and the turn below is skipped.
    direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Vec3{};
    if (direction != Vec3{}) {
        const Quat from = object().rotation();
        Quat to = lookRotation(direction);
        // A quaternion and its negative are the same rotation, but blending toward the one with a
        // negative dot product goes the long way. The lerp also shortens the quaternion, hence the
        // normalize after it.
        if (glm::dot(from, to) < 0) to = -to;  // the short way round
        object().setRotation(glm::normalize(glm::lerp(from, to, glm::clamp(dt * 5, 0.0f, 1.0f))));
    }

    const Ref<Animation> clips = Myself ? Myself->find<Animation>() : Ref<Animation>();
    const std::string& pose = state_ == 1 ? IdlePose : RunPose;
    if (clips && clips->has(pose)) clips->crossFade(pose, 0.3s);
    if (state_ == 1) {
        moveDirection = {};
    } else {
        // Running eases toward the target direction at a rate set by Slip, whereas idling drops
        // the motion at once. The body turns in both states.
        moveDirection = glm::mix(moveDirection, direction, glm::clamp(dt * Slip, 0.0f, 1.0f));
    }

    moveDirection.y = fallvelocity;
    if (characterController) {
        characterController->move(
            {moveDirection.x * Speed * dt, fallvelocity * Speed * dt, moveDirection.z * Speed * dt});
    }
    // This runs after the move, so the new fall speed is first felt in the next frame.
    if (!isGrounded) fallvelocity += GravityMult * -90 * dt;
}

// CameraScript

void CameraScript::frame() {
    const Input& input = service<Input>();
    const Touch* primary = input.touches().empty() ? nullptr : &input.touches().front();
    // Only the first touch steers. The press is remembered across frames until that touch ends or
    // is cancelled, and the frame of release doesn't rotate.
    if (primary && primary->phase == TouchPhase::Began) MouseClick = true;
    if (primary && (primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Cancelled)) {
        MouseClick = false;
    } else if (MouseClick && primary && RotateTarget) {
        // As a mouse reads it: a tenth of a unit a pixel.
        const float mouseX = primary->delta.x * 0.1f;
        // There is no frame time in the product because the delta is already one frame's movement:
        // a 30 pixel drag turns by 3 times cameraRotateSpeed.
        object().rotateAround(RotateTarget->position(), RotateTarget->up(), mouseX * cameraRotateSpeed);
    }
}

// Viewer

void Viewer::start() {
    objects = world().allWithTag(tags::objectOfInterest);
    // Sorting by x makes Next and Previous follow the objects' places in the scene; the stable
    // sort keeps the found order where x is equal.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const Ref<Object>& a, const Ref<Object>& b) { return a->position().x < b->position().x; });
    choose(activeObjectIdx);
}

// The index must already be within the list, as it isn't checked here; next() and previous() wrap
// it.
void Viewer::choose(int index) {
    if (objects.empty()) return;
    // The old object's rotation is put back before the new one's is saved. With a single object
    // both are the same, and the other order would save the spun rotation as the original.
    if (activeObject) activeObject->setRotation(originalRotation);
    activeObjectIdx = index;
    activeObject = objects[static_cast<std::size_t>(index)];
    originalRotation = activeObject->rotation();
    // cameraDistance stands only when the object has no mesh. Otherwise the longest bounds
    // diagonal is used, so a mesh of 3 by 4 by 12 puts the camera 13 units back.
    size = cameraDistance;
    std::vector<float> lengths;
    for (const Ref<MeshRenderer>& renderer : activeObject->allInChildren<MeshRenderer>()) {
        lengths.push_back(glm::length(renderer->worldBounds().size()));
    }
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    if (!lengths.empty()) size = lengths.front();
}

void Viewer::next() {
    if (!objects.empty()) choose((activeObjectIdx + 1) % static_cast<int>(objects.size()));
}

void Viewer::previous() {
    const int count = static_cast<int>(objects.size());
    // Adding count first keeps the remainder from going negative: of three objects, index 0 goes
    // to (0 + 3 - 1) % 3 = 2.
    if (count > 0) choose((activeObjectIdx + count - 1) % count);
}

void Viewer::frame() {
    if (!activeObject) return;
    const float dt = time().delta();
    Object& shown = *activeObject;
    shown.setRotation(shown.rotation() * turn(turnAnglePerSecond * dt, shown.up()));
    if (Camera* camera = Camera::main(world())) {
        Object& eye = camera->object();
        // The camera keeps its own rotation and backs away along its forward axis, closing a tenth
        // of the remaining gap in a 0.02 second frame.
        const Vec3 wanted = shown.position() - eye.forward() * size + cameraOffset;
        eye.setPosition(glm::mix(eye.position(), wanted, glm::clamp(dt * 5, 0.0f, 1.0f)));
    }
}

void Viewer::drawOverlay(Overlay& overlay) {
    const Vec2 screen = overlay.screenSize();
    const float w = screen.x;
    const float h = screen.y;
    // On a 1000 by 800 screen Previous spans x 380 to 480 and Next starts at 520, leaving a gap of
    // 0.05 of the height centred on the middle.
    const Vec2 button{0.1f * w, 0.05f * h};
    if (overlay.button({{0.5f * w + 0.025f * h, h - 0.1f * h}, button}, "Next")) next();
    if (overlay.button({{0.5f * w - 0.025f * h - 0.1f * w, h - 0.1f * h}, button}, "Previous")) previous();
}

// IndicateBase

void IndicateBase::start() {
    LookAtMe = world().findWithTag(tags::base);
    lookAtBase = true;
}

void IndicateBase::frame() {
    // The base is found once at the start; if there was none, or it is gone, the pointer keeps its
    // last rotation.
    if (lookAtBase && LookAtMe) object().lookAt(LookAtMe->position());
}

void IndicateBase::onTrigger(Collider& other) {
    if (other.tag() != tags::base) return;
    lookAtBase = false;
    object().destroy();
}

// gunNewBehaviourScript

void gunNewBehaviourScript::frame() {
    // fire means ready to shoot. Clearing it after run() works because Wait() sets it again no
    // sooner than a second later, so one shot is in progress at a time and the next cycle then
    // begins by itself.
    if (!fire) return;
    run(Wait());
    log::info("fire");
    fire = false;
}

Routine gunNewBehaviourScript::Wait() {
    log::info("wait");
    if (anim) anim->setBool("Fire", true);
    co_await gameTime(1s);
    // The shot takes its pose from start_point but is pushed along this object's forward axis. If
    // either link is missing the cycle goes on without a bullet.
    if (bullet && start_point) {
        Object& shot = world().instantiate(bullet, start_point->pose());
        if (const Ref<RigidBody> body = shot.find<RigidBody>()) body->addForce(object().forward() * bullet_force);
    }
    if (anim) anim->setBool("Fire", false);
    fire = true;
}

}  // namespace vx
