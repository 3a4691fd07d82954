/*
 * Stores a mission's outcome as one word under a single preference key, each write replacing the
 * last.
 */
#include "campaigns/second/outcome.h"

#include "core/hud/level_loading.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"

namespace vx::outcome_channel {

void write(World& world, std::string_view word) { world.service<Preferences>().set(keys::outcome, std::string(word)); }

std::string read(World& world) { return world.service<Preferences>().getString(keys::outcome); }

void lost(World& world) {
    // Raised before the word is written, so whoever finds the word finds the flag too.
    level_loading::failed = true;
    write(world, failed);
}

}  // namespace vx::outcome_channel
