/*
 * Blends several clips onto the objects below one root. Binding a clip resolves each track's path
 * once and gives tracks that drive the same thing one shared slot. In a frame, each clip adds its
 * weighted samples to those slots, then apply turns the sums into poses, writes them and empties
 * the slots. A clip must be bound before it is added, and a frame's adds must come before its
 * apply.
 */
#include "platform/animation/pose_mixer.h"

#include "platform/base/log.h"

namespace vx {
namespace {

Vec4 asVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
// The quaternion's constructor takes w first, while the vector keeps it last.
Quat asQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

// Takes one name per round: "Hips/Spine" looks up "Hips", then "Spine" below it. An empty path
// gives the root, and a missing child ends the walk with null.
Object* descendantAt(Object& root, std::string_view path) {
    Object* at = &root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        at = at->childNamed(path.substr(0, slash)).get();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

}  // namespace

int PoseMixer::targetFor(Object& object, const Track& track) {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& target = targets_[i];
        if (target.object.get() != &object || target.channel != track.channel) continue;
        // Fields share a slot only under the same name; the setter of the first track bound then
        // serves them all.
        if (track.channel != Channel::Field || target.track->field == track.field) return static_cast<int>(i);
    }
    targets_.push_back({object, track.channel, &track});
    return static_cast<int>(targets_.size() - 1);
}

int PoseMixer::bind(Object& root, const ClipPtr& clip) {
    Binding& binding = bindings_.emplace_back(Binding{clip, {}});
    for (const Track& track : clip->tracks()) {
        Object* object = descendantAt(root, track.path);
        if (!object) log::warning("{} has no \"{}\" for the clip \"{}\"", root.name(), track.path, clip->name());
        // The -1 keeps this list in step with the clip's tracks, since add uses one index for
        // both.
        binding.targets.push_back(object ? targetFor(*object, track) : -1);
    }
    return static_cast<int>(bindings_.size() - 1);
}

void PoseMixer::add(int binding, float localTime, float weight) {
    if (weight <= 0) return;
    const Binding& bound = bindings_[static_cast<std::size_t>(binding)];
    for (std::size_t i = 0; i < bound.targets.size(); ++i) {
        if (bound.targets[i] < 0) continue;
        Target& target = targets_[static_cast<std::size_t>(bound.targets[i])];
        Vec4 value = bound.clip->sample(i, localTime);
        // Both signs of a quaternion are the same turn; summing them would cancel it out.
        if (target.channel == Channel::Rotation && target.weight > 0 && glm::dot(value, target.sum) < 0) value = -value;
        target.sum += value * weight;
        target.weight += weight;
    }
}

void PoseMixer::apply() {
    for (Target& target : targets_) {
        // Cleared before the early exits, so that a skipped slot also starts the next frame at
        // zero.
        const float weight = std::exchange(target.weight, 0.0f);
        const Vec4 sum = std::exchange(target.sum, Vec4{0});
        Object* object = target.object.get();
        if (weight <= 0 || !object) continue;
        if (target.channel == Channel::Field) {
            // A field has a setter but no getter, so there is no current value to fill up with;
            // the sum is divided by its weight, however small.
            target.track->setter(*object, sum.x / weight);
            continue;
        }
        // A weight of 0.25 keeps 0.75 of the current pose; a weight of 2 halves the sum and keeps
        // none.
        const float rest = std::max(0.0f, 1 - weight);
        const float scale = 1 / std::max(weight, 1.0f);
        switch (target.channel) {
            case Channel::Position: object->setLocalPosition(Vec3(sum) * scale + object->localPosition() * rest); break;
            case Channel::Scale: object->setLocalScale(Vec3(sum) * scale + object->localScale() * rest); break;
            case Channel::Rotation: {
                Vec4 current = asVec4(object->localRotation());
                if (glm::dot(current, sum) < 0) current = -current;
                object->setLocalRotation(glm::normalize(asQuat(sum * scale + current * rest)));
                break;
            }
            case Channel::Field: break;
        }
    }
}

}  // namespace vx
