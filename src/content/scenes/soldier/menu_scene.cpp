/*
 * Builds the soldier menu in one pass: a posed squad and camera in the first arena, and over them
 * a canvas with the title, the band panel, the level panel and the loading cover. What it makes is
 * handed to the levelSelection component on the canvas, whose methods the buttons call and whose
 * lists are filled in ascending order. Afterwards each lock watches its own button, so opening a
 * level takes no more than setting interactable.
 */
#include "campaigns/soldier/menus.h"
#include "content/art/palette.h"
#include "content/art/people/person_animation.h"
#include "content/art/sounds/sounds.h"
#include "content/scenes/mission/widgets.h"
#include "content/scenes/soldier/arenas.h"
#include "content/scenes/soldier/soldier_scenes.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"

namespace vx::soldier {
namespace {

using stage::caption;
using stage::element;
using stage::filling;
using stage::plate;

// Indexed by band, in step with postcards below. A list that is too short still compiles and
// leaves null pointers at its end, so a new band needs an entry in both.
constexpr std::array<const char*, bandCount> bandNames{"DOCKYARD", "DESERT", "SNOW BASE", "JUNGLE", "NIGHT STREET"};

/// The little picture on each band's card: its sky over its ground, with the sun or the moon.
struct Postcard {
    Color sky, ground, disc;
};
constexpr std::array<Postcard, bandCount> postcards{{
    {rgb(0x7fa8d8), rgb(0x8a8782), rgb(0xfff2c8)},
    {rgb(0x3f74c0), rgb(0xd8c39a), rgb(0xfff0b0)},
    {rgb(0x9ab8da), rgb(0xeef3fa), rgb(0xfff8e8)},
    {rgb(0xb8b884), rgb(0x2f4c22), rgb(0xffe0a0)},
    {rgb(0x141c34), rgb(0x44474c), rgb(0xe8e4d8)},
}};

/// Shows a lock over a control for as long as it cannot be pressed; the menu opens levels as they are won.
class LockBadge : public Component {
public:
    Ref<Button> control;
    Ref<Object> badge;

private:
    // Polls instead of waiting for an event, so whoever changes interactable need not know about
    // the badge.
    void frame() override {
        if (control && badge) badge->setActive(!control->interactable);
    }
};

/// A lock drawn in a small dark disc at `anchor` of `parent`, kept in step with `control`.
void addLock(Object& parent, Button& control, Vec2 anchor, Vec2 at, float size) {
    RectTransform& disc = element(parent, "Lock", anchor, at, {size, size});
    // A corner radius of half the side turns the square into a circle. raycastTarget is cleared so
    // that the disc does not take presses meant for the button under it.
    plate(disc, rgb(0x0b0e13, 0.8f), size / 2).raycastTarget = false;
    stage::picture(filling(disc.object(), "Icon", size * 0.2f), icons::texture(icons::Icon::Lock), theme::text);
    // The component goes on the parent, not on the disc: it switches the disc off, and its own
    // object has to stay active to switch it on again.
    LockBadge& lock = parent.add<LockBadge>();
    lock.control = control;
    lock.badge = disc.object();
}

/// A centred panel with its heading, on a solid face: the level panel opens over the band panel, which stays up
/// beneath it, and neither the band cards nor the squad behind may show through the locked cards.
Object& panel(Object& canvas, std::string_view name, std::string_view heading) {
    RectTransform& box = element(canvas, name, {0.5f, 0.5f}, {0, 20}, {900, 560});
    ImageView& face = theme::makePanel(box);
    face.color = face.color.withAlpha(1);
    Text& title = theme::makeHeading(element(box.object(), "Heading", {0.5f, 0}, {0, 26}, {800, 64}), heading);
    title.format.align = Align::Centre;
    return box.object();
}

Button& button(Object& parent, std::string_view name, std::string_view text, Vec2 anchor, Vec2 at, Vec2 size,
               theme::Look look = theme::Look::Secondary) {
    return theme::makeButton(element(parent, name, anchor, at, size), text, look);
}

}  // namespace

void buildSoldierMenu(World& world) {
    // Behind the panels, a squad stands at ease in the first arena.
    buildArena(world, 0);
    const ArenaPlan& plan = arenaPlan(0);
    Object& eye = world.create("Menu Camera").setTag(Camera::mainTag);
    eye.setPosition(plan.origin + Vec3{0, 3.2f, -16}).setEuler({8, 0, 0});
    eye.add<Camera>().fieldOfView = 55;
    eye.add<AudioListener>();
    for (int i = 0; i < 3; ++i) {
        art::PersonLook look = art::man().skinTone(i * 2).helmet(palette::navy.shaded(0.8f)).holding(art::Prop::Rifle);
        look.top = art::Top::Guard;
        look.topColor = palette::navy;
        Object& guard = art::spawnAnimatedPerson(world.create("Squad"), look, "Guard");
        // For i of 0, 1 and 2 this gives x of -2.2, 0 and 2.2 and a yaw of 195, 180 and 165: a
        // centred row with the outer two turned 15 degrees.
        guard.setPosition(plan.origin + Vec3{static_cast<float>(i - 1) * 2.2f, 0, -6})
            .setEuler({0, 180 - 15.0f * (i - 1), 0});
        guard.get<Animator>().setBool(i == 1 ? "WeaponReady" : "Idle", true);
    }
    Object& music = world.create("Menu Music");
    // This local shares its name with the theme namespace, yet theme::amber still works below,
    // because a name before :: is looked up only among namespaces, types and templates.
    AudioSource& theme = music.add<AudioSource>();
    theme.clip = sounds::menuTheme();
    theme.loop = true;
    theme.volume = 0.6f;
    theme.playOnEnable = true;

    Object& canvas = world.create("Menu Canvas");
    canvas.add<Canvas>().match = 0.5f;
    levelSelection& menu = canvas.add<levelSelection>();
    AudioSource& clicks = canvas.add<AudioSource>();
    // Adds the press sound and returns the button, so that a caller can chain its own handler. The
    // inner lambda outlives this function, but it refers to the AudioSource component on the
    // canvas, which has to live as long as the buttons do.
    const auto click = [&clicks](Button& pressed) {
        pressed.onClick.connect([&clicks] { clicks.playOneShot(sounds::click(sounds::Click::Press)); });
        return &pressed;
    };

    // Title
    Object& title = filling(canvas, "Title").object();
    menu.main = title;
    // The name on a dark plate, so that it reads over the cranes and the sky behind.
    RectTransform& namePlate = element(title, "Name Plate", {0.5f, 0}, {0, 100}, {860, 196});
    theme::makePanel(namePlate).raycastTarget = false;
    caption(element(namePlate.object(), "Name", {0.5f, 0}, {0, 12}, {820, 110}), "SOLDIER STRIKE", 96);
    plate(element(namePlate.object(), "Rule", {0.5f, 0}, {0, 126}, {120, 5}), theme::amber, 2);
    caption(element(namePlate.object(), "Line", {0.5f, 0}, {0, 140}, {820, 40}),
            "Fifty levels on foot. Clear every soldier before the clock runs out.", 26)
        .color = theme::mutedText;
    click(button(title, "Play", "PLAY", {0.5f, 1}, {0, -150}, {280, 80}, theme::Look::Main))
        ->onClick.connect(menu, &levelSelection::Play);
    click(button(title, "Rate Us", "RATE US", {0, 1}, {40, -40}, {200, 64}))
        ->onClick.connect(menu, &levelSelection::RateUs);
    click(button(title, "More Games", "MORE GAMES", {0, 1}, {260, -40}, {220, 64}))
        ->onClick.connect(menu, &levelSelection::MoreDev);
    Button& home = *click(button(title, "Quit", "QUIT", {1, 1}, {-40, -40}, {180, 64}));
    home.onClick.connect(menu, &levelSelection::Quit);

    // The sound switch, on every panel
    Button& soundOn = button(canvas, "Sound On", "SOUND ON", {1, 0}, {-30, 24}, {210, 60});
    Button& soundOff = button(canvas, "Sound Off", "SOUND OFF", {1, 0}, {-30, 24}, {210, 60});
    soundOff.object().setActive(false);
    soundOn.onClick.connect(menu, &levelSelection::SoundOf);
    soundOff.onClick.connect(menu, &levelSelection::SoundOnn);
    menu.SoundOn = soundOn.object();
    menu.SoundOff = soundOff.object();

    // Bands
    Object& bands = panel(canvas, "Bands", "CHOOSE A BAND");
    menu.mission = bands;
    for (int band = 0; band < bandCount; ++band) {
        // Centres five cards of 160 on a pitch of 172: x runs from -344 to 344, and the row is 848
        // wide inside the 900 panel. The 2 is the middle index, so it depends on bandCount.
        const float x = static_cast<float>(band - 2) * 172;
        const auto b = static_cast<std::size_t>(band);
        Button& pick = *click(button(bands, fmt::format("Band {}", band + 1), bandNames[b], {0.5f, 0.5f}, {x, 0},
                                     {160, 250}, band == 0 ? theme::Look::Main : theme::Look::Secondary));
        Object& card = pick.object();
        // The card: the band's postcard above its name and its levels.
        RectTransform& view = element(card, "Postcard", {0.5f, 0}, {0, 10}, {140, 120});
        plate(view, postcards[b].sky, 10).raycastTarget = false;
        plate(element(view.object(), "Ground", {0.5f, 1}, {0, 0}, {140, 44}), postcards[b].ground, 10).raycastTarget =
            false;
        // The ground plate is 44 high with corners rounded by 10. This square strip covers its top
        // 10, from 34 to 44 above the bottom, so the ground meets the sky in a straight line.
        plate(element(view.object(), "Horizon", {0.5f, 1}, {0, -34}, {140, 10}), postcards[b].ground, 0).raycastTarget =
            false;
        plate(element(view.object(), "Disc", {1, 0}, {-18, 16}, {30, 30}), postcards[b].disc, 15).raycastTarget = false;
        // Relies on makeButton naming its text child Label. The text moves down to y 140 because
        // the postcard above it ends at 130.
        Text& name = card.childNamed("Label")->get<Text>();
        name.format.size = 26;
        card.childNamed("Label")->get<RectTransform>().place({0.5f, 0}, {0, 140}, {150, 40});
        Text& range = caption(element(card, "Range", {0.5f, 0}, {0, 182}, {150, 30}),
                              fmt::format("LEVELS {}-{}", band * 10 + 1, band * 10 + 10), 20);
        range.color = band == 0 ? theme::amberText : theme::mutedText;
        range.effect = Text::Effect::None;
        addLock(card, pick, {0.5f, 0}, {0, 44}, 52);
        // Only the starting state: the menu can open the other bands through mis, where the index
        // equals the band.
        pick.interactable = band == 0;
        pick.onClick.connect([&menu, band] { menu.MissionLevel(band); });
        menu.mis.emplace_back(pick);
    }
    click(button(bands, "Back", "BACK", {0.5f, 1}, {0, -30}, {200, 64}))
        ->onClick.connect(menu, &levelSelection::BackMain);

    // Levels
    Object& levels = panel(canvas, "Levels", "CHOOSE A LEVEL");
    menu.levelsel = levels;
    for (int band = 0; band < bandCount; ++band) {
        Object& group = filling(levels, fmt::format("Band {} Levels", band + 1)).object();
        menu.level.emplace_back(group);
        caption(element(group, "Band Name", {0.5f, 0}, {0, 92}, {600, 40}), bandNames[static_cast<std::size_t>(band)],
                28)
            .color = theme::amber;
        for (int i = 0; i < 10; ++i) {
            // Levels count from 1 across the bands, in two rows of five. Band 2 with i of 7 gives
            // level 28, in row 1 at x 0 and y 100, and its button lands in b at index 27.
            const int number = band * 10 + i + 1;
            const int row = i / 5;
            const Vec2 at{static_cast<float>(i % 5 - 2) * 150, static_cast<float>(row) * 110 - 10};
            Button& pick = *click(button(group, fmt::format("Level {}", number), std::to_string(number), {0.5f, 0.5f},
                                         at, {120, 90}, theme::Look::Main));
            pick.interactable = number == 1;
            addLock(pick.object(), pick, {1, 0}, {-6, 6}, 30);
            pick.onClick.connect([&menu, number] { menu.setlevel(number); });
            menu.b.emplace_back(pick);
        }
        // The groups all fill the same panel, so each starts hidden until the menu shows the
        // chosen band's.
        group.setActive(false);
    }
    click(button(levels, "Back", "BACK", {0.5f, 1}, {0, -30}, {200, 64}))
        ->onClick.connect(menu, &levelSelection::BackMission);

    // Loading cover
    RectTransform& cover = filling(canvas, "Loading Cover");
    plate(cover, rgb(0x0b0e13, 0.96f), 0);
    caption(element(cover.object(), "Loading", {0.5f, 0.5f}, {0, 0}, {600, 80}), "LOADING...", 56);
    cover.object().setActive(false);
    menu.loding = cover.object();
}

}  // namespace vx::soldier
