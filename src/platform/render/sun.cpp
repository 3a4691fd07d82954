/*
 * Keeps a sun listed in the shared `Drawables` only while it is live.
 */
#include "platform/render/sun.h"

#include "platform/render/drawables.h"

namespace vx {

void Sun::onEnabled() { service<Drawables>().suns.enter(*this); }
void Sun::onDisabled() { service<Drawables>().suns.leave(*this); }

}  // namespace vx
