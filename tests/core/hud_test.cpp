// The mission scene's own set-up: which missions are played by night.
#include <gtest/gtest.h>

#include "mission_fixture.h"
#include "platform/render/environment.h"

namespace vx {
namespace {

/// A mission by index and the sky it is played under.
struct SkyCase {
    int mission;
    bool night;
    bool fog;  ///< checked only where the night brings its own haze
};

class Sky : public MissionTest, public testing::WithParamInterface<SkyCase> {};

TEST_P(Sky, IsNightOnlyInTheMissionsSetAfterDark) {
    load(GetParam().mission);
    const Environment& sky = world.service<Environment>();
    EXPECT_EQ(sky.look.night, GetParam().night);
    if (GetParam().fog) {
        EXPECT_TRUE(sky.fog);
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, Sky,
                         testing::Values(SkyCase{5, true, true}, SkyCase{6, true, true}, SkyCase{13, true, true},
                                         SkyCase{31, true, true}, SkyCase{14, true, false}, SkyCase{34, true, false},
                                         SkyCase{36, true, false}, SkyCase{0, false, false}, SkyCase{4, false, false},
                                         SkyCase{30, false, false}));

}  // namespace
}  // namespace vx
