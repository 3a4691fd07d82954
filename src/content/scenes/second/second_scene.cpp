/*
 * Builds a playable sniper mission in an empty world: daylight and city first, then the player's
 * rig, the result and death views, and last the mission chosen by the stored level number. The
 * small helpers at the top lay out dialogs, while buildSecondScene creates the components and
 * hands each one the objects it works on. The result screen and its buttons borrow the rig's pause
 * menu and HUD, so the rig has to exist before they are built. The mission is staged once all of
 * that is in place, and its title is laid over the view for a few seconds.
 */
#include "content/scenes/second/second_scene.h"

#include <algorithm>

#include "campaigns/second/evacuation.h"
#include "campaigns/second/result_screen.h"
#include "content/art/effects/effects.h"
#include "content/art/palette.h"
#include "content/art/people/person_look.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/city/city.h"
#include "content/scenes/mission/mission_scene.h"
#include "content/scenes/mission/scene_art.h"
#include "content/scenes/mission/widgets.h"
#include "content/scenes/second/cast.h"
#include "core/hud/level_loading.h"
#include "core/mission/enemy_counter.h"
#include "core/panels/pause_game.h"
#include "core/rifle/gun.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/sniper/bullet_hiter.h"
#include "platform/kits/soldier/screen_bleed.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sun.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::second {
namespace {

// Anchors are fractions of the parent. Offsets from {0.5, 0} are positive and those from {0.5, 1}
// negative, so both lead inward from the edge.
constexpr Vec2 centre{0.5f, 0.5f};
/// A round that fells a person with a body hit and, three times over, with a head hit; the zones' distance score
/// still tells the two apart.
constexpr int roundDamage = 100;

/// The flying round of this campaign: tagged "Bullet", with a small volume of its own, so that the groups who
/// scatter when a shot passes them see it go by.
Template taggedRound(Ref<Object> shooter, const Template& plain) {
    // The plain template must build first, because it supplies the AS_Bullet fetched next. Setting
    // Damage and the tag afterwards overrides whatever the plain round chose.
    return {"Round", [shooter, plain](Object& root) {
                plain.build(root);
                root.get<AS_Bullet>().Damage = roundDamage;
                root.setTag(tags::bullet);
                root.add<SphereCollider>(0.05f).trigger = true;
            }};
}

// Lays a dimming layer over the whole canvas and centres a panel of the given size on it. The
// panel is returned, not the layer, so a caller that wants to switch the whole dialog goes through
// the panel's parent.
RectTransform& dialog(Object& canvas, std::string_view name, Vec2 size) {
    RectTransform& dim = stage::filling(canvas, name);
    dim.object().add<ImageView>().color = rgb(0x05070a, 0.62f);
    RectTransform& panel = stage::element(dim.object(), "Panel", centre, {}, size);
    theme::makePanel(panel);
    return panel;
}

Text& heading(Object& panel, std::string_view words, Color color) {
    Text& text = theme::makeHeading(stage::element(panel, "Heading", {0.5f, 0}, {0, 28}, {560, 60}), words);
    text.format.align = Align::Centre;
    text.color = color;
    return text;
}

// The label also names the object. With a width of 180, buttons at x = -200, 0 and 200 stand 20
// apart, so a longer row or wider button needs new offsets.
Button& button(Object& panel, std::string_view label, float x, theme::Look look) {
    return theme::makeButton(stage::element(panel, label, {0.5f, 1}, {x, -30}, {180, 66}), label, look);
}

// Returns only the amount text, which starts at "0", so that the caller can keep it and have the
// figure filled in later. The coin is set 150 in from the right edge to clear the 140 wide amount.
Text& rewardRow(Object& panel, std::string_view name, std::string_view label, float y) {
    RectTransform& row = stage::element(panel, name, {0.5f, 0}, {0, y}, {460, 44});
    theme::makeLabel(stage::element(row.object(), "Label", {0, 0.5f}, {0, 0}, {300, 40}), label, 26, Align::Left);
    stage::picture(stage::element(row.object(), "Coin", {1, 0.5f}, {-150, 0}, {30, 30}),
                   icons::texture(icons::Icon::Coin));
    Text& amount =
        theme::makeLabel(stage::element(row.object(), "Amount", {1, 0.5f}, {0, 0}, {140, 40}), "0", 28, Align::Right);
    amount.format.face = Face::CondensedBold;
    return amount;
}

/// The complete and failed canvases, whose buttons are the pause menu's ways on.
void buildResultCanvases(World& world, level_failed_complete& screen, pause_game& menu) {
    Object& canvas = world.create("Result Canvas");
    // Sits between the mission title's canvas at 1 and the death view's at 3, so a result covers
    // the title.
    canvas.add<Canvas>().sortingOrder = 2;

    RectTransform& won = dialog(canvas, "Complete Canvas", {640, 500});
    heading(won.object(), "TARGET DOWN", theme::amber);
    theme::makeLabel(stage::element(won.object(), "Words", {0.5f, 0}, {0, 92}, {560, 36}), "The city breathes again.",
                     24, Align::Centre)
        .color = theme::mutedText;
    screen.headshot = rewardRow(won.object(), "Headshot Row", "Headshot bonus", 150);
    screen.bodyshot = rewardRow(won.object(), "Reward Row", "Mission reward", 200);
    screen.total = rewardRow(won.object(), "Total Row", "TOTAL", 262);
    screen.coins_text = rewardRow(won.object(), "Coins Row", "Your coins", 324);
    button(won.object(), "HOME", -200, theme::Look::Secondary).onClick.connect(menu, &pause_game::load_home);
    // Does what HOME does after first calling Gun_up_scene. The menu is captured by reference and
    // must outlive the button.
    button(won.object(), "RIFLE", 0, theme::Look::Secondary).onClick.connect([&menu] {
        menu.Gun_up_scene();
        menu.load_home();
    });
    button(won.object(), "NEXT", 200, theme::Look::Main).onClick.connect(menu, &pause_game::next);
    // The parent is the dimming layer, so the screen holds the dialog together with its backdrop
    // and not just the panel.
    screen.complete_canvas = won.object().parent();

    RectTransform& lost = dialog(canvas, "Failed Canvas", {640, 440});
    heading(lost.object(), "MISSION FAILED", rgb(0xff5a4a));
    // The wording is a default; the screen keeps the text itself, so the reason can be replaced.
    screen.failed_text = theme::makeLabel(stage::element(lost.object(), "Reason", {0.5f, 0}, {0, 110}, {560, 90}),
                                          "The mission slipped away.", 28, Align::Centre);
    button(lost.object(), "HOME", -200, theme::Look::Secondary).onClick.connect(menu, &pause_game::FailHome);
    button(lost.object(), "MISSIONS", 0, theme::Look::Secondary).onClick.connect(menu, &pause_game::next);
    button(lost.object(), "RETRY", 200, theme::Look::Main).onClick.connect(menu, &pause_game::restart_level);
    screen.failed_canvas = lost.object().parent();
}

/// The rifle in hand answers to "gun_used" whichever it is, for the result screen to put it away.
void markRiflesInHand(const stage::PlayerRig& rig) {
    // rifles and models are parallel lists: models[i] belongs to rifles[i], so models must be at
    // least as long.
    for (std::size_t i = 0; i < rig.rifles.size(); ++i) {
        // A model that already carries the tag is enough; a second holder would only duplicate it.
        if (rig.models[i]->tag() == tags::gunUsed) continue;
        // The tag goes on a new child, which leaves the rifle object's own tag untouched.
        rig.rifles[i]->object().addChild("In Hand").setTag(tags::gunUsed);
    }
}

/// The soldiers' tenth hit: the rifle view goes, a body lies where the player was, and a red veil says why for the
/// three seconds before the mission fails.
void buildDeathView(World& world, const stage::PlayerRig& rig) {
    Object& canvas = world.create("Death View");
    canvas.add<Canvas>().sortingOrder = 3;
    RectTransform& veil = stage::filling(canvas, "Veil");
    veil.object().add<ImageView>().color = rgb(0x5a0808, 0.72f);
    Text& words = theme::makeHeading(stage::element(veil.object(), "Words", centre, {}, {700, 80}), "YOU ARE DOWN");
    words.format.align = Align::Centre;
    words.color = rgb(0xffd0c0);
    // Hidden once it is filled; player_hit receives the canvas below as its deadview.
    canvas.setActive(false);

    player_hit& death = world.create("Player Hit").add<player_hit>();
    death.dead_body = stage::deadBodyOf(art::man().jacket(palette::olive).beanie(palette::ink), "Sniper");
    death.hit_pos = *rig.root;
    death.gunview = *rig.gunView;
    death.deadview = canvas;
}

}  // namespace

// The order matters: the rig comes before everything that borrows its parts, and the mission is
// staged after the player, result screen and death view exist.
void buildSecondScene(World& world) {
    world.service<Environment>().useDay();
    world.create("Sun").setEuler({48, -35, 0}).add<Sun>();
    city::buildCity(world);
    world.create("Easing").add<ExpEase>();

    // The HUD reloads only while the mission's counter is above 0; here no one counts down.
    Object& manager = world.create(objects::gameManager);
    manager.add<EnemyCounter>().TotalEnemies = 1;

    stage::SniperRig sniper = stage::buildSniperRig(world);
    const stage::PlayerRig& rig = sniper.player;
    // The main campaign's briefing and target photograph have no part here: the mission's title shows instead.
    sniper.intro.leaveOut();
    sniper.hud.targetCaption->setActive(false);
    sniper.hud.targetPortrait->setActive(false);
    markRiflesInHand(rig);
    // The old template is passed by reference and then overwritten, which works because
    // taggedRound copies it into the new one first. Running this twice would wrap the round twice.
    for (Gun* gun : rig.rifles) gun->Bullets = taggedRound(*rig.root, gun->Bullets);
    rig.root->add<BoxCollider>(Vec3{0.8f, 1.8f, 0.8f}).trigger = true;

    Object& results = world.create("Level Result");
    level_failed_complete& screen = results.add<level_failed_complete>();
    // The buttons connect straight to the rig's pause menu, so that panel must already be there.
    buildResultCanvases(world, screen, *sniper.panels.pause);
    screen.top_bar = *sniper.hud.topBar;
    screen.touch_canvas = *sniper.hud.touchCanvas;
    screen.action_Camera = *rig.actionView;
    screen.scope = *sniper.hud.scope;
    screen.bar_text = *sniper.hud.coins;
    screen.slide = *sniper.hud.zoomSteps;
    screen.rateus_panel = *sniper.panels.rateUs;
    // This flag is not part of the world and outlasts a scene, so a loss in an earlier attempt
    // would still be set here without the reset.
    level_loading::failed = false;

    Object& bleed = world.create("Screen Bleed");
    bleed.add<ScreenBleed>();
    buildDeathView(world, rig);

    stage::addCityAir(world);

    // The stored number counts from 0 and may be out of range. With ten missions, 12 becomes 9 and
    // -3 becomes 0. The list must hold at least one mission, or the upper bound would fall below
    // the lower.
    const int index =
        std::clamp(world.service<Preferences>().getInt(keys::levelNum), 0, static_cast<int>(missions().size()) - 1);
    const Mission& mission = missions()[static_cast<std::size_t>(index)];
    // The name counts from 1, so index 0 gives "Mission 1".
    Object& root = world.create(fmt::format("Mission {}", index + 1));
    // The cast lives only until this function returns, so nothing that the mission sets up to run
    // later may hold a reference to it.
    Cast cast(root);
    mission.stage(cast);

    Object& title = world.create("Mission Title");
    title.add<Canvas>().sortingOrder = 1;
    RectTransform& band = stage::element(title, "Band", {0.5f, 0}, {0, 96}, {720, 96});
    // The band ignores touches, so it does not block the controls beneath it while it shows.
    stage::plate(band, rgb(0x05070a, 0.55f), 14).raycastTarget = false;
    // The title starts at 6 and is 44 high, ending at 50 where the briefing begins; change one and
    // the other must move.
    stage::caption(stage::element(band.object(), "Title", {0.5f, 0}, {0, 6}, {700, 44}), mission.title, 36);
    stage::caption(stage::element(band.object(), "Briefing", {0.5f, 0}, {0, 50}, {700, 40}), mission.briefing, 20)
        .color = theme::mutedText;
    // Destroying the canvas object takes the band and both captions with it.
    title.destroyAfter(6s);
}

}  // namespace vx::second
