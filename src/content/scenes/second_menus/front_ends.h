#pragma once

#include "platform/scene/world.h"

namespace vx::second_menus {

/// The second campaign's two ways in: a menu of panels with a mission grid, and a carousel of mission files.
enum class FrontEnd { None, Panel, Carousel };

/// The front end that the player left the main panel for, kept for the run only; "Menu Scene" opens on it.
FrontEnd& lastFrontEnd();

/// Goes to a front end from the main panel, and remembers it.
void enter(World& world, FrontEnd frontEnd);
/// Back to the main panel; the menu opens there from now on.
void leave(World& world);

void buildPanelMenu(World& world);
void buildCarouselMenu(World& world);
/// The front end remembered, in place of the main panel; false if there is none.
bool buildRemembered(World& world);

}  // namespace vx::second_menus
