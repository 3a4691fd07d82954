/*
 * Switches one patrol walker between standing at a waypoint and walking to the next; halt moves
 * the index that a later walkOn reads, and the caller keeps it between the two.
 */
#include "campaigns/soldier/patrol.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/object.h"

namespace vx::patrol {

void halt(int& current, std::size_t points, const Ref<Animator>& animator, const Ref<NavAgent>& agent) {
    ++current;
    if (animator) animator->setBool("Idle", true);
    // With 3 points, arriving while current is 2 makes it 3, which wraps to 0.
    if (current >= static_cast<int>(points)) {
        log::info("InFinalPoint");
        current = 0;
    }
    if (agent) agent->setEnabled(false);
}

void walkOn(const std::vector<Ref<Object>>& points, int current, const Ref<Animator>& animator,
            const Ref<NavAgent>& agent) {
    if (animator) animator->setBool("Idle", false);
    if (agent) {
        agent->setEnabled(true);
        agent->setDestination(points[static_cast<std::size_t>(current)]->position());
    }
}

}  // namespace vx::patrol
