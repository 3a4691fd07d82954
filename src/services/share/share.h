#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace vx {

/// Shares the game's store page through the system's share sheet; a desktop copies it, ready to paste.
class ShareApp : public Component {
public:
    std::string subject = "Download and Play Now Vexmoor Arena";
    std::string body;  ///< the store page, from the settings when left empty

    void shareText();
};

/// Opens the player's mail program with a feedback mail to the maker.
class SendMailClass : public Component {
public:
    void EmailUs();
    /// The mail link: the address, then the escaped subject and body.
    static std::string mailLink(std::string_view address);
    /// Escapes every byte a mail link cannot carry as %xx in lower case, a space as %20.
    static std::string MyEscapeURL(std::string_view text);
};

}  // namespace vx
