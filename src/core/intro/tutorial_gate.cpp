/*
 * Reads the scene name and both stored numbers afresh on each call, so a stored tutorial pass
 * counts from the next call on.
 */
#include "core/intro/tutorial_gate.h"

#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx {

bool tutorialPending(World& world) {
    const Preferences& preferences = world.service<Preferences>();
    return world.sceneName() == scenes::city && preferences.getInt(keys::levelNum) == 0 &&
           preferences.getInt(keys::tutorial) == 0;
}

}  // namespace vx
