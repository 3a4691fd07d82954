/*
 * Feeds links to a LinkOpener whose handler merely records them, and asks Reachability for its
 * answer under both values of the offline setting. An accepted link must reach the handler
 * unchanged and make open() return true. A refused one must not reach it, returns false and logs
 * exactly one warning.
 */
#include "platform/sdk/link_opener.h"

#include <vector>

#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/sdk/reachability.h"

namespace vx {
namespace {

TEST(LinkOpener, HandsOnOnlyWholeHttpsAndMailLinks) {
    std::vector<std::string> handed;
    std::vector<std::string> warnings;
    // The sink refers to a local list, so it is taken away at the end of the test, before that
    // list is destroyed.
    log::setSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    LinkOpener opener([&](const std::string& link) {
        handed.push_back(link);
        return true;
    });
    struct Case {
        const char* link;
        bool handed;
    };
    // The scheme alone is not enough: https needs a host and mailto an address. Capitals in the
    // scheme are accepted.
    for (const Case& c : {
             Case{"https://example.com/games/vexmoor-arena", true},
             Case{"HTTPS://example.com/privacy", true},
             Case{"mailto:feedback@example.com?subject=Vexmoor%3fFEEDBACK&body=Please%20Enter%0a", true},
             Case{"http://example.com/games/vexmoor-arena", false},  // not encrypted
             Case{"file:///etc/passwd", false},
             Case{"javascript:void(0)", false},
             Case{"steam://run/1", false},
             Case{"/usr/bin/xterm", false},
             Case{"--help", false},
             Case{"https://", false},
             Case{"https:///etc/passwd", false},
             Case{"mailto:", false},
             Case{"https://example.com/a b", false},  // a space must have been escaped
             Case{"mailto:a@example.com?body=one\ntwo", false},
             Case{"", false},
         }) {
        SCOPED_TRACE(c.link);
        handed.clear();
        warnings.clear();
        EXPECT_EQ(opener.open(c.link), c.handed);
        EXPECT_EQ(handed, c.handed ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        EXPECT_EQ(warnings.size(), c.handed ? 0U : 1U);
    }
    log::setSink(nullptr);
}

TEST(Reachability, OnlineUnlessTheSettingsSayOffline) {
    for (const bool offline : {false, true}) {
        // A new world for each pass, so no service keeps the earlier setting.
        World world;
        world.provide<Settings>(std::make_unique<Settings>()).offline = offline;
        EXPECT_EQ(world.service<Reachability>().online(), !offline);
    }
}

}  // namespace
}  // namespace vx
