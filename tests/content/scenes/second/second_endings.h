#pragma once

#include <string_view>
#include <vector>

#include "platform/base/seconds.h"

namespace vx {

/// How each mission of the second campaign is won and lost: who falls, after how long, and how long the outcome may
/// take to come.
struct Road {
    Seconds before = 0s;  ///< waited before anyone falls
    std::vector<std::string_view> fall;
    Seconds within = 5s;  ///< for the canvas, once they have
};
struct Ending {
    int mission;  ///< 0-based
    Road win;
    Road lose;  ///< no one falling and no wait: nothing in the mission loses it
};

inline const Ending endings[] = {
    {0, {0s, {"Red"}}, {0s, {"Blue"}}},
    {1, {0s, {"Green"}}, {0s, {"Red"}}},
    {2, {0s, {"Cap"}}, {0s, {"Beggar"}}},
    {3, {0s, {"Gunman"}}, {0s, {"Caller"}}},
    {4, {24s, {"Buyer"}}, {0s, {"Courier"}}},
    {5, {0s, {"Blue", "Blue 2"}}, {0s, {"Red 2"}}},
    {6, {0s, {"Target"}}, {}},
    {7, {0s, {"Boss"}}, {0s, {}, 60s}},                    // the helicopter lifts off with him
    {8, {0s, {"Soldier 1", "Soldier 2"}}, {0s, {}, 60s}},  // the guards' fire or the prisoner at the gate
    {9, {0s, {"Rigger"}}, {}},
    {10, {28s, {"Climber"}}, {0s, {}, 90s}},  // he is in at the window and away
    {11, {0s, {"Bomber"}}, {0s, {}, 40s}},    // he reaches the crowd
    {12, {0s, {"Hostage Taker"}}, {0s, {"Hostage"}}},
    {13, {0s, {"Robber"}}, {0s, {}, 75s}},  // the van leaves once the three sacks are in
    {14, {0s, {"Executioner"}}, {0s, {"Victim"}}},
    {15, {0s, {"Driver"}}, {0s, {"Officer"}}},
    {16, {0s, {"Gangster"}}, {0s, {"Minder"}}},
    {17, {0s, {"Broker", "Banker"}}, {0s, {}, 70s}},
    {18, {0s, {"Cap"}}, {0s, {"Beggar"}}},
    {19, {0s, {"Red", "Blue", "Green"}}, {0s, {}, 60s}},  // one reaches the corner
    {20, {0s, {"Pickpocket"}}, {0s, {"Mark"}}},
    {21, {0s, {"Red"}}, {0s, {"Green"}}},
};

}  // namespace vx
