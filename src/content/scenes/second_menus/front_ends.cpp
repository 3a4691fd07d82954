/*
 * Remembers which front end of the second campaign the player is in: enter and leave set it and
 * change scene, and buildRemembered builds the menu it names.
 */
#include "content/scenes/second_menus/front_ends.h"

#include "services/names/scenes.h"

namespace vx::second_menus {

FrontEnd& lastFrontEnd() {
    static FrontEnd remembered = FrontEnd::None;
    return remembered;
}

void enter(World& world, FrontEnd frontEnd) {
    // Set before the load, so that a scene built from it finds the new value.
    lastFrontEnd() = frontEnd;
    world.loadScene(frontEnd == FrontEnd::Panel ? scenes::panelMenu : scenes::carouselMenu);
}

void leave(World& world) {
    lastFrontEnd() = FrontEnd::None;
    world.loadScene(scenes::mainMenu);
}

bool buildRemembered(World& world) {
    switch (lastFrontEnd()) {
        case FrontEnd::Panel: buildPanelMenu(world); return true;
        case FrontEnd::Carousel: buildCarouselMenu(world); return true;
        case FrontEnd::None: return false;
    }
    return false;
}

}  // namespace vx::second_menus
