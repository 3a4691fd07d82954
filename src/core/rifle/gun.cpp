/*
 * Runs a bolt-action rifle: its ammunition, bolt and reload cycle, zoom, sway and scope overlay.
 * start loads the magazine from the save, then frame drives advanceState, a state machine that
 * chambers rounds and refills the magazine, followed by easeZoom. physicsStep moves the model
 * around the rest pose taken in created, and drawOverlay picks the scope or the crosshair. Zooming
 * ties these parts together: it selects the view, the sensitivity and the overlay. Clip counts the
 * rounds in the magazine, AmmoIn the chambered one and AmmoPack the spares.
 */
#include "core/rifle/gun.h"

#include <cmath>

#include "core/mission/stored_index.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/overlay.h"
#include "services/names/keys.h"

namespace vx {
namespace {

/// Magazine size by rifle; the first rifle's grows with the magazine bought. The fifth holds six.
int magazineSize(int rifle, int magazineLevel) {
    // The first rifle holds 2, 3 or 4 rounds at magazine levels 0, 1 and 2.
    switch (rifle) {
        case 0: return 2 + std::clamp(magazineLevel, 0, 2);  // an edited save's level past either end holds there
        case 1: return 4;
        default: return 6;
    }
}

}  // namespace

int Gun::Var1 = 0;
int Gun::dummyVar = 0;
int Gun::abc = 0;
int Gun::HeadshotCounter = 0;
std::string Gun::InnocentName;
bool Gun::Active = true;
Ref<Gun> Gun::instance;

// Life

void Gun::created() {
    // The rest pose must be read before the rifle is lowered below, since the sway and tilt are
    // measured from it.
    rotationTemp = object().localRotation();
    positionTemp = object().localPosition();
    object().setLocalPosition(positionTemp - axis::up);  // the sway brings it up
}

void Gun::start() {
    a = 0;
    // These are shared by all rifles and outlast the scene, so the last mission's counts, such as
    // the head shots that the result panels pay for, are cleared here.
    Var1 = dummyVar = abc = HeadshotCounter = 0;
    ScopeFlag = true;

    Preferences& preferences = service<Preferences>();
    const int rifle = storedIndex(preferences, keys::gun, mainRifleCount);
    const int size = magazineSize(rifle, preferences.getInt(keys::gunMagazine));
    preferences.set(keys::numOfBullets, size);
    // The second bound covers a magazine larger than the row of bullet images.
    for (int i = 0; i < size && i < std::ssize(BulletsImage); ++i)
        BulletsImage[static_cast<std::size_t>(i)]->setActive(true);
    Clip = ClipSize = size;
    preferences.set(keys::ammoPack, Clip);
    preferences.set(keys::bulletCount, Clip);
    AmmoPack = preferences.getInt(keys::ammo);

    animation_ = object().find<Animation>();
    FPSmotor = object().root().findInChildren<FirstPersonController>();
    Zooming = false;
    audiosource = object().find<AudioSource>();
    // The normal view, kept so that easeZoom can return to it; it has to be read before any zoom
    // changes the camera.
    if (NormalCamera) fovTemp = NormalCamera->fieldOfView;
    AmmoIn = std::min(AmmoIn, 1);
}

// Either way the rifle loses its zoom and goes back to the lowered position, so it rises again
// when next shown. Putting a rifle away leaves instance as it was.
void Gun::SetActive(bool active) {
    Active = active;
    object().setActive(active);
    if (active) instance = this;
    IndexZoom = 0;
    Zooming = false;
    slide->setValue(0);
    object().setLocalPosition(positionTemp - axis::up);
    if (NormalCamera) NormalCamera->fieldOfView = fovTemp;
}

// Every frame

void Gun::frame() {
    if (Var1 == outcome::innocent) FireButton->setActive(false);
    // Both child counts are tested first, as a scope may come without a range label.
    if (MyScope->childCount() > 1 && MyScope->child(1).childCount() > 0) {
        MyScope->child(1).child(0).get<Text>().text = rangeLabel();
    }
    service<Preferences>().set(keys::bulletCount, Clip);
    if (HideGunWhileZooming && FPSmotor && NormalCamera && NormalCamera->enabled()) FPSmotor->hideGunView(Zooming);
    if (!animation_ || !Active) return;

    // Runs before the lines below because a reload clears Zooming, and sensitivity, noise and view
    // should follow in the same frame.
    advanceState();
    if (FPSmotor) {
        // easeZoom computes the zoomed sensitivity further down, so a new zoom step is felt one
        // frame later.
        FPSmotor->sensitivity = Zooming ? MouseSensitiveZoom : MouseSensitive;
        FPSmotor->noise = Zooming;
    }
    easeZoom();
    // Slow motion deepens the rifle's sound, but never below half pitch.
    if (audiosource) audiosource->pitch = std::max(time().scale, 0.5f);
}

std::string Gun::rangeLabel() const {
    if (!Zooming || !NormalCamera) return "10 ft";
    // The narrower the view, the longer the range shown: a field of view of 60 reads "40 ft", and
    // 20 reads "80 ft".
    return fmt::format("{} ft", 100 - static_cast<int>(std::nearbyint(NormalCamera->fieldOfView)));
}

// Closes an eighteenth of the remaining gap per frame, so the view slows as it nears its target:
// from 60 towards 24, the first frame moves it by 2 to 58.
void Gun::easeZoom() {
    if (!NormalCamera) return;
    float& fov = NormalCamera->fieldOfView;
    if (Zooming && !ZoomFOVLists.empty()) {
        const auto step = static_cast<std::size_t>(
            std::clamp(static_cast<int>(slide->value()), 0, static_cast<int>(ZoomFOVLists.size()) - 1));
        // Aiming slows in step with the view: a field of 50 gives 0.8 of the normal sensitivity,
        // and 25 gives 0.4.
        MouseSensitiveZoom = MouseSensitive * 0.16f / 10 * ZoomFOVLists[step];
        fov += (ZoomFOVLists[step] - fov) / 18;
    } else if (!Zooming) {
        fov += (fovTemp - fov) / 18;
    }
}

// Takes one step of the cycle per frame. With no round chambered, Ready goes to Bolt if the
// magazine has rounds and to ReloadStart if not; both paths end in Ready again.
void Gun::advanceState() {
    Animation& clips = *animation_;
    switch (gunState) {
        case GunState::Ready:
            if (AmmoIn >= 1) break;
            if (Clip < 1) {
                gunState = GunState::ReloadStart;
                break;
            }
            clips.crossFade(BoltPose, 0.5s);
            gunState = GunState::Bolt;
            if (Zooming && FPSmotor) FPSmotor->kick({0, 0, 20}, 0.2f);
            playOnce(SoundBoltStart);
            // The round leaves the magazine as the bolt starts, but AmmoIn counts it only when the
            // clip is 90% through.
            --Clip;
            break;
        case GunState::Cooldown:
            // Measured from the start of the scene, as the rifle's clock is never wound.
            if (time().sinceLoad() >= CooldownTime) gunState = GunState::Ready;
            break;
        case GunState::Bolt:
            if (!clips.isPlaying(BoltPose)) clips.play(BoltPose);
            // The time test holds over many frames, so boltout lets only the first of them throw a
            // shell.
            if (clips[BoltPose].normalizedTime() > BoltTime && Shell && ShellSpawn && !boltout) {
                ejectShell();
                boltout = true;
                if (Zooming && FPSmotor) FPSmotor->kick({0, 0, -5}, 0.1f);
            }
            if (clips[BoltPose].normalizedTime() > 0.9f) {
                AmmoIn = 1;
                clips.crossFade(IdlePose, 0.5s);
                playOnce(SoundBoltEnd);
                gunState = GunState::Ready;
            }
            break;
        case GunState::ReloadStart:
            // Without a reload clip or spare rounds the magazine stays as it is.
            if (!clips.has(ReloadPose) || (AmmoPack < 1 && !InfinityAmmo)) {
                gunState = GunState::Ready;
                break;
            }
            clips.crossFade(ReloadPose, 0.5s);
            Zooming = false;
            playOnce(SoundReloadStart);
            gunState = GunState::Reloading;
            break;
        case GunState::Reloading:
            if (!clips.has(ReloadPose)) {
                gunState = GunState::Ready;
                break;
            }
            if (!clips.isPlaying(ReloadPose)) clips.crossFade(ReloadPose, 0.5s);
            if (clips[ReloadPose].normalizedTime() <= 0.8f) break;
            gunState = GunState::Ready;
            // Clip is overwritten, not added to. With a magazine of 4, a pack of 10 leaves 6,
            // while a pack of 3 loads 3 and leaves none.
            if (InfinityAmmo) {
                Clip = ClipSize;
            } else if (AmmoPack < ClipSize) {
                Clip = std::exchange(AmmoPack, 0);
            } else {
                AmmoPack -= ClipSize;
                Clip = ClipSize;
            }
            if (Clip >= 1) {
                clips.crossFade(IdlePose, 0.5s);
                playOnce(SoundReloadEnd);
            }
            break;
    }
}

// The shell gets a push to the right and a random spin, and is removed after 5 s so that shells do
// not pile up.
void Gun::ejectShell() {
    Object& shell = world().instantiate(Shell, ShellSpawn->pose());
    if (const Ref<RigidBody> body = shell.find<RigidBody>()) {
        body->addForce(ShellSpawn->right() * 2.0f);
        body->addTorque(toEuler(random().rotation()) * 10.0f);
    }
    shell.destroyAfter(5s);
}

void Gun::playOnce(const Sound& sound) {
    if (sound && audiosource) audiosource->playOneShot(sound);
}

void Gun::physicsStep() {
    if (!FPSmotor || !Active) return;
    const float speed = std::clamp(glm::length(FPSmotor->velocity()) * 0.5f, 0.0f, 10.0f);
    // Speed is halved first, so the widest sway starts above 4 units per second and the smallest
    // applies below 2. There the frequency is 0, which holds the rifle still, 0.015 above its rest
    // position.
    const auto [frequency, amplitude] = speed > 2   ? std::pair{1.4f, 0.2f}
                                        : speed < 1 ? std::pair{0.0f, 0.05f}
                                                    : std::pair{1.0f, 0.1f};
    const auto t = static_cast<float>(time().now());
    const Vec3 target = positionTemp + Vec3{amplitude * std::sin(frequency * t * 5) * 0.2f,
                                            amplitude * std::cos(frequency * t * 10) * 0.3f, 0};
    const float step = time().physicsDelta;
    // Moves part of the way on each step, 8% at a step of 0.02 s. This is also what lifts the
    // rifle after created or SetActive has lowered it.
    object().setLocalPosition(glm::mix(object().localPosition(), target, clamp01(step * 4)));
    const Vec2 turned = FPSmotor->rotationDifference();
    // The rifle trails the player's turning and rolls up to the side when strafing.
    const Quat aim = fromEuler(toEuler(rotationTemp) + Vec3{turned.x, turned.y, 7 * FPSmotor->sideways()});
    object().setLocalRotation(glm::slerp(object().localRotation(), aim, clamp01(step * 3)));
}

void Gun::drawOverlay(Overlay& overlay) {
    if (!Active || !NormalCamera || !NormalCamera->enabled()) return;
    if (!Zooming) {
        MyScope->setActive(false);
        StealthButton->setActive(false);
        ScopeFlag = true;
        // The crosshair would otherwise be drawn while the pause panel is open.
        if (PausePannel->activeInScene() || !CrosshairImg) return;
        const Vec2 size{static_cast<float>(CrosshairImg->width()), static_cast<float>(CrosshairImg->height())};
        overlay.texture({overlay.screenSize() * 0.5f - size * 0.5f, size}, CrosshairImg, Color{1, 1, 1, 0.9f});
    } else {
        StealthButton->setActive(true);
        MyScope->setActive(true);
        // The exchange makes Zoomin run once per zoom; the branch above arms the flag again as
        // soon as the zoom ends.
        if (std::exchange(ScopeFlag, false)) Zoomin();
    }
}

// Operations

void Gun::ZoomDelta(int plus) {
    if (!Active) return;
    // Keeps the slider between 0 and the last entry of the list: with three zoom steps, 0 to 2. A
    // plus of 0 counts as zooming out.
    const float steps = static_cast<float>(ZoomFOVLists.size());
    if (plus > 0 && slide->value() < steps - 1) slide->setValue(slide->value() + 1);
    if (plus <= 0 && slide->value() > 0) slide->setValue(slide->value() - 1);
}

// Steps through the zoom list and wraps round: with three entries the slider goes 0, 1, 2, then
// back to 0 with the zoom off. The size becomes a float before 1 is taken off, so an empty list
// gives -1 and lands in the second branch.
void Gun::ZoomToggle() {
    if (slide->value() < static_cast<float>(ZoomFOVLists.size()) - 1) {
        slide->setValue(slide->value() + 1);
    } else {
        Zooming = false;
        slide->setValue(0);
    }
}

void Gun::Reload() {
    // A bolt or reload already under way is not interrupted.
    if (gunState != GunState::Ready) return;
    gunState = GunState::ReloadStart;
    // Rounds still in the magazine and the chamber are given up, not returned to the pack. The
    // empty chamber makes Ready work the bolt once the new magazine is in.
    Clip = 0;
    AmmoIn = 0;
}

void Gun::Zoomin() { MyScope->setLocalScale(Vec3{1}); }

}  // namespace vx
