#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The game's diagnostic log. Main thread only.
namespace vx::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Replaces where lines go. The initial sink prints warnings and errors to the standard error stream.
void setSink(Sink sink);
void setEnabled(bool enabled);
bool enabled();
void write(Level level, std::string_view line);

/// Tells the player about trouble with the machine (a damaged save, no sound), even while the log is off.
void notice(std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled()) write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled()) write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled()) write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vx::log
