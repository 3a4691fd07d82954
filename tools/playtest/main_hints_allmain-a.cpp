#include "playtest/main_hints.h"
#include "services/names/objects.h"

namespace vx::playtest {

std::span<const Hint> firstMissionHints() {
    constexpr std::string_view dead = "You are dead";
    static const std::vector<Hint> table = {
        // The double agent's contact is the innocent beside him.
        {.mission = 1, .loseAt = "Contact"},
        {.mission = 2, .loseAt = "Waiting Woman"},
        {.mission = 3, .loseAt = "Dealer"},
        {.mission = 4, .loseAt = "Buyer"},
        // The leader falls last: his fall gives the others the word, and then they shoot the player.
        {.mission = 5,
         .order = {"Terrorist Lookout", "Terrorist Gunner", "Terrorist Leader"},
         .loseAt = "Terrorist Leader",
         .loseShots = 1,
         .reason = dead},
        {.mission = 6, .order = {"Robber 2", "Robber", objects::capTarget}, .loseAt = "Bank Guard"},
        // A plain muzzle's round stops at the limit of its range and fails nothing: the killer then gets away.
        {.mission = 7,
         .loseAt = "Real Target",
         .loseShots = 1,
         .reason = "Target is out of range of your gun, Please Upgrade Your Gun Muzzle.",
         .loseUpgraded = false},
        {.mission = 8, .loseAt = "Waiting Woman"},
        // One gunman down, the other has the time to shoot the player.
        {.mission = 9,
         .order = {objects::fatCriminal, objects::blackCriminal},
         .loseAt = objects::fatCriminal,
         .loseShots = 1,
         .reason = dead},
        {.mission = 10, .order = {objects::oldMansAttacker}, .loseAt = objects::oldMan},
        {.mission = 11, .loseAt = "Bodyguard"},
        {.mission = 12, .loseAt = "Lookout", .before = 3s},
        {.mission = 13, .order = {"Grocery Robber 1", "Grocery Robber 2", "Grocery Robber 3"}, .loseAt = "Grocer"},
        {.mission = 14, .loseAt = "Night Worker"},
        {.mission = 15, .loseAt = "Contact"},
        {.mission = 16, .loseAt = "Shop Girl"},
        // The tyre first, so that the car stops and its two get out where they can be shot.
        {.mission = 17, .order = {objects::shotTyre, "Target1_2", "Target2_2"}, .loseAt = "Onlooker"},
        {.mission = 18, .loseAt = "Agent Brask", .before = 6s},
        {.mission = 19, .loseAt = "Cameraman"},
    };
    return table;
}

}  // namespace vx::playtest
