#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace vx {

class Animator;
class NavAgent;
class Object;

/// The two halves of a stop on a patrol loop, which soldiers and civilians walk alike; the wait between them, and
/// what cuts it short, is each walker's own.
namespace patrol {

/// At a waypoint: stands idle with the agent held, and picks the next point, the first again after the last.
void halt(int& current, std::size_t points, const Ref<Animator>& animator, const Ref<NavAgent>& agent);
/// Walks on to the point picked.
void walkOn(const std::vector<Ref<Object>>& points, int current, const Ref<Animator>& animator,
            const Ref<NavAgent>& agent);

}  // namespace patrol
}  // namespace vx
