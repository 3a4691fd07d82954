#include "platform/sdk/clipboard.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace vx {

void Clipboard::copy(std::string text) {
    text_ = std::move(text);
    // Without a window (a playtest, a test) there is no desktop clipboard to reach.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text_.c_str()) != 0) {
        log::warning("the text could not be copied: {}", SDL_GetError());
    }
}

void Clipboard::share(std::string_view /*subject*/, std::string_view text) {
    copy(std::string(text));
    log::info("shared by copying \"{}\"", text);
}

}  // namespace vx
