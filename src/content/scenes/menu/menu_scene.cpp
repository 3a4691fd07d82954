/*
 * Builds the menu scene in one pass: a showroom of rifle models under a camera, a canvas with the
 * title screen, carousel, attachment shop, mission grid, dialogs and loading screen, and a second
 * canvas for the daily reward. Small helpers create widgets and models and hand back references,
 * which buildMenuScene stores in the public fields of the controller components or uses to connect
 * button presses to their methods. The controllers share objects this way: the carousel and the
 * shop hold the same rifle models, and several hold the same panels. The order of the blocks
 * matters, since later ones read fields, child positions and object names that earlier ones set. A
 * few small components then adapt the camera, the armoury's look point and the mission grid to the
 * screen's shape in every frame.
 */
#include "content/scenes/menu/menu_scene.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/rifles/rifle.h"
#include "content/art/sounds/sounds.h"
#include "content/art/ui/icons.h"
#include "content/art/ui/rifle_pictures.h"
#include "content/art/ui/screen_kit.h"
#include "content/scenes/second_menus/front_ends.h"
#include "core/intro/animated_text.h"
#include "core/panels/mission_rewards.h"
#include "menu/catalogue.h"
#include "menu/daily_rewards.h"
#include "menu/gun_selection.h"
#include "menu/icon_handler.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "menu/trailer_frames.h"
#include "menu/upgradation_of_guns.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdk/promotion_art.h"
#include "platform/storage/settings.h"
#include "platform/ui/theme.h"
#include "services/names/objects.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"
#include "services/promotion/promotion.h"
#include "services/share/share.h"

namespace vx {
namespace {

using icons::Icon;
using theme::Look;

// The screen's vocabulary

using screen_kit::at;
using screen_kit::button;
using screen_kit::dialog;
using screen_kit::fill;
using screen_kit::heading;
using screen_kit::layer;
using screen_kit::picture;
using screen_kit::slab;
using screen_kit::words;

/// A round button with a drawn icon, for the small actions at the screen's edges.
template <class Target, class Operation>
Button& iconButton(Object& parent, std::string_view name, Icon icon, Vec2 anchor, Vec2 position, Target& target,
                   Operation operation, Look look = Look::Secondary) {
    RectTransform& rect = at(parent, name, anchor, position, {theme::minTouch + 8, theme::minTouch + 8});
    Button& pressed = theme::makeButton(rect, "", look);
    // Half the side as corner radius turns the square into a circle. The same expression gives the
    // size above, so change both together or the button stops being round.
    rect.object().get<ImageView>().cornerRadius = (theme::minTouch + 8) / 2;
    picture(rect.object(), "Icon", icon, {0.5f, 0.5f}, {0, 0}, theme::minTouch * 0.62f,
            look == Look::Main ? theme::amberText : theme::text);
    pressed.onClick.connect(target, operation);
    return pressed;
}

/// Turns a picture to face the other way, as the play icon does for a pointer to the left.
void mirrored(Object& picture) { picture.get<ImageView>().uv = {{1, 0}, {-1, 1}}; }

/// A stat line: child 0 the bar (back image, level image), child 1 the value, then its name.
Object& statDisplay(Object& parent, std::string_view name, std::string_view caption, float y) {
    // The order of creation is part of the result: the bar must stay the first child and the value
    // the second, because the row is read by child position. Anything new in the row belongs after
    // the caption.
    Object& row = at(parent, name, {0, 0}, {24, y}, {312, 58}).object();
    Object& bar = at(row, "Bar", {0, 1}, {0, -6}, {230, 12}).object();
    // The whole track, what the rifle reaches with its best parts, and where it stands now.
    ImageView& track = bar.add<ImageView>();
    track.color = theme::track;
    track.cornerRadius = 6;
    // Back is made before Level so that the solid amber lies over the pale amber. Both span the
    // whole track and use a horizontal fill, so a stat is shown by how much of each image is
    // filled and not by resizing it.
    ImageView& back = fill(bar, "Back", theme::amber.withAlpha(0.32f));
    back.cornerRadius = 6;
    back.fill = ImageView::Fill::Horizontal;
    ImageView& level = fill(bar, "Level", theme::amber);
    level.cornerRadius = 6;
    level.fill = ImageView::Fill::Horizontal;
    words(row, "Value", "", {1, 0}, {0, 0}, {80, 34}, 24, Align::Right, Face::CondensedBold);
    words(row, "Caption", caption, {0, 0}, {0, 0}, {200, 34}, 20, Align::Left, Face::CondensedBold).color =
        theme::mutedText;
    return row;
}

/// A coin counter: the coin and the amount, in a pill.
Text& coinCounter(Object& parent, std::string_view name, Vec2 anchor, Vec2 position) {
    // The radius of 28 is half the height of 56, which rounds the ends into a pill. The amount's
    // Text is returned, not the pill, so a caller can store it for updates or add a component to
    // the text's own object, as the mission grid does with CopiesText.
    RectTransform& pill = at(parent, name, anchor, position, {230, 56});
    ImageView& back = pill.object().add<ImageView>();
    back.color = rgb(0x000000, 0.55f);
    back.cornerRadius = 28;
    picture(pill.object(), "Coin", Icon::Coin, {0, 0.5f}, {8, 0}, 42);
    return words(pill.object(), "Amount", "0", {1, 0.5f}, {-18, 0}, {160, 44}, 30, Align::Right, Face::CondensedBold);
}

// Makes a template whose builder runs at each spawn. The lambda copies the function pointer, and
// the name is copied into a string, so nothing refers back to the caller's arguments once this
// returns. The clip is made inside the builder, so each spawned object asks for its own.
Template soundTemplate(std::string_view name, Sound (*make)()) {
    return {std::string(name), [make](Object& root) {
                AudioSource& source = root.add<AudioSource>();
                source.clip = make();
                source.playOnEnable = true;
                // The spawned object removes itself, so whoever spawns it has nothing to tidy up.
                // A clip longer than 1.5 seconds would be cut off here.
                root.destroyAfter(Seconds{1.5});
            }};
}

// soundTemplate takes a plain function without parameters, and sounds::click needs to be told
// which click. This wrapper binds that choice; sounds::coins needs no such wrapper and is passed
// directly.
Sound pressSound() { return sounds::click(sounds::Click::Press); }

// The showroom

/// Metres that the rifles stand right of the point that the armoury's camera looks at, into the room that the stats
/// leave.
constexpr float armouryShift = 0.18f;

/// How far a screen is from 16:9 toward 4:3: 0 at 16:9 and wider, 1 at 4:3 and narrower.
float narrowness(Vec2 screen) {
    // The distance from 16:9 is divided by the whole span between the two shapes, then clamped. A
    // 16:10 screen gives (1.778 - 1.6) / 0.444 = 0.4, and 1024 by 768 gives 1. A height of zero,
    // as a window may report before it has a size, gives 0 and avoids the division.
    constexpr float wide = 16.0f / 9.0f, narrow = 4.0f / 3.0f;
    return screen.y > 0 ? clamp01((wide - screen.x / screen.y) / (wide - narrow)) : 0;
}

/// Keeps the camera's width of view on screens narrower than 16:9, and widens it a little more toward 4:3, where the
/// panels at the sides, laid out by the screen's height, take a larger share of its width: so a 4:3 screen shows the
/// rifle whole between them, where a fixed height of view would cut its ends off behind them. On screens wider than
/// 16:9 it gives up half the extra width, so the rifle grows into the room that opens between the panels rather than
/// standing small in the middle of it.
class KeepsWidthOfView : public Component {
public:
    float fieldOfView = 50;  ///< vertical, in degrees, on a 16:9 screen

private:
    void frame() override {
        const Vec2 screen = service<Display>().size();
        // The camera is looked up in each frame on the same object. Without one, or with a screen
        // that has no height, the frame is skipped and the lens keeps its last angle.
        Camera* lens = object().find<Camera>().get();
        if (!lens || screen.y <= 0) return;
        // The view's width is the tangent of half the angle times the aspect, so the tangent is
        // scaled, not the angle. At 4:3 the target is 1.778 * 1.15 = 2.044, the scale 2.044 /
        // 1.333 = 1.533, and 50 degrees becomes about 71. At 21:9 the scale is the square root of
        // 1.778 / 2.333, about 0.873, which gives about 44 degrees. At exactly 16:9 both branches
        // give 1, so the view does not jump as a window is resized across that shape.
        const float aspect = screen.x / screen.y, wide = 16.0f / 9.0f * (1 + 0.15f * narrowness(screen));
        const float scale = aspect >= wide ? std::sqrt(wide / aspect) : wide / aspect;
        lens->fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * scale));
    }
};

/// Moves the armoury's look point further left toward 4:3, where the stats take a larger share of the width.
class FollowsNarrowness : public Component {
public:
    // Both places must be set by whoever adds the component: left at their defaults of 0, they
    // pull the object to x = 0 in the next frame.
    float wideX = 0;    ///< metres, on a 16:9 screen
    float narrowX = 0;  ///< metres, on a 4:3 screen

private:
    void frame() override {
        // Only x is rewritten, and y and z keep what others gave them. The x of this object
        // belongs to this component, so a value set elsewhere lasts no longer than a frame. With
        // the showroom's -0.18 and -0.28, a 16:10 screen has a narrowness of 0.4 and puts the
        // point at -0.22.
        const Vec3 at = object().position();
        object().setPosition({wideX + (narrowX - wideX) * narrowness(service<Display>().size()), at.y, at.z});
    }
};

/// A rifle model as the shops handle it: a first child "Body" carrying, for each attachment kind, a part of that
/// kind's name with its four levels as children.
Object& shopRifle(Object& parent, int rifle) {
    // The name "Body" and its place as the model's first child are relied on further down, where
    // the showroom tags its parts and the carousel lists its variants through child(0).
    art::Part body = art::rifleModel(rifle, {});
    body.name = "Body";
    // The finished rifle model comes with a scope, muzzle and magazine of its own. They are taken
    // out first, since the level variants added below stand in the same places and the two would
    // show through each other. Only direct parts of the body are looked at.
    for (std::string_view swapped : {art::rifle_parts::scope, art::rifle_parts::muzzle, art::rifle_parts::magazine}) {
        std::erase_if(body.parts, [&](const art::Part& part) { return part.name == swapped; });
    }
    // Adds one holder for an attachment kind, with one variant for each level in rising order. The
    // order makes a variant's child index equal to its level, which the loop that hides the higher
    // levels depends on, as do the carousel's lists for the first rifle. The callable is given the
    // level and returns the model for it.
    const auto levels = [&](std::string_view kind, auto make) {
        art::Part holder{.name = std::string(kind)};
        for (int level = 0; level < art::attachmentLevels; ++level) {
            art::Part variant = make(level);
            variant.name = fmt::format("Level {}", level);
            holder.parts.push_back(std::move(variant));
        }
        body.parts.push_back(std::move(holder));
    };
    levels("Scope", [&](int level) { return art::scopeModel(rifle, level); });
    levels("Muzzle", [&](int level) { return art::muzzleModel(rifle, level); });
    levels("Magazine", [&](int level) {
        art::Part magazine = art::magazineModel(rifle, level, 0);
        // The rounds are taken out of each magazine variant because the Ammo holder shows them by
        // itself. Left in, they would appear twice and would not follow the ammunition level.
        std::erase_if(magazine.parts, [](const art::Part& part) { return part.name == art::rifle_parts::rounds; });
        return magazine;
    });
    levels("Ammo", [&](int level) {
        art::Part magazine = art::magazineModel(rifle, 0, level);
        // Laid out in front of the magazine rather than hidden in it, so that each level's tips show.
        art::Part rounds{
            .name = "Rounds", .position = magazine.position + Vec3{0.05f, -0.05f, 0}, .euler = magazine.euler};
        // The rounds are copied out of a level 0 magazine that is built for this ammunition level.
        // If that magazine has none, the holder is still returned empty, so the count of variants,
        // and with it the match between child index and level, does not change.
        if (const art::Part* found = magazine.find(art::rifle_parts::rounds)) rounds.parts.push_back(*found);
        return rounds;
    });

    // Two nested objects divide the work: this outer one carries the tag, the quarter turn about
    // the vertical axis and the Turntable, while the spawned body inside it carries the offset
    // that centres it. Were the offset on the outer object, the rifle would swing round a point
    // away from its middle.
    Object& model = parent.addChild(fmt::format("Rifle {}", rifle), {0, 0, 0}, {0, 90, 0});
    model.setTag(tags::menuGun);
    Object& spawned = art::spawn(model, body);
    // Centre the rifle's length on its turning point, so that a long rifle stands as clear of the screen's sides as
    // a short one: the grip sits at the origin and the barrel runs forward.
    const Bounds reach = art::bounds(body);
    // Moving the body by minus its centre puts the middle of its length on the turning point: a
    // body that reaches from -0.2 to 0.8 has its centre at 0.3 and is moved by -0.3. When the
    // bounds have no length in z, there is no useful centre and a fixed -0.35 is used.
    spawned.setLocalPosition({0, -0.05f, reach.min.z < reach.max.z ? -reach.centre().z : -0.35f});
    // Shows level 0 of each attachment kind and hides the rest. The test on the names matters,
    // because the body's other parts may have children too, and those are pieces of the rifle that
    // must stay visible, not variants to choose between.
    for (Object* kind : spawned.children()) {
        if (kind->name() != "Scope" && kind->name() != "Muzzle" && kind->name() != "Magazine" && kind->name() != "Ammo")
            continue;
        for (int level = 0; level < kind->childCount(); ++level) kind->child(level).setActive(level == 0);
    }
    model.add<Turntable>();
    return model;
}

// Fills two outputs for the caller: the list of models, whose index is the rifle's number, and the
// root that holds them. It must run before the menu's controllers are wired, since they take
// copies of the list and look up the two view points made here by name.
void showroom(World& world, std::vector<Ref<Object>>& models, Object*& gunsRoot) {
    Object& room = world.create("Showroom");
    screen_kit::studio(world, room,
                       {.sweepHalfWidth = 4, .floorWidth = 8, .plinthWidth = 1.1f, .plinthEdgeWidth = 1.14f});
    room.addChild("Horizon", {0, -0.28f, 2.15f})
        .add<MeshRenderer>(slab({8, 0.01f, 0.01f}, rgb(0xc07a30), Surface::Glow));

    Object& guns = world.create("Guns");
    // Half size, so that the whole rifle fits the view from the camera's place behind it.
    guns.setLocalScale({0.5f, 0.5f, 0.5f});
    gunsRoot = &guns;
    for (int rifle = 0; rifle < art::rifleCount; ++rifle) models.emplace_back(shopRifle(guns, rifle));
    // The list ends with an empty object that has no rifle in it, so it is one longer than the
    // number of rifles. Code that walks the whole list must not expect a Body under the last
    // entry.
    models.emplace_back(guns.addChild("Coming Soon"));
    // Counting from 1 leaves the first rifle as the one on show when the scene opens.
    for (std::size_t m = 1; m < models.size(); ++m) models[m]->setActive(false);
    // The scope is the part that the guided purchase glides to; each kind's part on the first rifle is a target.
    Object& body = models[0]->child(0);
    // These names must match the ones shopRifle gives its holders. The result of each lookup is
    // used without a check, so renaming a holder there without changing it here fails as the menu
    // is built. Only the first rifle is tagged, which gives each tag a single target.
    body.childNamed("Scope")->setTag(tags::scope);
    body.childNamed("Muzzle")->setTag(tags::muzzleTarget);
    body.childNamed("Magazine")->setTag(tags::magazineTarget);
    body.childNamed("Ammo")->setTag(tags::ammoTarget);

    // The title looks at a point left of the rifle, which puts the rifle right of the title's shaded column.
    Object& titleView = world.create("Title View").setPosition({-0.2f, 0.03f, 0});
    FollowsNarrowness& armouryView =
        world.create("Armoury View").setPosition({-armouryShift, 0, 0}).add<FollowsNarrowness>();
    // The armoury's look point sits at -0.18 on a 16:9 screen and at -0.28 on a 4:3 one. The
    // position given at creation matches the first value, so a wide screen sees no shift in the
    // first frame.
    armouryView.wideX = -armouryShift;
    armouryView.narrowX = -armouryShift - 0.1f;
    Object& camera = world.create(objects::mainCamera).setTag(Camera::mainTag);
    // The position must be set before lookAt, which works out the direction from where the camera
    // stands. The title's look point and offset are the same ones that go to the follow component
    // below, so change them in step.
    camera.setPosition(titleView.position() + MainMenu::titleViewOffset).lookAt(titleView.position());
    Camera& lens = camera.add<Camera>();
    // KeepsWidthOfView writes the lens's angle in every frame, so the view is tuned through this
    // number. An angle set on the Camera itself would be overwritten.
    camera.add<KeepsWidthOfView>().fieldOfView = 50;
    lens.nearClip = 0.02f;
    lens.farClip = 50;
    lens.clear = Camera::Clear::Colour;
    lens.background = rgb(0x10141c);
    camera.add<AudioListener>();
    MyCameraFollow& follow = camera.add<MyCameraFollow>();
    follow.target = titleView;
    follow.offset = MainMenu::titleViewOffset;
}

// The mission grid

/// Lays the mission grid and its briefing side by side in the screen's width, from 4:3 to 21:9: the two share what
/// the screen has up to a width each, the pair centred, and the grid's five columns of tiles fill the grid's width.
class GridFit : public Component {
public:
    // The number of columns decides both the width of a tile and the number of rows, so the tiles
    // grow or shrink to fill the grid when it changes. The sizes given to the tiles at creation
    // play no part in it.
    static constexpr int columns = 5;
    static constexpr float margin = 24;  ///< reference units at the screen's sides and between the two
    static constexpr float gap = 12;     ///< between tiles, and round them

    // All four of these references must be set: frame() returns before it lays anything out while
    // any of them is empty. The two lists below may hold empty entries, which are passed over one
    // by one.
    Ref<Canvas> canvas;
    Ref<RectTransform> grid;
    Ref<RectTransform> content;
    Ref<RectTransform> brief;
    std::vector<Ref<RectTransform>> tiles;      ///< two a mission, in order: its button and its lock's plate
    std::vector<Ref<RectTransform>> briefWide;  ///< the briefing's parts that span it, less 30 at each side

private:
    void frame() override {
        const Vec2 screen = service<Display>().size();
        if (!canvas || !grid || !content || !brief || screen.x <= 0) return;
        // Turns the screen's width from pixels into the canvas's reference units, the units in
        // which the panels are measured. With a canvas scaled by height to 720 units, a 16:9
        // screen is 1280 wide and a 4:3 screen 960.
        const float width = screen.x / canvas->scaleFor(screen);
        // The layout is redone only when the width differs from the last one used. Tiles or
        // briefing parts added after that would keep their first sizes until the screen's width
        // changes, so both lists have to be complete before the first frame.
        if (width == laidFor_) return;
        laidFor_ = width;
        // Three margins are taken off: left, right and the one between the panels. At 1280 units
        // the room is 1208, so each panel gets 604 and nothing is spare. At 960 each gets 444. At
        // 1680 the room is 1608, the panels stop at 604 and 640, and the spare 364 is split into
        // 182 on each side.
        const float room = width - 3 * margin;
        const float gridWidth = std::min(604.0f, room / 2);
        const float briefWidth = std::min(640.0f, room - gridWidth);
        const float spare = (room - gridWidth - briefWidth) / 2;
        // The grid is anchored to the left edge and the briefing to the right, which is why the
        // same inset is added for one and subtracted for the other. Only x and the width are
        // written, so the heights, which stretch with the screen, are left alone.
        grid->position.x = margin + spare;
        grid->size.x = gridWidth;
        brief->position.x = -margin - spare;
        brief->size.x = briefWidth;
        for (const Ref<RectTransform>& wide : briefWide) {
            if (wide) wide->size.x = briefWidth - 60;
        }
        // The pitch is a tile plus one gap, with one gap taken off the width first for the left
        // edge. For a width of 604 it is 118.4 and a tile is 106.4; the fifth column starts at
        // 485.6 and ends at 592, which leaves the same gap of 12 on the right.
        const float pitch = (gridWidth - gap) / columns;
        // Each mission has two tiles in the same place: its button and its lock's plate.
        for (std::size_t t = 0; t < tiles.size(); ++t) {
            // An empty entry is skipped but still counted, so the tiles after it keep their
            // places.
            if (!tiles[t]) continue;
            // Halving the index gives the mission, so entries 14 and 15 both belong to index 7.
            // That is column 2 of row 1, at 248.8 across and 130.4 down when the pitch is 118.4.
            const std::size_t mission = t / 2;
            const std::size_t wholeRows = mission / columns;  // the rows above it, whole
            const auto column = static_cast<float>(mission % columns), row = static_cast<float>(wholeRows);
            tiles[t]->position = {gap + column * pitch, gap + row * pitch};
            tiles[t]->size = Vec2{pitch - gap};
        }
        // Rounds up by adding one less than the number of columns before dividing: 37 missions
        // give (37 + 4) / 5 = 8 rows, the last holding two. The scrolled height is then 12 + 8 *
        // 118.4 = 959.2. With no tiles there are no rows and the height is a single gap.
        const std::size_t tileRows = (tiles.size() / 2 + columns - 1) / columns;  // a part-filled last row counts
        const auto rows = static_cast<float>(tileRows);
        content->size = {gridWidth, gap + rows * pitch};
    }

    // The width of the last layout. It starts at 0, which no real screen matches, so the first
    // frame with a usable size does the work.
    float laidFor_ = 0;
};

/// Shows what another text shows, as a screen's own coin counter shows the top bar's where its backdrop covers it.
class CopiesText : public Component {
public:
    // The text to copy from. The component must sit on the same object as the Text it writes,
    // because that is where frame() looks for it.
    Ref<Text> from;

private:
    void frame() override {
        // Copying in each frame means that the code that changes the coins has just one counter to
        // write to. If either text is missing or has gone, nothing is written and the copy keeps
        // its last words.
        if (const Ref<Text> to = object().find<Text>(); to && from) to->text = from->text;
    }
};

// The maker's other games

constexpr std::array<PromotedGame, 2> promotedGames{PromotedGame::Orrin, PromotedGame::Vesk};

// The choice has two outcomes, so whatever is not the first game gets the second one's link. A
// further game added to the list above needs a case of its own here, or its tile and trailer would
// open the wrong page.
std::string storePage(World& world, PromotedGame game) {
    const Settings& settings = world.service<Settings>();
    return game == PromotedGame::Orrin ? settings.links.orrin : settings.links.vesk;
}

/// A small tile on the title screen that shows the promoted games in turn and opens the store page of the one shown.
/// It keeps to the corner above the round buttons, clear of the rifle on show and of the left column.
void promotionTile(Object& parent, World& world) {
    // The tile's height follows from its contents: the picture is 232 - 16 = 216 wide and 121.5
    // high at 16:9, starts 8 from the top and so ends at 129.5, while the name's line starts at
    // 172 - 6 - 36 = 130. A larger picture needs a taller tile.
    constexpr Vec2 size{232, 172};
    RectTransform& rect = at(parent, "Our Games", {1, 1}, {-24, -112}, size);
    Button& open = theme::makeButton(rect, "", Look::Secondary);
    ImageView& shot = at(rect.object(), "Picture", {0.5f, 0}, {0, 8}, {size.x - 16, (size.x - 16) * 9 / 16})
                          .object()
                          .add<ImageView>();
    // The picture covers most of the button. With its raycast target off, it does not take the
    // presses that are meant for the button beneath it.
    shot.raycastTarget = false;
    shot.cornerRadius = theme::corner - 6;
    Text& name = words(rect.object(), "Game Name", "", {0.5f, 1}, {0, -6}, {size.x - 20, 36}, 24, Align::Centre,
                       Face::CondensedBold);
    // The component gets the button, the name and the picture rather than having a handler
    // connected here. Both of its image fields are given the same view, so still and moving
    // pictures appear in one place.
    InHouseAdsButton& cycle = rect.object().add<InHouseAdsButton>();
    for (const PromotedGame game : promotedGames) {
        cycle.gamesData.push_back(
            {std::string(promotionText(game).name), promotionPicture(game), storePage(world, game)});
    }
    cycle.nonAnimatingImage = shot;
    cycle.animationImage = shot;
    cycle.GameName = name;
    cycle.adsButton = open;
}

/// The trailers of the promoted games, with arrows between them, in the "more games" dialog.
void promotionTrailers(Object& panel, World& world, Vec2 size) {
    // The screen is 16:9, and the frame round it is 8 units larger each way, which leaves an edge
    // of 4 on every side. The frame ends at 112 + 260 = 372 from the top, just above the name's
    // line at 374.
    constexpr Vec2 screenSize{448, 252};
    RectTransform& frame = at(panel, "Trailer", {0.5f, 0}, {0, 112}, screenSize + Vec2{8, 8});
    ImageView& edge = frame.object().add<ImageView>();
    edge.color = theme::panelEdge;
    edge.cornerRadius = theme::corner - 4;
    edge.raycastTarget = false;
    ImageView& screen = at(frame.object(), "Screen", {0.5f, 0.5f}, {0, 0}, screenSize).object().add<ImageView>();
    screen.cornerRadius = theme::corner - 6;
    screen.raycastTarget = false;
    VideoPlayer& player = frame.object().add<VideoPlayer>();
    player.screen = screen;
    player.rate = promotionClipRate;

    // The frames come as the dialog opens, and go as it closes.
    TrailerFrames& frames = panel.add<TrailerFrames>();
    // The component is put on the dialog's panel itself, because the dialog's GET IT button is
    // connected later by fetching it from that same object.
    CPad2& trailers = panel.add<CPad2>();
    frames.trailers = trailers;
    // Both lists are filled in one loop so that the same index means the same game in each. The
    // middle field of an entry, the frames, starts empty here, while TrailerFrames holds the
    // matching list of games and a reference to the trailers.
    for (const PromotedGame game : promotedGames) {
        trailers.ad.push_back({std::string(promotionText(game).name), {}, storePage(world, game)});
        frames.games.push_back(game);
    }
    trailers.myVideoPlayer = player;
    trailers.GameName = heading(panel, "Game Name", "", {0.5f, 0}, {0, 374}, {size.x - 200, 48}, 36, Align::Centre);
    Button& previous =
        iconButton(panel, "Previous Game", Icon::Play, {0, 0}, {28, 204}, trailers, &CPad2::PreviousAero);
    // The lookup depends on iconButton naming its picture "Icon", and its result is used without a
    // check.
    mirrored(*previous.object().descendantNamed("Icon"));
    iconButton(panel, "Next Game", Icon::Play, {1, 0}, {-28, 204}, trailers, &CPad2::NextAero);
}

}  // namespace

// Puts the scene together from the bottom up: models first, then the controllers, then each
// screen, whose buttons need a controller to call and whose widgets fill its fields. When a front
// end of the second campaign has been remembered, that one is built instead and none of the
// objects below come into being.
void buildMenuScene(World& world) {
    if (!world.findService<Preferences>()) world.service<Preferences>();
    // Back from a mission of the second campaign: its own front end, not the title screen.
    if (second_menus::buildRemembered(world)) return;

    // The list is local and is gone when the function ends. The carousel takes a copy of the
    // references and the shop a copy of the first four, so both act on the same models.
    std::vector<Ref<Object>> models;
    Object* gunsRoot = nullptr;
    showroom(world, models, gunsRoot);

    // The controllers live together on one object that belongs to no screen. They come before the
    // canvas because nearly every button created below is connected to one of them at its
    // creation.
    Object& manager = world.create(objects::menuManager);
    MainMenu& menu = manager.add<MainMenu>();
    MyLevelSelection& grid = manager.add<MyLevelSelection>();
    UpgradationOfGuns& shop = manager.add<UpgradationOfGuns>();
    UpgradeTutorial& guide = manager.add<UpgradeTutorial>();
    // The guide for the first purchase starts switched off. Its fields are filled in several
    // blocks below, wherever the widget concerned is made: in the recommendation, the part dialog
    // and the shop page.
    guide.setEnabled(false);
    // Set before the carousel and the shop are built, since each of them is given this value when
    // its own block runs.
    menu.ClickSound = soundTemplate("Click Sound", pressSound);
    menu.Guns = *gunsRoot;
    // These two names are the ones the showroom gives its look points. They are plain strings on
    // both sides, so a change must be made in both places.
    menu.TitleView = world.find("Title View");
    menu.ArmouryView = world.find("Armoury View");
    menu.MusicOfMenu = manager.addChild("Music").add<AudioSource>();
    menu.MusicOfMenu->clip = sounds::menuTheme();
    menu.MusicOfMenu->loop = true;
    menu.MusicOfMenu->playOnEnable = true;
    menu.SoundAudioSource = manager.addChild("Effects").add<AudioSource>();

    Object& ui = world.create("Menu Canvas");
    ui.add<Canvas>();
    addElement(ui, "Root").stretch();
    // The layers and dialogs are added to this root in drawing order, a later one lying over an
    // earlier one. That is why the dialogs follow the screens and the loading panel comes last;
    // moving a block changes what covers what.
    Object& root = ui.child(0);

    // The title screen
    Object& main = layer(root, "Main Panel");
    menu.MainPanel = main;
    {
        RectTransform& shade = at(main, "Shade", {0, 0}, {0, 0}, {620, 720});
        // Anchoring the top to 0 and the bottom to 1 makes the shade as tall as the screen. From
        // then on the size's y is a difference from the parent's height, so it is set to 0 below;
        // the 720 given at creation would otherwise be added to the full height.
        shade.anchorMin = {0, 0};
        shade.anchorMax = {0, 1};
        shade.size = {620, 0};
        shade.object().add<ImageView>().color = rgb(0x0b0e12, 0.78f);
        shade.object().get<ImageView>().raycastTarget = false;
        words(main, "Overline", "A SNIPER'S CITY", {0, 0}, {64, 92}, {480, 30}, 24, Align::Left, Face::CondensedBold)
            .color = theme::amber;
        heading(main, "Title", "VEXMOOR", {0, 0}, {60, 120}, {520, 110}, 104);
        heading(main, "Title 2", "ARENA", {0, 0}, {62, 222}, {520, 80}, 72).color = theme::mutedText;
        words(main, "Tagline", "Thirty-seven contracts. One rifle. Make every shot count.", {0, 0}, {64, 310},
              {470, 64}, 22)
            .color = theme::mutedText;
        button(main, "PLAY", "PLAY", {0, 0}, {64, 398}, {300, 86}, Look::Main, menu, &MainMenu::Play);
        Button& random = button(main, "Random Mission", "URGENT ASSIGNMENT", {0, 0}, {64, 500}, {300, 62},
                                Look::Secondary, menu, &MainMenu::RandomMission);
        // The button ends up with two handlers: the menu's, connected when it was made, and the
        // cooldown's, connected after it. The cooldown also holds the button and the text beside
        // it, so all three belong together.
        PersistentCooldownWithTime& cooldown = random.object().add<PersistentCooldownWithTime>();
        cooldown.button = random;
        random.onClick.connect(cooldown, &PersistentCooldownWithTime::OnButtonClick);
        // Beside the button, in the shaded column, since the rows below leave no room under it.
        cooldown.cooldownText =
            words(main, "Cooldown", "", {0, 0}, {380, 500}, {220, 62}, 20, Align::Left, Face::CondensedBold);
        cooldown.cooldownText->color = theme::amber;
        menu.MenuScore = coinCounter(main, "Coins", {1, 0}, {-24, 24});
        // The three round buttons step leftward by 88 units from the corner, at 24, 112 and 200.
        // Another one would go at 288.
        iconButton(main, "Settings", Icon::Gear, {1, 1}, {-24, -24}, menu, &MainMenu::OpenSettings);
        iconButton(main, "Rate", Icon::Star, {1, 1}, {-112, -24}, menu, &MainMenu::RateUS);
        iconButton(main, "More Games", Icon::Play, {1, 1}, {-200, -24}, menu, &MainMenu::OpenMore);
        Button& freeCoins = button(main, "Free Coins", "+500", {1, 0}, {-24, 96}, {170, 58}, Look::Secondary, menu,
                                   &MainMenu::RewardedVideoClick);
        picture(freeCoins.object(), "Video", Icon::Video, {0, 0.5f}, {12, 0}, 30, theme::text);
        // Child 0 is the button's own label, made before the picture. Its inset of 48 on the
        // icon's side keeps the words clear of the icon, which starts at 12 and is 30 wide, so
        // ends at 42. The reward button below is laid out the same way.
        freeCoins.object().child(0).get<RectTransform>().stretch({48, 4, 12, 4});
        menu.WatchVideoBtn1 = freeCoins.object();
        Button& rewardGun = button(main, "Reward Gun", "FREE KM 50", {1, 0}, {-24, 166}, {240, 58}, Look::Secondary,
                                   menu, &MainMenu::UnlockMainMenuGun);
        picture(rewardGun.object(), "Video", Icon::Video, {0, 0.5f}, {12, 0}, 30, theme::text);
        rewardGun.object().child(0).get<RectTransform>().stretch({48, 4, 12, 4});
        menu.RewardGun = rewardGun.object();
        // The second campaign's two front ends.
        theme::makeButton(at(main, "Operations", {0, 0}, {64, 576}, {146, 56}), "OPERATIONS", Look::Secondary)
            .onClick.connect([&world] { second_menus::enter(world, second_menus::FrontEnd::Panel); });
        // The two half-width buttons make up one row as wide as PLAY: 64 to 210 and 218 to 364,
        // with 8 between them. Their handlers hold the world by reference, which works because the
        // buttons live in that same world.
        theme::makeButton(at(main, "Case Files", {0, 0}, {218, 576}, {146, 56}), "CASE FILES", Look::Secondary)
            .onClick.connect([&world] { second_menus::enter(world, second_menus::FrontEnd::Carousel); });
        theme::makeButton(at(main, "Soldier Levels", {0, 0}, {64, 640}, {300, 56}), "SOLDIER LEVELS", Look::Secondary)
            .onClick.connect([&world] { world.loadScene(scenes::soldierMenu); });
        promotionTile(main, world);
    }

    // The bar over the other screens: back and coins
    Object& topBar = layer(root, "Top Bar");
    menu.Top_Bar = topBar;
    {
        // This button serves the carousel, which has no back button of its own; the shop and the
        // mission grid each have one that calls the same method. Its name is looked up again when
        // the ways out for Escape are listed.
        Button& back = iconButton(topBar, "Back", Icon::Home, {0, 0}, {24, 20}, menu, &MainMenu::Back);
        back.key = Key::Escape;
        menu.Top_BarButton = back.object();
        menu.TopBarScore = coinCounter(topBar, "Coins", {1, 0}, {-24, 24});
        topBar.setActive(false);
    }

    // The rifle carousel
    GunSelection* carousel = nullptr;
    Object& guns = layer(root, "Gun Selection");
    menu.GunSelection1 = guns;
    {
        GunSelection& c = guns.add<GunSelection>();
        // Keeps the component within reach of the blocks below, which give it the mission grid,
        // the purchase dialogs and the reward popup. None of these exist yet at this point.
        carousel = &c;
        c.GunSelectionPanel = guns;
        c.MainPanel = main;
        // The whole list is handed over, including the empty last entry that stands for rifles
        // still to come, so the carousel has one more stop than there are rifles.
        c.Guns = models;
        c.ClickSound = menu.ClickSound;
        heading(guns, "Screen Title", "ARMOURY", {0.5f, 0}, {0, 24}, {400, 40}, 30, Align::Centre).color =
            theme::mutedText;
        c.GunName = heading(guns, "Gun Name", "Hunting Rifle", {0.5f, 0}, {0, 62}, {560, 70}, 62, Align::Centre);
        RectTransform& stats = at(guns, "Stats", {0, 0.5f}, {24, -20}, {360, 300});
        theme::makePanel(stats);
        heading(stats.object(), "Heading", "STATS", {0, 0}, {24, 18}, {200, 36}, 28);
        // The rows are 54 apart, so the last one starts at 232 and ends at 290, just inside the
        // panel's height of 300. A fifth stat needs a taller panel.
        c.Damage = statDisplay(stats.object(), "Damage", "DAMAGE", 70);
        c.Range = statDisplay(stats.object(), "Range", "RANGE", 124);
        c.MaxZoom = statDisplay(stats.object(), "Max Zoom", "MAX ZOOM", 178);
        c.Stability = statDisplay(stats.object(), "Stability", "STABILITY", 232);
        // The arrows flank the showroom, clear of the stats on the left.
        Button& left = iconButton(guns, "Left", Icon::Play, {0, 0.5f}, {396, 0}, c, &GunSelection::Left);
        // The left arrow starts at 396, which is 12 past the stats panel that spans 24 to 384. If
        // the panel grows wider, the arrow has to move with it.
        mirrored(*left.object().descendantNamed("Icon"));
        iconButton(guns, "Right", Icon::Play, {1, 0.5f}, {-24, 0}, c, &GunSelection::Right);
        // EQUIP and BUY fill the same rectangle, and so do UPGRADE and the video button above
        // them. Showing both of a pair at once would put one on top of the other, so a change to
        // the carousel's logic must keep each pair exclusive.
        c.EquipButton =
            button(guns, "EQUIP", "EQUIP", {1, 1}, {-24, -24}, {250, 76}, Look::Main, c, &GunSelection::Equip).object();
        Button& buy = button(guns, "BUY", "", {1, 1}, {-24, -24}, {250, 76}, Look::Main, c, &GunSelection::BuyGun);
        // The button's label is created with no words and serves as a holder: the coin and the
        // amount are placed inside it. It must therefore stay active, unlike the empty labels of
        // the thumbnails below, which are switched off.
        Object& price = buy.object().child(0);
        picture(price, "Coin", Icon::Coin, {0, 0.5f}, {10, 0}, 38);
        c.PriceText = words(price, "Price", "", {1, 0.5f}, {-8, 0}, {150, 44}, 30, Align::Right, Face::CondensedBold);
        c.PriceText->color = theme::amberText;
        c.BuyButton = buy.object();
        // The second action stands above the first, and what the rifle is to the player above both, so that the
        // thumbnails along the bottom keep their room even on a 4:3 screen.
        c.UpgradeButton = button(guns, "UPGRADE", "UPGRADE", {1, 1}, {-24, -112}, {250, 64}, Look::Secondary, shop,
                                 &UpgradationOfGuns::ScopeOpen)
                              .object();
        c.WatchVideoBtn = button(guns, "Watch Video", "FREE BY VIDEO", {1, 1}, {-24, -112}, {250, 64}, Look::Secondary,
                                 c, &GunSelection::UnlockGuns)
                              .object();
        c.EquippedText =
            words(guns, "Equipped", "IN HAND", {1, 1}, {-24, -184}, {250, 30}, 22, Align::Centre, Face::CondensedBold)
                .object();
        c.EquippedText->get<Text>().color = theme::amber;
        c.ComingSoon =
            heading(guns, "Coming Soon", "MORE RIFLES SOON", {0.5f, 0.5f}, {0, 0}, {500, 60}, 44, Align::Centre)
                .object();
        c.ComingSoon->setActive(false);
        c.BuyGun2Button = at(guns, "Shortcut 2", {1, 1}, {-24, -104}, {10, 10}).object();
        c.BuyGun3Button = at(guns, "Shortcut 3", {1, 1}, {-24, -104}, {10, 10}).object();
        c.BuyGun4Button = at(guns, "Shortcut 4", {1, 1}, {-24, -104}, {10, 10}).object();
        // The thumbnails: one for each rifle, the one in hand lit.
        for (int rifle = 0; rifle < mainRifleCount; ++rifle) {
            // Each thumbnail is 100 wide with a gap of 12, hence the step of 112: the fourth
            // starts at 24 + 3 * 112 = 360. The rifle's number goes along with the press, so the
            // handler learns which thumbnail was chosen.
            const float x = 24 + static_cast<float>(rifle) * 112;
            Button& thumb = button(guns, fmt::format("Thumb {}", rifle), "", {0, 1}, {x, -24}, {100, 76},
                                   Look::Secondary, c, &GunSelection::CurrentWeaponClick, rifle);
            Object& lit = at(thumb.object(), "Selected", {0.5f, 1}, {0, 0}, {100, 6}).object();
            lit.add<ImageView>().color = theme::amber;
            // Added in rifle order, so an index into this list is the rifle's number. The models,
            // the side pictures and the catalogue are read with the same number and have to keep
            // the same order.
            c.SelectedSprite.emplace_back(lit);
            // The rifle's side view above its name, so that the row reads as rifles at a glance.
            ImageView& side = at(thumb.object(), "Picture", {0.5f, 0}, {0, 8}, {88, 31}).object().add<ImageView>();
            side.texture = rifle_pictures::side(rifle);
            side.preserveAspect = true;
            side.raycastTarget = false;
            side.color = theme::text;
            words(thumb.object(), "Number", std::string(catalogue::rifles[static_cast<std::size_t>(rifle)].name),
                  {0.5f, 1}, {0, -6}, {94, 28}, 18, Align::Centre, Face::CondensedBold)
                .color = theme::text;
            thumb.object().child(0).setActive(false);  // the button's own empty label
        }
        // The first child is the Body made by shopRifle. Only the first rifle's variants are
        // listed here, the rifle that was also tagged in the showroom.
        Object& hunting = models[0]->child(0);
        for (const auto& [kind, list] : {std::pair{"Scope", &c.Gun1Scopes}, std::pair{"Muzzle", &c.Gun1Muzzles},
                                         std::pair{"Magazine", &c.Gun1Magazines}, std::pair{"Ammo", &c.Gun1Ammos}}) {
            // The variants are appended in child order, which is level order, so each list can be
            // indexed by level. The kind's name must be one that shopRifle used, since the lookup
            // is not checked.
            for (Object* variant : hunting.childNamed(kind)->children()) list->emplace_back(variant);
        }
        guns.setActive(false);
    }

    // The attachment shop
    Object& upgrade = layer(root, "Gun Upgradation");
    menu.GunUpgradation = upgrade;
    {
        // The shop deals with the first four models, and this line needs the list to have at least
        // that many. Taking them from the front keeps the index equal to the rifle's number and
        // leaves the empty last entry out as long as there are four rifles or more.
        shop.Guns.assign(models.begin(), models.begin() + 4);
        shop.Gun_Selection = guns;
        shop.UpgradePanel = upgrade;
        shop.ClickSound = menu.ClickSound;
        shop.SoundOfGunUpgrade = soundTemplate("Upgrade Sound", sounds::coins);
        shop.GunName = heading(upgrade, "Gun Name", "", {0.5f, 0}, {0, 40}, {560, 60}, 52, Align::Centre);
        Button& back = iconButton(upgrade, "Back", Icon::Home, {0, 0}, {24, 20}, menu, &MainMenu::Back);
        back.key = Key::Escape;
        RectTransform& kinds = at(upgrade, "Kinds", {0, 0.5f}, {24, 10}, {230, 400});
        theme::makePanel(kinds);
        heading(kinds.object(), "Heading", "PARTS", {0, 0}, {20, 16}, {190, 34}, 28);
        // The position in this array is the number of the kind, and the marks below are stored
        // under the same number. The array is sized by the catalogue's count, so a kind added
        // there without a button here leaves a null pointer that the next loop would follow.
        const std::array<Button*, catalogue::kindCount> kindButtons{
            &button(kinds.object(), "SCOPE", "SCOPE", {0.5f, 0}, {0, 64}, {190, 70}, Look::Secondary, shop,
                    &UpgradationOfGuns::ScopeOpen),
            &button(kinds.object(), "MUZZLE", "MUZZLE", {0.5f, 0}, {0, 144}, {190, 70}, Look::Secondary, shop,
                    &UpgradationOfGuns::MuzzleOpen),
            &button(kinds.object(), "MAGAZINE", "MAGAZINE", {0.5f, 0}, {0, 224}, {190, 70}, Look::Secondary, shop,
                    &UpgradationOfGuns::MagazineOpen),
            &button(kinds.object(), "AMMO", "AMMO", {0.5f, 0}, {0, 304}, {190, 70}, Look::Secondary, shop,
                    &UpgradationOfGuns::AmmoOpen)};
        // An amber bar at the left of the open kind's button.
        for (std::size_t kind = 0; kind < kindButtons.size(); ++kind) {
            Object& mark = at(kindButtons[kind]->object(), "Open", {0, 0.5f}, {0, 0}, {6, 46}).object();
            ImageView& bar = mark.add<ImageView>();
            bar.color = theme::amber;
            bar.cornerRadius = 3;
            bar.raycastTarget = false;
            mark.setActive(false);
            shop.KindMarks[kind] = mark;
        }
        Button& previous =
            iconButton(upgrade, "Previous", Icon::Play, {0.5f, 1}, {-200, -140}, shop, &UpgradationOfGuns::Left);
        mirrored(*previous.object().descendantNamed("Icon"));
        iconButton(upgrade, "Next", Icon::Play, {0.5f, 1}, {200, -140}, shop, &UpgradationOfGuns::Right);
        shop.PartLevel =
            words(upgrade, "Part Level", "", {0.5f, 1}, {0, -218}, {560, 40}, 28, Align::Centre, Face::CondensedBold);
        shop.PartLevel->effect = Text::Effect::Shadow;
        RectTransform& priceTag = at(upgrade, "Price Tag", {0.5f, 1}, {0, -150}, {240, 60});
        priceTag.object().add<ImageView>().color = rgb(0x000000, 0.55f);
        priceTag.object().get<ImageView>().cornerRadius = 30;
        picture(priceTag.object(), "Coin", Icon::Coin, {0, 0.5f}, {10, 0}, 40);
        shop.PriceOfPart = words(priceTag.object(), "Price", "", {1, 0.5f}, {-18, 0}, {160, 44}, 30, Align::Right,
                                 Face::CondensedBold);
        // BUY and DONE lie in the same corner at the same size, so only one of them can be used at
        // a time. Switching between them is left to the shop.
        shop.BuyButton = button(upgrade, "BUY PART", "BUY", {1, 1}, {-24, -24}, {240, 76}, Look::Main, shop,
                                &UpgradationOfGuns::BuyPart)
                             .object();
        shop.EquipButton = button(upgrade, "DONE", "DONE", {1, 1}, {-24, -24}, {240, 76}, Look::Secondary, shop,
                                  &UpgradationOfGuns::Equip)
                               .object();
        Object& coins = at(upgrade, "Coins Holder", {1, 0}, {0, 0}, {10, 10}).object();
        shop.hidecoins = coins;
        // The top bar's coin counter stays over the shop, so the shop shows none of its own.
        upgrade.setActive(false);
    }

    // The mission grid
    Object& levels = layer(root, "Level Selection");
    menu.LevelSelection = levels;
    {
        fill(levels, "Backdrop", rgb(0x0e1116, 0.97f));
        heading(levels, "Screen Title", "CONTRACTS", {0, 0}, {120, 30}, {400, 50}, 46);
        // The backdrop covers the top bar's counter, so the grid shows the same amount in one of its own.
        coinCounter(levels, "Grid Coins", {1, 0}, {-24, 24}).object().add<CopiesText>().from = menu.TopBarScore;
        RectTransform& viewRect = at(levels, "Grid", {0, 0}, {24, 100}, {560, 596});
        // With the anchors spread over the full height, the size's y is what is taken off it: 100
        // above and 24 below make 124, so a screen 720 units high leaves the grid 596. The
        // briefing panel further down is set up in the same way against the right edge.
        viewRect.anchorMax = {0, 1};
        viewRect.size = {560, -124};
        ScrollView& view = viewRect.object().add<ScrollView>();
        viewRect.object().add<ImageView>().color = rgb(0x000000, 0.25f);
        view.horizontal = false;
        // A thin bar in the grid's right margin tells that more missions lie below.
        RectTransform& barRect = at(viewRect.object(), "Scroll Bar", {1, 0.5f}, {-3, 0}, {6, -24});
        barRect.anchorMin = {1, 0};
        barRect.anchorMax = {1, 1};
        ImageView& barTrack = barRect.object().add<ImageView>();
        barTrack.color = rgb(0xffffff, 0.06f);
        barTrack.cornerRadius = 3;
        Scrollbar& bar = barRect.object().add<Scrollbar>();
        bar.vertical = true;
        RectTransform& handle = addElement(barRect.object(), "Handle").stretch();
        ImageView& handleLook = handle.object().add<ImageView>();
        handleLook.color = theme::amber.withAlpha(0.7f);
        handleLook.cornerRadius = 3;
        bar.handle = handle;
        view.verticalBar = bar;
        // The tiles' places and the content's height follow the screen's width; see GridFit.
        RectTransform& content = at(viewRect.object(), "Content", {0, 0}, {0, 0}, {560, 560});
        // The content is the part that moves inside the view. Its size at creation is only a
        // start; GridFit sets the true height from the number of rows, without which the lower
        // missions could not be scrolled to.
        view.content = content;
        grid.ScrollBarOfLevel = content.object();
        GridFit& fit = levels.add<GridFit>();
        fit.canvas = ui.get<Canvas>();
        fit.grid = viewRect;
        fit.content = content;
        // The loop counts from 0 and the missions from 1. The lists are indexed by m, while the
        // name, the label and the number passed to set_level_number are m + 1, so the tenth entry
        // of a list belongs to the button marked 10 and is found at index 9.
        for (int m = 0; m < mainMissionCount; ++m) {
            Button& mission =
                button(content.object(), fmt::format("Mission {}", m + 1), fmt::format("{}", m + 1), {0, 0}, {0, 0},
                       {96, 96}, Look::Secondary, grid, &MyLevelSelection::set_level_number, m + 1);
            // Every mission starts out closed to presses, with its plate visible. Opening one
            // therefore takes two changes, to the button and to the plate, and the grid's
            // controller holds a list of each.
            mission.interactable = false;
            grid.Levels.emplace_back(mission);
            // The button must be added first and its plate right after it, once for each mission.
            // GridFit finds the mission by halving the index, so one extra or missing entry would
            // shift all the tiles after it.
            fit.tiles.emplace_back(mission.object().get<RectTransform>());
            // A locked mission hides its button under a plate of its own, the lock above a small number. The plate
            // lies beside the button rather than in it, so that the dimming of a button that cannot be pressed
            // leaves it solid.
            RectTransform& plate = at(content.object(), fmt::format("Lock {}", m + 1), {0, 0}, {0, 0}, {96, 96});
            fit.tiles.emplace_back(plate);
            Object& lock = plate.object();
            lock.add<ImageView>().color = rgb(0x1b2028);
            lock.get<ImageView>().cornerRadius = theme::corner;
            picture(lock, "Icon", Icon::Lock, {0.5f, 0.5f}, {0, -8}, 34, rgb(0x6d7583));
            words(lock, "Number", fmt::format("{}", m + 1), {0.5f, 1}, {0, -4}, {80, 24}, 18, Align::Centre,
                  Face::CondensedBold)
                .color = rgb(0x6d7583);
            grid.LockedLevels.emplace_back(lock);
            // The highlight is a child of the mission's button, unlike the lock's plate, so it
            // moves with the button when GridFit places it. Only the button and the plate need
            // entries in the list of tiles.
            Object& glow = at(mission.object(), "Highlight", {0.5f, 1}, {0, -6}, {60, 6}).object();
            glow.add<ImageView>().color = theme::amber;
            glow.setActive(false);
            grid.LevelButtonsToBeAnimate.emplace_back(glow);
        }
        grid.LevelRewards.assign(missionRewards.begin(), missionRewards.end());

        RectTransform& brief = at(levels, "Mission Description", {1, 0}, {-24, 100}, {560, 596});
        brief.anchorMin = {1, 0};
        brief.anchorMax = {1, 1};
        brief.size = {560, -124};
        theme::makePanel(brief);
        fit.brief = brief;
        Object& b = brief.object();
        // A faint reticle where a short briefing leaves the panel bare.
        picture(b, "Reticle", Icon::Crosshair, {0.5f, 0.5f}, {0, 20}, 230, theme::amber.withAlpha(0.05f));
        Text& missionLabel = heading(b, "Mission", "MISSION  1", {0, 0}, {28, 22}, {400, 56}, 48);
        missionLabel.object().setTag(tags::missionText);
        words(b, "Briefing Title", "BRIEFING", {0, 0}, {30, 84}, {300, 28}, 20, Align::Left, Face::CondensedBold)
            .color = theme::amber;
        Text& typed = words(b, "Briefing", "", {0, 0}, {30, 116}, {500, 170}, 26, Align::TopLeft);
        // These parts span the panel with a margin of 30 on each side, so they are widened along
        // with the briefing: a panel of 604 gives them 544. The START button joins the same list
        // further down.
        fit.briefWide = {missionLabel.object().get<RectTransform>(), typed.object().get<RectTransform>()};
        typed.format.minSize = 0;
        // The component that writes the briefing sits on an object of its own, apart from the text
        // it fills. That object, not the text, is what the grid's controller receives.
        Object& typewriter = at(b, "Typewriter", {0, 0}, {0, 0}, {10, 10}).object();
        AnimatedText& briefing = typewriter.add<AnimatedText>();
        briefing.TextArea = typed;
        grid.MissionDes = typewriter;
        // Each mission's press already calls set_level_number, connected when the button was made.
        // These two are added after it, so the number has its handler first and the briefing's
        // follow. The loop has to come after the one that fills the list.
        for (const Ref<Button>& mission : grid.Levels) {
            mission->onClick.connect(briefing, &AnimatedText::write);
            mission->onClick.connect(briefing, &AnimatedText::misson_text_set);
        }
        words(b, "Reward Title", "REWARD", {0, 1}, {30, -196}, {200, 28}, 20, Align::Left, Face::CondensedBold).color =
            theme::mutedText;
        picture(b, "Reward Coin", Icon::Coin, {0, 1}, {30, -146}, 40);
        grid.LevelRewardstxt =
            words(b, "Reward", "", {0, 1}, {78, -150}, {200, 40}, 34, Align::Left, Face::CondensedBold);
        words(b, "Needs Title", "NEEDS", {1, 1}, {-30, -196}, {220, 28}, 20, Align::Right, Face::CondensedBold).color =
            theme::mutedText;
        IconHandler& needs = b.add<IconHandler>();
        std::array<Ref<Object>, 4> slots;
        // Slot 1 is the leftmost: its offset from the right edge is -30 - 3 * 60 = -210, and slot
        // 4 stands at -30. A step of 60 for icons 52 wide leaves 8 between them.
        for (int s = 0; s < 4; ++s) {
            slots[static_cast<std::size_t>(s)] =
                at(b, fmt::format("Slot {}", s + 1), {1, 1}, {-30 - (3 - s) * 60.0f, -140}, {52, 52}).object();
        }
        needs.Pos1 = slots[0];
        needs.Pos2 = slots[1];
        needs.Pos3 = slots[2];
        needs.Pos4 = slots[3];
        // Builds the icon for one need. The order of the three pictures counts, because the marks
        // are reached by position: child 0 says that the need is met, child 1 that it is not, and
        // the icon itself comes last. All four icons start in the same corner, while the places
        // for them are the slots given to the same component.
        const auto need = [&](std::string_view name, Icon icon) {
            RectTransform& rect = at(b, name, {1, 1}, {0, 0}, {52, 52});
            ImageView& back = rect.object().add<ImageView>();
            back.color = rgb(0xffffff, 0.08f);
            back.cornerRadius = 26;
            picture(rect.object(), "Met", Icon::Star, {1, 0}, {6, -6}, 22);
            picture(rect.object(), "Unmet", Icon::Lock, {1, 0}, {6, -6}, 22, rgb(0xe05545));
            picture(rect.object(), "Picture", icon, {0.5f, 0.5f}, {0, 0}, 34, theme::text);
            // The marks wait for the grid to say whether the rifle is ready.
            rect.object().child(0).setActive(false);
            rect.object().child(1).setActive(false);
            return Ref<Object>(rect.object());
        };
        needs.ZoomIcon = need("Zoom Need", Icon::Scope);
        needs.MagazineIcon = need("Magazine Need", Icon::Bullet);
        needs.RangeIcon = need("Range Need", Icon::Crosshair);
        needs.DamageIcon = need("Damage Need", Icon::Skull);
        fit.briefWide.emplace_back(button(b, "START", "START MISSION", {0.5f, 1}, {0, -26}, {500, 80}, Look::Main, grid,
                                          &MyLevelSelection::gameplay)
                                       .object()
                                       .get<RectTransform>());
        Button& back = iconButton(levels, "Back", Icon::Home, {0, 0}, {24, 20}, menu, &MainMenu::Back);
        back.key = Key::Escape;
        grid.backon = back;
        // The same button is handed to two components besides its own handler. Replacing it means
        // updating the grid's controller and this one together.
        levels.add<LevelSelcManager>().BackBack = back;
        // Set here and not in the carousel's block, because the grid did not exist when that block
        // ran.
        carousel->LevelPanel = levels;
        levels.setActive(false);
    }

    // The recommendation, over the grid and only with it: the grid's controller raises it when the menu starts, which
    // must not cover the title screen.
    {
        Object& panel = dialog(levels, "Recommendation", "UPGRADE ADVISED", {620, 380});
        // dialog returns the inner panel, the place to put widgets in, while its parent is the
        // whole dialog. It is the parent that must be shown and hidden, so it is the parent that
        // goes to the controllers, here and for all the dialogs below.
        grid.RecommendationPanel = *panel.parent();
        grid.Guns = *gunsRoot;
        grid.RecText = words(panel, "Text", "", {0.5f, 0}, {0, 118}, {540, 100}, 26, Align::Centre);
        // One part is advised at a time, so its mark stands alone, centred under the words.
        const auto lit = [&](std::string_view name, Icon icon) {
            Object& mark = picture(panel, name, icon, {0.5f, 0}, {0, 218}, 52, theme::amber).object();
            mark.setActive(false);
            return Ref<Object>(mark);
        };
        grid.HighlightedScope = lit("Scope", Icon::Scope);
        grid.HighlightedMuzzle = lit("Muzzle", Icon::Crosshair);
        grid.HighlightedMagazine = lit("Magazine", Icon::Bullet);
        grid.HighlightedAmmo = lit("Ammo", Icon::Skull);
        button(panel, "LATER", "LATER", {0, 1}, {30, -26}, {250, 72}, Look::Secondary, grid,
               &MyLevelSelection::RecClose);
        Button& go = button(panel, "UPGRADE NOW", "UPGRADE NOW", {1, 1}, {-30, -26}, {250, 72}, Look::Main, grid,
                            &MyLevelSelection::GoToUpgrade);
        // The button gets a second handler, so one press both leads to the shop and closes the
        // recommendation. Without it, the dialog would depend on GoToUpgrade to put it away.
        go.onClick.connect(grid, &MyLevelSelection::RecClose);
        guide.IgonreButton = panel.descendantNamed("LATER");
        guide.RecommendedArrow = picture(panel, "Arrow", Icon::Play, {1, 1}, {-110, -104}, 40, theme::amber).object();
        guide.RecommendedArrow->setLocalEuler({0, 0, -90});  // pointing down at the button
        guide.RecommendedImage = words(panel, "Guide", "Tap to fit your first scope", {1, 1}, {-30, -150}, {320, 30},
                                       20, Align::Right, Face::CondensedBold)
                                     .object();
        guide.RecommendedArrow->setActive(false);
        guide.RecommendedImage->setActive(false);
        menu.recpannel = grid.RecommendationPanel;
    }

    // The purchase dialogs
    {
        Object& confirm = dialog(root, "Buy Confirm", "BUY RIFLE?", {560, 320});
        carousel->BuyConfirmPanel = *confirm.parent();
        carousel->ConfirmGunNameText =
            words(confirm, "Name", "", {0.5f, 0}, {0, 124}, {480, 50}, 34, Align::Centre, Face::CondensedBold);
        button(confirm, "NO", "NO", {0, 1}, {30, -26}, {220, 72}, Look::Secondary, *carousel, &GunSelection::CancelBuy);
        button(confirm, "YES", "YES", {1, 1}, {-30, -26}, {220, 72}, Look::Main, *carousel,
               &GunSelection::ConfirmGunBuy);

        Object& sorry = dialog(root, "Not Enough Coins", "NOT ENOUGH COINS", {560, 340});
        carousel->SorryPanel = *sorry.parent();
        carousel->SorryGunNameText =
            words(sorry, "Name", "", {0.5f, 0}, {0, 116}, {480, 40}, 30, Align::Centre, Face::CondensedBold);
        words(sorry, "Hint", "Win contracts to earn more coins.", {0.5f, 0}, {0, 160}, {480, 40}, 22, Align::Centre)
            .color = theme::mutedText;
        button(sorry, "OK", "OK", {0.5f, 1}, {0, -26}, {240, 72}, Look::Main, *carousel, &GunSelection::SorryCancel);

        Object& part = dialog(root, "Part Confirm", "FIT THIS PART?", {560, 300});
        shop.ConfirmPanel = *part.parent();
        shop.ConfirmText = words(part, "Text", "", {0.5f, 0}, {0, 108}, {480, 36}, 24, Align::Centre);
        shop.ConfirmText->color = theme::mutedText;
        // The guide and the shop share this dialog, so this line must come after the shop's field
        // is set. The CANCEL button goes to the guide as well, along with pointers that start
        // hidden.
        guide.ConfirmPanel = shop.ConfirmPanel;
        Button& cancel = button(part, "CANCEL", "CANCEL", {0, 1}, {30, -26}, {220, 72}, Look::Secondary, shop,
                                &UpgradationOfGuns::CancelBuyPart);
        guide.ConfirmCancelButton = cancel.object();
        button(part, "CONFIRM", "CONFIRM", {1, 1}, {-30, -26}, {220, 72}, Look::Main, shop,
               &UpgradationOfGuns::ConfirmBuyPart);
        guide.ConfirmBuyArrow = picture(part, "Arrow", Icon::Play, {1, 1}, {-100, -104}, 36, theme::amber).object();
        guide.ConfirmBuyArrow->setLocalEuler({0, 0, -90});
        guide.ConfirmBuyImage = words(part, "Guide", "Confirm to fit it", {0, 0}, {30, 156}, {300, 30}, 20, Align::Left,
                                      Face::CondensedBold)
                                    .object();
        guide.ConfirmBuyArrow->setActive(false);
        guide.ConfirmBuyImage->setActive(false);

        Object& partSorry = dialog(root, "Part Not Enough Coins", "NOT ENOUGH COINS", {560, 300});
        shop.SorryPanel = *partSorry.parent();
        words(partSorry, "Hint", "Win contracts to earn more coins.", {0.5f, 0}, {0, 130}, {480, 40}, 24, Align::Centre)
            .color = theme::mutedText;
        // OK uses the same method as CANCEL in the confirming dialog, so that one method has to be
        // able to leave either of them.
        button(partSorry, "OK", "OK", {0.5f, 1}, {0, -26}, {240, 72}, Look::Main, shop,
               &UpgradationOfGuns::CancelBuyPart);

        // The guided purchase's pointers on the shop page
        guide.UpgradeTopTutorialImage = words(upgrade, "Upgrade Image", "FIT A SCOPE TO SEE FURTHER", {0.5f, 0},
                                              {0, 104}, {620, 40}, 30, Align::Centre, Face::CondensedBold)
                                            .object();
        guide.UpgradeTopTutorialImage->get<Text>().color = theme::amber;
        // The same heading is given to the guide and to the shop. Both can show or hide it, so a
        // change to one has to allow for the other.
        shop.TutorialTopImage = guide.UpgradeTopTutorialImage;
        guide.BottomPanelBG = at(upgrade, "Tutorial Band", {0.5f, 1}, {0, -112}, {10, 10}).object();
        guide.BuyArrow = picture(upgrade, "Buy Arrow", Icon::Play, {1, 1}, {-130, -110}, 44, theme::amber).object();
        guide.BuyArrow->setLocalEuler({0, 0, -90});
        guide.BuyImage = words(upgrade, "Buy Hint", "Tap BUY", {1, 1}, {-24, -160}, {240, 30}, 22, Align::Centre,
                               Face::CondensedBold)
                             .object();
        // The pointers are hidden in one go after all of them have been made. One that is left out
        // of this list would be visible on the first visit to the shop, whether or not the guide
        // is running.
        for (const Ref<Object>& hidden :
             {guide.UpgradeTopTutorialImage, guide.BottomPanelBG, guide.BuyArrow, guide.BuyImage})
            hidden->setActive(false);
    }

    // The rewards
    {
        Object& popup = dialog(root, "Gun Reward", "RIFLE UNLOCKED", {520, 260});
        words(popup, "Text", "It is yours. Equip it in the armoury.", {0.5f, 0}, {0, 130}, {460, 60}, 24,
              Align::Centre);
        menu.getRewrdPopup1 = *popup.parent();
        // The menu and the carousel share one popup, because both can give a rifle. It is copied
        // from the menu's field, which therefore has to be set first.
        carousel->getRewrdPopup1 = menu.getRewrdPopup1;

        Object& coins = dialog(root, "Coins Reward", "+500 COINS", {520, 260});
        picture(coins, "Coin", Icon::Coin, {0.5f, 0}, {0, 112}, 72);
        words(coins, "Text", "Thanks for watching. They are in your purse.", {0.5f, 0}, {0, 196}, {460, 36}, 22,
              Align::Centre)
            .color = theme::mutedText;
        menu.getRewrdPopup = *coins.parent();
        menu.getrewardPanel = at(root, "Offer", {0, 0}, {0, 0}, {1, 1}).object();
        menu.getrewardPanel->setActive(false);

        Object& welcome = dialog(root, "Welcome", "WELCOME, MARKSMAN", {640, 420});
        menu.RewardPanel = *welcome.parent();
        words(welcome, "Text", "A gift to start your career:", {0.5f, 0}, {0, 118}, {540, 36}, 26, Align::Centre)
            .color = theme::mutedText;
        picture(welcome, "Coin", Icon::Coin, {0.5f, 0}, {-130, 170}, 84);
        heading(welcome, "Amount", "10,000", {0.5f, 0}, {50, 176}, {260, 76}, 70, Align::Left).color = theme::amber;
        menu.RewardCloseButton = button(welcome, "COLLECT", "COLLECT", {0.5f, 1}, {0, -28}, {300, 80}, Look::Main, menu,
                                        &MainMenu::RewardPanelClose);
        Object& flight = at(root, "Coin Flight", {0, 0}, {0, 0}, {1280, 720}).object();
        flight.get<RectTransform>().stretch();
        for (int coin = 0; coin < 10; ++coin) {
            // Dividing by 9 makes the ten coins run from t = 0 to exactly t = 1. The first stands
            // at (-60, 40) from the centre and the last at about (240, -288), up and to the right,
            // since y grows downward. The sine bends the row below the straight line between them:
            // at the fifth coin it adds about 59.
            const float t = static_cast<float>(coin) / 9;
            picture(flight, fmt::format("Coin {}", coin), Icon::Coin, {0.5f, 0.5f},
                    {-60 + 300 * t, 40 - 330 * t + 60 * std::sin(t * 3.1f)}, 54)
                .object()
                .setActive(false);
        }
        // The coins are hidden one by one as well as through their parent, so showing the flight
        // alone shows no coin. Each has to be switched on too, which allows them to appear in
        // turn.
        flight.setActive(false);
        menu.AnimatedCoinGameObject = flight;
    }

    // Settings, quit, more games and the advertisement covers
    {
        Object& settings = dialog(root, "Settings", "SETTINGS", {620, 520});
        menu.SettingPanel = *settings.parent();
        words(settings, "Music Label", "MUSIC", {0, 0}, {40, 128}, {160, 40}, 26, Align::Left, Face::CondensedBold);
        RectTransform& musicRect = at(settings, "Music Slider", {0, 0}, {170, 120}, {330, 56});
        menu.MusicSlider = theme::makeSlider(musicRect);
        menu.MusicSlider->onValueChanged.connect(menu, &MainMenu::MusicSliderValueChange);
        menu.musicslidertxt =
            words(settings, "Music Value", "100", {1, 0}, {-30, 128}, {80, 40}, 26, Align::Right, Face::CondensedBold);
        words(settings, "Sound Label", "SOUND", {0, 0}, {40, 208}, {160, 40}, 26, Align::Left, Face::CondensedBold);
        RectTransform& soundRect = at(settings, "Sound Slider", {0, 0}, {170, 200}, {330, 56});
        menu.SoundSlider = theme::makeSlider(soundRect);
        // The value is set before the handler is connected, so building the dialog does not set
        // off SoundSliderValueChange. The music slider gets no value here at all.
        menu.SoundSlider->setValue(1);
        menu.SoundSlider->onValueChanged.connect(menu, &MainMenu::SoundSliderValueChange);
        menu.soundSlidertxt =
            words(settings, "Sound Value", "100", {1, 0}, {-30, 208}, {80, 40}, 26, Align::Right, Face::CondensedBold);
        // Telling a friend and writing to us sit together, above the buttons that leave the dialog.
        ShareApp& share = settings.add<ShareApp>();
        share.body = world.service<Settings>().links.store;
        button(settings, "SHARE", "SHARE GAME", {0, 0}, {40, 290}, {260, 66}, Look::Secondary, share,
               &ShareApp::shareText);
        SendMailClass& mail = settings.add<SendMailClass>();
        button(settings, "FEEDBACK", "FEEDBACK", {1, 0}, {-40, 290}, {260, 66}, Look::Secondary, mail,
               &SendMailClass::EmailUs);
        button(settings, "PRIVACY", "PRIVACY", {0, 1}, {30, -26}, {170, 70}, Look::Secondary, menu,
               &MainMenu::PrivacyPolicy);
        button(settings, "QUIT GAME", "QUIT GAME", {0.5f, 1}, {0, -26}, {190, 70}, Look::Secondary, menu,
               &MainMenu::OpenQuit);
        button(settings, "CLOSE", "CLOSE", {1, 1}, {-30, -26}, {170, 70}, Look::Main, menu, &MainMenu::CloseSettings);

        Object& quit = dialog(root, "Quit", "LEAVE THE CITY?", {560, 300});
        menu.QuitPanel = *quit.parent();
        words(quit, "Text", "Your progress is saved.", {0.5f, 0}, {0, 124}, {480, 40}, 24, Align::Centre).color =
            theme::mutedText;
        button(quit, "STAY", "STAY", {0, 1}, {30, -26}, {220, 72}, Look::Main, menu, &MainMenu::CloseQuit);
        button(quit, "QUIT", "QUIT", {1, 1}, {-30, -26}, {220, 72}, Look::Secondary, menu, &MainMenu::YesQuit);

        // The size is named because it is used twice: for the dialog and for the width of the
        // game's name, which is 720 - 200 = 520 and so stays clear of the edges.
        constexpr Vec2 moreSize{720, 560};
        Object& more = dialog(root, "More Games", "MORE GAMES", moreSize);
        menu.MorePanel = *more.parent();
        promotionTrailers(more, world, moreSize);
        button(more, "NOT NOW", "NOT NOW", {0, 1}, {30, -26}, {200, 72}, Look::Secondary, menu, &MainMenu::CloseMore);
        button(more, "OPEN STORE", "ALL GAMES", {0.5f, 1}, {0, -26}, {200, 72}, Look::Secondary, menu,
               &MainMenu::MoreYes);
        // The component was added to the panel by promotionTrailers, so this button can only be
        // made after that call. It is the same one that the arrows act on, which ties GET IT to
        // the game they have chosen.
        button(more, "GET GAME", "GET IT", {1, 1}, {-30, -26}, {200, 72}, Look::Main, more.get<CPad2>(),
               &CPad2::InstallApp);

        Object& offline = dialog(root, "Ads Not Available", "NO VIDEO RIGHT NOW", {560, 300});
        menu.AdsNotAvailablePanel = *offline.parent();
        words(offline, "Text", "Check your connection and try again.", {0.5f, 0}, {0, 124}, {480, 40}, 24,
              Align::Centre)
            .color = theme::mutedText;
        Button& ok = theme::makeButton(at(offline, "OK", {0.5f, 1}, {0, -26}, {240, 72}), "OK");
        // The handler keeps its own copy of the reference rather than a pointer to the local
        // panel, and tests it before use, so it also copes with a dialog that has gone.
        ok.onClick.connect([panel = menu.AdsNotAvailablePanel] {
            if (panel) panel->setActive(false);
        });

        Object& loadingAd = dialog(root, "Ads Loading", "ONE MOMENT", {480, 220});
        words(loadingAd, "Text", "Loading...", {0.5f, 0}, {0, 124}, {400, 40}, 24, Align::Centre).color =
            theme::mutedText;
        menu.AdsLoading = *loadingAd.parent();
    }

    // The first start's pointers on the title screen and the carousel
    {
        menu.TutorialBg = at(main, "Tutorial BG", {0, 0}, {0, 0}, {1, 1}).object();
        menu.TutorialBg_Levels = at(levels, "Tutorial BG Levels", {0, 0}, {0, 0}, {1, 1}).object();
        // The arrow is turned to point left at PLAY, which ends at 364, so 376 leaves 12 between
        // them. Its middle is at 418 + 24 = 442, level with the button's at 441.
        menu.Arrowtutorial = picture(main, "Play Arrow", Icon::Play, {0, 0}, {376, 418}, 48, theme::amber).object();
        mirrored(*menu.Arrowtutorial);
        menu.Arrowanim = at(main, "Arrow Anim", {0, 0}, {0, 0}, {1, 1}).object();
        menu.Ltopbar = at(topBar, "Top Hint", {0, 0}, {0, 0}, {1, 1}).object();
        menu.Ltopbar1 = at(topBar, "Top Hint 2", {0, 0}, {0, 0}, {1, 1}).object();
        // On the EQUIP button itself, so that it goes with the button when a rifle for sale is shown.
        menu.Guntutorial = words(*carousel->EquipButton, "Gun Tutorial", "Tap EQUIP to take the rifle", {1, 0},
                                 {0, -150}, {330, 30}, 22, Align::Right, Face::CondensedBold)
                               .object();
        menu.Guntutorial->get<Text>().color = theme::amber;
        // This is the carousel's own upgrade button, not a copy. Like the line above that hangs
        // the hint on EQUIP, it needs the carousel's block to have run.
        menu.gunupgradebtn = carousel->UpgradeButton;
        menu.gunarrows = at(guns, "Gun Arrows", {0, 0}, {0, 0}, {1, 1}).object();
        for (const Ref<Object>& hint :
             {menu.TutorialBg, menu.TutorialBg_Levels, menu.Arrowtutorial, menu.Guntutorial, menu.gunarrows})
            hint->setActive(false);
    }

    // The loading screen
    {
        Object& loading = layer(root, "Loading Panel");
        fill(loading, "Backdrop", rgb(0x0b0e12));
        picture(loading, "Reticle", Icon::Crosshair, {0.5f, 0.5f}, {0, -40}, 520, theme::amber.withAlpha(0.06f));
        words(loading, "Overline", "PREPARING THE CONTRACT", {0.5f, 0.5f}, {0, -200}, {700, 34}, 26, Align::Centre,
              Face::CondensedBold)
            .color = theme::amber;
        heading(loading, "Title", "VEXMOOR ARENA", {0.5f, 0.5f}, {0, -120}, {700, 100}, 84, Align::Centre);
        words(loading, "Hint", "Breathe out before you squeeze the trigger.", {0.5f, 0.5f}, {0, -40}, {700, 40}, 24,
              Align::Centre)
            .color = theme::mutedText;
        RectTransform& track = at(loading, "Track", {0.5f, 0.5f}, {0, 60}, {640, 16});
        ImageView& back = track.object().add<ImageView>();
        back.color = theme::track;
        back.cornerRadius = 8;
        ImageView& bar = fill(track.object(), "Fill", theme::amber);
        bar.cornerRadius = 8;
        bar.fill = ImageView::Fill::Horizontal;
        grid.fillbar = bar;
        // The number and its sign are separate texts, so an update writes digits only. The number
        // is aligned right and ends at -46 + 60 = 14 from the centre; the sign is aligned left and
        // starts at 34 - 20 = 14. They therefore stay together however many digits there are.
        grid.loading_text =
            words(loading, "Percent", "00", {0.5f, 0.5f}, {-46, 110}, {120, 50}, 36, Align::Right, Face::CondensedBold);
        words(loading, "Percent Sign", "%", {0.5f, 0.5f}, {34, 110}, {40, 50}, 36, Align::Left, Face::CondensedBold)
            .color = theme::mutedText;
        loading.setActive(false);
        grid.LoadingPanel = loading;
    }

    // Escape's ways out, the topmost first: dialogs over dialogs, then dialogs, then the screens' back buttons.
    {
        // Pairs a panel with the button that leaves it. The button is looked up by name under the
        // panel, or under another object when one is given. The lookup is used without a check, so
        // each name below must match a button made above, and renaming one there fails here as the
        // menu is built.
        const auto leave = [](const Ref<Object>& shown, std::string_view button, Ref<Object> within = {}) {
            return MainMenu::WayOut{shown, (within ? within : shown)->descendantNamed(button)->find<Button>()};
        };
        // The list copies references that the earlier blocks have filled, so it must come after
        // all of them. The recommendation appears twice, with UPGRADE NOW behind LATER as a second
        // way out. The carousel's entry looks for its button in the top bar, since the carousel
        // has none itself.
        menu.WaysOut = {leave(menu.QuitPanel, "STAY"),
                        leave(menu.SettingPanel, "CLOSE"),
                        leave(menu.MorePanel, "NOT NOW"),
                        leave(menu.AdsNotAvailablePanel, "OK"),
                        leave(menu.RewardPanel, "COLLECT"),
                        leave(carousel->BuyConfirmPanel, "NO"),
                        leave(carousel->SorryPanel, "OK"),
                        leave(shop.ConfirmPanel, "CANCEL"),
                        leave(shop.SorryPanel, "OK"),
                        leave(grid.RecommendationPanel, "LATER"),
                        leave(grid.RecommendationPanel, "UPGRADE NOW"),
                        leave(menu.GunUpgradation, "Back"),
                        leave(menu.LevelSelection, "Back"),
                        leave(menu.GunSelection1, "Back", menu.Top_Bar)};
    }

    // The daily reward, on a canvas of its own
    {
        Object& daily = world.create("Daily Reward");
        DailyRewards& cycle = daily.add<DailyRewards>();
        cycle.isSingleton = false;  // a fresh cycle at every visit, so that the panel can greet the player
        // An amount of 0 marks a day that gives the rifle instead of coins. Here this is the last
        // one: the loop below gives it the rifle's name and picture, and the six others a coin.
        const std::array<int, 7> amounts{500, 1000, 1500, 2500, 4000, 6000, 0};
        for (std::size_t d = 0; d < amounts.size(); ++d) {
            cycle.rewards.push_back({amounts[d] > 0 ? "Coins" : "SLR Rifle", amounts[d],
                                     amounts[d] > 0 ? icons::texture(Icon::Coin) : rifle_pictures::side(4)});
        }
        DailyRewardsInterface& panel = daily.add<DailyRewardsInterface>();
        panel.dailyRewards = cycle;
        Object& canvas = daily.addChild("Daily Canvas");
        // The higher sorting order puts this canvas over the menu's, including its dialogs and its
        // loading panel. The order of creation inside the other canvas has no say in this.
        canvas.add<Canvas>().sortingOrder = 20;
        Object& dim = addElement(canvas, "Dim").stretch().object();
        dim.add<ImageView>().color = rgb(0x05070a, 0.78f);
        panel.canvas = canvas;
        RectTransform& box = at(dim, "Panel", {0.5f, 0.5f}, {0, 0}, {920, 700});
        theme::makePanel(box);
        heading(box.object(), "Title", "DAILY REWARD", {0, 0}, {34, 18}, {500, 56}, 46);
        panel.buttonCloseWindow = iconButton(box.object(), "Close Window", Icon::Home, {1, 0}, {-18, 12}, panel,
                                             &DailyRewardsInterface::Close);
        // Three rows of two days, read from the top left.
        constexpr Vec2 smallTile{271, 144};
        // The rows start at 88, 244 and 400, a tile of 144 plus a gap of 12 each. Two tiles of 271
        // and the gap between them make the row 554 wide. The big tile beside them is 456 high,
        // which is three tiles and two gaps, so a change to the small size has to be carried over
        // to it.
        for (int row = 0; row < 3; ++row) {
            panel.image.emplace_back(at(box.object(), fmt::format("Days {}", row * 2 + 1), {0, 0},
                                        {30, 88 + row * (smallTile.y + 12)}, {2 * smallTile.x + 12, smallTile.y})
                                         .object());
        }
        // The seventh day stands beside the three rows, below the home button.
        panel.dailyRewardsGroup = at(box.object(), "Big Days", {1, 0}, {-30, 88}, {290, 456}).object();
        // Returns a builder for a tile of the given size. The inner function runs later, when the
        // template is spawned, so it holds the size and the text size by value; references to
        // these parameters would no longer be valid by then.
        const auto tile = [](Vec2 size, float textSize) {
            return [size, textSize](Object& tileRoot) {
                RectTransform& rect = tileRoot.add<RectTransform>();
                rect.size = size;
                ImageView& back = tileRoot.add<ImageView>();
                back.color = theme::secondary;
                back.cornerRadius = theme::corner;
                DailyRewardUI& ui = tileRoot.add<DailyRewardUI>();
                ui.imageRewardBackground = back;
                ui.colorClaim = rgb(0x6b4d12);
                ui.textDay = words(tileRoot, "Day", "", {0.5f, 0}, {0, 12}, {size.x - 16, 34}, 26, Align::Centre,
                                   Face::CondensedBold);
                // Kept in proportion, so that a coin stays round and a rifle spans a large day's width.
                const bool large = size.y > size.x;
                // A tile higher than it is wide counts as large and gets a picture of its width
                // less 36, so 290 gives 254. A small one takes 38 percent of its shorter side,
                // about 55 for a height of 144, which leaves room for the day above and the amount
                // below.
                ui.imageReward = picture(tileRoot, "Picture", Icon::Coin, {0.5f, 0.5f}, {0, 2},
                                         large ? size.x - 36 : std::min(size.x, size.y) * 0.38f);
                ui.textReward = words(tileRoot, "Amount", "", {0.5f, 1}, {0, -10}, {size.x - 16, 34}, textSize,
                                      Align::Centre, Face::CondensedBold);
                // A day already taken is dimmed, with a band across its picture, so that the day on offer stands
                // out in its full amber.
                ImageView& veil = fill(tileRoot, "Claimed", rgb(0x05070a, 0.5f));
                veil.cornerRadius = theme::corner;
                veil.raycastTarget = false;
                // The band, the star and the words are children of the veil, so switching this one
                // object shows or hides the whole mark of a claimed day. It is made after the
                // picture and the texts, so it lies over them.
                Object& mark = veil.object();
                RectTransform& bandRect = at(mark, "Band", {0.5f, 0.5f}, {0, 2}, {size.x - 40, 36});
                ImageView& band = bandRect.object().add<ImageView>();
                band.color = rgb(0x12161d, 0.88f);
                band.cornerRadius = 18;
                band.raycastTarget = false;
                picture(bandRect.object(), "Tick", Icon::Star, {0, 0.5f}, {10, 0}, 24);
                words(bandRect.object(), "Words", "CLAIMED", {0.5f, 0.5f}, {12, 0}, {size.x - 110, 30}, 20,
                      Align::Centre, Face::CondensedBold)
                    .color = theme::amber;
                mark.setActive(false);
                ui.claimedMark = mark;
            };
        };
        panel.dailyRewardPrefab = {"Day Tile", tile(smallTile, 24)};
        panel.dailyRewardPrefabLarge = {"Big Day Tile", tile({290, 456}, 32)};
        panel.textTimeDue = words(box.object(), "Time Due", "", {0.5f, 1}, {0, -104}, {800, 34}, 24, Align::Centre,
                                  Face::CondensedBold);
        // The helper needs something to connect, so Claim is attached here and taken off again
        // below, as it is for the two closing buttons. If the clearing were dropped, that
        // connection would stand beside the panel's own and one press would claim twice. CLAIM and
        // CLOSE share one place, so only one of them should show.
        panel.buttonClaim = button(box.object(), "CLAIM", "CLAIM", {0.5f, 1}, {0, -18}, {300, 78}, Look::Main, panel,
                                   &DailyRewardsInterface::Claim);
        panel.buttonClose = button(box.object(), "CLOSE", "CLOSE", {0.5f, 1}, {0, -18}, {300, 78}, Look::Secondary,
                                   panel, &DailyRewardsInterface::Close);
        // Wired by the panel itself when it starts.
        panel.buttonClaim->onClick.clear();
        panel.buttonClose->onClick.clear();
        panel.buttonCloseWindow->onClick.clear();
        // Added to the canvas after the dimmed layer, so it covers the whole daily panel while it
        // is up. Its button has no handler here; the panel holds the button and the object to
        // hide.
        Object& got = addElement(canvas, "You Got").stretch().object();
        got.add<ImageView>().color = rgb(0x05070a, 0.6f);
        RectTransform& gotBox = at(got, "Panel", {0.5f, 0.5f}, {0, 0}, {520, 340});
        theme::makePanel(gotBox);
        panel.imageReward = picture(gotBox.object(), "Picture", Icon::Coin, {0.5f, 0}, {0, 40}, 110);
        panel.imageReward->object().get<RectTransform>().size = {320, 110};  // room for a rifle, a coin kept round
        panel.textReward = heading(gotBox.object(), "Text", "", {0.5f, 0}, {0, 170}, {460, 56}, 40, Align::Centre);
        panel.buttonCloseReward =
            theme::makeButton(at(gotBox.object(), "GREAT", {0.5f, 1}, {0, -24}, {240, 72}), "GREAT");
        got.setActive(false);
        panel.panelReward = got;
        panel.panelDebug = at(box.object(), "Debug", {0, 0}, {0, 0}, {1, 1}).object();
        // The daily canvas lies over every screen of the menu, so its two ways out go to the front
        // of the list. The reward comes before the window because it is shown on top of it; the
        // other way round, Escape would close the window behind the reward. The insertion has to
        // follow the assignment of the list, which would otherwise replace it.
        menu.WaysOut.insert(menu.WaysOut.begin(),
                            {{panel.panelReward, panel.buttonCloseReward}, {panel.canvas, panel.buttonCloseWindow}});
    }
}

}  // namespace vx
