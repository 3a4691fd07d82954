#pragma once

#include <filesystem>
#include <string_view>

#include "platform/scene/service.h"

namespace vx {

/// The engine's own analytics: custom events with one integer parameter, kept as JSON lines in a file of bounded
/// size in the data folder. Nothing leaves the machine.
class EngineAnalytics : public Service {
public:
    static constexpr std::uintmax_t limit = 256 * 1024;  ///< bytes; past it the file starts afresh

    EngineAnalytics() = default;  ///< keeps nothing
    explicit EngineAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void customEvent(std::string_view name, std::string_view parameter, int value);

private:
    std::filesystem::path file_;
};

}  // namespace vx
