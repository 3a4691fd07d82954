#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/service.h"

namespace vx {

class World;

/// Where the game's analytics events go. Events are fire-and-forget: nothing comes back but the start-up's answer.
class AnalyticsService : public Service {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    /// The start-up's answer when everything the service needs is there.
    static constexpr std::string_view available = "Available";

    /// The desktop's own: a file of JSON lines in the data folder.
    static std::unique_ptr<AnalyticsService> local(World& world);

    /// Checks what the service needs; `done` receives `available` or the name of what is missing, on the main
    /// thread and never inside this call.
    virtual void start(std::function<void(std::string_view status)> done) = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters = {}) = 0;
};

/// Appends each event as one line of JSON to a file, `{"date":...,"frame":...,"event":...,"parameters":{...}}`, in
/// the order in which they happened. When the file would pass `limit` bytes it is moved aside as ".old", replacing
/// the one before, and a fresh file begun: so the log never takes more than twice the limit.
class AnalyticsFile : public AnalyticsService {
public:
    static constexpr std::uintmax_t defaultLimit = 512 * 1024;

    /// In the data folder, when the world was given one; otherwise the events are dropped.
    explicit AnalyticsFile(World& world);
    AnalyticsFile(World& world, std::filesystem::path file, std::uintmax_t limit = defaultLimit);

    void start(std::function<void(std::string_view status)> done) override;
    void logEvent(std::string_view name, const Parameters& parameters = {}) override;
    void beginFrame() override;

    const std::filesystem::path& file() const { return file_; }

private:
    World& world_;
    std::filesystem::path file_;
    std::uintmax_t limit_;
    std::function<void(std::string_view)> starting_;
    bool warned_ = false;
};

}  // namespace vx
