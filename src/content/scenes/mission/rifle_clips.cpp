/*
 * Builds the keyframed clips of a rifle in two sets, for two Animation components at different
 * heights of the same tree. The action clips sit on the holder and reach the pose, bolt and
 * magazine by path; the model clips use an empty path and move the model itself. Because they
 * drive different objects, a sway or kick can add to a dip or raise. Both sets have a clip named
 * "Reload", so the component chosen decides which one plays.
 */
#include "content/scenes/mission/rifle_clips.h"

#include "content/art/rifles/rifle.h"
#include "platform/animation/animation.h"

namespace vx::stage {
namespace {

using Keys = std::vector<Keyframe<Vec3>>;

/// The path from `from` down to `to`, by names.
std::string pathBetween(const Object& from, const Object& to) {
    // Climbs from `to` and puts each name in front, leaving `from` itself out: a bolt directly
    // under the model gives "Pose/<model>/<bolt>". If `from` is not an ancestor, the climb runs on
    // to the root.
    std::string path;
    for (const Object* at = &to; at && at != &from; at = at->parent())
        path = path.empty() ? at->name() : path.insert(0, "/").insert(0, at->name());
    return path;
}

}  // namespace

void addActionClips(Animation& clips, Object& holder) {
    Object& pose = holder.child(0);
    Object& model = pose.child(0);
    auto idle = std::make_shared<Clip>("Idle", 2s, Wrap::Loop);
    idle->position(pose.name(), Keys{{0, {}}, {1, {0, 0.002f, 0}}, {2, {}}}, Interpolation::Smooth);
    clips.add(idle);

    // The bolt clip follows every shot, so it opens with the kick: the rifle jumps up and back and settles, and only
    // then is the handle lifted, drawn, pushed home and turned down.
    auto bolt = std::make_shared<Clip>("Bolt", 1.1s);
    // A rifle without a bolt part skips these tracks and still gets the kick below.
    if (const Ref<Object> handle = model.descendantNamed(art::rifle_parts::bolt)) {
        const Vec3 home = handle->localPosition();
        // Position keys are absolute local positions, not offsets, so each one is built from the
        // part's resting place.
        const Vec3 back = home - Vec3{0, 0, 0.075f};
        const std::string path = pathBetween(holder, *handle);
        bolt->rotation(path,
                       Keys{{0, {}}, {0.3f, {}}, {0.4f, {0, 0, 70}}, {0.86f, {0, 0, 70}}, {0.96f, {}}, {1.1f, {}}});
        // The draw starts at 0.4, when the lift has ended, and the handle is home at 0.84, just
        // before it turns down from 0.86.
        bolt->position(path, Keys{{0, home}, {0.4f, home}, {0.55f, back}, {0.7f, back}, {0.84f, home}, {1.1f, home}});
    }
    // The kick has settled by 0.28, ahead of the handle's first move at 0.3.
    bolt->position(pose.name(), Keys{{0, {}}, {0.05f, {0, 0.012f, -0.07f}}, {0.28f, {}}, {1.1f, {}}},
                   Interpolation::Smooth);
    bolt->rotation(
        pose.name(),
        Keys{{0, {}}, {0.05f, {-9, 1, 3}}, {0.28f, {}}, {0.4f, {-2, 0, -8}}, {0.9f, {-2, 0, -8}}, {1.1f, {}}},
        Interpolation::Smooth);
    clips.add(bolt);

    auto reload = std::make_shared<Clip>("Reload", 1.6s);
    Ref<Object> magazine = model.descendantNamed(art::rifle_parts::magazine);
    // Rifle 0 has its magazine replaced by a holder of variants; moving that holder carries
    // whichever level is active.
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
    // The tilt is held from 0.3 to 1.3, while the magazine travels down and back.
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
    // Neither clip may start by itself: the dip and the raise wait to be played by name.
    clips.playAutomatically = false;
    (void)model;
}

}  // namespace vx::stage
