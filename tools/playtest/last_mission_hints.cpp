// The hint rows of the main campaign's missions from 20 on: whom to take first, and how each is lost.
#include "playtest/main_campaign.h"
#include "services/names/objects.h"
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
        // Each pair in turn, the still one first: his partner stops walking to fire, and is taken before he has
        // fired long. The boss gives himself up once his gunmen are down. Lost by killing one of a pair and letting
        // his partner shoot the player down.
        {.mission = 29,
         .order = {"Black", "Blue", "White", "BlackBald", tags::criminalBody},
         .innocent = "Black",
         .reason = playerDead,
         .loseShots = 1},
        // One inmate at a time, by name: the nearest of a crowd on the run changes from moment to moment.
        {.mission = 30,
         .order = {"WhiteAssasin1", "BlackAssasin1", "WhiteAssasin2", "BlackAssasin2", "WhiteAssasin3", "BlackAssasin3",
                   "BlackAssasin4", "WhiteAssasin4", "WhiteAssasin5", "BlackAssasin5"},
         .innocent = "Second Guard",
         .reason = innocentShot},
        // The helicopter turns away after a minute, and is out of reach ten seconds later.
        {.mission = 31, .order = {"Helicopter"}, .lose = LoseBy::Waiting, .reason = lostTarget},
        {.mission = 32, .innocent = "Hostage Clerk", .reason = innocentShot},
        // The contact is a mark only once he has picked up the bag; shot before, he is shot too early.
        {.mission = 33, .innocent = objects::realTarget, .reason = "You killed the target too early.", .loseShots = 1},
        {.mission = 34, .innocent = "Passer-by", .reason = innocentShot},
        // Druvan first, so that he does not run; then the man at his shoulder on the same breath, before the others'
        // fire has worn the player down.
        {.mission = 35,
         .order = {"Druvan", "Black Gangster", "White Gangster", "Orange Gangster"},
         .lose = LoseBy::Waiting,
         .reason = "Hostages are killed by the terrorists."},
        {.mission = 36, .lose = LoseBy::Waiting, .reason = "Bomb is Planted on the building."},
        // One at a time, by name: each gang's men walk close together, and the nearest changes from step to step.
        {.mission = 37,
         .order = {"Black", "WhiteGlasses", "WhiteShirtShort", "FunkyBoy", "BlackShirtShort", "WhiteBeared"},
         .innocent = "Night Walker",
         .reason = innocentShot},
    };
}

}  // namespace vx::playtest
