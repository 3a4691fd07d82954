#include "platform/sdk/link_opener.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/base/log.h"

namespace vx {
namespace {

bool startsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

/// A known scheme with something after it, and no space or control character, which a well-made link has escaped:
/// so the opener receives one link, whole.
bool acceptable(std::string_view link) {
    if (std::ranges::any_of(link, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; })) {
        return false;
    }
    if (startsWithFolded(link, "https://")) {
        const std::string_view rest = link.substr(8);
        return !rest.empty() && rest.find_first_of("/?#") != 0;  // a host comes first
    }
    if (startsWithFolded(link, "mailto:")) return link.size() > 7;
    return false;
}

bool handToDesktop(const std::string& link) {
    // The desktop's opener is started as a program of its own, with the link as its one argument.
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    log::warning("the link {} could not be opened: {}", link, SDL_GetError());
    return false;
}

}  // namespace

LinkOpener::LinkOpener() : hand_(handToDesktop) {}

bool LinkOpener::open(std::string_view link) {
    if (!acceptable(link)) {
        log::warning("the link \"{}\" was not opened: only https: and mailto: links are", link);
        return false;
    }
    log::info("opening {}", link);
    return hand_(std::string(link));
}

}  // namespace vx
