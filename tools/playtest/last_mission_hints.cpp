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
        {.mission = 21, .innocent = "Shopper", .reason = innocentShot},
        {.mission = 22, .lose = LoseBy::Waiting, .reason = lostTarget, .before = 12s},
        {.mission = 23, .lose = LoseBy::Waiting, .reason = lostTarget},
        {.mission = 24, .lose = LoseBy::Waiting, .reason = lostTarget},
        {.mission = 25, .lose = LoseBy::Waiting, .reason = " Time Up..."},
        {.mission = 26, .innocent = "Jogger", .reason = innocentShot},
        {.mission = 27,
         .order = {"BlueShirt", "GreyShirt", "Black"},
         .innocent = "Businessman",
         .reason = innocentShot},
        {.mission = 28, .innocent = "Partner", .reason = " Hard Luck..."},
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
