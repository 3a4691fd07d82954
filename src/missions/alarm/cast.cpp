#include "missions/alarm/cast.h"

#include "core/mission/game_stat.h"
#include "core/mission/stored_index.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/ui/graphics.h"
#include "services/names/objects.h"

namespace vx::cast {
namespace {

/// The children `first` to `last` of `parent`; a child out of range is an error that names the parent.
template <class Visit>
void forRange(const Object& parent, int first, int last, Visit visit) {
    const int end = last == toLast ? parent.childCount() - 1 : last;
    for (int i = first; i <= end; ++i) visit(parent.child(i));
}

}  // namespace

Object& person(const World& world, int index) { return world.find(objects::characters)->child(index); }
Object& path(const World& world, int index) { return world.find(objects::pathsRun)->child(index); }
PathMover& pathMover(const World& world, int index) { return path(world, index).get<PathMover>(); }

void cue(const World& world, int first, int last, std::string_view parameter, bool value, bool wake) {
    forRange(*world.find(objects::characters), first, last, [&](Object& one) {
        // A person who has died leaves an empty place that keeps the others' indices; there is no one to cue there.
        const Ref<Animator> animator = one.find<Animator>();
        if (!animator) return;
        if (wake) animator->setEnabled(true);
        animator->setBool(parameter, value);
    });
}

void switchPaths(const World& world, int first, int last, bool on) {
    forRange(*world.find(objects::pathsRun), first, last, [on](Object& one) { one.setActive(on); });
}

int missionNumber(World& world) { return missionIndex(world.service<Preferences>()) + 1; }

GameStat& controller(const World& world) { return world.find(objects::gameManager)->get<GameStat>(); }

void warn(Object& warningImage, std::string_view text) {
    Text& label = warningImage.child(0).child(1).get<Text>();
    label.text = text;
    label.color = {1, 0, 0, 1};
}

}  // namespace vx::cast
