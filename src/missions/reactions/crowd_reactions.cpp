#include "missions/reactions/crowd_reactions.h"

#include <array>
#include <vector>

#include "core/bullet/bullet_follow_action.h"
#include "core/rifle/gun.h"
#include "missions/alarm/cast.h"
#include "platform/animation/tweener.h"
#include "services/names/objects.h"

namespace vx {
namespace {

constexpr int toLast = cast::toLast;
constexpr std::array<int, 2> noPaths{1, 0};

/// Persons `first` to `last` get the animator bool `parameter`.
struct Cue {
    int first;
    int last;
    const char* parameter;
};

/// One mission's reaction: paths `paths[0]` to `paths[1]` (inclusive) go on, and the cues wake their people.
struct CrowdReaction {
    int mission;
    bool always;  ///< also after the last criminal's kill; otherwise only after the single target's
    std::array<int, 2> paths;
    std::vector<Cue> cues;
    void (*also)(bullet_follow_action& bullet) = nullptr;
};

/// The motorbike of mission 20 tips over.
void BikeFall(World& world) { world.find(objects::sportBike)->get<Tweener>().setEnabled(true); }

void bikeFallsSoon(bullet_follow_action& bullet) {
    // Game time, so the bullet camera's slow motion stretches it.
    bullet.world().scheduler().post(bullet, 0.5s, 0s, [&world = bullet.world()] { BikeFall(world); });
}

void limousineDoorOpens(bullet_follow_action& bullet) {
    bullet.world().find(objects::limousine)->child(0).setActive(true);
}

void tenth(bullet_follow_action& /*bullet*/) { log::info("iam in 10......."); }

const std::vector<CrowdReaction>& reactionsByMission() {
    static const std::vector<CrowdReaction> rows{
        {1, false, {1, 1}, {{1, 1, "Run"}}},
        {3, true, {1, toLast}, {{1, toLast, "Run"}}},
        {4, false, {1, toLast}, {{1, toLast, "Run"}}},
        {5, false, {1, toLast}, {{1, 1, "Run"}}},
        {7, false, {1, toLast}, {{0, toLast, "Run"}}},
        {8, false, {1, toLast}, {{1, toLast, "Run"}}},
        {10, true, {1, 1}, {{1, 1, "Run"}}, tenth},
        {11, false, noPaths, {}, limousineDoorOpens},
        {12, false, {0, toLast}, {{0, toLast, "Run"}}},
        {14, false, {1, toLast}, {{1, toLast, "Run"}}},
        {15, false, {1, toLast}, {{1, toLast, "Run"}}},
        {16, false, {1, 2}, {{1, 2, "Run"}, {3, 4, "Nervous"}}},
        // In these four one bystander rubs his eyes in place of running, if his animator knows how.
        {18, false, {0, toLast}, {{1, 2, "Run"}, {3, 3, "Rub"}, {4, 5, "Run"}}},
        {19, false, {1, toLast}, {{1, 2, "Run"}, {3, 3, "Rub"}, {4, 5, "Run"}}},
        {20, false, {0, 3}, {{0, 1, "Run"}, {2, 2, "Rub"}, {3, 3, "Run"}}, bikeFallsSoon},
        {22, false, {1, toLast}, {{1, 2, "Run"}, {3, 3, "Rub"}, {4, 4, "Run"}}},
        {23, false, {1, toLast}, {{1, toLast, "Run"}}},
        {32, true, {1, toLast}, {{0, toLast, "Run"}}},
        {33, true, {1, toLast}, {{0, toLast, "Run"}}},
        {34, false, {1, toLast}, {{1, toLast, "Run"}}},
        {35, true, {1, toLast}, {{0, toLast, "Run"}}},
    };
    return rows;
}

void react(const CrowdReaction& row, bullet_follow_action& bullet) {
    if (!row.always && Gun::Var1 != outcome::target) return;
    const World& world = bullet.world();
    if (row.also) row.also(bullet);
    cast::switchPaths(world, row.paths[0], row.paths[1], true);
    for (const Cue& cue : row.cues) cast::cue(world, cue.first, cue.last, cue.parameter, true, true);
}

}  // namespace

void installCrowdReactions() {
    for (const CrowdReaction& row : reactionsByMission()) {
        bullet_follow_action::reactions.at(static_cast<std::size_t>(row.mission)) =
            [&row](bullet_follow_action& bullet) { react(row, bullet); };
    }
}

}  // namespace vx
