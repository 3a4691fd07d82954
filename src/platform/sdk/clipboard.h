#pragma once

#include <string>
#include <string_view>

#include "platform/scene/service.h"

namespace vx {

/// The desktop's clipboard, which also stands in for a phone's share sheet.
class Clipboard : public Service {
public:
    /// Puts `text` on the desktop's clipboard while there is a window, and keeps it here in any case.
    void copy(std::string text);
    /// What the game last copied, whether or not the desktop took it.
    const std::string& text() const { return text_; }

    /// A phone would offer its sharing targets. The desktop copies the text, ready to paste wherever the player
    /// shares it; the subject has nowhere to go.
    void share(std::string_view subject, std::string_view text);

private:
    std::string text_;
};

}  // namespace vx
