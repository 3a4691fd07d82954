/*
 * Checks how a JSON file overrides the default settings, how mistakes in it are reported, and
 * where the data and configuration folders lie. The settings tests write JSON into the scratch
 * folder, load it through Settings, and compare its values and problems() with the defaults and
 * the collected notices. The folder test needs no fixture; it works through environment variables
 * and compares paths.
 */
#include "platform/storage/settings.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/storage/folders.h"
#include "platform/storage/scratch.h"

namespace vx {
namespace {

using testing::HasSubstr;

class SettingsTest : public ScratchTest {
protected:
    std::filesystem::path file() const { return folder / "settings.json"; }
    // Each call replaces the same file, so a loop can load one case after another.
    Settings read(std::string_view json) {
        write(file(), json);
        return Settings(file());
    }
};

TEST_F(SettingsTest, WithoutAFileTheDefaultsStayOnThisMachine) {
    // Nothing has written the file yet. A missing file is no problem, whereas an empty one is
    // reported in AFileThatIsNotAJsonObjectLeavesEveryDefault.
    const Settings settings(file());
    EXPECT_TRUE(settings.problems().empty());
    for (const std::string* link : {&settings.links.store, &settings.links.developer, &settings.links.privacy,
                                    &settings.links.video, &settings.links.photos, &settings.links.network,
                                    &settings.links.messages, &settings.links.orrin, &settings.links.vesk}) {
        EXPECT_THAT(*link, testing::StartsWith("https://example.com/"));
    }
    EXPECT_EQ(settings.feedbackAddress, "feedback@example.com");
    EXPECT_EQ(settings.remoteValuesAddress, "");
    EXPECT_FALSE(settings.offline);
}

TEST_F(SettingsTest, EveryFieldCanBeSet) {
    const Settings settings = read(R"({
        "links": {"store": "https://shop.test/arena", "developer": "https://shop.test/maker",
                  "privacy": "https://maker.test/privacy", "video": "https://v.test/m", "photos": "https://p.test/m",
                  "network": "https://n.test/m", "messages": "https://m.test/m", "orrin": "https://shop.test/orrin",
                  "vesk": "HTTPS://shop.test/vesk"},
        "feedback": "player.care@maker.test",
        "ads": {"banner": "b-1", "rectangle": "r-1", "interstitial": "i-1", "rewarded": "w-1", "appOpen": "o-1"},
        "remoteValues": "http://127.0.0.1:8123/values.json",
        "offline": true
    })");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(settings.problems().empty()) << settings.problems().front();
    EXPECT_EQ(settings.links.store, "https://shop.test/arena");
    EXPECT_EQ(settings.links.messages, "https://m.test/m");
    // The scheme is accepted in capitals and the address is kept as written, not lowered.
    EXPECT_EQ(settings.links.vesk, "HTTPS://shop.test/vesk");
    EXPECT_EQ(settings.feedbackAddress, "player.care@maker.test");
    EXPECT_EQ(settings.adUnits.banner, "b-1");
    EXPECT_EQ(settings.adUnits.appOpen, "o-1");
    // Plain http passes for this field on the loopback host, while the table in the next test
    // refuses http for links.store and file: for this field.
    EXPECT_EQ(settings.remoteValuesAddress, "http://127.0.0.1:8123/values.json");
    EXPECT_TRUE(settings.offline);
}

TEST_F(SettingsTest, AWrongFieldNamesTheFileAndTheFieldAndKeepsItsDefault) {
    struct Case {
        const char* json;
        const char* told;  ///< part of the one problem
    };
    // Every row holds exactly one mistake: a wrong type, an unacceptable address or an unknown
    // key. Misspelled keys are reported at the top level and inside "links" alike, so they do not
    // pass silently.
    const Case cases[] = {
        {R"({"links": {"store": 42}})", R"(field "links.store" must be an https: address, not number)"},
        {R"({"links": {"store": "http://shop.test/arena"}})", R"(field "links.store" must be an https: address)"},
        {R"({"links": {"privacy": "javascript:void"}})", R"(field "links.privacy")"},
        {R"({"links": {"store": "https://shop.test/my game"}})", R"(field "links.store")"},
        {R"({"links": ["https://shop.test/arena"]})", R"(field "links" must be an object)"},
        {R"({"feedback": "nobody"})", R"(field "feedback" must be a mail address)"},
        {R"({"feedback": "a@b.test?subject=x"})", R"(field "feedback")"},
        {R"({"ads": {"banner": null}})", R"(field "ads.banner" must be text, not null)"},
        {R"({"remoteValues": "file:///etc/passwd"})", R"(field "remoteValues")"},
        {R"({"offline": "yes"})", R"(field "offline" must be true or false, not string)"},
        {R"({"ofline": true})", R"(field "ofline" is not a setting)"},
        {R"({"links": {"stroe": "https://shop.test/arena"}})", R"(field "links.stroe" is not a setting)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The sink gathers notices for the whole test. Without clearing, the second row would
        // compare two notices with one problem.
        notices.clear();
        const Settings settings = read(c.json);
        // Fatal on purpose, because the lines below index the first problem.
        ASSERT_EQ(settings.problems().size(), 1U);
        EXPECT_THAT(settings.problems()[0], HasSubstr(file().string()));
        EXPECT_THAT(settings.problems()[0], HasSubstr(c.told));
        EXPECT_EQ(notices, settings.problems()) << "the player is told";
        // Settings() built without a path supplies the expected defaults, so this test need not
        // repeat them.
        EXPECT_EQ(settings.links.store, Settings().links.store);
        EXPECT_EQ(settings.feedbackAddress, Settings().feedbackAddress);
        EXPECT_FALSE(settings.offline);
    }
}

TEST_F(SettingsTest, AGoodFieldBesideABadOneIsStillRead) {
    // The number given for store costs one problem, and reading still goes on to developer.
    const Settings settings = read(R"({"links": {"store": 7, "developer": "https://shop.test/maker"}})");
    EXPECT_EQ(settings.problems().size(), 1U);
    EXPECT_EQ(settings.links.developer, "https://shop.test/maker");
}

TEST_F(SettingsTest, AFileThatIsNotAJsonObjectLeavesEveryDefault) {
    // In turn: an object cut short, text that is not JSON, valid JSON of the wrong kind, and an
    // empty file. The first has a complete "offline": true before it breaks off, yet that value
    // must not take hold.
    for (const char* json : {"{\"offline\": true,", "offline = true", "[true]", ""}) {
        SCOPED_TRACE(json);
        const Settings settings = read(json);
        ASSERT_EQ(settings.problems().size(), 1U);
        EXPECT_THAT(settings.problems()[0], HasSubstr(file().string()));
        EXPECT_THAT(settings.problems()[0], HasSubstr("the defaults are used"));
        EXPECT_FALSE(settings.offline);
    }
}

TEST(FoldersTest, TheDataOptionHoldsBothOtherwiseTheBaseDirectoriesDo) {
    struct Case {
        std::optional<std::filesystem::path> option;
        const char* dataHome;  ///< null: unset
        const char* configHome;
        std::filesystem::path data;
        std::filesystem::path config;
    };
    // A relative option is expected to be resolved against the working directory, so the expected
    // path is computed here.
    const std::filesystem::path here = std::filesystem::current_path();
    const Case cases[] = {
        {"/srv/run", "/xdg/data", "/xdg/config", "/srv/run", "/srv/run"},
        {"relative/run", nullptr, nullptr, here / "relative/run", here / "relative/run"},
        {std::nullopt, "/xdg/data", "/xdg/config", "/xdg/data/vexmoor-arena", "/xdg/config/vexmoor-arena"},
        {std::nullopt, nullptr, nullptr, "/home/player/.local/share/vexmoor-arena",
         "/home/player/.config/vexmoor-arena"},
        {std::nullopt, "relative", "", "/home/player/.local/share/vexmoor-arena", "/home/player/.config/vexmoor-arena"},
    };
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.string());
        for (const auto& [variable, value] :
             {std::pair{"XDG_DATA_HOME", c.dataHome}, {"XDG_CONFIG_HOME", c.configHome}}) {
            // The environment belongs to the whole process, so each row sets or unsets both
            // variables instead of inheriting the previous row's. Null and empty differ: the last
            // row sets XDG_CONFIG_HOME to an empty string and still expects the folder under HOME.
            value ? setenv(variable, value, 1) : unsetenv(variable);
        }
        const Folders folders(c.option);
        EXPECT_EQ(folders.data(), c.data);
        EXPECT_EQ(folders.config(), c.config);
        // Only the folder of the save file is checked, not its name.
        EXPECT_EQ(folders.saveFile().parent_path(), c.data);
        EXPECT_EQ(folders.settingsFile(), c.config / "settings.json");
    }
}

}  // namespace
}  // namespace vx
