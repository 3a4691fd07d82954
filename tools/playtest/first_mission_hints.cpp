// The hint rows of the main campaign's missions to 19: whom to take first, and how each is lost.
#include "playtest/main_campaign.h"
#include "services/names/objects.h"

namespace vx::playtest {
namespace {

constexpr std::string_view innocentShot = "You Killed an innocent.";
constexpr std::string_view playerDead = "You are dead";
constexpr std::string_view targetLost = "You lost your Target";

}  // namespace

std::vector<MissionHint> firstMissionHints() {
    return {
        // The double agent's contact is the innocent beside him.
        {.mission = 1, .innocent = "Contact", .reason = innocentShot},
        // Where a mission has a way of its own to be lost (the target gets away, the clock runs out), it is lost so.
        {.mission = 2, .lose = LoseBy::Waiting, .reason = targetLost},
        {.mission = 3, .innocent = "Dealer", .reason = innocentShot},
        {.mission = 4, .innocent = "Buyer", .reason = innocentShot},
        // The first to fall is the others' signal to shoot the player.
        {.mission = 5,
         .order = {"Terrorist Lookout", "Terrorist Gunner", "Terrorist Leader"},
         .innocent = "Terrorist Leader",
         .reason = playerDead,
         .loseShots = 1},
        // The robbers run at the player's roof and stop at their van, where they can be shot standing.
        {.mission = 6,
         .order = {"Robber 2", "Robber", objects::capTarget},
         .innocent = "Bank Guard",
         .reason = innocentShot,
         .before = 12s},
        // With a plain muzzle the killer is out of range: he walks on until he is lost. The limit of range is a wall
        // that the eye sees through, which the player's look down the ray takes for cover, so no round is wasted.
        {.mission = 7,
         .lose = LoseBy::Waiting,
         .reason = "Target is out of range of your gun, Please Upgrade Your Gun Muzzle.",
         .loseUpgraded = false},
        {.mission = 8, .innocent = "Waiting Woman", .reason = innocentShot},
        // One gunman down, the other has the time to shoot the player.
        {.mission = 9,
         .order = {objects::fatCriminal, objects::blackCriminal},
         .innocent = objects::fatCriminal,
         .reason = playerDead,
         .loseShots = 1},
        {.mission = 10, .order = {objects::oldMansAttacker}, .lose = LoseBy::Waiting, .reason = targetLost},
        {.mission = 11, .lose = LoseBy::Waiting, .reason = " Time Up..."},
        {.mission = 12, .lose = LoseBy::Waiting, .reason = targetLost},
        {.mission = 13,
         .order = {"Grocery Robber 1", "Grocery Robber 2", "Grocery Robber 3"},
         .lose = LoseBy::Waiting,
         .reason = targetLost},
        {.mission = 14, .lose = LoseBy::Waiting, .reason = "ATM System is hacked."},
        // The meeting breaks up; this mission tells it as the range's limit, whatever the muzzle.
        {.mission = 15,
         .lose = LoseBy::Waiting,
         .reason = "Target is out of range of your gun, Please Upgrade Your Gun Muzzle."},
        {.mission = 16, .innocent = "Shop Girl", .reason = innocentShot},
        // The tyre first, so that the car stops and its two climb out where they can be shot.
        {.mission = 17,
         .order = {objects::shotTyre, "Target1_2", "Target2_2"},
         .lose = LoseBy::Waiting,
         .reason = targetLost},
        // The assassin fires once the agent has stopped.
        {.mission = 18, .lose = LoseBy::Waiting, .reason = targetLost, .before = 6s},
        {.mission = 19, .lose = LoseBy::Waiting, .reason = targetLost},
    };
}

}  // namespace vx::playtest
