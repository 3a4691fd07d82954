/*
 * Builds the whole scene of the soldier levels in one go: five arenas with their soldiers,
 * civilians and start points, then one player, the HUD and the panels over it. The arenas fill
 * GamePlay's Mission and Enemy lists and the list of starts in band order, so a position in a list
 * tells the band and the level. The player comes after them because it takes the finished list of
 * starts. Its Rig then carries the player and its health to the HUD and the panels, which listen
 * to the health's signals. Buttons on the panels call PauseGame, while GamePlay is handed the
 * play, complete and game-over panels.
 */
#include <algorithm>
#include <cctype>

#include "campaigns/soldier/civilian.h"
#include "campaigns/soldier/detectors.h"
#include "campaigns/soldier/fighter.h"
#include "campaigns/soldier/game_play.h"
#include "campaigns/soldier/menus.h"
#include "campaigns/soldier/soldier.h"
#include "content/art/effects/effects.h"
#include "content/art/palette.h"
#include "content/art/people/person.h"
#include "content/art/people/person_animation.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/mission/widgets.h"
#include "content/scenes/soldier/arenas.h"
#include "content/scenes/soldier/soldier_scenes.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/player_controller.h"
#include "platform/kits/touch/look_area.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"

namespace vx::soldier {
namespace {

using stage::caption;
using stage::element;
using stage::filling;
using stage::plate;

/// A soldier's round: a short glowing tracer that flies straight on.
Template soldierRound() {
    return {"Soldier Round", [](Object& root) {
                // A trigger passes through solid boxes, so what stops this round is the
                // `objects::bulletStop` volumes: those inside cover and walls, and the player's
                // hit box. The box is longest along Z, the way the tracer points.
                root.add<BoxCollider>(Vec3{0.15f, 0.15f, 0.4f}).trigger = true;
                root.add<MoveBullet>();
                MeshBuilder m;
                m.box({0, 0, 0}, {0.08f, 0.08f, 0.5f}, rgb(0xffd080));
                root.addChild("Tracer").add<MeshRenderer>(m.build());
            }};
}

/// The player's pistol round: a small body that the physics flies and sweeps.
Template pistolRound() {
    return {"Pistol Round", [](Object& root) {
                root.setTag(tags::bullet);
                // Unlike the soldiers' round this collider is solid, so cover and capsules stop it
                // without help from the trigger volumes.
                root.add<BoxCollider>(Vec3{0.12f, 0.12f, 0.3f});
                RigidBody& body = root.add<RigidBody>(0.02f);
                // Without gravity the round keeps to the line it was fired along, so it goes where
                // the crosshair points.
                body.setUsesGravity(false);
                // Half of the 100 Health that addCivilians gives each civilian.
                root.add<PistolDamage>().DamageCivil = 50;
                MeshBuilder m;
                m.box({0, 0, 0}, {0.05f, 0.05f, 0.3f}, palette::amber);
                root.addChild("Tracer").add<MeshRenderer>(m.build());
            }};
}

/// The pistol as the player sees it, held out in a gloved hand below the crosshair: metres, pointing along +Z.
MeshPtr pistolInHand() {
    MeshBuilder m;
    const Color steel = palette::ink, grip = palette::charcoal;
    m.bevelledBox({0, 0.035f, 0.06f}, {0.036f, 0.042f, 0.2f}, 0.006f, steel);         // the slide
    m.box({0, 0.058f, 0.15f}, {0.006f, 0.008f, 0.008f}, palette::graphite);           // the front sight
    m.box({0, 0.058f, -0.03f}, {0.02f, 0.008f, 0.008f}, palette::graphite);           // the rear sight
    m.tube({0, 0.03f, 0.16f}, {0, 0.03f, 0.17f}, 0.008f, 0.008f, palette::graphite);  // the muzzle
    m.box({0, 0.005f, 0.05f}, {0.032f, 0.02f, 0.15f}, grip);                          // the frame
    // The frame holds until the function returns, so the grip, the trigger guard, the hand and the
    // sleeve are all placed in axes tilted by 15 degrees about the handle's centre. The slide,
    // sights and muzzle must be drawn before it to stay level.
    const MeshBuilder::Frame handle = m.at({0, -0.04f, -0.02f}, {-15, 0, 0});
    m.bevelledBox({0, 0, 0}, {0.032f, 0.1f, 0.045f}, 0.006f, grip);
    m.box({0, 0.04f, 0.05f}, {0.006f, 0.006f, 0.05f}, steel);  // the trigger guard
    // The hand round the grip, and the sleeve behind it.
    m.ellipsoid({0, -0.01f, 0.0f}, {0.032f, 0.055f, 0.04f}, palette::charcoal.shaded(0.8f));
    m.tube({0, -0.03f, -0.04f}, {0, -0.08f, -0.3f}, 0.04f, 0.05f, palette::olive);
    return m.build();
}

// The look is captured by value: the template is kept in a soldier's death handler and used long
// after the caller's own `look` has gone.
Template deadBodyOf(const art::PersonLook& look) {
    return {"Dead Body", [look](Object& root) { art::spawn(root, art::deadBodyModel(look)); }};
}

art::PersonLook soldierLook(int band, int index) {
    // Khaki in the forest and a pale urban grey by night, so that the soldiers stand out against the dark green and
    // the dark street.
    static const std::array<Color, bandCount> uniforms{palette::navy, palette::tan, palette::silver, rgb(0x9a8a52),
                                                       rgb(0x8a93a2)};
    // Everyone in a band shares one uniform colour, with the helmet at 0.8 and the trousers at 0.7
    // of its brightness. The index varies the rest: skin tones repeat after six, and soldiers 1, 4
    // and 7, counted from zero, wear a mask. The result depends on band and index alone, so the
    // dead body can be made from the same look.
    art::PersonLook look = art::man().skinTone(index % 6).helmet(uniforms[static_cast<std::size_t>(band)].shaded(0.8f));
    look.top = art::Top::Guard;
    look.topColor = uniforms[static_cast<std::size_t>(band)];
    look.trousers(uniforms[static_cast<std::size_t>(band)].shaded(0.7f));
    if (index % 3 == 1) look.mask();
    return look.holding(art::Prop::Rifle);
}

/// A patrol point: a small trigger that the walker reaches.
Object& walkPoint(Object& parent, Vec3 at, std::string_view tag) {
    // `at` lies on the ground and the box is 2 high, so raising its centre by 1 makes it span
    // heights 0 to 2, where a walker's capsule meets it.
    Object& point = parent.addChild("Walk Point", at + Vec3{0, 1, 0});
    point.setTag(tag);
    point.add<BoxCollider>(Vec3{1.2f, 2, 1.2f}).trigger = true;
    return point;
}

// Places one guard at its post in the arena's frame, with its patrol, weapon, health, eyes and
// marker. The numbers in the names run on through all bands: band 2, index 3 gives 2 * 10 + 3 + 1,
// "Soldier 24".
Object& addSoldier(Object& arena, int band, int index) {
    const ArenaPlan& plan = arenaPlan(band);
    const Vec3 post = plan.posts[static_cast<std::size_t>(index)];
    const art::PersonLook look = soldierLook(band, index);
    Object& soldier =
        art::spawnAnimatedPerson(arena, look, fmt::format("Soldier {}", band * soldiersPerBand + index + 1));
    soldier.setTag(tags::enemy);
    soldier.setLocalPosition(post);
    // The player starts at z = -34 and looks along +Z, so half a turn makes the guard face the way
    // the player comes.
    soldier.setLocalEuler({0, 180, 0});
    // The soldier's origin is at its feet, so a capsule 1.8 high needs its centre at 0.9 to stand
    // on the ground.
    soldier.add<CapsuleCollider>(0.4f, 1.8f).centre = {0, 0.9f, 0};
    NavAgent& agent = soldier.add<NavAgent>();
    agent.speed = art::walkSpeed;
    agent.radius = 0.4f;
    soldier.add<AudioSource>().positioned = true;

    // The patrol points hang from the arena, not from the soldier; as its children they would move
    // along with it and never be reached.
    Object& patrol = arena.addChild(fmt::format("Patrol {}", index + 1));
    Enemy& enemy = soldier.add<Enemy>();
    // The patrol is a triangle round the post, and odd indices start it on the other side from
    // even ones. Index 0, with its post at (0, 10) in x and z, gets (-4, 10), (0, 14) and (4, 10);
    // index 1, at (-20, 14), goes first to (-16, 14).
    const float sway = index % 2 ? 4.0f : -4.0f;
    for (const Vec3& offset : {Vec3{sway, 0, 0}, Vec3{0, 0, 4}, Vec3{-sway, 0, 0}}) {
        enemy.WalkingPoint.emplace_back(walkPoint(patrol, post + offset, tags::walkPoint));
    }
    enemy.Bullet = soldierRound();
    // At 0.7 ahead the point is clear of the soldier's own capsule, whose radius is 0.4.
    enemy.OwnFirePoint = soldier.addChild("Fire Point", {0.25f, 1.4f, 0.7f});
    enemy.EnemyDie = sounds::bulletHit(sounds::Surface::Flesh);
    enemy.Shoot = sounds::pistolShot();
    soldier.add<FiringAnimation>().shortestGap = 1.1f;

    FighterHealth& health = soldier.add<FighterHealth>();
    health.hitPoints = health.maximum = soldierHitPoints;
    health.pistolDamage = pistolDamage;
    // `enemy` is held by reference, which holds good because it sits on the same object as this
    // health; the template is held by value because it is made only for this handler.
    health.onDeath.connect([&enemy, body = deadBodyOf(look)] {
        Object& fallen = enemy.object();
        enemy.EnemyHit();
        // Without this the upright capsule would go on standing in the way where the soldier fell.
        if (const Ref<CapsuleCollider> capsule = fallen.find<CapsuleCollider>()) capsule->setEnabled(false);
        // The body is made in the world and not under the soldier, so the loop below, which hides
        // the soldier's children, leaves it in sight.
        fallen.world().instantiate(body, fallen.pose());
        for (Object* part : fallen.children()) {
            // Only the children that are animated or drawn go, the marker over the head among
            // them. The soldier object itself stays active, and its AudioSource with it.
            if (part->find<Animator>() || part->findInChildren<MeshRenderer>()) part->setActive(false);
        }
    });

    Object& eyes = soldier.addChild("Detector", {0, 1.5f, 0.3f});
    // Near sight: a soldier that sees the player fires in every frame, so it must be a close thing.
    eyes.add<DetectAndAlert>().distance = sightRange;
    eyes.add<SphereCollider>(5.0f).trigger = true;

    MeshBuilder m;
    // A cone with its tip down: it hangs from 2.5 to 2.15 above the feet, clear of the 1.8 high
    // capsule.
    m.taper({0, 0, 0}, {0.35f, 0.35f}, {0, -0.35f, 0}, {0.02f, 0.02f}, palette::red);
    soldier.addChild("Marker", {0, 2.5f, 0}).add<MeshRenderer>(m.build());
    return soldier;
}

// Adds two walkers, and the corner they run to, in the arena's frame. Each route goes 24 units
// towards the middle: the first from x = -30 to -6, the second from 30 to 6, so the two never
// cross.
void addCivilians(Object& arena, int band) {
    const ArenaPlan& plan = arenaPlan(band);
    Object& flee = arena.addChild("Flee Point", plan.fleePoint + Vec3{0, 1, 0});
    flee.setTag(tags::running);
    flee.add<BoxCollider>(Vec3{3, 2, 3}).trigger = true;
    for (int i = 0; i < 2; ++i) {
        const art::PersonLook look = i == 0 ? art::woman().skinTone(band + 1).dress(palette::rose)
                                            : art::man().skinTone(band + 3).hoodie(palette::mustard).jeans();
        Object& person = art::spawnAnimatedPerson(arena, look, fmt::format("Civilian {}", i + 1));
        const Vec3 start = plan.civilianWalks[static_cast<std::size_t>(i)];
        person.setTag(tags::civilian);
        person.setLocalPosition(start);
        person.add<CapsuleCollider>(0.4f, 1.8f).centre = {0, 0.9f, 0};
        NavAgent& agent = person.add<NavAgent>();
        agent.speed = art::walkSpeed;
        person.add<AudioSource>().positioned = true;
        Civilian& civilian = person.add<Civilian>();
        Object& route = arena.addChild(fmt::format("Walk {}", i + 1));
        for (const Vec3& step : {Vec3{0, 0, 0}, Vec3{i ? -24.0f : 24.0f, 0, 0}}) {
            civilian.WalkingPoint.emplace_back(walkPoint(route, start + step, tags::walkPoint));
        }
        civilian.Running = flee;
        civilian.EnemyDie = sounds::crowdScream();
        civilian.Health = 100;
        MeshBuilder m;
        m.ellipsoid({0, 0.02f, -0.6f}, {0.7f, 0.02f, 0.5f}, palette::wine);
        // The pool is built with the person and starts hidden; the civilian is given the object,
        // so showing it takes no more than making it active.
        Object& blood = person.addChild("Blood");
        blood.add<MeshRenderer>(m.build());
        blood.setActive(false);
        civilian.Blood = blood;
    }
}

// Pointers to things the world owns, good for as long as the player exists. The health has its own
// entry because it sits on the hit box, a child of the player, and not on the player itself.
struct Rig {
    Object* player = nullptr;
    FighterHealth* health = nullptr;
};

// Makes the one player that serves every arena. `starts` must already hold the start points of all
// bands, since it is handed to the Player component here.
Rig buildPlayer(World& world, std::vector<Ref<Object>>& starts) {
    Object& player = world.create("Player").setTag(tags::player);
    // The player stands at the root of the world, so the arena's origin has to be added to a start
    // given in the arena's own frame.
    player.setPosition(arenaPlan(0).origin + arenaPlan(0).playerStart);
    CharacterController& body = player.add<CharacterController>(0.4f, 1.8f);
    body.centre = {0, 0.9f, 0};
    player.add<FootControls>();
    Object& eye = player.addChild("Eye", {0, 1.6f, 0});
    eye.setTag(Camera::mainTag);
    Camera& camera = eye.add<Camera>();
    camera.fieldOfView = 65;
    // This is more than the 400 units between arena centres, so distance alone does not keep a
    // neighbouring arena out of view; the others have to be inactive.
    camera.farClip = 600;
    eye.add<AudioListener>();
    FirstPersonController& motor = player.add<FirstPersonController>();
    motor.eye = eye;
    motor.walkSpeed = 5;
    Player& start = player.add<Player>();
    start.PlayerStartingPoint = starts;

    eye.addChild("Pistol View", {0.2f, -0.2f, 0.42f}).add<MeshRenderer>(pistolInHand());
    Pistol& pistol = player.add<Pistol>();
    pistol.bullet = pistolRound();
    // Shots leave from the middle of the view and not from the drawn barrel, which sits low and to
    // the right, so they agree with the crosshair. With a level view, 0.8 ahead is also outside
    // the player's own 0.4 capsule, which a solid round would otherwise hit.
    pistol.muzzle = eye.addChild("Muzzle", {0, 0, 0.8f});
    pistol.shot = sounds::pistolShot();
    // A short barrel: its rounds are spent within 34 units, inside a soldier's own reach of 37.5.
    pistol.speed = 60;
    // The nearest post is at z = 10 and the start at z = -34, 44 units apart, so the player must
    // come about 10 units closer before a round can reach that post.
    pistol.range = 34;
    player.add<AudioSource>();

    // It bears the name of the stop volumes in the cover because the soldiers' rounds are triggers
    // that the player's solid body would not stop. The box spans heights 0.3 to 1.9, and being a
    // trigger it does not hinder walking.
    Object& hitBox = player.addChild(objects::bulletStop, {0, 1.1f, 0});
    hitBox.setTag(tags::hit);
    hitBox.add<BoxCollider>(Vec3{0.8f, 1.6f, 0.8f}).trigger = true;
    FighterHealth& health = hitBox.add<FighterHealth>();
    health.hitPoints = health.maximum = playerHitPoints;
    health.soldierBulletDamage = soldierBulletDamage;
    return {&player, &health};
}

Text& label(Object& parent, std::string_view name, Vec2 anchor, Vec2 at, Vec2 size, std::string_view words,
            float height) {
    return caption(element(parent, name, anchor, at, size), words, height);
}

/// A panel's button, named `name` and labelled with it in capitals, as every button of the game is.
Button& panelButton(Object& parent, std::string_view name, Vec2 at, theme::Look look = theme::Look::Secondary) {
    RectTransform& rect = element(parent, name, {0.5f, 0.5f}, at, {220, 64});
    std::string label(name);
    // The lambda takes an unsigned char because `std::toupper` is undefined for negative values,
    // which a plain char can hold. Only the label is changed; the object keeps `name` as given.
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::toupper(c); });
    return theme::makeButton(rect, label, look);
}

/// A centred end or pause panel: a round badge with its icon sits on the top edge, over the heading, a rule in
/// the same colour and a line beneath it; returns the panel.
Object& endPanel(Object& canvas, std::string_view name, std::string_view heading, std::string_view line, Color accent,
                 icons::Icon icon) {
    RectTransform& cover = filling(canvas, name);
    plate(cover, rgb(0x000000, 0.45f), 0);
    // Callers find "Box", and the "Line" in it, by name to add buttons or change the text, so
    // these names must change together with the lookups in buildSoldierLevels.
    RectTransform& box = element(cover.object(), "Box", {0.5f, 0.5f}, {0, 10}, {560, 380});
    theme::makePanel(box);
    // The badge is 88 high and raised by 44, so its middle lies on the box's top edge; the corner
    // radius of 44, half its width, makes it a circle.
    RectTransform& badge = element(box.object(), "Badge", {0.5f, 0}, {0, -44}, {88, 88});
    plate(badge, accent, 44).raycastTarget = false;
    stage::picture(filling(badge.object(), "Icon", 20), icons::texture(icon), theme::amberText);
    Text& title = theme::makeHeading(element(box.object(), "Heading", {0.5f, 0}, {0, 50}, {500, 64}), heading);
    title.format.align = Align::Centre;
    plate(element(box.object(), "Rule", {0.5f, 0}, {0, 118}, {80, 4}), accent, 2);
    label(box.object(), "Line", {0.5f, 0}, {0, 130}, {500, 36}, line, 24).color = theme::mutedText;
    // Every panel starts hidden, so one that is built here stays unseen until something makes it
    // active.
    cover.object().setActive(false);
    return cover.object();
}

/// An icon beside a HUD figure.
void hudIcon(Object& parent, std::string_view name, icons::Icon icon, Vec2 anchor, Vec2 at, float size) {
    stage::picture(element(parent, name, anchor, at, {size, size}), icons::texture(icon), theme::text);
}

}  // namespace

// The order matters: the arenas first, as they yield the starts; then the player, whose health the
// HUD listens to; then the HUD, whose pause button the panels connect.
void buildSoldierLevels(World& world) {
    world.service<Navigation>().settings.cellSize = 0.3f;
    Object& controller = world.create("Game Play");
    GamePlay& game = controller.add<GamePlay>();
    game.LevelTime = levelSeconds;

    std::vector<Ref<Object>> starts;
    for (int band = 0; band < bandCount; ++band) {
        Object& arena = buildArena(world, band);
        game.Mission.emplace_back(arena);
        // Enemy is one flat list over all bands, so soldier `i` of a band is at band *
        // soldiersPerBand + i: "Soldier 24" is at 23. Adding in any other order would break that.
        for (int i = 0; i < soldiersPerBand; ++i) game.Enemy.emplace_back(addSoldier(arena, band, i));
        addCivilians(arena, band);
        // Each band has as many levels as soldiers, so `soldiersPerBand` sets the number of starts
        // too. They stand three abreast: band 2, level 5 gives "Start 26" at x = (5 % 3 - 1) * 3 =
        // 3. The 0.05 of height keeps the player's capsule from beginning in the ground.
        for (int level = 0; level < soldiersPerBand; ++level) {
            const ArenaPlan& plan = arenaPlan(band);
            Object& start = arena.addChild(fmt::format("Start {}", band * soldiersPerBand + level + 1),
                                           plan.playerStart + Vec3{static_cast<float>(level % 3 - 1) * 3, 0.05f, 0});
            starts.emplace_back(start);
        }
    }
    const Rig rig = buildPlayer(world, starts);

    // The HUD
    Object& hud = world.create("Play Canvas");
    hud.add<Canvas>().match = 0.5f;
    game.CanvasPlayPanel = hud;
    RectTransform& play = filling(hud, "Play Panel");
    game.PlayPanel = play.object();
    LookArea& look = filling(play.object(), "Look Area").object().add<LookArea>();
    // With an alpha of 0 the image draws nothing; it gives the look area a surface to touch.
    look.object().add<ImageView>().color = rgb(0x000000, 0);

    RectTransform& top = element(play.object(), "Top Bar", {0.5f, 0}, {0, 14}, {520, 64});
    theme::makePanel(top);
    hudIcon(top.object(), "Soldiers Icon", icons::Icon::Crosshair, {0, 0.5f}, {22, 0}, 36);
    game.EnemySoldiersLeftText =
        &caption(element(top.object(), "Soldiers Left", {0, 0.5f}, {70, 0}, {120, 50}), "0 / 0", 34, Align::Left);
    label(top.object(), "Soldiers Caption", {0, 0.5f}, {185, 0}, {70, 40}, "LEFT", 20).color = theme::mutedText;
    plate(element(top.object(), "Divider", {0.5f, 0.5f}, {10, 0}, {2, 40}), rgb(0xffffff, 0.12f), 0);
    hudIcon(top.object(), "Timer Icon", icons::Icon::Clock, {1, 0.5f}, {-196, 0}, 34);
    game.TimerText = &caption(element(top.object(), "Timer", {1, 0.5f}, {-78, 0}, {100, 50}),
                              std::to_string(levelSeconds), 34, Align::Right);
    label(top.object(), "Timer Caption", {1, 0.5f}, {-18, 0}, {56, 40}, "SEC", 20).color = theme::mutedText;

    hudIcon(play.object(), "Health Icon", icons::Icon::Heart, {0, 0}, {22, 20}, 38);
    RectTransform& bar = element(play.object(), "Health Bar", {0, 0}, {70, 24}, {300, 30});
    plate(bar, theme::track, 8);
    ImageView& fill = plate(filling(bar.object(), "Fill", 4), rgb(0x5cc25c), 6);
    fill.fill = ImageView::Fill::Horizontal;
    label(bar.object(), "Health Caption", {0, 0.5f}, {12, 0}, {200, 26}, "HEALTH", 18).format.align = Align::Left;
    rig.health->onHealthChanged.connect(game, &GamePlay::Handledamege);
    // The threshold is in hit points, not a share of the bar: above 30 it is green, and at exactly
    // 30 it is already red. The bar's length is the share of `playerHitPoints` that is left.
    rig.health->onHealthChanged.connect([&fill](float left) {
        fill.setFillAmount(left / playerHitPoints);
        fill.color = left > 30 ? rgb(0x5cc25c) : rgb(0xd84a3a);
    });

    Button& pauseButton = stage::iconButton(play.object(), "Pause", icons::Icon::Pause, {1, 0}, {-24, 14}, 64);
    pauseButton.key = Key::Escape;

    RectTransform& stickRect = element(play.object(), "Stick", {0, 1}, {60, -60}, {220, 220});
    plate(stickRect, rgb(0xffffff, 0.12f), 110);
    VirtualStick& stick = stickRect.object().add<VirtualStick>();
    stick.radius = 70;
    RectTransform& knob = element(stickRect.object(), "Knob", {0.5f, 0.5f}, {0, 0}, {90, 90});
    // The knob lets touches through to the pad below, which is the object that carries the
    // VirtualStick. The ring on the fire button does the same.
    plate(knob, rgb(0xffffff, 0.55f), 45).raycastTarget = false;
    stick.knob = knob;
    // FootControls was added in buildPlayer, before there was a stick to give it, so the two are
    // joined here.
    rig.player->get<FootControls>().stick = stick;

    RectTransform& fireRect = element(play.object(), "Fire", {1, 1}, {-70, -80}, {150, 150});
    plate(fireRect, theme::amber.withAlpha(0.9f), 75);
    plate(element(fireRect.object(), "Ring", {0.5f, 0.5f}, {0, 0}, {132, 132}), rgb(0x000000, 0.1f), 66).raycastTarget =
        false;
    stage::picture(element(fireRect.object(), "Icon", {0.5f, 0}, {0, 22}, {64, 64}),
                   icons::texture(icons::Icon::Crosshair), theme::amberText);
    caption(element(fireRect.object(), "Label", {0.5f, 1}, {0, -22}, {120, 36}), "FIRE", 28, Align::Centre,
            theme::amberText)
        .effect = Text::Effect::None;
    VirtualButton& fire = fireRect.object().add<VirtualButton>();
    fire.key = Key::Space;

    // A dot with four ticks round it, clear of the middle so that the target shows.
    RectTransform& cross = element(play.object(), "Crosshair", {0.5f, 0.5f}, {0, 0}, {40, 40});
    plate(element(cross.object(), "Dot", {0.5f, 0.5f}, {0, 0}, {5, 5}), rgb(0xffffff, 0.95f), 2.5f).raycastTarget =
        false;
    for (const Vec2& tick : {Vec2{0, -14}, Vec2{0, 14}, Vec2{-14, 0}, Vec2{14, 0}}) {
        // Ticks above and below the middle are upright, those beside it lie flat, so all point at
        // the centre. Each is 10 long and centred 14 out, so it runs from 9 to 19 and stays within
        // the 40 unit square.
        const Vec2 size = tick.x == 0 ? Vec2{3, 10} : Vec2{10, 3};
        plate(element(cross.object(), "Tick", {0.5f, 0.5f}, tick, size), rgb(0xffffff, 0.85f), 1.5f).raycastTarget =
            false;
    }

    // The panels over it
    Object& panels = world.create("Panels Canvas");
    panels.add<Canvas>().sortingOrder = 5;
    PauseGame& exits = panels.add<PauseGame>();
    // The level is read once, while the scene is built, and written into the panels' texts; after
    // the stored level changes, they show the new number only when the scene is built again.
    const int level = world.service<Preferences>().getInt(keys::soldierLevel);
    Object& paused =
        endPanel(panels, "Paused", "PAUSED", fmt::format("LEVEL {}", level), theme::amber, icons::Icon::Pause);
    exits.Paused = paused;
    pauseButton.onClick.connect(exits, &PauseGame::PGame);
    Object& pausedBox = *paused.childNamed("Box");
    panelButton(pausedBox, "Resume", {0, 30}, theme::Look::Main).onClick.connect(exits, &PauseGame::RGame);
    panelButton(pausedBox, "Restart", {-120, 120}).onClick.connect(exits, &PauseGame::Reload);
    panelButton(pausedBox, "Home", {120, 120}).onClick.connect(exits, &PauseGame::Home);

    Object& complete =
        endPanel(panels, "Level Complete", "LEVEL COMPLETE", fmt::format("Level {}: every soldier is down.", level),
                 rgb(0x5cc25c), icons::Icon::Star);
    game.LevelCompletePanel = complete;
    Object& completeBox = *complete.childNamed("Box");
    Button& next = panelButton(completeBox, "Next", {0, 30}, theme::Look::Main);
    next.onClick.connect(exits, &PauseGame::Next);
    game.NextBtn = next.object();
    panelButton(completeBox, "Restart", {-120, 120}).onClick.connect(exits, &PauseGame::Reload);
    panelButton(completeBox, "Home", {120, 120}).onClick.connect(exits, &PauseGame::Home);

    // The clock is the way of losing unless the player falls first.
    Object& over = endPanel(panels, "Game Over", "GAME OVER", "The clock ran out.", rgb(0xd84a3a), icons::Icon::Skull);
    // One panel serves both ways of losing. Its line speaks of the clock from the start, so
    // running out of time needs no change, and only the player's death replaces the words.
    Text& reason = over.childNamed("Box")->childNamed("Line")->get<Text>();
    rig.health->onDeath.connect([&reason] { reason.text = "You were shot down."; });
    game.GameOverPanel = over;
    Object& overBox = *over.childNamed("Box");
    panelButton(overBox, "Restart", {-120, 30}, theme::Look::Main).onClick.connect(exits, &PauseGame::Reload);
    panelButton(overBox, "Home", {120, 30}).onClick.connect(exits, &PauseGame::Home);
    // Back to the band buttons, to try another level.
    panelButton(overBox, "Levels", {0, 120}).onClick.connect(exits, &PauseGame::Next);
}

}  // namespace vx::soldier
