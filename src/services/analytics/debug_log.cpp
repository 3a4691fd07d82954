/*
 * Builds marked-up log lines and hands them to the platform's log. Each Log method picks a level
 * and a colour, has `Format` fill the shared buffer and passes that to `write`, which adds the
 * name of the context object if there is one. `EnableLogging` is tested before `Format`, so a
 * silent run spends nothing on formatting.
 */
#include "services/analytics/debug_log.h"

#include <ctime>

#include "platform/base/log.h"

namespace vx {
namespace {

void write(log::Level level, const std::string& line, const Object* context) {
    if (!QIRO_Debug::EnableLogging) return;
    log::write(level, context ? fmt::format("{} ({})", line, context->name()) : line);
}

}  // namespace

// Returns the shared buffer itself, so the text holds only until the next call; a caller that
// keeps it must copy it.
const std::string& QIRO_Debug::Format(std::string_view message, std::string_view tag, std::string_view color) {
    builder.clear();
    if (ShowTimestamp) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The time takes eight characters and a terminator, nine bytes of the sixteen.
        char clock[16];
        std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
        builder += fmt::format("[{}] ", clock);
    }
    builder += fmt::format("<b><color={}>[{}]</color></b> {}", color, tag, message);
    return builder;
}

void QIRO_Debug::Log(std::string_view message, std::string_view tag, const Object* context) {
    if (EnableLogging) write(log::Level::Info, Format(message, tag, InfoColor), context);
}
void QIRO_Debug::LogSuccess(std::string_view message, std::string_view tag, const Object* context) {
    if (EnableLogging) write(log::Level::Info, Format(message, tag, SuccessColor), context);
}
void QIRO_Debug::LogCustom(std::string_view message, std::string_view tag, std::string_view color,
                           const Object* context) {
    if (EnableLogging) write(log::Level::Info, Format(message, tag, color), context);
}
void QIRO_Debug::LogWarning(std::string_view message, std::string_view tag, const Object* context) {
    if (EnableLogging) write(log::Level::Warning, Format(message, tag, WarningColor), context);
}
void QIRO_Debug::LogError(std::string_view message, std::string_view tag, const Object* context) {
    if (EnableLogging) write(log::Level::Error, Format(message, tag, ErrorColor), context);
}
void QIRO_Debug::LogCritical(std::string_view message, std::string_view tag, const Object* context) {
    // Goes out at the Error level, so only the tag's colour tells it from `LogError`.
    if (EnableLogging) write(log::Level::Error, Format(message, tag, CriticalColor), context);
}

}  // namespace vx
