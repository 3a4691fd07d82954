#include "playtest/soldier_bot.h"

#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "app/game.h"
#include "campaigns/soldier/fighter.h"
#include "campaigns/soldier/game_play.h"
#include "campaigns/soldier/soldier.h"
#include "platform/base/faults.h"
#include "platform/desktop/headless_runner.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"
#include "playtest/fixed_date.h"
#include "playtest/hand.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"

namespace vx::playtest {
namespace {

constexpr int stickFinger = 11;
constexpr int lookFinger = 12;
constexpr float lookDegreesPerPixel = 0.12f;  ///< the look area's, at the first-person controller's sensitivity 1

/// The simulated player inside one level: two thumbs, one on the stick and one on the look area, and taps on fire.
class Thumbs {
public:
    Thumbs(World& world, Hand& hand, std::uint64_t seed) : world_(world), hand_(hand), random_(seed ^ 0x7468756dU) {}

    /// One frame's decision. `missOnPurpose` turns the aim aside, so that shots only alert.
    void play(bool fight, bool missOnPurpose) {
        Input& input = world_.service<Input>();
        const Ref<Object> player = world_.findWithTag(tags::player);
        if (!player || !fight) {
            release(input);
            return;
        }
        if (missOnPurpose) {
            drawFire(input, *player);
            return;
        }
        Soldier* target = chooseTarget(*player);
        if (!target) {
            release(input);
            return;
        }
        const float distance = flatDistance(*player, *target);
        const float error = wrapAngle(bearing(*player, *target) - player->euler().y);
        const bool seen = inSight(*player, *target);
        turn(input, error);
        if (seen && distance < engageRange) {
            // Their rounds are slow: side-stepping at range makes every one that was aimed at the player miss.
            // Inside their eyes' reach they fire without pause, and only going back gets out of it.
            const float closing = distance < keepOff ? -1.0f : distance > engageRange - 4 ? 0.5f : 0.0f;
            strafe(input, closing, player->position());
            if (std::abs(error) < (distance > 15 ? 1.2f : 2.5f)) fire();
        } else {
            strafe(input, 1, player->position());
        }
    }

    void release(Input& input) {
        if (looking_) input.fingerUp(lookFinger, lookAt_);
        if (walking_) input.fingerUp(stickFinger, stickAt_);
        looking_ = walking_ = false;
    }

private:
    static constexpr float engageRange = 31;  ///< units: inside the pistol's 34, with a margin for the aim's drift
    static constexpr float keepOff = 26;      ///< units: a little beyond a soldier's eyes

    /// Losing by death: walk up to the nearest soldier with the aim turned aside until it is alerted, then stand
    /// near it and hold fire.
    void drawFire(Input& input, const Object& player) {
        Soldier* target = nearestSoldier(player);
        if (!target) {
            release(input);
            return;
        }
        const float distance = flatDistance(player, *target);
        const bool alerted = target->FollowPlayer;
        const float wanted = bearing(player, *target) + (alerted ? 0.0f : 9.0f);
        const float error = wrapAngle(wanted - player.euler().y);
        const bool seen = inSight(player, *target);
        turn(input, error);
        walk(input, !(distance < (alerted ? 12.0f : 29.0f) && seen), player.position());
        if (!alerted && seen && distance < 32 && std::abs(error) < 2.0f) fire();
    }

    static float flatDistance(const Object& player, const Soldier& target) {
        const Vec3 to = target.object().position() - player.position();
        return glm::length(Vec3{to.x, 0, to.z});
    }
    static float bearing(const Object& player, const Soldier& target) {
        const Vec3 to = target.object().position() - player.position();
        return glm::degrees(std::atan2(to.x, to.z));
    }

    /// A soldier near enough to see the player comes first; then the one already being fought while it stays in
    /// sight and reach, so that the aim does not swing between two; then the nearest in sight and reach; then the
    /// nearest of all, to walk at.
    Soldier* chooseTarget(const Object& player) {
        Soldier* nearest = nullptr;
        Soldier* nearestInReach = nullptr;
        float nearestDistance = 1e9f, inReachDistance = 1e9f;
        bool currentHolds = false;
        for (const Ref<Object>& each : world_.allWithTag(tags::enemy)) {
            Soldier* soldier = each->find<Soldier>().get();
            if (!soldier || soldier->dead()) continue;
            const float d = flatDistance(player, *soldier);
            if (d < nearestDistance) nearestDistance = d, nearest = soldier;
            if (d > engageRange || !inSight(player, *soldier)) continue;
            if (soldier == current_.get()) currentHolds = true;
            if (d < inReachDistance) inReachDistance = d, nearestInReach = soldier;
        }
        if (nearestInReach && inReachDistance < keepOff) return adopt(nearestInReach);
        if (currentHolds) return current_.get();
        return adopt(nearestInReach ? nearestInReach : nearest);
    }
    Soldier* nearestSoldier(const Object& player) {
        Soldier* best = nullptr;
        float bestDistance = 1e9f;
        for (const Ref<Object>& each : world_.allWithTag(tags::enemy)) {
            Soldier* soldier = each->find<Soldier>().get();
            if (!soldier || soldier->dead()) continue;
            if (const float d = flatDistance(player, *soldier); d < bestDistance) bestDistance = d, best = soldier;
        }
        return best;
    }
    Soldier* adopt(Soldier* soldier) {
        current_ = soldier;
        return soldier;
    }

    bool inSight(const Object& player, const Soldier& target) {
        const Vec3 eye = player.position() + Vec3{0, 1.6f, 0};
        const Vec3 chest = target.object().position() + Vec3{0, 1.2f, 0};
        const std::optional<RayHit> hit = world_.service<Physics>().raycast(
            eye, glm::normalize(chest - eye), glm::length(chest - eye) + 1, {.ignore = &player});
        return hit && hit->object && hit->object->isWithin(target.object());
    }

    Rect rectOf(std::string_view name) {
        const Ref<Object> found = world_.find(name);
        return found ? found->get<RectTransform>().screenRect() : Rect{};
    }

    /// The look thumb slides no faster than a finger, and is lifted and put back down when it nears an edge.
    void turn(Input& input, float error) {
        const Rect area = rectOf("Look Area");
        const float home = area.origin.x + area.size.x * 0.68f;
        if (std::abs(error) < 0.6f || area.size.x <= 0) {
            if (looking_) input.fingerUp(lookFinger, lookAt_);
            looking_ = false;
            return;
        }
        if (!looking_) {
            if (world_.time().realNow() < nextLook_) return;
            lookAt_ = {home, area.origin.y + area.size.y * 0.35f};
            input.fingerDown(lookFinger, lookAt_);
            looking_ = true;
            return;
        }
        // Dragging to the left turns the view to the right, as it does on the look area.
        const float step = glm::clamp(-error / lookDegreesPerPixel, -Hand::dragSpeed * Time::realDelta,
                                      Hand::dragSpeed * Time::realDelta);
        lookAt_.x += step;
        input.fingerMoved(lookFinger, lookAt_);
        if (std::abs(lookAt_.x - home) > area.size.x * 0.25f) {
            input.fingerUp(lookFinger, lookAt_);
            looking_ = false;
            nextLook_ = world_.time().realNow() + random_.between(0.08f, 0.16f);
        }
    }

    /// The stick thumb pushes forward, or sideways for a moment when the way ahead is blocked.
    void walk(Input& input, bool forward, Vec3 position) {
        if (!forward) {
            if (walking_) input.fingerUp(stickFinger, stickAt_);
            walking_ = false;
            return;
        }
        const double now = world_.time().realNow();
        trackProgress(position, now);
        push(input, now < sidestepUntil_ ? Vec2{side_, -0.3f} : Vec2{0, -1});
    }

    /// The stick thumb side-steps, changing side now and then or when blocked, and leans forward (`closing` 1) or
    /// back (-1). Forward alone is a plain walk, with the same side-step when the way ahead is blocked.
    void strafe(Input& input, float closing, Vec3 position) {
        const double now = world_.time().realNow();
        if (now > nextSideChange_) {
            side_ = -side_;
            nextSideChange_ = now + random_.between(1.2f, 2.4f);
        }
        if (closing >= 1) {
            walk(input, true, position);
            return;
        }
        trackProgress(position, now);
        push(input, glm::normalize(Vec2{side_, -closing}));
    }

    /// Every second: if the player has hardly moved, it is against something, so the side turns over.
    void trackProgress(Vec3 position, double now) {
        if (now - progressCheck_ <= 1) return;
        stuck_ = glm::length(position - lastPosition_) < 0.8f && walking_;
        if (stuck_) {
            sidestepUntil_ = now + 1.2;
            side_ = -side_;
            nextSideChange_ = now + random_.between(1.2f, 2.4f);
        }
        lastPosition_ = position;
        progressCheck_ = now;
    }

    /// Slides the stick thumb towards `direction` (screen axes, y down is back) at a finger's pace.
    void push(Input& input, Vec2 direction) {
        const Rect stick = rectOf("Stick");
        if (stick.size.x <= 0) return;
        const Vec2 centre = stick.centre();
        const float unit = stick.size.x / 220;  // the stick is 220 reference units across
        const Vec2 wanted = centre + direction * 80.0f * unit;
        if (!walking_) {
            stickAt_ = centre;
            input.fingerDown(stickFinger, stickAt_);
            walking_ = true;
            return;
        }
        const Vec2 towards = wanted - stickAt_;
        const float most = Hand::dragSpeed * Time::realDelta;
        stickAt_ += glm::length(towards) > most ? glm::normalize(towards) * most : towards;
        input.fingerMoved(stickFinger, stickAt_);
    }

    void fire() {
        const double now = world_.time().realNow();
        if (now < nextShot_ || !hand_.idle()) return;
        nextShot_ =
            now + random_.between(static_cast<float>(Hand::fastestReaction), static_cast<float>(Hand::slowestReaction));
        hand_.tap(rectOf("Fire").centre());
    }

    World& world_;
    Hand& hand_;
    Random random_;
    Ref<Soldier> current_;  ///< the soldier being fought
    bool looking_ = false, walking_ = false, stuck_ = false;
    Vec2 lookAt_, stickAt_;
    double nextLook_ = 0, nextShot_ = 0, progressCheck_ = 0, sidestepUntil_ = 0, nextSideChange_ = 0;
    Vec3 lastPosition_;
    float side_ = 1;
};

}  // namespace

/// The game, its runner, one hand for taps and the two thumbs for play.
struct SoldierRun::Parts {
    explicit Parts(std::uint64_t seed) : world(seed), hand(world, seed), thumbs(world, hand, seed) {}

    World world;
    HeadlessRunner runner{world};
    Hand hand;
    Thumbs thumbs;
};

SoldierRun::SoldierRun(std::uint64_t seed, const std::optional<std::filesystem::path>& data)
    : parts_(std::make_unique<Parts>(seed)), faultsBefore_(faults::count()) {
    fixDate(parts_->world);
    // Without a folder the save stays in memory.
    if (data) startServices(parts_->world, data);
}

SoldierRun::~SoldierRun() = default;

World& SoldierRun::world() { return parts_->world; }

void SoldierRun::open(std::string_view scene) { startScenes(parts_->world, scene); }

void SoldierRun::frame() {
    parts_->hand.beforeFrame();
    parts_->runner.step();
}

bool SoldierRun::waitFor(const std::function<bool()>& done, double seconds) {
    const double deadline = world().time().realNow() + seconds;
    while (!done()) {
        if (world().time().realNow() > deadline) return false;
        frame();
    }
    return true;
}

bool SoldierRun::waitForScene(std::string_view scene, double seconds) {
    return waitFor([&] { return world().sceneName() == scene; }, seconds);
}

bool SoldierRun::shown(std::string_view name) { return bool(world().find(name)); }

bool SoldierRun::tap(std::string_view name) {
    // Shown, and laid out in the last picture.
    std::optional<Ui::Found> control;
    const auto ready = [&] {
        control = world().service<Ui>().findControl(name);
        return control && control->rect.size.x > 0;
    };
    if (!waitFor(ready, 10)) return false;
    parts_->hand.tap(control->rect.centre());
    return waitFor([&] { return parts_->hand.idle(); }, 5);
}

SoldierRun::Outcome SoldierRun::playLevel(SoldierGoal goal, bool byTime) {
    World& world = this->world();
    frame();
    GamePlay* game = nullptr;
    waitFor([&] { return (game = world.all<GamePlay>().empty() ? nullptr : world.all<GamePlay>().front().get()); }, 5);
    Outcome outcome;
    const double started = world.time().now();
    const bool ended = waitFor(
        [&] {
            if (!game || game->ended()) return true;
            parts_->thumbs.play(!byTime, goal == SoldierGoal::Lose);
            return false;
        },
        game ? game->LevelTime + 40.0 : 1);
    parts_->thumbs.release(world.service<Input>());
    outcome.seconds = world.time().now() - started;
    outcome.won = ended && game && game->CurrentEnemies == 0 && waitFor([&] { return shown("Level Complete"); }, 5);
    outcome.lost = ended && !outcome.won && waitFor([&] { return shown("Game Over"); }, 5);
    const Ref<Object> hitBox = world.findWithTag(tags::hit);
    outcome.died = hitBox && hitBox->get<FighterHealth>().dead();
    return outcome;
}

bool SoldierRun::faulted() const { return faults::count() != faultsBefore_; }

int playSoldierLevels(SoldierGoal goal, const std::vector<int>& levels, std::uint64_t seed,
                      const std::filesystem::path& data, std::ostream& out) {
    SoldierRun run(seed, data);
    World& world = run.world();
    Preferences& prefs = world.service<Preferences>();
    // Losing opens nothing, so a save that has every level open stands in for the player's earlier wins.
    prefs.set(keys::missionCheck, goal == SoldierGoal::Lose ? GamePlay::levelCount : levels.front());
    prefs.set(keys::soldierLevel, levels.front());
    run.open(scenes::soldierLevels);

    int passed = 0, failed = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i];
        std::string outcome;
        bool right = false;
        if (i > 0) {
            // From the band buttons, through the menu, to the level.
            const bool reached = run.waitForScene(scenes::soldierMenu) &&
                                 run.tap(fmt::format("Band {}", (level - 1) / 10 + 1)) &&
                                 run.tap(fmt::format("Level {}", level)) && run.waitForScene(scenes::soldierLevels);
            if (!reached) {
                out << fmt::format("soldier {}: failed at frame {}: could not reach the level from the menu\n", level,
                                   world.time().frame());
                ++failed;
                break;
            }
        }
        const bool byTime = goal == SoldierGoal::Lose && level % 2 == 1;
        const SoldierRun::Outcome played = run.playLevel(goal, byTime);
        const std::string reason = played.died ? "death" : "time";
        if (goal == SoldierGoal::Win) {
            right = played.won;
            outcome = played.won    ? fmt::format("won in {:.0f} s", played.seconds)
                      : played.lost ? "lost by " + reason
                                    : "timed out";
        } else {
            right = played.lost && reason == (byTime ? "time" : "death");
            outcome = played.lost  ? fmt::format("lost by {} after {:.0f} s", reason, played.seconds)
                      : played.won ? "won"
                                   : "timed out";
        }
        if (run.faulted()) {
            right = false;
            outcome += fmt::format(", with a handler error: {}", faults::latest());
        }
        out << fmt::format("soldier {}: {}{}", level,
                           right ? "" : fmt::format("FAILED at frame {}: ", world.time().frame()), outcome);
        if (right) out << fmt::format(", at frame {}", world.time().frame());  // which one seed must repeat
        out << '\n';
        right ? ++passed : ++failed;
        if (i + 1 < levels.size() && !run.tap(played.won ? "Next" : "Levels")) {
            out << fmt::format("soldier {}: failed: no way on from the panel\n", level);
            ++failed;
            break;
        }
    }
    out << fmt::format("{} passed, {} failed\n", passed, failed);
    return failed;
}

}  // namespace vx::playtest
