/*
 * Logs events to a file in a temporary folder and reads it back line by line to check order, JSON
 * escaping and the size bound. The log is still open while it is read, so each event must have
 * reached the file by then.
 */
#include "platform/sdk/analytics_service.h"

#include <fstream>

#include "support/world_test.h"

namespace vx {
namespace {

std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

class AnalyticsFileTest : public WorldTest {
protected:
    AnalyticsFileTest() { std::filesystem::create_directories(folder); }
    ~AnalyticsFileTest() override { std::filesystem::remove_all(folder); }
    // The process number keeps test programs that run side by side out of each other's folders.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("analytics-{}", getpid());
};

TEST_F(AnalyticsFileTest, EventsAreLinesInTheOrderTheyHappened) {
    AnalyticsFile log(world, folder / "analytics.jsonl");
    log.logEvent("levelStart1");
    step();
    log.logEvent("startup_device_info", {{"device_model", "Board \"X\""}, {"os", "Linux"}});
    log.logEvent("levelcomp1");
    const auto written = lines(log.file());
    ASSERT_EQ(written.size(), 3U);
    EXPECT_NE(written[0].find(R"("event":"levelStart1")"), std::string::npos);
    // The quotes inside the value must reach the file with a backslash before each.
    EXPECT_NE(written[1].find(R"("device_model":"Board \"X\"")"), std::string::npos) << written[1];
    EXPECT_NE(written[2].find(R"("event":"levelcomp1")"), std::string::npos);
}

TEST_F(AnalyticsFileTest, TheFileStaysWithinItsBound) {
    AnalyticsFile log(world, folder / "analytics.jsonl", 1000);
    for (int i = 0; i < 100; ++i) log.logEvent(fmt::format("event{}", i));
    EXPECT_LE(std::filesystem::file_size(log.file()), 1000U);
    // Older events move to a second file, which is held to the same 1000 bytes.
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl.old"), 1000U);
    const auto latest = lines(log.file());
    EXPECT_NE(latest.back().find("event99"), std::string::npos) << "the newest events are kept";
}

}  // namespace
}  // namespace vx
