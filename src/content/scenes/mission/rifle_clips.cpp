#include "content/scenes/mission/rifle_clips.h"

#include "content/art/rifles/rifle.h"
#include "platform/animation/animation.h"

namespace vx::stage {
namespace {

using Keys = std::vector<Keyframe<Vec3>>;

/// The path from `from` down to `to`, by names.
std::string pathBetween(const Object& from, const Object& to) {
    std::string path;
    for (const Object* at = &to; at && at != &from; at = at->parent())
        path = path.empty() ? at->name() : at->name() + "/" + path;
    return path;
}

}  // namespace

void addActionClips(Animation& clips, Object& holder) {
    Object& pose = holder.child(0);
    Object& model = pose.child(0);
    auto idle = std::make_shared<Clip>("Idle", 2s, Wrap::Loop);
    idle->position(pose.name(), Keys{{0, {}}, {1, {0, 0.002f, 0}}, {2, {}}}, Interpolation::Smooth);
    clips.add(idle);

    auto bolt = std::make_shared<Clip>("Bolt", 0.9s);
    if (const Ref<Object> handle = model.descendantNamed(art::rifle_parts::bolt)) {
        const Vec3 home = handle->localPosition();
        const std::string path = pathBetween(holder, *handle);
        bolt->rotation(path, Keys{{0, {}}, {0.12f, {0, 0, 70}}, {0.6f, {0, 0, 70}}, {0.75f, {0, 0, 0}}, {0.9f, {}}});
        bolt->position(path, Keys{{0, home},
                                  {0.15f, home},
                                  {0.35f, home - Vec3{0, 0, 0.07f}},
                                  {0.55f, home - Vec3{0, 0, 0.07f}},
                                  {0.7f, home},
                                  {0.9f, home}});
    }
    bolt->rotation(pose.name(), Keys{{0, {}}, {0.3f, {-2, 0, -6}}, {0.7f, {-2, 0, -6}}, {0.9f, {}}},
                   Interpolation::Smooth);
    clips.add(bolt);

    auto reload = std::make_shared<Clip>("Reload", 1.6s);
    Ref<Object> magazine = model.descendantNamed(art::rifle_parts::magazine);
    if (!magazine) magazine = model.descendantNamed("Magazine Variants");
    if (magazine) {
        const Vec3 home = magazine->localPosition();
        reload->position(pathBetween(holder, *magazine), Keys{{0, home},
                                                              {0.3f, home - Vec3{0, 0.12f, 0}},
                                                              {0.7f, home - Vec3{0, 0.3f, 0}},
                                                              {1.0f, home - Vec3{0, 0.12f, 0}},
                                                              {1.3f, home},
                                                              {1.6f, home}});
    }
    reload->rotation(pose.name(), Keys{{0, {}}, {0.3f, {8, 0, 18}}, {1.3f, {8, 0, 18}}, {1.6f, {}}},
                     Interpolation::Smooth);
    clips.add(reload);
    clips.setClip("Idle");
}

void addModelClips(Animation& clips, Object& model) {
    auto dip = std::make_shared<Clip>("Reload", 3.2s);
    dip->position("", Keys{{0, {}}, {0.4f, {0, -0.05f, -0.02f}}, {2.8f, {0, -0.05f, -0.02f}}, {3.2f, {}}},
                  Interpolation::Smooth);
    clips.add(dip);
    auto raise = std::make_shared<Clip>("StartGunAnimation", 1.2s);
    raise->rotation("", Keys{{0, {30, 0, 20}}, {1.2f, {}}}, Interpolation::Smooth);
    raise->position("", Keys{{0, {0, -0.25f, -0.1f}}, {1.2f, {}}}, Interpolation::Smooth);
    clips.add(raise);
    clips.playAutomatically = false;
    (void)model;
}

}  // namespace vx::stage
