/*
 * Appends each analytics event as one line of JSON to a file in the world's data folder. Starting
 * only stores a callback, which the next beginFrame answers. Logging doesn't wait for that answer,
 * and it opens the file anew for each event.
 */
#include "platform/sdk/analytics_service.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/storage/folders.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

fs::path dataFileOf(const World& world) {
    const Folders* folders = world.findService<Folders>();
    // Looked up once, at construction; with no Folders service by then the path is empty and
    // logEvent drops every event.
    return folders ? folders->data() / "analytics.jsonl" : fs::path{};
}

std::string isoDate(Time::Date date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::unique_ptr<AnalyticsService> AnalyticsService::local(World& world) {
    return std::make_unique<AnalyticsFile>(world);
}

AnalyticsFile::AnalyticsFile(World& world) : AnalyticsFile(world, dataFileOf(world)) {}

AnalyticsFile::AnalyticsFile(World& world, fs::path file, std::uintmax_t limit)
    : world_(world), file_(std::move(file)), limit_(limit) {}

void AnalyticsFile::start(std::function<void(std::string_view status)> done) { starting_ = std::move(done); }

void AnalyticsFile::beginFrame() {
    if (!starting_) return;
    // Emptied before the call, so that a start() made inside the callback survives until the next
    // frame.
    const auto done = std::exchange(starting_, {});
    done(available);
}

void AnalyticsFile::logEvent(std::string_view name, const Parameters& parameters) {
    if (file_.empty()) return;
    nlohmann::json line = {
        {"date", isoDate(world_.time().date())}, {"frame", world_.time().frame()}, {"event", std::string(name)}};
    if (!parameters.empty()) {
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& [key, value] : parameters) fields[key] = value;
        line["parameters"] = std::move(fields);
    }
    // Invalid UTF-8 in a name is replaced rather than refused: the event still counts.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code error;
    const std::uintmax_t size = fs::file_size(file_, error);
    // With a limit of 1000, a 950-byte file and a 60-byte line make 1010, so the file moves to
    // ".old", replacing the previous one. A missing file sets the error and skips this.
    if (!error && size + text.size() > limit_) {
        fs::path old = file_;
        old += ".old";
        fs::rename(file_, old, error);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
    // Buffered output could otherwise fail unnoticed after the check below.
    out.flush();
    if (!out && !warned_) {
        warned_ = true;
        log::warning("analytics events cannot be written to {}", file_.string());
    }
}

}  // namespace vx
