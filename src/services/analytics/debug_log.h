#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace vx {

/// The services' own log lines: a time, a coloured bold tag and the message, in the text markup of the game's
/// labels. Silent until `EnableLogging` is set. Main thread only, since the lines share one buffer.
class QIRO_Debug {
public:
    static inline bool EnableLogging = false;
    static constexpr std::string_view InfoColor = "cyan";
    static constexpr std::string_view WarningColor = "yellow";
    static constexpr std::string_view ErrorColor = "red";
    static constexpr std::string_view SuccessColor = "lime";
    static constexpr std::string_view CriticalColor = "magenta";

    static void Log(std::string_view message, std::string_view tag, const Object* context = nullptr);
    static void LogWarning(std::string_view message, std::string_view tag, const Object* context = nullptr);
    static void LogError(std::string_view message, std::string_view tag, const Object* context = nullptr);
    static void LogSuccess(std::string_view message, std::string_view tag, const Object* context = nullptr);
    static void LogCritical(std::string_view message, std::string_view tag, const Object* context = nullptr);
    static void LogCustom(std::string_view message, std::string_view tag, std::string_view color,
                          const Object* context = nullptr);

    /// "[12:04:31] <b><color=cyan>[Ads]</color></b> loaded"
    static const std::string& Format(std::string_view message, std::string_view tag, std::string_view color);

private:
    static inline std::string builder;
    static inline bool ShowTimestamp = true;
};

}  // namespace vx
