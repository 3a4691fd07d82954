// The last eighteen missions of the main campaign played as a player plays them: the briefing, the hand and the
// slide, then the scope, the held breath and the fire button for every mark, to the complete panel with its coins;
// and lost each by its own way to the fail panel with its reason. With VEXMOOR_SHOTS=<dir> each run saves pictures
// of the opening view, the mark at full zoom, the bullet camera and the panel.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "content/scenes/mission/mission_scene.h"
#include "core/hud/stealth_meter.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/panels/mission_rewards.h"
#include "core/rifle/gun.h"
#include "core/shot/get_parent.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"
#include "support/mission_play.h"

namespace vx {
namespace {

constexpr std::string_view lostTarget = "You lost your Target";
constexpr std::string_view innocentShot = "You Killed an innocent.";

/// How a mission is won and lost through the rifle.
struct Road {
    int mission;
    /// Names or tags shot in turn, each for as long as one is in sight; the criminals, then the target, when empty.
    std::vector<std::string_view> order = {};
    Seconds before = 0s;          ///< of play before the first mark is where the rifle can take it
    std::string_view innocent;    ///< the bystander shot to lose it; none: it is lost by waiting
    std::string_view lossReason;  ///< as the fail panel says it
    Seconds runsOut = 0s;         ///< of play that waiting takes to lose it, after the shot at `innocent` if any
    bool night = false;
    std::string_view winOpen;   ///< why the win through the scope is not yet played to the end
    std::string_view lossOpen;  ///< the same for the loss
};

const std::vector<Road> roads{
    {.mission = 20, .lossReason = lostTarget, .runsOut = 40s},
    {.mission = 21, .lossReason = lostTarget, .runsOut = 90s},
    {.mission = 22, .before = 12s, .lossReason = lostTarget, .runsOut = 45s},
    {.mission = 23, .lossReason = lostTarget, .runsOut = 48s},
    // The gang holds the corner until one of them falls; the others are gone 70 s after.
    {.mission = 24,
     .innocent = "Cap",
     .lossReason = lostTarget,
     .runsOut = 80s,
     .winOpen = "the fourth shot falls in a reload that this player does not wait out"},
    {.mission = 25, .lossReason = " Time Up...", .runsOut = 70s},
    {.mission = 26, .innocent = "Jogger", .lossReason = innocentShot},
    // The black one's fall sets the blue one firing at once.
    {.mission = 27,
     .order = {"GreyShirt", "Black", "BlueShirt"},
     .innocent = "Black",
     .lossReason = "You are dead",
     .runsOut = 40s},
    // Left alone, the gangsters shoot the policeman when his half minute is up.
    {.mission = 28,
     .lossReason = " Hard Luck...",
     .runsOut = 40s,
     .winOpen = "the survivor's fire takes twelve seconds, and this player waits for a full breath between shots"},
    {.mission = 29,
     .order = {"Black", "Blue", "White", "BlackBald", tags::criminalBody},
     .innocent = "Neighbour",
     .lossReason = innocentShot,
     .winOpen =
         "a fresh breath for every shot is too slow for a partner's fire; the playtest takes him on the same one"},
    {.mission = 30,
     .order = {"WhiteAssasin1", "BlackAssasin1", "WhiteAssasin2", "BlackAssasin2", "WhiteAssasin3", "BlackAssasin3",
               "BlackAssasin4", "WhiteAssasin4", "WhiteAssasin5", "BlackAssasin5"},
     .innocent = "Second Guard",
     .lossReason = innocentShot,
     .winOpen = "a runner has moved off the spot looked at by the time the round flies; the playtest leads them"},
    {.mission = 31, .order = {"Helicopter"}, .lossReason = lostTarget, .runsOut = 80s},
    {.mission = 32, .innocent = "Hostage Clerk", .lossReason = innocentShot, .night = true},
    {.mission = 33, .innocent = objects::realTarget, .lossReason = "You killed the target too early."},
    {.mission = 34, .innocent = "Passer-by", .lossReason = innocentShot},
    {.mission = 35,
     .order = {"Druvan", "Black Gangster", "White Gangster", "Orange Gangster"},
     .lossReason = "Hostages are killed by the terrorists.",
     .runsOut = 30s,
     .night = true,
     .winOpen = "a fresh breath for every shot is too slow for the drain; the playtest takes two on one breath"},
    {.mission = 36, .lossReason = "Bomb is Planted on the building.", .runsOut = 110s},
    {.mission = 37,
     .order = {"Black", "WhiteGlasses", "WhiteShirtShort", "FunkyBoy", "BlackShirtShort", "WhiteBeared"},
     .innocent = "Night Walker",
     .lossReason = innocentShot,
     .night = true},
};

const std::vector<std::string_view> usualOrder = {tags::criminalHead, tags::criminalBody, tags::targetHead,
                                                  tags::targetBody};

class LateMission : public MissionPlay, public testing::WithParamInterface<Road> {
protected:
    void picture(std::string_view moment) {
        MissionPlay::picture(fmt::format("mission{}-{}.png", GetParam().mission, moment));
    }

    /// Opens the mission as the grid would, with every earlier one won, and taps through to the rifle in hand.
    void begin() {
        const int mission = GetParam().mission;
        Preferences& save = world.service<Preferences>();
        save.set(keys::tutorial, 1);
        save.set(keys::levelComplete, mission - 1);
        save.set(keys::levelNum, mission - 1);
        save.set(keys::levelNum1, mission - 1);
        world.loadScene(0);
        // The briefing types itself out and the hand stops the clock, 1.5 s in, until the slide.
        wait(2s);
        for (int i = 0; i < 20 && world.time().scale == 0.0f; ++i) {
            for (const char* label : {"GOT IT", "Slide Track"}) {
                if (world.service<Ui>().findControl(label)) tap(label);
            }
            wait(1s);
        }
        ASSERT_EQ(world.time().scale, 1.0f) << "the mission never started";
        coinsBefore = save.getInt(keys::coins);
        picture("start");
    }

    bool won() const { return GameStat::_instance && GameStat::_instance->CompletePanel->activeInScene(); }
    bool lost() const { return GameStat::_instance && GameStat::_instance->FailPanel->activeInScene(); }
    std::string reason() const { return GameStat::_instance->FailReason->text; }

    Vec3 eye() { return world.find("FPSCamera")->position(); }
    /// The live collider of this name or tag that a round from the rifle would reach first, nearest first.
    Ref<Collider> inSight(std::string_view nameOrTag) {
        std::vector<Ref<Collider>> candidates;
        for (const Ref<Object>& object : world.allWithTag(nameOrTag)) {
            const Ref<Collider> collider = object->find<Collider>();
            if (collider && collider->live() && collider->object().tag() == nameOrTag) candidates.push_back(collider);
        }
        // A name is a person's or a vehicle's, and any of their parts may be hit.
        const bool tag = std::ranges::find(usualOrder, nameOrTag) != usualOrder.end();
        for (const Ref<Object>& object : tag ? std::vector<Ref<Object>>{} : world.allNamed(nameOrTag)) {
            for (const Ref<Collider>& collider : object->allInChildren<Collider>()) {
                if (collider->live() && collider->object().tag() != tags::building) candidates.push_back(collider);
            }
        }
        const Vec3 from = eye();
        std::ranges::sort(candidates, {},
                          [&](const Ref<Collider>& c) { return glm::distance(from, c->bounds().centre()); });
        for (const Ref<Collider>& collider : candidates) {
            const Vec3 toward = collider->bounds().centre() - from;
            const std::optional<RayHit> hit =
                world.service<Physics>().raycast(from, glm::normalize(toward), glm::length(toward) + 1);
            if (hit && hit->collider == collider) return collider;
        }
        return {};
    }
    /// Turns the player onto the collider's middle, as a rotation given from outside that the look takes over.
    void lookAt(const Collider& collider) { lookAtPoint(collider.bounds().centre()); }

    /// Scopes in on the nearest of them in sight, steadies the breath and fires once, then lets the round land.
    /// False when none is in sight.
    bool shoot(std::string_view nameOrTag) {
        const Ref<Collider> mark = inSight(nameOrTag);
        if (!mark) return false;
        // A breath is taken on a full meter only, which refills in some ten seconds after the last.
        until([&] { return breathMeter() >= 1 || won() || lost(); }, 12s);
        // Between magazines the fire button is away until the reload is done.
        if (!until([&] { return world.service<Ui>().findControl("Fire Button").has_value() || won() || lost(); }, 8s) ||
            won() || lost()) {
            return true;
        }
        lookAt(*mark);
        // A reload takes the scope away; it comes back with the magazine, or at a tap. The button's first tap after
        // a reload may only set it back, and a second brings the scope in.
        const auto scoped = [&] {
            return Gun::instance->Zooming && world.service<Ui>().findControl("Stealth Button").has_value();
        };
        if (!until(scoped, 1.5s)) {
            for (int taps = 0; taps < 2 && !scoped(); ++taps) {
                tap("Scope Button");
                until(scoped, 1.5s);
            }
        }
        holdBreath(true);
        wait(0.8s);
        if (!mark->live()) return true;
        lookAt(*mark);
        if (shots++ == 0) picture("scope");
        tap("Fire Button");
        holdBreath(false);
        if (until([&] { return world.time().scale < 0.5f && !lost(); }, 1.5s)) {
            wait(1s);
            if (!filmed) picture("bullet");
            filmed = true;
        }
        until([&] { return world.time().scale >= 1.0f || won() || lost(); }, 20s);
        wait(1s);
        return true;
    }

    float breathMeter() {
        for (const Ref<Stealth_recovery>& recovery : world.all<Stealth_recovery>()) {
            if (recovery->stealth) return recovery->stealth->get<ImageView>().fillAmount();
        }
        return 1;
    }

    int coinsBefore = 0;
    int shots = 0;
    bool filmed = false;
};

TEST_P(LateMission, IsWonThroughTheScopeAndPaysItsCoins) {
    const Road& road = GetParam();
    if (!road.winOpen.empty()) GTEST_SKIP() << road.winOpen;
    begin();
    wait(road.before);
    const std::vector<std::string_view>& order = road.order.empty() ? usualOrder : road.order;
    for (int attempt = 0; attempt < 40 && !won() && !lost(); ++attempt) {
        if (!Gun::Active) {
            until([&] { return won() || lost(); }, 40s);
            break;
        }
        ASSERT_LT(shots, 14) << "the mission is still not won";
        if (std::ranges::none_of(order, [&](std::string_view each) { return shoot(each); })) wait(1s);
    }
    ASSERT_TRUE(until([&] { return won() || lost(); }, 40s)) << "neither won nor lost after " << shots << " shots";
    ASSERT_FALSE(lost()) << "lost: " << reason();
    wait(5s);
    picture("complete");
    // The mission's pay, 100 for each mark counted at the start and 200 for each head shot.
    const int marks = world.find(objects::gameManager)->get<EnemyCounter>().a;
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), road.mission);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::coins) - coinsBefore,
              missionRewards[static_cast<std::size_t>(road.mission - 1)] + 100 * marks + 200 * Gun::HeadshotCounter);
}

TEST_P(LateMission, IsLostItsOwnWay) {
    const Road& road = GetParam();
    if (!road.lossOpen.empty()) GTEST_SKIP() << road.lossOpen;
    begin();
    if (road.innocent.empty()) {
        ASSERT_TRUE(until([&] { return lost() || won(); }, road.runsOut)) << "still running";
    } else {
        wait(road.before);
        ASSERT_TRUE(shoot(road.innocent)) << road.innocent << " is not in sight";
        // A shot that sets the mission's clock going loses it only when the clock runs out.
        ASSERT_TRUE(until([&] { return lost() || won(); }, std::max(Seconds{10s}, road.runsOut)))
            << "shooting " << road.innocent << " lost nothing";
    }
    ASSERT_TRUE(lost());
    wait(1s);
    picture("fail");
    EXPECT_EQ(reason(), road.lossReason);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), road.mission - 1);
}

INSTANTIATE_TEST_SUITE_P(LastMissions, LateMission, testing::ValuesIn(roads),
                         [](const auto& info) { return fmt::format("Mission{}", info.param.mission); });

}  // namespace
}  // namespace vx
