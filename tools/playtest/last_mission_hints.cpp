// The hint rows of the main campaign's missions from 20 on: whom to take first, and how each is lost.
#include "playtest/main_campaign.h"
#include "services/names/tags.h"

namespace vx::playtest {
namespace {

constexpr std::string_view lostTarget = "You lost your Target";
constexpr std::string_view innocentShot = "You Killed an innocent.";
constexpr std::string_view playerDead = "You are dead";

}  // namespace

std::vector<MissionHint> lastMissionHints() {
    return {
        // The grocery thug turns the corner half a minute after the alarm.
        {.mission = 20, .lose = LoseBy::Waiting, .patience = 60s, .reason = lostTarget},
        // The plotters still standing when the time is up have got away.
        {.mission = 21, .lose = LoseBy::Waiting, .reason = lostTarget},
        {.mission = 22, .lose = LoseBy::Waiting, .reason = lostTarget, .before = 12s},
        {.mission = 23, .lose = LoseBy::Waiting, .reason = lostTarget},
        // The gang holds the corner until one falls; the rest are then gone after a while.
        {.mission = 24, .innocent = "Cap", .reason = lostTarget, .loseShots = 1},
        {.mission = 25, .lose = LoseBy::Waiting, .reason = " Time Up..."},
        // Neither dealer is a mark until they meet by the bench, some 13 s in.
        {.mission = 26, .innocent = "Jogger", .reason = innocentShot, .before = 15s},
        // The walker first: his fall costs a single round from the blue one, and the black one's none; the last
        // then has some twenty seconds before his fire wears the player down. Lost by taking the black one first,
        // which sets the blue one firing at once.
        {.mission = 27,
         .order = {"GreyShirt", "Black", "BlueShirt"},
         .innocent = "Black",
         .reason = playerDead,
         .loseShots = 1},
        // The survivor fires from the moment the first falls, and his head bobs with each round: the chest is surer.
        // Left alone, they shoot the policeman when his half minute is up.
        {.mission = 28, .order = {tags::criminalBody}, .lose = LoseBy::Waiting, .reason = " Hard Luck..."},
        {.mission = 29, .innocent = "Neighbour", .reason = innocentShot},
        {.mission = 30, .innocent = "Second Guard", .reason = innocentShot},
        {.mission = 31, .order = {"Helicopter"}, .innocent = "Pad Guard", .reason = innocentShot},
        {.mission = 32, .innocent = "Hostage Clerk", .reason = innocentShot},
        {.mission = 33, .innocent = "Reader", .reason = innocentShot},
        {.mission = 34, .innocent = "Passer-by", .reason = innocentShot},
        {.mission = 35, .lose = LoseBy::Waiting, .reason = "Hostages are killed by the terrorists."},
        {.mission = 36, .lose = LoseBy::Waiting, .reason = "Bomb is Planted on the building."},
        {.mission = 37, .innocent = "Night Walker", .reason = innocentShot},
    };
}

}  // namespace vx::playtest
