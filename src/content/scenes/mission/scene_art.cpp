#include "content/scenes/mission/scene_art.h"

#include "content/art/model.h"
#include "content/art/people/joint_path.h"
#include "content/art/people/person.h"
#include "content/art/people/poses.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace vx::stage {
namespace {

void addRenderer(Object& object, const art::Piece& piece) { object.add<MeshRenderer>(piece.mesh, piece.tint); }

/// Lays a person's joints in the last key of a pose.
void holdPose(Object& person, art::PoseName name) {
    const art::PoseClip& pose = art::keyPose(name);
    if (pose.keys.empty()) return;
    const art::Keyframe& last = pose.keys.back();
    for (const art::JointAngle& angle : last.angles) {
        if (const Ref<Object> joint = person.descendantNamed(joints::table[static_cast<std::size_t>(angle.joint)].name)) {
            joint->setLocalEuler(angle.euler);
        }
    }
    if (const Ref<Object> hips = person.descendantNamed("Hips")) hips->setLocalPosition(hips->localPosition() + last.hipsOffset);
}

}  // namespace

void drawModels() { art::setPieceHandler(&addRenderer); }

ControllerPtr peopleAnimator() { return nullptr; }

Template deadBodyOf(const art::PersonLook& look, std::string_view name) {
    return {fmt::format("{} Dead", name), [look](Object& root) {
                Object& body = art::spawnPerson(root, look, "Body");
                holdPose(body, art::PoseName::FallDead);
            }};
}

void PhotographOnce::frame() {
    if (++frames_ >= 2) object().get<Camera>().setEnabled(false);
}

}  // namespace vx::stage
