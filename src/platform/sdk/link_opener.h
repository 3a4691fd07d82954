#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/service.h"

namespace vx {

/// Hands links to the desktop's browser or mail program: store pages, social pages, the feedback mail. Only
/// well-formed https: and mailto: links go; any other is refused with a warning, since links come from a file that
/// anyone can edit, and a link of another kind could start a program.
class LinkOpener : public Service {
public:
    /// Passes on a link that was found acceptable; true if it was taken.
    using Hand = std::function<bool(const std::string& link)>;

    /// Hands links to the desktop, never through a shell.
    LinkOpener();
    /// Hands links to `hand` instead, as a playtest does, so that no browser opens.
    explicit LinkOpener(Hand hand) : hand_(std::move(hand)) {}

    /// True if the link was acceptable and handed on.
    bool open(std::string_view link);

private:
    Hand hand_;
};

}  // namespace vx
