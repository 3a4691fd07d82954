#include "playtest/playthrough.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <ostream>

#include "app/game.h"
#include "core/bullet/bullet_follow_action.h"
#include "core/hud/stealth_meter.h"
#include "core/intro/mission_intro.h"
#include "core/intro/tutorial_gate.h"
#include "core/rifle/fps_input_controller.h"
#include "core/rifle/gun.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/animation/animator.h"
#include "platform/base/faults.h"
#include "platform/kits/touch/look_area.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui.h"

namespace vx::playtest {

using Kind = Command::Kind;

constexpr Seconds sceneLoadLimit = 20s;  ///< of game frames; the heaviest scene builds in well under a second
constexpr Seconds handLimit = 30s;       ///< the longest drag takes a second or two
constexpr Seconds rifleLimit = 30s;      ///< from a shot, the bolt and a reload, or from the intro to the rifle
constexpr Seconds beginLimit = 60s;      ///< the briefing types for a few seconds, the hand intro takes a few more
constexpr int aimDrags = 12;             ///< drags to bring the crosshair on, the first to learn how the view turns
constexpr float aimTolerance = 0.004f;   ///< of the screen's height: a head at full zoom is ten times as large
constexpr float aimShare = 0.5f;         ///< of the collider's radius on the screen, so that a near one is hit too
constexpr float trialDrag = 24;          ///< pixels
constexpr int pinningDrags = 3;          ///< on a breath, to bring a walker within half its radius
constexpr double breathHold = 0.8;       ///< seconds on the stealth button, as long as the tutorial's lesson takes
constexpr Seconds breathLimit = 15s;     ///< an empty meter refills in ten
constexpr Seconds swayLimit = 4s;        ///< the sway fades in a second of game time, two at half speed
constexpr int stillFrames = 12;          ///< frames in which the reticle has not moved, for a still scope
constexpr float stillAngle = 1e-6f;      ///< of the view's direction a frame: far under a pixel at full zoom
constexpr float breathEnough = 0.5f;     ///< of a held breath's meter, to finish an aim on: some seconds of it
constexpr int aimBreaths = 2;            ///< breaths that may run out during an aim before it is given up
constexpr int aimTries = 3;              ///< looks down the ray before the aim is given up
constexpr float shotRange = 1800;        ///< as far as the rifle's ray reaches
constexpr float roughShare = 3;          ///< of the collider's radius: close enough to hold the breath for the rest
constexpr float roughField = 0.05f;      ///< of the screen's height: near enough to find the mark again at full zoom
constexpr float followBreath = 0.35f;    ///< of the meter at a shot: what the bullet's flight leaves is some use
constexpr float followField = 1.2f;      ///< of the screen's height: near enough to drag onto at full zoom
constexpr int scopeTapFrames = 30;       ///< a tap's answer, before the scope button is tapped again
constexpr int wideningDrags = 2;         ///< drags in a row that carry the mark further off, before learning afresh
constexpr float openingFiner = 0.5f;     ///< of the rough aim's closeness, at the opening zoom
constexpr float roughSway = 0.3f;        ///< of the screen's height: the breath's sway at the best scope's full zoom
constexpr float swayAngle = 0.45f;       ///< degrees: the reach of the breath's figure of eight, and a little more

/// The objects that `aim` looks for: those with this tag, or where none has it, those of this name. The tag comes
/// first because a tag such as "Head" is also the name of every person's head bone.
std::vector<Ref<Object>> marked(World& world, std::string_view nameOrTag) {
    std::vector<Ref<Object>> tagged = world.allWithTag(nameOrTag);
    return tagged.empty() ? world.allNamed(nameOrTag) : tagged;
}

/// Whether a straight ray from `eye` to `point` meets `collider` first.
bool rayMeets(World& world, const Collider& collider, Vec3 eye, Vec3 point) {
    const Vec3 toward = point - eye;
    const float distance = glm::length(toward);
    if (distance <= 0) return false;
    const std::optional<RayHit> hit = world.service<Physics>().raycast(eye, toward / distance, distance + 1);
    return hit && hit->collider.get() == &collider;
}

/// Whether this person is running, as their animator shows it.
bool running(const Object& person) {
    const Ref<Animator> animator = person.find<Animator>();
    return animator && (animator->getBool("Run") || animator->getBool("Rifle Run"));
}

/// The collider on an active object of this name or tag that a shot from `eye` would meet: the nearest in plain
/// sight, else the nearest; of a runner named, the thickest part in sight. A trigger volume that a person carries is
/// passed by the rifle's ray, so it is never one.
Ref<Collider> nearestCollider(World& world, std::string_view nameOrTag, Vec3 eye) {
    Ref<Collider> nearest;
    float best = 0;
    bool bestSeen = false;
    // A tag is on the collider's own object; a name may be a person's, whose colliders are their limbs. At a
    // runner a player aims at the middle of the body, the thickest part, which bobs least with the stride.
    const bool named = world.allWithTag(nameOrTag).empty();
    for (const Ref<Object>& object : marked(world, nameOrTag)) {
        const bool person = named && running(*object);
        for (const Ref<Collider>& collider : object->allInChildren<Collider>()) {
            if (!collider->live() || collider->trigger) continue;
            const Vec3 size = collider->bounds().size();
            // The lower the better: the nearer, or of a person the thicker.
            const float rank =
                person ? -std::min({size.x, size.y, size.z}) : glm::length(collider->bounds().centre() - eye);
            const bool seen = rayMeets(world, *collider, eye, collider->bounds().centre());
            if (!nearest || (seen && !bestSeen) || (seen == bestSeen && rank < best)) {
                nearest = collider;
                best = rank;
                bestSeen = seen;
            }
        }
    }
    return nearest;
}

/// Whether `collider` is one of the colliders that `aim` would settle on for this name or tag.
bool isMarked(World& world, const Collider& collider, std::string_view nameOrTag) {
    for (const Ref<Object>& object : marked(world, nameOrTag)) {
        for (const Ref<Collider>& each : object->allInChildren<Collider>()) {
            if (each.get() == &collider) return true;
        }
    }
    return false;
}

/// The stealth meter that a held breath drains: the HUD's own, which a scene without the first mission's lessons
/// has too.
Ref<ImageView> breathMeter(World& world) {
    for (const Ref<Stealth_recovery>& recovery : world.all<Stealth_recovery>()) {
        if (recovery->stealth) return recovery->stealth->find<ImageView>();
    }
    return TutorialLevel::instance ? TutorialLevel::instance->StealthCircle : Ref<ImageView>();
}

/// Drawing without a window, for `shot` and `--shots`: a hidden window of the display's size.
class Playthrough::Pictures {
public:
    explicit Pictures(World& world)
        : device_(WindowOptions{.size = world.service<Display>().size(), .hidden = true}), renderer_(device_) {}

    Image take(World& world) {
        renderer_.draw(world, world.service<Ui>().drawList());
        Image picture = device_.readPixels();
        device_.swap();
        return picture;
    }

private:
    GraphicsDevice device_;
    Renderer renderer_;
};

std::vector<Kind> Playthrough::commands() {
    return {Kind::Set, Kind::Load, Kind::Wait, Kind::Tap,    Kind::Key, Kind::Begin,
            Kind::Aim, Kind::Fire, Kind::Get,  Kind::Screen, Kind::Shot};
}

Playthrough::Playthrough(const Options& options, std::ostream& out)
    : options_(options), out_(out), world_(options.seed), hand_(world_, options.seed), faultsBefore_(faults::count()) {
    // Without a folder the save and the settings stay in memory, and no one's real save is touched.
    if (options_.data) startServices(world_, options_.data);
}

Playthrough::~Playthrough() = default;

void Playthrough::run(const std::vector<Command>& script) {
    try {
        for (const Command& command : script) {
            current_ = &command;
            carryOut(command);
            checkFaults();
        }
        current_ = nullptr;
        if (!started_) startGame("");
        quit();
    } catch (const Failure&) {
        pictureOfFailure();
        throw;
    }
}

void Playthrough::play(const std::function<void()>& moves) {
    try {
        moves();
        quit();
    } catch (const Failure&) {
        pictureOfFailure();
        throw;
    }
}

void Playthrough::quit() {
    keyMoment("end");
    world_.quit();
    checkFaults();
}

void Playthrough::carryOut(const Command& command) {
    if (command.kind != Kind::Set && command.kind != Kind::Load && !started_) startGame("");
    switch (command.kind) {
        case Kind::Set: world_.service<Preferences>().set(command.text, command.value); break;
        case Kind::Load:
            if (started_) fail("load opens the first scene, so it comes before every command but set");
            startGame(command.text);
            break;
        case Kind::Wait: wait(command.seconds); break;
        case Kind::Tap: tap(command.text); break;
        case Kind::Key: {
            const std::optional<Key> key = keyNamed(command.text);
            if (!key) fail(fmt::format("the game gives no meaning to the key \"{}\"", command.text));
            hand_.press(*key);
            waitForHand(fmt::format("the key {} to be pressed and let go", command.text));
            break;
        }
        case Kind::Begin: begin(); break;
        case Kind::Aim: aim(command.text); break;
        case Kind::Fire: fire(); break;
        case Kind::Get: printValue(command.text); break;
        case Kind::Screen: printScreen(); break;
        case Kind::Shot: saveShot(command.text); break;
        default: fail(fmt::format("{} is not built into this player", commandName(command.kind)));
    }
}

void Playthrough::startGame(const std::string& scene) {
    started_ = true;
    try {
        startScenes(world_, scene);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    if (scene.empty()) return;
    waitFor(
        fmt::format("the scene \"{}\" to open", scene), [&] { return world_.sceneName() == scene; }, sceneLoadLimit);
}

void Playthrough::tap(const std::string& label) {
    const std::optional<Ui::Found> control = world_.service<Ui>().findControl(label);
    if (!control) fail(fmt::format("there is no visible control \"{}\"", label));
    hand_.tap(control->rect.centre());
    waitForHand(fmt::format("the tap on \"{}\"", label));
}

void Playthrough::tapControlOn(const Object& object, std::string_view what) {
    std::optional<Ui::Found> control = world_.service<Ui>().findControl(object.name());
    if (!control) fail(fmt::format("{} is not on the screen", what));
    hand_.tap(control->rect.centre());
    waitForHand(fmt::format("the tap on {}", what));
}

void Playthrough::holdControlOn(const Object& object, std::string_view what, double seconds) {
    std::optional<Ui::Found> control = world_.service<Ui>().findControl(object.name());
    if (!control) fail(fmt::format("{} is not on the screen", what));
    hand_.hold(control->rect.centre(), seconds);
    waitForHand(fmt::format("the hold on {}", what));
}

void Playthrough::slideZoomBar(float value) {
    const Ref<Scrollbar> bar = MyZoomScript::instance ? MyZoomScript::instance->ZoomScrollRect : Ref<Scrollbar>();
    if (!bar) fail("there is no zoom bar");
    const std::optional<Ui::Found> control = world_.service<Ui>().findControl(bar->object().name());
    if (!control) fail("the zoom bar is not on the screen");
    // The handle's centre for a value, from the top of the bar down; the finger ends a little past an end so that
    // the bar reaches it.
    const Rect& rect = control->rect;
    const float handle = rect.size.y * bar->size;
    const auto at = [&](float v) {
        return Vec2{rect.centre().x, rect.origin.y + handle * 0.5f + (1 - v) * (rect.size.y - handle)};
    };
    const Vec2 overshoot{0, value >= 1 ? -handle * 0.25f : value <= 0 ? handle * 0.25f : 0};
    hand_.drag(at(bar->value()), at(value) + overshoot);
    waitForHand("the drag on the zoom bar");
}

/// A control that a press would work on now; an immediate-mode button always would.
bool usable(const Ui::Found& found) {
    if (!found.control) return true;
    const auto* control = dynamic_cast<const Control*>(found.control.get());
    return !control || control->usable();
}

bool Playthrough::shown(std::string_view name) {
    const Ref<Object> object = world_.find(name);
    return object && object->activeInScene();
}

bool Playthrough::rifleInHand() {
    if (!Gun::instance || !Gun::Active || world_.time().scale <= 0) return false;
    Ui& ui = world_.service<Ui>();
    if (FPSInputController::instance && FPSInputController::instance->FireButton &&
        ui.findControl(FPSInputController::instance->FireButton->name())) {
        return true;
    }
    // Away from the first mission's lessons the fire button comes with the scope, so the scope button is enough.
    return !tutorialPending(world_) && MyZoomScript::instance && MyZoomScript::instance->zoombtn &&
           ui.findControl(MyZoomScript::instance->zoombtn->name()) && !shown("Slide Zoom");
}

void Playthrough::begin() {
    const double giveUp = world_.time().realNow() + beginLimit.count();
    Ui& ui = world_.service<Ui>();
    const auto lesson = [](Ref<Object> TutorialLevel::*hint) {
        return TutorialLevel::instance && TutorialLevel::instance->enabled() && (*TutorialLevel::instance).*hint &&
               ((*TutorialLevel::instance).*hint)->activeInScene();
    };
    const auto onScreen = [&](const Ref<Object>& control) { return control && ui.findControl(control->name()); };
    // Each pass does what the screen asks of the player now, in the order in which the intro asks it, then lets the
    // game answer.
    std::string_view doing = "the briefing";
    while (!rifleInHand() || ui.findControl("GOT IT") || ui.findControl("Slide Track")) {
        if (world_.time().realNow() > giveUp) {
            fail(fmt::format("timed out after {} s waiting for the rifle to be in hand, at {}", beginLimit.count(),
                             doing));
        }
        const Ref<Object> scopeButton = MyZoomScript::instance ? MyZoomScript::instance->zoombtn : Ref<Object>();
        const Ref<Object> stealthButton = Gun::instance ? Gun::instance->StealthButton : Ref<Object>();
        if (ui.findControl("GOT IT")) {
            doing = "the briefing";
            tap("GOT IT");
        } else if (const std::optional<Ui::Found> slide = ui.findControl("Slide Track"); slide && usable(*slide)) {
            doing = "the slide";
            tap("Slide Track");
        } else if (lesson(&TutorialLevel::Hand) && onScreen(scopeButton)) {
            doing = "the scope lesson";
            tapControlOn(*scopeButton, "the scope button");
            waitFor(
                "the scope lesson to pass", [&] { return !lesson(&TutorialLevel::Hand); }, 5s);
        } else if (lesson(&TutorialLevel::StealthText) && onScreen(stealthButton)) {
            doing = "the stealth lesson";
            holdControlOn(*stealthButton, "the stealth button", breathHold);
            waitFor(
                "the stealth lesson to pass", [&] { return !lesson(&TutorialLevel::StealthText); }, 5s);
        } else if (lesson(&TutorialLevel::slidezoom) && MyZoomScript::instance &&
                   onScreen(Ref<Object>(MyZoomScript::instance->ZoomScrollRect->object()))) {
            doing = "the zoom lesson";
            slideZoomBar(1);
            waitFor(
                "the zoom lesson to pass", [&] { return !lesson(&TutorialLevel::slidezoom); }, 5s);
        } else {
            step(1);
        }
    }
    keyMoment("rifle in hand");
}

Camera* Playthrough::aimCamera() {
    if (Gun::instance && Gun::instance->NormalCamera) return Gun::instance->NormalCamera.get();
    return Camera::main(world_);
}

Playthrough::Seen Playthrough::sight(const std::string& nameOrTag) {
    Camera& camera = *aimCamera();
    // A player keeps their eye on the part they picked while it shows, rather than hopping between the limbs of a
    // runner whose distances change places at every stride.
    const Vec3 eye = camera.object().position();
    const bool keep = sighted_ && sighted_->live() && nameOrTag == tracked_ && isMarked(world_, *sighted_, nameOrTag) &&
                      rayMeets(world_, *sighted_, eye, sighted_->bounds().centre());
    const Ref<Collider> target = keep ? sighted_ : nearestCollider(world_, nameOrTag, eye);
    if (!target) fail(fmt::format("there is no collider named or tagged \"{}\"", nameOrTag));
    sighted_ = target;
    const Bounds bounds = target->bounds();
    const Vec3 centre = bounds.centre();
    // The target's way, in units a real second, from its positions frame to frame: a player who has watched it for
    // a moment leads it by the time their press will take. Over half a second, so that a nod or the breath of a
    // person standing still is not taken for a walk.
    const double now = world_.time().realNow();
    // Another mark, even a step away from the last, or a jump beyond its known way: its way is learnt afresh.
    const bool jumped = !track_.empty() && glm::length(centre - track_.back().second -
                                                       velocity_ * static_cast<float>(now - track_.back().first)) > 2;
    if (nameOrTag != tracked_ || jumped) track_.clear();
    tracked_ = nameOrTag;
    if (track_.empty()) velocity_ = Vec3{0};
    if (track_.empty() || now > track_.back().first) track_.emplace_back(now, centre);
    while (track_.size() > 2 && now - track_[1].first >= 0.5) track_.pop_front();
    if (const double span = now - track_.front().first; span >= 0.25) {
        velocity_ = (centre - track_.front().second) / static_cast<float>(span);
    }
    const auto lead = static_cast<float>(hand_.upcomingReaction() + Time::realDelta);
    float half = std::min({bounds.size().x, bounds.size().y, bounds.size().z}) * 0.5f;
    // Where someone stands in front, a player aims at the part that shows: the visible point of a grid over the
    // collider nearest to its centre, with the room of one cell.
    Vec3 point = centre;
    if (!rayMeets(world_, *target, eye, centre)) {
        constexpr int cells = 7;
        const Vec3 right = camera.object().right() * std::max(bounds.size().x, bounds.size().z) * 0.45f;
        const Vec3 up = camera.object().up() * bounds.size().y * 0.45f;
        float nearest = 2;
        for (int x = 0; x < cells; ++x) {
            for (int y = 0; y < cells; ++y) {
                const Vec2 cell = Vec2{x, y} / static_cast<float>(cells - 1) * 2.0f - 1.0f;
                const Vec3 each = centre + right * cell.x + up * cell.y;
                if (glm::length(cell) < nearest && rayMeets(world_, *target, eye, each)) {
                    nearest = glm::length(cell);
                    point = each;
                }
            }
        }
        if (nearest < 2) half = std::min(half, glm::length(up) / static_cast<float>(cells - 1));
    }
    const Vec3 ahead = point + velocity_ * lead;
    const Vec3 at = camera.worldToScreen(ahead);
    const Vec3 edge = camera.worldToScreen(ahead + camera.object().up() * half);
    return {.at = at,
            .radius = glm::length(Vec2(edge) - Vec2(at)),
            .ahead = ahead,
            .moving = glm::length(velocity_ * lead) > half * 0.5f};
}

bool Playthrough::crosshairMeets(const std::string& nameOrTag) {
    const Seen seen = sight(nameOrTag);
    if (seen.at.z <= 0) return false;
    const Object& eye = aimCamera()->object();
    // The very ray that the rifle casts.
    const std::optional<RayHit> hit = world_.service<Physics>().raycast(eye.position(), eye.forward(), shotRange);
    if (!seen.moving) return hit && isMarked(world_, *hit->collider, nameOrTag);
    // A walker is not under the crosshair yet, but will be when the press lands; nothing may stand in the way.
    const Vec2 crosshair = aimCamera()->pixelRect().centre();
    const bool under = glm::length(crosshair - Vec2(seen.at)) <= std::max(aimShare, walkerReach_) * seen.radius;
    const bool clear = !hit || isMarked(world_, *hit->collider, nameOrTag) ||
                       hit->distance > glm::length(seen.ahead - eye.position()) - 0.5f;
    return under && clear;
}

bool Playthrough::slowedByBreath() {
    const float scale = world_.time().scale;
    return breathHeld_ && scale > 0 && scale < 1;
}

void Playthrough::holdBreath() {
    const Ref<ImageView> meter = breathMeter(world_);
    if (breathHeld_ && !slowedByBreath()) {
        // The breath ran out: let go, and take another when the meter is full again.
        breathHeld_ = false;
        hand_.release(Key::P);
        waitForHand("the stealth key to be let go");
    }
    if (!breathHeld_) {
        const auto slowed = [this] {
            const float scale = world_.time().scale;
            return scale > 0 && scale < 1;
        };
        // A breath already held (the lesson's, or the last shot's) serves while its meter lasts: once begun it runs
        // to its end whether the key is down or not, and the sway is gone. Else a full one is needed.
        waitFor(
            "the breath to come back",
            [&] { return meter->fillAmount() >= 1 || (slowed() && meter->fillAmount() >= breathEnough); }, breathLimit);
        breathHeld_ = true;
        if (slowedByBreath()) return;
        hand_.keyDown(Key::P);
        waitForHand("the stealth key to go down");
        waitFor(
            "the world to slow with the held breath", [&] { return slowedByBreath(); }, 2s);
    }
    // The sway fades over a second or so; a player waits until the reticle stands.
    Vec3 before = aimCamera()->object().forward();
    std::int64_t seenAt = world_.time().frame();
    int still = 0;
    waitFor(
        "the scope to stand still",
        [&] {
            if (world_.time().frame() == seenAt) return still >= stillFrames;
            seenAt = world_.time().frame();
            const Vec3 now = aimCamera()->object().forward();
            still = glm::length(now - before) < stillAngle ? still + 1 : 0;
            before = now;
            return still >= stillFrames;
        },
        swayLimit);
}

bool Playthrough::dragOnto(const std::string& nameOrTag, float share, int drags, float finer, bool onBreath,
                           float within) {
    const std::optional<Ui::Found> area = lookArea();
    const float height = world_.service<Display>().size().y;
    const Vec2 crosshair = aimCamera()->pixelRect().centre();
    const auto settle = [&] {
        // The view may ease into a turn: wait until it stands.
        Vec3 before = sight(nameOrTag).at;
        for (int frame = 0; frame < 30; ++frame) {
            step(1);
            const Vec3 now = sight(nameOrTag).at;
            if (glm::length(Vec2(now) - Vec2(before)) < 0.05f) return;
            before = now;
        }
    };
    double dragTook = 0;                                // real seconds from one drag's start until the view stood again
    float lastOff = std::numeric_limits<float>::max();  // pixels from the crosshair before the last drag
    int widening = 0;                                   // drags in a row after which the mark lay further off
    for (int attempt = 0; attempt <= drags; ++attempt) {
        const Seen seen = sight(nameOrTag);
        const Vec3 before = seen.at;
        const Vec2 error = crosshair - Vec2(before);
        // A walker that staggers is never pinned as close as one that stands: after a few drags on a breath, its
        // outline will do, before the breath runs out and it walks off while the meter refills.
        const float reach = onBreath && seen.moving && attempt >= pinningDrags ? std::max(share, 1.0f) : share;
        if (before.z > 0 &&
            glm::length(error) <= std::max({aimTolerance * height, reach * seen.radius, within}) / finer) {
            walkerReach_ = reach / finer;
            return true;
        }
        if (attempt == drags || (onBreath && !slowedByBreath())) break;
        // Drags that only carry the mark further off were learnt from a sway or a misjudged step: learn afresh.
        const float off = glm::length(error);
        widening = before.z > 0 && off > lastOff * 1.2f ? widening + 1 : 0;
        lastOff = before.z > 0 ? off : lastOff;
        if (widening >= wideningDrags) {
            gain_ = Vec2{0};
            widening = 0;
        }

        // A walker goes on walking while the finger drags: the drag is for where it will be once the view stands,
        // as long after as the last drag took.
        const Vec3 after = before.z > 0 && dragTook > 0
                               ? aimCamera()->worldToScreen(seen.ahead + velocity_ * static_cast<float>(dragTook))
                               : before;
        const Vec2 toward = after.z > 0 ? crosshair - Vec2(after) : error;
        const double dragStart = world_.time().realNow();
        Vec2 drag;
        for (int axis = 0; axis < 2; ++axis) {
            if (before.z <= 0) {
                drag[axis] = axis == 0 ? area->rect.size.x * 0.4f : 0;  // behind: turn round
            } else if (gain_[axis] != 0) {
                drag[axis] = toward[axis] / gain_[axis];
            } else {
                drag[axis] = std::abs(error[axis]) > 0.5f ? std::copysign(trialDrag, error[axis]) : 0;
            }
        }
        // A finger stays on the look area, so a long turn takes several drags.
        drag = glm::clamp(drag, -area->rect.size * 0.4f, area->rect.size * 0.4f);
        hand_.drag(area->rect.centre() - drag * 0.5f, area->rect.centre() + drag * 0.5f);
        waitForHand("the drag onto the target");
        settle();
        dragTook = world_.time().realNow() - dragStart;

        // What the drag did is what the view did: the spot where the mark was, seen again, moved only with the
        // view, so a walker's or a car's own way is taken out.
        sight(nameOrTag);
        const Vec3 landed = aimCamera()->worldToScreen(seen.ahead);
        if (before.z <= 0 || landed.z <= 0 || after.z <= 0) continue;
        for (int axis = 0; axis < 2; ++axis) {
            const float moved = landed[axis] - before[axis];
            // A short drag is lost in the breath's sway; and a view turns one way for one way of dragging, so a
            // turn the other way is a walker's misjudged step, unless it is larger than what was learnt on a mark
            // that stands, which then was the misjudged one.
            const float learnt = moved / drag[axis];
            if (std::abs(drag[axis]) < 8 || std::abs(moved) < 3) continue;
            // What was learnt holds at every zoom; the sway of a breath not held would only blur it.
            if (gain_[axis] != 0 && !slowedByBreath()) continue;
            const bool turnedOver =
                learnt * gain_[axis] < 0 && std::abs(learnt) > std::abs(gain_[axis]) && !seen.moving;
            if (gain_[axis] == 0 || turnedOver) {
                gain_[axis] = learnt;
            } else if (learnt * gain_[axis] > 0) {
                gain_[axis] = glm::mix(gain_[axis], learnt, 0.5f);
            }
        }
    }
    return false;
}

std::optional<Ui::Found> Playthrough::lookArea() {
    const std::vector<Ref<LookArea>> areas = world_.all<LookArea>();
    if (areas.empty()) fail("there is no look area to drag on");
    std::optional<Ui::Found> area;
    waitFor(
        "the look area to be shown",
        [&] { return (area = world_.service<Ui>().findControl(areas.front()->object().name())).has_value(); }, 2s);
    return area;
}

void Playthrough::aim(const std::string& nameOrTag) {
    if (!aimCamera()) fail("there is no camera to aim with");
    if (!nearestCollider(world_, nameOrTag, aimCamera()->object().position())) {
        fail(fmt::format("there is no collider named or tagged \"{}\"", nameOrTag));
    }
    aimedAt_ = nameOrTag;
    walkerReach_ = 0;
    if (Gun::instance && !Gun::instance->Zooming && MyZoomScript::instance && MyZoomScript::instance->zoombtn) {
        // A reload takes the scope away behind the button's back, and the button's next tap only sets it back: a
        // player whose scope stays out taps once more.
        const auto zooming = [] { return Gun::instance && Gun::instance->Zooming; };
        for (int taps = 0; taps < 2 && !zooming(); ++taps) {
            tapControlOn(*MyZoomScript::instance->zoombtn, "the scope button");
            for (int frame = 0; frame < scopeTapFrames && !zooming(); ++frame) step(1);
        }
        waitFor(
            "the scope to come in", [] { return Gun::instance && Gun::instance->Zooming; }, 5s);
    }
    // The scope eases in: the drags are learnt at the zoom they will be used at.
    const auto settleZoom = [this] {
        Camera& camera = *aimCamera();
        float fieldBefore = camera.fieldOfView;
        for (int still = 0, frame = 0; still < 10 && frame < 180; ++frame) {
            step(1);
            still = std::abs(camera.fieldOfView - fieldBefore) < 0.01f ? still + 1 : 0;
            fieldBefore = camera.fieldOfView;
        }
        // The scope's turn follows its zoom, so that a drag moves the picture as far at any zoom; the bare eye's
        // does not.
        const bool scoped = Gun::instance && Gun::instance->Zooming;
        if (scoped != gainScoped_) gain_ = Vec2{0};
        gainScoped_ = scoped;
    };
    // All the way in: the farthest target is then large enough to settle on. A better scope's full zoom is so narrow
    // that a mark beside the view would take more drags than a finger gives, so a player finds it first at the
    // scope's opening zoom, backing out to it if need be.
    const Ref<Scrollbar> bar = MyZoomScript::instance ? MyZoomScript::instance->ZoomScrollRect : Ref<Scrollbar>();
    if (Gun::instance && Gun::instance->Zooming && bar && world_.service<Ui>().findControl(bar->object().name())) {
        settleZoom();
        const auto far = [&] {
            const Seen seen = sight(nameOrTag);
            const float height = world_.service<Display>().size().y;
            // With a breath still held from the last shot, a mark within a screen or so is dragged onto at full
            // zoom: backing out and in again would cost the breath. At a weaker zoom, what counts is how far off the
            // mark will be once all the way in, at the rifle's strongest zoom until this scope's own is seen.
            const std::vector<float>& steps = Gun::instance->ZoomFOVLists;
            const float fullest = fullZoom_ > 0   ? fullZoom_
                                  : steps.empty() ? aimCamera()->fieldOfView
                                                  : std::ranges::min(steps);
            const float inAllTheWay = std::max(aimCamera()->fieldOfView / std::max(fullest, 0.01f), 1.0f);
            const float field = (slowedByBreath() ? followField : roughField) / inAllTheWay;
            return seen.at.z <= 0 || glm::length(aimCamera()->pixelRect().centre() - Vec2(seen.at)) > field * height;
        };
        if (far()) {
            if (bar->value() > 0) {
                slideZoomBar(0);
                settleZoom();
            }
            // At the opening zoom a mark is a speck that the sway may shake by more than its size: within the sway's
            // reach is as near as a breath not held can bring it, and near enough to find it again at full zoom,
            // where drags on a car that drives off would only be lost time. If half the drags cannot bring it
            // closer, a few of its widths off will do.
            const float sway = swayAngle / aimCamera()->fieldOfView * world_.service<Display>().size().y;
            if (!dragOnto(nameOrTag, roughShare, aimDrags / 2, 1, false, sway)) {
                dragOnto(nameOrTag, roughShare, aimDrags / 2, openingFiner, false, sway);
            }
        }
        if (bar->value() < 1) slideZoomBar(1);
    }
    lookArea();
    settleZoom();
    if (bar && bar->value() >= 1 && Gun::instance && Gun::instance->Zooming) fullZoom_ = aimCamera()->fieldOfView;
    Camera& camera = *aimCamera();

    const auto missed = [&] {
        const Vec2 crosshair = camera.pixelRect().centre();
        fail(fmt::format("the crosshair stayed {:.0f} pixels from \"{}\" after {} drags",
                         glm::length(crosshair - Vec2(sight(nameOrTag).at)), nameOrTag, aimDrags));
    };
    const bool canHoldBreath = breathMeter(world_) && Gun::instance && Gun::instance->StealthButton &&
                               world_.service<Ui>().findControl(Gun::instance->StealthButton->name());
    if (!canHoldBreath) {
        if (!dragOnto(nameOrTag, aimShare, aimDrags)) missed();
        return;
    }
    // Near enough first, then the breath held and the sway let die, then the last pixels and a look down the ray.
    // At a strong scope's full zoom the sway outruns any drag: near enough then means within the sway's reach.
    // The sway's reach on the screen: a share of it at the best scope, and at a weaker one its own angle's worth.
    const float height = world_.service<Display>().size().y;
    const float sway = std::max(roughSway, swayAngle / camera.fieldOfView) * height;
    const float swayShare = sway / std::max(sight(nameOrTag).radius, 1.0f);
    if (!slowedByBreath() && !dragOnto(nameOrTag, std::max(roughShare, swayShare), aimDrags)) missed();
    // A target half hidden behind another shows only a sliver: each look that meets the other aims finer.
    // A breath that runs out before the last pixels is let go, and another is taken.
    for (int tries = 0, breaths = 0; tries < aimTries;) {
        if (!slowedByBreath()) holdBreath();
        if (!dragOnto(nameOrTag, aimShare, aimDrags, static_cast<float>(1 << tries), true)) {
            if (slowedByBreath() || ++breaths > aimBreaths) missed();
            continue;
        }
        if (crosshairMeets(nameOrTag)) return;
        ++tries;
        wait(stillFrames * Time::realDelta);  // someone in the way, or a nod: look again in a moment
    }
    fail(fmt::format("the crosshair's ray met something other than \"{}\" on {} tries", nameOrTag, aimTries));
}

bool Playthrough::rifleReady() {
    return Gun::instance && Gun::Active && Gun::instance->gunState == GunState::Ready && FPSInputController::instance &&
           FPSInputController::instance->ShootButtonFlag && FPSInputController::instance->FireButton &&
           world_.service<Ui>().findControl(FPSInputController::instance->FireButton->name());
}

void Playthrough::fire() {
    waitFor(
        "the rifle to be ready", [this] { return rifleReady(); }, rifleLimit);
    // A look down the ray just before the press: if the target has stepped off it, or the breath ran out, aim again.
    if (const std::string target = std::exchange(aimedAt_, {}); !target.empty() && !crosshairMeets(target)) {
        aim(target);
        aimedAt_.clear();
        waitFor(
            "the rifle to be ready", [this] { return rifleReady(); }, rifleLimit);
    }
    keyMoment("scope");
    tapControlOn(*FPSInputController::instance->FireButton, "the fire button");
    // A breath with seconds left in it serves a quick second shot too: a player keeps the button down for the next
    // of a group, and lets go only once the breath is spent.
    const Ref<ImageView> meter = breathMeter(world_);
    if (breathHeld_ && !(slowedByBreath() && meter && meter->fillAmount() >= followBreath)) {
        breathHeld_ = false;
        hand_.release(Key::P);
        waitForHand("the stealth key to be let go");
    }
}

void Playthrough::printScreen() {
    out_ << world_.sceneName() << '\n';
    for (const std::string& text : world_.service<Ui>().visibleTexts()) out_ << text << '\n';
}

void Playthrough::printValue(const std::string& key) {
    const Preferences::Values& values = world_.service<Preferences>().values();
    const auto value = values.find(key);
    out_ << key << '=';
    if (value != values.end()) {
        std::visit(
            [this](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                    out_ << '"' << held << '"';
                } else {
                    out_ << fmt::format("{}", held);
                }
            },
            value->second);
    }
    out_ << '\n';
}

void Playthrough::waitFor(std::string_view what, const std::function<bool()>& done, Seconds limit) {
    const auto turns = static_cast<std::int64_t>(std::ceil(limit.count() * Time::framesPerSecond));
    for (std::int64_t turn = 0; !done() && turn < turns; ++turn) step(1);
    if (!done()) fail(fmt::format("timed out after {} s waiting for {}", limit.count(), what));
}

void Playthrough::wait(double seconds) { step(static_cast<int>(std::lround(seconds * Time::framesPerSecond))); }

void Playthrough::waitForHand(std::string_view what) {
    waitFor(
        what, [this] { return hand_.idle(); }, handLimit);
}

void Playthrough::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        hand_.beforeFrame();
        runner_.step();
        checkFaults();
        if (world_.sceneName() != sceneSeen_) {
            sceneSeen_ = world_.sceneName();
            keyMoment(sceneSeen_);
        }
        if (options_.shots) watchBullet();
    }
}

void Playthrough::watchBullet() {
    const Ref<bullet_follow_action> bullet = bullet_follow_action::instance;
    if (!bullet || !bullet->isShoot || !bullet->object().activeInScene()) return;
    if (&bullet->object() != bulletSeen_) {
        bulletSeen_ = &bullet->object();
        bulletHaltSeen_ = bulletArrivalSeen_ = false;
    }
    // Two moments of the slow-motion flight: held before the mark, and the hit.
    if (bullet->a == 1 && bullet->flag && !std::exchange(bulletHaltSeen_, true)) keyMoment("bullet camera");
    if (!bullet->flag && !std::exchange(bulletArrivalSeen_, true)) keyMoment("bullet impact");
}

void Playthrough::checkFaults() {
    if (faults::count() > faultsBefore_) {
        const int count = faults::count() - faultsBefore_;
        faultsBefore_ = faults::count();  // told once
        fail(fmt::format("{} handler error{}, the last {}", count, count == 1 ? "" : "s", faults::latest()));
    }
}

void Playthrough::fail(std::string_view what) {
    const std::string line = current_ ? fmt::format(", line {} ({})", current_->line, commandName(current_->kind)) : "";
    throw Failure(fmt::format("frame {}{}: {}", world_.time().frame(), line, what));
}

void Playthrough::saveShot(const std::filesystem::path& file) {
    try {
        if (!pictures_) pictures_ = std::make_unique<Pictures>(world_);
        savePng(pictures_->take(world_), file);
    } catch (const std::exception& error) {
        fail(fmt::format("no picture: {}", error.what()));
    }
}

void Playthrough::pictureOfFailure() {
    try {
        keyMoment("failure");
    } catch (const Failure& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());  // the failure that brought us here matters more
    }
}

void Playthrough::keyMoment(std::string_view moment) {
    if (!options_.shots) return;
    std::error_code ignored;
    std::filesystem::create_directories(*options_.shots, ignored);
    std::string name = fmt::format("{:03}-frame{}-{}.png", ++shotsTaken_, world_.time().frame(), moment);
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == '/'; }, '_');
    saveShot(*options_.shots / name);
}

}  // namespace vx::playtest
