/*
 * Joins the separately built player, HUD, panels and intro into a working sniper scene, mostly by
 * storing references from one part in the fields of another. `buildSniperRig` creates the four
 * parts and then wires the rifles and the HUD, since wiring dereferences what the builders return.
 * `buildMissionScene` surrounds that rig with daylight, the city, the game manager and the alarm,
 * and connects its own GameStat to the finished panels. The campaign list is built once and shared
 * by address with the mission selector.
 */
#include "content/scenes/mission/mission_scene.h"

#include "content/art/effects/effects.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/city/city.h"
#include "content/scenes/mission/bullet_camera.h"
#include "content/scenes/mission/hud.h"
#include "content/scenes/mission/hud_art.h"
#include "content/scenes/mission/intro.h"
#include "content/scenes/mission/panels.h"
#include "content/scenes/mission/player_rig.h"
#include "content/scenes/mission/scene_art.h"
#include "content/scenes/missions/missions.h"
#include "core/hud/level_loading.h"
#include "core/hud/stealth_meter.h"
#include "core/intro/animated_text.h"
#include "core/intro/mission_intro.h"
#include "core/intro/tutorial_gate.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/mission/mission_start_event.h"
#include "core/mission/on_selected_level.h"
#include "core/panels/pause_game.h"
#include "core/panels/result_panels.h"
#include "core/rifle/fps_input_controller.h"
#include "core/rifle/gun.h"
#include "core/rifle/gun_handle.h"
#include "core/rifle/my_zoom_script.h"
#include "core/upgrades/upgrades_in_missions.h"
#include "missions/alarm/level_ai_script.h"
#include "missions/reactions/crowd_reactions.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/touch/look_area.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/sun.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/objects.h"

namespace vx::stage {
namespace {

// Gives every rifle the same HUD controls, templates and launch point. `rig.rifles` must hold at
// least `art::rifleCount` valid pointers, as each is dereferenced unchecked.
void wireRifles(const PlayerRig& rig, const Hud& hud, const Panels& panels, Object& scope) {
    const Template bullet = bulletCamera();
    const Template round = flyingRound(*rig.root);
    const Template wall = wallRound();
    // A child of the gun view, 0.8 along its local z axis, so the launch point follows wherever
    // the view turns. One object serves every rifle.
    Object& launch = rig.gunView->addChild("Bullet Launch", {0, 0, 0.8f});
    for (int i = 0; i < art::rifleCount; ++i) {
        Gun& gun = *rig.rifles[static_cast<std::size_t>(i)];
        // `slide` takes the stepped zoom slider, while `Slider` below takes the object of the zoom
        // bar. They are two different HUD parts and mustn't be swapped.
        gun.slide = *hud.zoomSteps;
        gun.MyScope = scope;
        gun.StealthButton = *hud.stealthButton;
        gun.FireButton = *hud.fireButton;
        gun.Slider = hud.zoomBar->object();
        gun.CFCanvas = *hud.touchCanvas;
        gun.PausePannel = *panels.pausePanel;
        gun.BulletsImage = hud.magazine;
        gun.CrosshairImg = hud_art::crosshair();
        // The shot is the one setting chosen by rifle index; the bolt and reload sounds are
        // requested identically for each rifle.
        gun.SoundGunFire = sounds::rifleShot(i);
        gun.SoundBoltStart = sounds::boltOpen();
        gun.SoundBoltEnd = sounds::boltClose();
        gun.SoundReloadStart = sounds::reloadOut();
        gun.SoundReloadEnd = sounds::reloadIn();
        gun.Bullets = round;
        // Fills five slots with the same bullet template, so whichever slot is read yields the
        // same bullet.
        gun.my_Bullet.assign(5, bullet);
        gun.BulletInstantiatePoint = launch;
        gun.myprebullet = wall;
        // One slot per rifle, all naming the single launch point, so a lookup by rifle index gives
        // the same place for each.
        gun.BulletInstiantiate.assign(art::rifleCount, Ref<Object>(launch));
        gun.go = *rig.aimMarker;
        gun.HeadshotImage = *hud.headshot;
        gun.Blood_particles = effects::bloodSpray(false);
    }
}

// Links the mission's GameStat to the result panels, the HUD and the gun view. It is separate from
// `buildSniperRig` because GameStat belongs to the scene around the rig, not to the rig.
void wireController(GameStat& stat, const Hud& hud, const Panels& panels, const PlayerRig& rig) {
    // These two buttons stand on the complete panel and get their actions here, as the panel
    // builder has no GameStat to connect. The fail panel's RETRY is already connected to the pause
    // menu instead.
    panels.next->onClick.connect(stat, &GameStat::NextButton);
    panels.retry->onClick.connect(stat, &GameStat::RestartFun);
    stat.PausePanel = *panels.pausePanel;
    stat.CompletePanel = *panels.complete;
    stat.FailPanel = *panels.fail;
    stat.RateUsPanel = *panels.rateUs;
    stat.topbarImage = *hud.topBar;
    stat.PausePanelforOpenAd = *panels.openAdPause;
    stat.CanvasOfPanel = panels.canvas->get<Canvas>();
    stat.CFCanvas = hud.touchCanvas->get<Canvas>();
    stat.FailReason = *panels.reason;
    stat.CompleteText = *panels.headline;
    stat.GunView = *rig.gunView;
    stat.Scope = *hud.scope;
    stat.AnimatedCoinGameObject = *panels.coinRain;
    stat.StealthButton = *hud.stealthButton;
    stat.Timer = *hud.timer;
    stat.timeText = *hud.timeText;
    stat.PowerOuter = *hud.powerOuter;
    stat.PowerInner = *hud.powerInner;
    stat.WarningImage = *hud.warning;
}

// Puts the HUD's scripts on its canvas object and completes links that cross from one part to
// another. It needs the finished intro as well, because the tutorial's zoom hint is read from it.
void wireHud(World& world, const Hud& hud, const Panels& panels, const PlayerRig& rig, const Intro& intro) {
    Object& host = *hud.canvas;
    MyZoomScript& zoom = host.add<MyZoomScript>();
    // Keeps the order of `rig.rifles`, so an index into this list names the same rifle as in the
    // rig; the upgrades list below is filled in the same way.
    for (Gun* gun : rig.rifles) zoom.MyGuns.emplace_back(gun->object());
    zoom.ZoomSlider = *hud.zoomSteps;
    zoom.ZoomScrollRect = *hud.zoomBar;
    zoom.GunView = *rig.gunView;
    zoom.ZoomImage = intro.tutorial->ZoomImage;
    zoom.FireButton = *hud.fireButton;
    zoom.PauseBtn = hud.pauseButton->object();
    zoom.fpscontroller = *rig.input;
    zoom.zoombtn = *hud.scopeButton;
    zoom.ScrollReactMain = *hud.look;
    AudioSource& tick = host.add<AudioSource>();
    tick.clip = sounds::zoomTick();
    zoom.ScopeTick = tick;
    CameraZoominEffect& zoomIn = host.add<CameraZoominEffect>();
    // A copy of the list, taken after the loop above has filled it; an earlier copy would be
    // empty.
    zoomIn.MyGuns = zoom.MyGuns;
    zoomIn.MyScope = *hud.scope;
    // Left disabled, with the zoom script holding it through `Scr1`, so the effect doesn't run
    // from the start.
    zoomIn.setEnabled(false);
    zoom.Scr1 = zoomIn;
    hud.zoomBar->onValueChanged.connect(zoom, &MyZoomScript::onvaluechange);
    // The scope button also shows the tutorial's zoom lesson.
    Button& scopeButton = hud.scopeButton->get<Button>();
    scopeButton.onClick.connect(zoom, &MyZoomScript::ZoomscopeActive);
    // Holds its own copy of the hint's reference, so assigning `zoom.ZoomImage` later wouldn't
    // change what this click shows. The world is held by reference and must outlive the button.
    // Without a hint, or once the tutorial is no longer pending, the click only works the scope.
    scopeButton.onClick.connect([&world, image = zoom.ZoomImage] {
        if (image && tutorialPending(world)) image->setActive(true);
    });

    rig.input->s = *hud.edgeSlider;
    rig.input->FireButton = *hud.fireButton;

    level_loading& loading = host.add<level_loading>();
    loading.player = *rig.root;
    loading.touch_canvas = *hud.touchCanvas;
    loading.action_Camera = *rig.actionView;
    loading.whiteScreen = *hud.whiteScreen;
    loading.ammo_white = hud.magazine;
    loading.ammos = *hud.ammo;
    loading.coins = *hud.coins;
    loading.FireButton = *hud.fireButton;
    loading.MyScope = *hud.scope;
    loading.ZoomSlider = hud.zoomSteps->object();
    loading.ReloadSound = *hud.reloadSound;

    Stealth_recovery& stealth = host.add<Stealth_recovery>();
    stealth.stealth = hud.stealthMeter->object();

    UpgradationWorkOnLevels& upgrades = host.add<UpgradationWorkOnLevels>();
    for (Gun* gun : rig.rifles) upgrades.Guns.emplace_back(gun->object());
    upgrades.ZoomSlider = *hud.zoomSteps;
    upgrades.RedDot = *hud.redDot;
    upgrades.Gun1Scopes = rig.scopes;
    upgrades.Gun1Muzzles = rig.muzzles;
    upgrades.Gun1Magazines = rig.magazines;

    pause_game& menu = *panels.pause;
    menu.touch_canvas = *hud.touchCanvas;
    menu.action_Camera = *rig.actionView;
    menu.AdCanvasToolbar = *hud.topBar;
    menu.out_of_ammo = *hud.outOfAmmo;
    menu.coins_text = hud.coins->object();
    menu.bullets_text = hud.ammo->object();
    // Takes the first three rifles by index, so their order in the rig decides which one each
    // field means.
    menu.gun = *rig.rifles[0];
    menu.gun2 = *rig.rifles[1];
    menu.gun3 = *rig.rifles[2];
    hud.pauseButton->onClick.connect(menu, &pause_game::pause);

    // `buildTutorial` filled the lesson's other HUD links, but the pause button is added here. The
    // intro's scripts are therefore fully linked only after this function has run.
    TutorialLevel& lesson = *intro.tutorial;
    lesson.Pausebtn = hud.pauseButton->object();
    intro.choice->pauseBtn = hud.pauseButton->object();
    intro.choice->MainPause = *hud.topBar;
    (void)world;
}

}  // namespace

SniperRig buildSniperRig(World& world) {
    SniperRig sniper;
    sniper.player = buildPlayer(world);
    sniper.hud = buildHud(world);
    sniper.panels = buildPanels(world);
    // Comes after the player and the HUD because it reads both, and even sets the HUD portrait's
    // texture.
    sniper.intro = buildIntro(world, sniper.hud, sniper.player);
    // The rifle's links, then the HUD's, so that the handle, the rifle and the HUD start in that order.
    wireRifles(sniper.player, sniper.hud, sniper.panels, *sniper.hud.scope);
    wireHud(world, sniper.hud, sniper.panels, sniper.player, sniper.intro);
    return sniper;
}

const Com_GPScriptable& mainCampaign() {
    // Built on the first call and kept until the program ends, so callers may store its address.
    static const Com_GPScriptable campaign = [] {
        Com_GPScriptable list;
        // Missions count from 1 but the list from 0: mission 1 lands at index 0 and mission 37 at
        // index 36.
        for (int mission = 1; mission <= 37; ++mission) list.lvlObjects.push_back({missions::stagedMission(mission)});
        return list;
    }();
    return campaign;
}

void buildMissionScene(World& world) {
    installCrowdReactions();
    world.service<Environment>().useDay();
    world.create("Sun").setEuler({48, -35, 0}).add<Sun>();
    city::buildCity(world);

    Object& manager = world.create(objects::gameManager);
    // Created before the rig, and linked to it only by `wireController` further down; until then
    // its panel and HUD fields are unset.
    GameStat& stat = manager.add<GameStat>();
    manager.add<EnemyCounter>();
    manager.add<AnalyticScript>();
    AudioSource& sting = manager.add<AudioSource>();
    sting.clip = sounds::fanfare();
    // Enabling the source is what plays the fanfare, so it is kept disabled here and needs no
    // separate play call.
    sting.playOnEnable = true;
    sting.setEnabled(false);

    LevelAIScript& alarm = world.create(objects::levels).add<LevelAIScript>();
    // Disabled from the start, and still without its HUD images and fire button, which don't exist
    // until the rig is built.
    alarm.setEnabled(false);

    SniperRig sniper = buildSniperRig(world);
    const PlayerRig& rig = sniper.player;
    const Hud& hud = sniper.hud;
    wireController(stat, hud, sniper.panels, rig);
    // The rest of the alarm's setup, possible only now that the HUD exists.
    alarm.WarningImage = *hud.warning;
    alarm.CrackImage = *hud.crack;
    alarm.FireButton = *hud.fireButton;

    stage::addCityAir(world);

    // Added last, so the mission selector enters a scene whose rig, controller and alarm are
    // already linked.
    Object& loader = world.create("Mission");
    OnSelectedLevel& selected = loader.add<OnSelectedLevel>();
    // Stores a pointer, which is sound because the campaign is a static that outlives the scene.
    selected.Levels = &mainCampaign();
}

}  // namespace vx::stage
