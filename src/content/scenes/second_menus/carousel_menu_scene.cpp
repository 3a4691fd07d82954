/*
 * Builds the carousel front end: a room with two rifles on a stand, a canvas of screens, and the
 * start_script that runs both. In one pass it makes the objects, hands them to fields of
 * start_script and connects the buttons to that class's methods, so afterwards control runs from a
 * button to a method to the objects in those fields. The start screen is left showing, while the
 * rifle screen, the mission files and the loading overlay are switched off once filled. Rifle and
 * part kind are plain indices shared by several lists, so the orders of those lists must agree.
 */
#include <algorithm>
#include <cctype>

#include "campaigns/second/carousel_menu.h"
#include "campaigns/second/panel_menu.h"
#include "content/art/sounds/sounds.h"
#include "content/art/ui/screen_kit.h"
#include "content/scenes/second/second_scene.h"
#include "content/scenes/second_menus/front_ends.h"
#include "content/scenes/second_menus/rifle_stand.h"
#include "content/scenes/second_menus/stat_line.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"

namespace vx::second_menus {

using namespace screen_kit;

namespace {

/// The prices of each kind's items, from item 1.
constexpr std::array<std::array<int, 4>, 4> prices{{{0, 1500, 4000, 8000}, {800, 2500}, {1000, 3000}, {600, 2000}}};
// The position in this list is the kind's number everywhere below: in prices, itemsOf, the models
// lists and the Kind that the buttons pass. Index 2 is MAGAZINE, with prices 1000 and 3000;
// reordering one list alone would sell a part under another's name.
constexpr std::array<std::string_view, 4> kindNames{"SCOPE", "MUZZLE", "MAGAZINE", "AMMO"};

}  // namespace

void buildCarouselMenu(World& world) {
    if (!world.findService<Preferences>()) world.service<Preferences>();
    // Every player owns the first scope of both rifles.
    for (int gun = 1; gun <= 2; ++gun) {
        const std::string first = fmt::format("gun_{}_Scope_1", gun);
        // Only an empty entry is filled, so a value stored earlier stays and a second opening of
        // the menu writes nothing. Rifles count from 1 in these keys, but from 0 in the menu's
        // lists.
        if (world.service<Preferences>().getString(first).empty())
            world.service<Preferences>().set(first, std::string("true"));
    }

    Object& manager = world.create("Carousel Menu");
    start_script& menu = manager.add<start_script>();
    Gun_modyfying& fitted = manager.add<Gun_modyfying>();
    menu.aud = manager.addChild("Music").add<AudioSource>();
    menu.aud->clip = sounds::menuTheme();
    menu.aud->loop = true;
    menu.aud->playOnEnable = true;
    // The files are the missions' own titles and briefings, as the mission shows them when it opens.
    for (const second::Mission& mission : second::missions()) {
        std::string title(mission.title);
        // toupper is undefined for most negative values, which a plain char can hold; taking
        // unsigned char keeps the argument in range.
        std::ranges::transform(title, title.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Titles and briefings grow in the same pass, so one index finds both, and that index is
        // the mission's place in missions().
        menu.MissionStateMent.emplace_back(title);
        menu.MissionDescription.emplace_back(mission.briefing);
    }

    Object& room = world.create("Carousel Room");
    studio(world, room);
    Object& mainCamera = camera(room, "Main Camera", {0.35f, 0.22f, -1.8f}, {0.35f, 0.02f, 0});
    mainCamera.setTag(Camera::mainTag).add<AudioListener>();
    menu.main_cam = mainCamera.get<Camera>();
    Object& stand = room.addChild("Stand", {0.55f, 0.02f, 0});
    stand.setLocalScale({0.6f, 0.6f, 0.6f});
    for (std::size_t g = 0; g < 2; ++g) {
        // The second rifle is model number 4, not 1, while its place in the menu's lists is 1.
        Object& model = rifleOnShow(stand, g == 0 ? 0 : 4, "Parts", PartTags::None, true);
        menu.gun[g] = model;
        // Relies on the model's first child having a child named Parts, which in turn holds one
        // child per kind in the order of kindNames.
        Object& parts = *model.child(0).childNamed("Parts");
        for (std::size_t kind = 0; kind < 4; ++kind) {
            for (Object* item : parts.child(static_cast<int>(kind)).children()) menu.models[g][kind].emplace_back(item);
        }
        model.setActive(g == 0);
    }
    // Must follow the loop above, which fills models. Each row names a list, a rifle and a kind:
    // gun_2_Muzzle takes models[1][1]. Kind 3, AMMO, has no list here.
    for (auto [list, g, kind] : {std::tuple{&fitted.gun_1_Scope, 0, 0},
                                 {&fitted.gun_1_Muzzle, 0, 1},
                                 {&fitted.gun_1_Magazine, 0, 2},
                                 {&fitted.gun_2_Scope, 1, 0},
                                 {&fitted.gun_2_Muzzle, 1, 1},
                                 {&fitted.gun_2_Magazine, 1, 2}}) {
        *list = menu.models[static_cast<std::size_t>(g)][static_cast<std::size_t>(kind)];
    }
    menu.scope_cam = camera(room, "Scope Camera", {0.45f, 0.3f, -0.9f}, {0.5f, 0.06f, 0}, 1);
    menu.scope_cam->setActive(false);

    Object& ui = world.create("Carousel Canvas");
    ui.add<Canvas>();
    Object& root = addElement(ui, "Root").stretch().object();

    // Always over the screens: coins and sound. The count reads on from the coin, whatever its length.
    {
        // The box ends 24 from the right edge and is 212 wide, so its left side is at -236, 6
        // clear of the coin, whose right side is at -242.
        menu.coins =
            words(root, "Coins", "COINS :: 0", {1, 0}, {-24, 28}, {212, 44}, 30, Align::Left, Face::CondensedBold);
        menu.coins->color = theme::amber;
        menu.coins_sprite = picture(root, "Coin Sprite", Icon::Coin, {1, 0}, {-242, 28}, 44).object();
        menu.sound_on = iconButton(root, "Sound On", Icon::Sound, {1, 1}, {-24, -24}).object();
        menu.sound_on->get<Button>().onClick.connect(menu, &start_script::audio_mute);
        // Takes the same corner as Sound On. It starts hidden, so the first press reaches Sound On
        // and mutes.
        menu.sound_off = iconButton(root, "Sound Off", Icon::Music, {1, 1}, {-24, -24}).object();
        menu.sound_off->get<Button>().onClick.connect(menu, &start_script::audio_unmute);
        menu.sound_off->setActive(false);
    }

    // The start screen
    Object& start = layer(root, "Start Screen");
    menu.Start_game = start;
    {
        RectTransform& shade = at(start, "Shade", {0, 0}, {0, 0}, {560, 0});
        // The anchors now run from the top of the screen to the bottom, so the height of 0 adds
        // nothing to the full height, while 560 stays the width.
        shade.anchorMax = {0, 1};
        ImageView& dark = shade.object().add<ImageView>();
        dark.color = rgb(0x0b0e12, 0.78f);
        dark.raycastTarget = false;
        words(start, "Overline", "SECOND CAMPAIGN", {0, 0}, {64, 110}, {440, 30}, 24, Align::Left, Face::CondensedBold)
            .color = theme::amber;
        heading(start, "Title", "CASE FILES", {0, 0}, {60, 138}, {460, 96}, 88);
        words(start, "Tagline", "One file at a time. Two rifles, fitted as you earn.", {0, 0}, {64, 238}, {440, 64}, 22)
            .color = theme::mutedText;
        button(start, "MISSIONS", "MISSIONS", {0, 0}, {64, 330}, {320, 84}, Look::Main, menu,
               &start_script::level_selection);
        button(start, "RIFLES", "RIFLES", {0, 0}, {64, 430}, {320, 64}, Look::Secondary, menu,
               &start_script::Gun_Selection);
        // This button has two handlers: Start_games on the menu, then leave, which forgets the
        // front end and loads the main menu scene. The lambda keeps a reference to world, which
        // must outlive the button.
        button(start, "MAIN MENU", "MAIN MENU", {0, 0}, {64, 510}, {320, 64}, Look::Secondary, menu,
               &start_script::Start_games)
            .onClick.connect([&world] { leave(world); });
        iconButton(start, "Rate", Icon::Star, {1, 1}, {-112, -24}).onClick.connect(menu, &start_script::Rate);
        iconButton(start, "Quit", Icon::Home, {1, 1}, {-200, -24}).onClick.connect(menu, &start_script::quit_panel);
    }

    // The rifles and their parts
    Object& guns = layer(root, "Gun Select");
    menu.gun_select = guns;
    {
        menu.gun_name[0] = heading(guns, "Name 1", "HUNTING RIFLE", {0.5f, 0}, {0, 28}, {560, 60}, 54, Align::Centre);
        menu.gun_name[1] = heading(guns, "Name 2", "MARKSMAN AUTO", {0.5f, 0}, {0, 28}, {560, 60}, 54, Align::Centre);
        Object& stats = card(guns, "Stats", "STATS", {0, 0.5f}, {24, 0}, {320, 320});
        constexpr std::array<std::string_view, 4> captions{"DAMAGE", "RANGE", "ZOOM", "STABILITY"};
        for (std::size_t s = 0; s < 4; ++s) {
            // Rows stand 60 apart, at 76, 136, 196 and 256. The sliders reach 1 here, and only
            // they are used: the value beside each is switched off.
            const StatParts row =
                statLine(stats, captions[s], captions[s], {24, 76 + 60 * static_cast<float>(s)}, 272, 1);
            row.value->object().setActive(false);
            menu.stats[s] = *row.slider;
        }
        menu.left = iconButton(guns, "Rifle 1", Icon::Play, {0, 0.5f}, {364, 0}, Look::Secondary, true).object();
        menu.left->get<Button>().onClick.connect(menu, &start_script::gunSingleShot);
        menu.right = iconButton(guns, "Rifle 2", Icon::Play, {1, 0.5f}, {-290, 0}).object();
        menu.right->get<Button>().onClick.connect(menu, &start_script::gunSemiShot);
        Object& kinds = card(guns, "Parts", "PARTS", {1, 0.5f}, {-24, 0}, {240, 380});
        const std::array<void (start_script::*)(start_script::Kind), 1> openOp{&start_script::open};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto kind = static_cast<start_script::Kind>(k);
            button(kinds, kindNames[k], kindNames[k], {0.5f, 0}, {0, 76 + 74 * static_cast<float>(k)}, {196, 62},
                   Look::Secondary, menu, openOp[0], kind);
            // The bar of offers for this kind, along the bottom.
            Object& bar = at(guns, fmt::format("{} Bar", kindNames[k]), {0.5f, 1}, {0, -24}, {900, 128}).object();
            theme::makePanel(bar.get<RectTransform>());
            // itemsOf decides how many offers are made, and must not exceed the prices given for
            // the kind. Shorter rows of prices are padded with zeros, so a third muzzle would be
            // offered at 0.
            const int items = start_script::itemsOf[k];
            for (int n = 1; n <= items; ++n) {
                // Centres the row: four items stand at -255, -85, 85 and 255, two at -85 and 85.
                // The step of 170 leaves 14 between buttons 156 wide.
                const float x = (static_cast<float>(n) - (static_cast<float>(items) + 1) / 2) * 170;
                const int price = prices[k][static_cast<std::size_t>(n - 1)];
                // The price goes to the menu first, through assign_price_tag, because transaction
                // receives only the kind and the item number. Keep the two connections in this
                // order.
                Button& buy = button(bar, fmt::format("Buy {} {}", kindNames[k], n), "", {0.5f, 0.5f}, {x, 0},
                                     {156, 96}, Look::Main, menu, &start_script::assign_price_tag, price);
                buy.onClick.connect(menu, &start_script::transaction, kind, n);
                words(buy.object(), "Item", fmt::format("{} {}", kindNames[k], n), {0.5f, 0}, {0, 8}, {140, 34}, 22,
                      Align::Centre, Face::CondensedBold)
                    .color = theme::amberText;
                picture(buy.object(), "Coin", Icon::Coin, {0, 1}, {12, -10}, 32);
                words(buy.object(), "Price", fmt::format("{}", price), {1, 1}, {-12, -8}, {96, 36}, 26, Align::Right,
                      Face::CondensedBold)
                    .color = theme::amberText;
                menu.purchaseButtons[k].emplace_back(buy);
            }
            Button& done = iconButton(bar, "Done", Icon::Crosshair, {1, 0.5f}, {-16, 0});
            done.onClick.connect(menu, &start_script::back_To_Gun);
            menu.purchaseBars[k] = bar;
            for (int side = 0; side < 2; ++side) {
                Button& arrow =
                    iconButton(guns, fmt::format("{} {}", kindNames[k], side == 0 ? "Left" : "Right"), Icon::Play,
                               {0.5f, 0.5f}, {side == 0 ? -260.0f : 260, -40}, Look::Secondary, side == 0);
                // The scope's arrows have methods of their own that take no kind; the other three
                // kinds share browseLeft and browseRight and pass theirs along.
                if (k == 0) {
                    arrow.onClick.connect(menu, side == 0 ? &start_script::scope_left : &start_script::scope_right);
                } else {
                    arrow.onClick.connect(menu, side == 0 ? &start_script::browseLeft : &start_script::browseRight,
                                          kind);
                }
                menu.arrows[k][static_cast<std::size_t>(side)] = arrow.object();
            }
        }
        menu.play = button(guns, "TO MISSIONS", "TO MISSIONS", {1, 0}, {-24, 96}, {260, 64}, Look::Main, menu,
                           &start_script::level_selection)
                        .object();
        Button& back = iconButton(guns, "Back", Icon::Play, {0, 0}, {24, 20}, Look::Secondary, true);
        back.onClick.connect(menu, &start_script::back_from_gun_selection);
        back.key = Key::Escape;
        // The three notices share one spot 100 below the top, so two showing at once would
        // overprint each other. The returned object is what the menu keeps for each.
        const auto message = [&](std::string_view name, std::string_view text) -> Object& {
            Text& line = heading(guns, name, text, {0.5f, 0}, {0, 100}, {700, 50}, 40, Align::Centre);
            line.color = theme::amber;
            line.effect = Text::Effect::Shadow;
            return line.object();
        };
        menu.no_Coins = message("No Coins", "NOT ENOUGH COINS");
        menu.purchased = message("Purchased", "ALREADY YOURS");
        menu.purchase_It = message("Purchase It", "BUY IT TO FIT IT");
        guns.setActive(false);
    }

    // The mission files, one at a time
    Object& files_ = layer(root, "Level Select");
    menu.level_select = files_;
    {
        Object& file = card(files_, "File", "", {0.5f, 0.5f}, {0, 10}, {760, 440});
        words(file, "Label", "MISSION", {0, 0}, {36, 26}, {200, 32}, 26, Align::Left, Face::CondensedBold).color =
            theme::amber;
        menu.mission_number = heading(file, "Number", "1", {0, 0}, {150, 14}, {120, 54}, 52);
        menu.Heading = heading(file, "Heading", "", {0, 0}, {36, 84}, {688, 60}, 50);
        menu.Description = words(file, "Description", "", {0, 0}, {36, 160}, {688, 150}, 28);
        menu.start_Mission =
            button(file, "START", "START", {0.5f, 1}, {0, -28}, {300, 84}, Look::Main, menu, &start_script::gameplay);
        // The file is 760 wide, so its sides are at -380 and 380; arrows centred at -460 and 460
        // stand outside it.
        iconButton(files_, "Previous Mission", Icon::Play, {0.5f, 0.5f}, {-460, 10}, Look::Secondary, true)
            .onClick.connect(menu, &start_script::level_select_left);
        iconButton(files_, "Next Mission", Icon::Play, {0.5f, 0.5f}, {460, 10})
            .onClick.connect(menu, &start_script::level_select_right);
        Button& back = iconButton(files_, "Back", Icon::Play, {0, 0}, {24, 20}, Look::Secondary, true);
        // Leads to Start_games whichever way the files were opened, by MISSIONS on the start
        // screen or by TO MISSIONS among the rifles.
        back.onClick.connect(menu, &start_script::Start_games);
        back.key = Key::Escape;
        files_.setActive(false);
    }

    // The loading overlay and the quit panel
    {
        Object& loading = layer(root, "Loading");
        fill(loading, "Backdrop", rgb(0x0b0e12, 0.94f));
        heading(loading, "Title", "OPENING THE FILE...", {0.5f, 0.5f}, {0, -20}, {760, 90}, 64, Align::Centre);
        loading.setActive(false);
        menu.loading = loading;
        Object& quit = dialog(root, "Quit", "LEAVE THE CITY?", {560, 300});
        // The box returned by dialog holds the contents; its parent is kept instead, so that
        // switching the field on or off takes the whole dialog with it.
        menu.quit = *quit.parent();
        button(quit, "STAY", "STAY", {0, 1}, {30, -26}, {220, 72}, Look::Main, menu, &start_script::quit_no);
        button(quit, "QUIT", "QUIT", {1, 1}, {-30, -26}, {220, 72}, Look::Secondary, menu, &start_script::quit_yes);
    }
}

}  // namespace vx::second_menus
