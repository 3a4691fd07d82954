/*
 * Logs each custom event and, when a file path is set, appends it as one JSON line, emptying the
 * file first once it has reached the limit.
 */
#include "platform/sdk/engine_analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"

namespace vx {

void EngineAnalytics::customEvent(std::string_view name, std::string_view parameter, int value) {
    log::info("analytics event {} ({}= {})", name, parameter, value);
    if (file_.empty()) return;
    std::error_code error;
    // A missing file gives a huge size and an error; the error wins, so the file is opened for
    // appending and created.
    const bool full = std::filesystem::file_size(file_, error) >= limit && !error;
    std::ofstream out(file_, full ? std::ios::trunc : std::ios::app);
    const nlohmann::json line{{"event", name}, {"parameters", {{parameter, value}}}};
    out << line.dump() << '\n';
    if (!out) log::warning("the analytics file {} cannot be written", file_.string());
}

}  // namespace vx
