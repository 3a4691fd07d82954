#pragma once

namespace vx {

/// Puts the main campaign's crowd reactions into the bullet camera's table, one for each mission that has one: when
/// the deciding bullet arrives, the frozen scene comes back to life as that mission scripts it (bystanders run off
/// along their paths, some turn nervous, the motorbike falls, the limousine's door opens). Content calls it once.
void installCrowdReactions();

}  // namespace vx
