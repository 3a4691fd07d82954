/*
 * Builds the panel front end: two rooms with rifles and cameras, and one canvas whose layers are
 * the screens. start_game_new has a field for each screen, while three helpers take a part each:
 * sniper_purchase the rifles of the title room, gun_upgrade the rifle screen, and unlock_level the
 * mission grid. Buttons are connected to these objects as they are made, so a target has to exist
 * before its buttons. The title room, the main screen and its top bar start in view; the other
 * layers are switched off once filled. The rifle number is one index through the rooms, the
 * armoury and the shop.
 */
#include "campaigns/second/gun_upgrade.h"
#include "campaigns/second/panel_menu.h"
#include "content/art/sounds/sounds.h"
#include "content/art/ui/screen_kit.h"
#include "content/scenes/second_menus/front_ends.h"
#include "content/scenes/second_menus/rifle_stand.h"
#include "content/scenes/second_menus/stat_line.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "services/names/tags.h"

namespace vx::second_menus {

using namespace screen_kit;

namespace {

// Also the row order of what statCard returns: code that fills the rows goes by index, 0 for
// damage up to 3 for stability.
constexpr std::array<std::string_view, 4> statCaptions{"DAMAGE", "RANGE", "ZOOM", "STABILITY"};

/// Four stat rows on a card, on sliders that reach 10.
std::array<StatRow, 4> statCard(Object& card, float top, float width) {
    std::array<StatRow, 4> rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // With top 68 the rows lie at 68, 132, 196 and 260. Taking 48 off the width leaves a
        // margin of 24 on each side, so width must be that of the card.
        const StatParts parts = statLine(card, statCaptions[row], statCaptions[row],
                                         {24, top + 64 * static_cast<float>(row)}, width - 48, 10);
        rows[row] = {*parts.slider, *parts.value};
    }
    return rows;
}

}  // namespace

void buildPanelMenu(World& world) {
    if (!world.findService<Preferences>()) world.service<Preferences>();

    Object& manager = world.create("Panel Menu");
    start_game_new& menu = manager.add<start_game_new>();
    // Music and clicks have a source each, so that the two sliders in Settings can set them apart;
    // only the music is set to loop.
    menu.main_sound = manager.addChild("Music").add<AudioSource>();
    menu.main_sound->clip = sounds::menuTheme();
    menu.main_sound->loop = true;
    menu.click_sound = manager.addChild("Click").add<AudioSource>();
    menu.click_sound->clip = sounds::click(sounds::Click::Press);

    // The title room: the rifle in hand with its stored parts, while the main screen shows.
    Object& titleRoom = world.create("Title Room");
    studio(world, titleRoom);
    camera(titleRoom, "Title Camera", {-0.35f, 0.22f, -1.7f}, {-0.35f, 0.02f, 0}).setTag(Camera::mainTag);
    // The listener goes on the camera made just above, found as the room's last child. Adding
    // anything to the room between the two lines would put it on the wrong object.
    titleRoom.child(titleRoom.childCount() - 1).add<AudioListener>();
    Object& onShow = titleRoom.addChild("On Show", {0.3f, 0.02f, 0});
    onShow.setLocalScale({0.55f, 0.55f, 0.55f});
    sniper_purchase& display = onShow.add<sniper_purchase>();
    for (int rifle = 0; rifle < 4; ++rifle) {
        display.Gun.emplace_back(rifleOnShow(onShow, rifle, "Parts", PartTags::Items));
    }
    // What the menu calls its panel is this whole room, camera and listener included, so switching
    // it off takes the view with it.
    menu.main_menu_panel = titleRoom;

    // The rifle room: the stand of the rifle screens and the camera that glides to a part.
    Object& gunRoom = world.create("Rifle Room");
    studio(world, gunRoom);
    Object& stand = gunRoom.addChild("Stand", {0.25f, 0.02f, 0}).setTag(tags::menuGun);
    stand.setLocalScale({0.6f, 0.6f, 0.6f});
    Object& lens = camera(gunRoom, "Rifle Camera", {0, 0.2f, -1.75f}, {0, 0.02f, 0});
    follow_camera& follow = lens.add<follow_camera>();
    follow.offset = {-0.05f, 0.16f, -0.5f};
    // Off at the start, so that the title camera has the view first. The rifles of the rifle
    // screen are still added to its stand further down, while the room is off.
    gunRoom.setActive(false);
    menu.gun_selection_cam = gunRoom;

    Object& ui = world.create("Panel Canvas");
    ui.add<Canvas>();
    Object& root = addElement(ui, "Root").stretch().object();

    // The top bars
    Object& topMain = layer(root, "Top Bar Main");
    menu.top_bar_main = topMain;
    Text& coins = coinCounter(topMain, "Coins", {1, 0}, {-24, 24});
    coins.object().setTag(tags::coinsText);
    menu.coinsText = coins;
    iconButton(topMain, "Main Menu", Icon::Home, {0, 0}, {24, 20}).onClick.connect([&world] { leave(world); });
    iconButton(topMain, "Settings", Icon::Gear, {1, 1}, {-24, -24}).onClick.connect(menu, &start_game_new::settings_On);
    iconButton(topMain, "More Games", Icon::Play, {1, 1}, {-112, -24})
        .onClick.connect(menu, &start_game_new::More_show_panel);
    iconButton(topMain, "Rate", Icon::Star, {1, 1}, {-200, -24}).onClick.connect(menu, &start_game_new::Rate);

    Object& top = layer(root, "Top Bar");
    menu.top_bar = top;
    Button& back = iconButton(top, "Back", Icon::Play, {0, 0}, {24, 20}, Look::Secondary, true);
    back.onClick.connect(menu, &start_game_new::Back);
    back.key = Key::Escape;
    Text& topCoins = coinCounter(top, "Coins", {1, 0}, {-24, 24});
    // The menu and gun_upgrade share this text: it is barCoinsText here and coinsText there, so
    // both write to the same counter. The main screen's counter is a separate one, and that one
    // carries the tag.
    menu.barCoinsText = topCoins;
    top.setActive(false);

    // The main screen: the campaign's title, the card of the rifle in hand and the ways on.
    Object& main = layer(root, "Main Screen");
    menu.main_screen = main;
    {
        RectTransform& shade = at(main, "Shade", {0, 0}, {0, 0}, {560, 0});
        shade.anchorMax = {0, 1};
        ImageView& dark = shade.object().add<ImageView>();
        dark.color = rgb(0x0b0e12, 0.78f);
        dark.raycastTarget = false;
        words(main, "Overline", "SECOND CAMPAIGN", {0, 0}, {64, 110}, {440, 30}, 24, Align::Left, Face::CondensedBold)
            .color = theme::amber;
        heading(main, "Title", "OPERATIONS", {0, 0}, {60, 138}, {460, 96}, 88);
        words(main, "Tagline", "Twenty-two contracts across the city, one grid of targets.", {0, 0}, {64, 238},
              {440, 64}, 22)
            .color = theme::mutedText;
        button(main, "MISSIONS", "MISSIONS", {0, 0}, {64, 330}, {320, 84}, Look::Main, menu,
               &start_game_new::level_Select_panel);
        button(main, "RIFLES", "RIFLES", {0, 0}, {64, 430}, {320, 64}, Look::Secondary, menu,
               &start_game_new::Gun_Upgrade_panel);
        button(main, "SHOP", "SHOP", {0, 0}, {64, 510}, {320, 64}, Look::Secondary, menu, &start_game_new::shop);
        Object& cardBox = card(main, "Rifle Card", "", {1, 1}, {-24, -112}, {380, 330});
        menu.Name = heading(cardBox, "Name", "HUNTING RIFLE", {0, 0}, {24, 14}, {332, 44}, 34);
        menu.rows = statCard(cardBox, 68, 380);
    }

    // The rifle screen
    Object& upgradeScreen = layer(root, "Gun Upgrade");
    menu.Gun_upgrade = upgradeScreen;
    gun_upgrade& upgrade = upgradeScreen.add<gun_upgrade>();
    {
        for (int rifle = 0; rifle < 4; ++rifle) {
            Object& model = rifleOnShow(stand, rifle, "Parts", PartTags::Holders);
            // All four rifles carry the same tag on their Parts, so the tag alone does not tell
            // them apart; guns does, by index. Every model starts hidden.
            model.child(0).childNamed("Parts")->setTag(tags::gunIn);
            model.setActive(false);
            upgrade.guns.emplace_back(model);
        }
        upgrade.foc = follow;
        upgrade.coinsText = topCoins;
        upgrade.Name = heading(upgradeScreen, "Name", "", {0.5f, 0}, {0, 28}, {560, 60}, 54, Align::Centre);
        Object& stats = card(upgradeScreen, "Stats", "STATS", {0, 0.5f}, {24, 20}, {340, 340});
        upgrade.rows = statCard(stats, 76, 340);
        // The stats card ends at 24 + 340 = 364 from the left, and this arrow starts at 388. On
        // the right the parts card reaches 274 in, and the other arrow keeps to 300.
        upgrade.left_btn =
            iconButton(upgradeScreen, "Previous Rifle", Icon::Play, {0, 0.5f}, {388, 0}, Look::Secondary, true)
                .object();
        upgrade.left_btn->get<Button>().onClick.connect(upgrade, &gun_upgrade::Left_gun);
        upgrade.right_btn = iconButton(upgradeScreen, "Next Rifle", Icon::Play, {1, 0.5f}, {-300, 0}).object();
        upgrade.right_btn->get<Button>().onClick.connect(upgrade, &gun_upgrade::Right_gun);
        Object& kinds = card(upgradeScreen, "Parts", "PARTS", {1, 0.5f}, {-24, 20}, {250, 400});
        const std::array<std::pair<std::string_view, void (gun_upgrade::*)()>, 4> kindButtons{{
            {"SCOPE", &gun_upgrade::Scope_Upgrade},
            {"MUZZLE", &gun_upgrade::Muzzle_Upgrade},
            {"MAGAZINE", &gun_upgrade::Magazine_Upgrade},
            {"AMMO", &gun_upgrade::Ammo_Upgrade},
        }};
        for (std::size_t k = 0; k < kindButtons.size(); ++k) {
            Button& pick = button(kinds, kindButtons[k].first, kindButtons[k].first, {0.5f, 0},
                                  {0, 80 + 76 * static_cast<float>(k)}, {202, 64}, Look::Secondary, upgrade,
                                  kindButtons[k].second);
            // A press has two handlers: the kind's own method, and then Buy_Parts, which is the
            // same for all four and gets no argument to tell the kind. Keep it connected second.
            pick.onClick.connect(upgrade, &gun_upgrade::Buy_Parts);
        }
        iconButton(upgradeScreen, "Previous Part", Icon::Play, {0.5f, 1}, {-170, -120}, Look::Secondary, true)
            .onClick.connect(upgrade, &gun_upgrade::Left_Parts);
        iconButton(upgradeScreen, "Next Part", Icon::Play, {0.5f, 1}, {170, -120})
            .onClick.connect(upgrade, &gun_upgrade::Right_Parts);
        upgrade.back_btn = iconButton(upgradeScreen, "Whole Rifle", Icon::Scope, {0.5f, 1}, {0, -120}).object();
        // Goes to the camera and not to gun_upgrade, since returning to the whole rifle is a
        // matter of the view.
        upgrade.back_btn->get<Button>().onClick.connect(follow, &follow_camera::Back);
        Button& select = button(upgradeScreen, "SELECT", "PLAY WITH IT", {1, 1}, {-24, -24}, {290, 76}, Look::Main,
                                menu, &start_game_new::level_Select_panel);
        // SELECT and BUY have the same corner and size, so only one of them can be of use at a
        // time. SELECT is marked by a tag, BUY by the field buy_btn.
        select.object().setTag(tags::upgradeButton);
        Button& buy =
            button(upgradeScreen, "BUY", "", {1, 1}, {-24, -24}, {290, 76}, Look::Main, upgrade, &gun_upgrade::Buy_Gun);
        // The coin and the price hang from the button's first child, so they move and hide with
        // it.
        Object& price = buy.object().child(0);
        picture(price, "Coin", Icon::Coin, {0, 0.5f}, {12, 0}, 40);
        upgrade.priceText =
            words(price, "Price", "", {1, 0.5f}, {-14, 0}, {190, 44}, 30, Align::Right, Face::CondensedBold);
        upgrade.priceText->color = theme::amberText;
        upgrade.buy_btn = buy.object();
        upgrade.parts_buy_btn = at(upgradeScreen, "Part Offer", {1, 1}, {-24, -112}, {10, 10}).object();
        // The offer is a bare object with no picture and no handler, and it starts hidden; buying
        // a part begins at the four kind buttons.
        upgrade.parts_buy_btn->setActive(false);
        button(upgradeScreen, "ARMOURY", "ARMOURY", {0, 1}, {24, -24}, {220, 64}, Look::Secondary, menu,
               &start_game_new::Gun_Select_panel);
        upgradeScreen.setActive(false);
    }

    // The armoury: the four rifles at a glance, with their prices
    Object& armoury = layer(root, "Gun Selection");
    menu.Gun_selection = armoury;
    {
        heading(armoury, "Title", "ARMOURY", {0.5f, 0}, {0, 28}, {560, 60}, 54, Align::Centre);
        for (std::size_t rifle = 0; rifle < panelRifles.size(); ++rifle) {
            // Four abreast within a 4:3 screen's width.
            const float x = (static_cast<float>(rifle) - 1.5f) * 228;
            // With four rifles the tiles are centred at -342, -114, 114 and 342. At 216 wide they
            // leave gaps of 12 and span 900 in all.
            Object& tile = card(armoury, fmt::format("Rifle Tile {}", rifle), "", {0.5f, 1}, {x, -24}, {216, 150});
            heading(tile, "Name", panelRifles[rifle].name, {0.5f, 0}, {0, 14}, {196, 40}, 30, Align::Centre);
            // The coin stands clear of the price, and the pair sits in the middle of the tile.
            picture(tile, "Coin", Icon::Coin, {0.5f, 0}, {-62, 76}, 34);
            // The coin covers -79 to -45 and the price box starts at -38, so they stay 7 apart.
            // Rifle 0 reads OWNED whatever price its entry holds.
            words(tile, "Price", rifle == 0 ? "OWNED" : fmt::format("{}", panelRifles[rifle].price), {0.5f, 0},
                  {22, 72}, {120, 40}, 28, Align::Left, Face::CondensedBold)
                .color = theme::amber;
        }
        armoury.setActive(false);
    }

    // The mission grid: 22 buttons, each with the marks of the grid over it.
    Object& levels = layer(root, "Level Selection");
    menu.level_selection = levels;
    {
        unlock_level& grid = levels.add<unlock_level>();
        // Clear of the coin counter on a 4:3 screen.
        heading(levels, "Title", "SELECT A MISSION", {0.5f, 0}, {0, 30}, {480, 56}, 44, Align::Centre);
        // A board under the 22 buttons, so that the rifle on its stand behind them does not show through the gaps.
        ImageView& board = at(levels, "Board", {0.5f, 0}, {0, 98}, {926, 546}).object().add<ImageView>();
        // At 926 by 546 from y 98, the board reaches 22 past the buttons on every side: their
        // outer edges are 441 to either side of the middle, 120 at the top and 622 at the bottom.
        board.color = rgb(0x0a0d11, 0.95f);
        board.cornerRadius = theme::corner;
        board.raycastTarget = false;
        for (int mission = 0; mission < second_campaign::missionCount; ++mission) {
            // Six to a row: index 21 falls in column 3 of row 3, centred at x 75 with its top at y
            // 510. The last row holds four and fills from the left.
            const int column = mission % 6, row = mission / 6;
            const Vec2 position{(static_cast<float>(column) - 2.5f) * 150, 120 + static_cast<float>(row) * 130};
            Button& pick =
                theme::makeButton(at(levels, fmt::format("Mission {}", mission + 1), {0.5f, 0}, position, {132, 112}),
                                  fmt::format("{}", mission + 1), Look::Secondary);
            // The label counts from 1 but the number sent from 0: the button 22 sends 21. Number
            // and scene name are connected before gameplay, so that both are in place when the
            // mission is opened.
            pick.onClick.connect(grid, &unlock_level::set_level_number, mission);
            pick.onClick.connect(grid, &unlock_level::set_level_name, std::string_view("main_scene"));
            pick.onClick.connect(menu, &start_game_new::gameplay);
            // The label is the button's first child; the marks below are added after it, so child
            // 0 stays the label.
            pick.object().child(0).get<Text>().format.size = 44;
            Object& cleared = at(pick.object(), "Cleared", {1, 0}, {-6, 6}, {32, 32}).object();
            picture(cleared, "Star", Icon::Star, {0.5f, 0.5f}, {0, 0}, 32, theme::amber);
            ImageView& current = at(pick.object(), "Current", {0.5f, 1}, {0, 0}, {132, 8}).object().add<ImageView>();
            current.color = theme::amber;
            current.cornerRadius = 4;
            ImageView& dim =
                at(pick.object(), "Locked Look", {0.5f, 0.5f}, {0, 0}, {132, 112}).object().add<ImageView>();
            dim.color = rgb(0x05070a, 0.6f);
            dim.cornerRadius = theme::corner;
            dim.raycastTarget = false;
            // The lock lies over the button, and so takes the finger that would press it.
            Object& lock = at(levels, fmt::format("Lock {}", mission + 1), {0.5f, 0}, position, {132, 112}).object();
            // Almost clear, but still an image that can be hit, as raycastTarget is not turned off
            // here; the dimming under it lets presses through. The lock hangs from the screen, not
            // from the button, so hiding it leaves the button as it is.
            lock.add<ImageView>().color = rgb(0x000000, 0.01f);
            // A badge in the corner, so that the number under it still reads.
            picture(lock, "Lock", Icon::Lock, {1, 1}, {-10, -10}, 30, theme::mutedText);
            // One entry goes to each list per pass, so the same index means the same mission in
            // all four.
            grid.lock_btn.emplace_back(lock);
            grid.current_btn.emplace_back(current.object());
            grid.cleared_btn.emplace_back(cleared);
            grid.locked_btn.emplace_back(dim.object());
        }
        levels.setActive(false);
    }

    // The shop: the prices of the rifles, and the way to buy them
    Object& shopScreen = layer(root, "Shop");
    menu.shop_panel = shopScreen;
    {
        Object& box = card(shopScreen, "Price List", "PRICE LIST", {0.5f, 0.5f}, {0, 30}, {560, 440});
        for (std::size_t rifle = 0; rifle < panelRifles.size(); ++rifle) {
            const float y = 86 + 62 * static_cast<float>(rifle);
            words(box, fmt::format("Rifle {}", rifle), panelRifles[rifle].name, {0, 0}, {28, y}, {280, 40}, 28,
                  Align::Left, Face::CondensedBold);
            picture(box, fmt::format("Coin {}", rifle), Icon::Coin, {1, 0}, {-180, y + 2}, 34);
            // The first rifle comes with the campaign, as the armoury says.
            words(box, fmt::format("Price {}", rifle),
                  rifle == 0 ? "OWNED" : fmt::format("{}", panelRifles[rifle].price), {1, 0}, {-28, y}, {140, 40}, 28,
                  Align::Right, Face::CondensedBold)
                .color = theme::amber;
        }
        // Nothing is sold on this screen itself: the button calls the same method as RIFLES, and
        // BUY is on the rifle screen.
        button(box, "TO THE RIFLES", "TO THE RIFLES", {0.5f, 1}, {0, -24}, {300, 72}, Look::Main, menu,
               &start_game_new::Gun_Upgrade_panel);
        shopScreen.setActive(false);
    }

    // Settings, quit, more games, the gift and the loading screen
    {
        Object& settings = dialog(root, "Settings", "SETTINGS", {620, 400});
        // The field gets the parent of the box, as with the three dialogs after it, so that hiding
        // it takes the whole dialog and not just its contents.
        menu.settings_panel = *settings.parent();
        words(settings, "Music Label", "MUSIC", {0, 0}, {40, 128}, {160, 40}, 26, Align::Left, Face::CondensedBold);
        Slider& music = theme::makeSlider(at(settings, "Music Slider", {0, 0}, {200, 120}, {360, 56}));
        music.setValue(1);
        menu.main_sound_slider = music;
        words(settings, "Sound Label", "CLICKS", {0, 0}, {40, 208}, {160, 40}, 26, Align::Left, Face::CondensedBold);
        Slider& clicks = theme::makeSlider(at(settings, "Click Slider", {0, 0}, {200, 200}, {360, 56}));
        clicks.setValue(1);
        menu.click_sound_slider = clicks;
        // Back serves this button as well as the top bar's, which also answers Escape, so a change
        // to it touches dialogs and screens alike.
        button(settings, "CLOSE", "CLOSE", {0.5f, 1}, {0, -26}, {220, 72}, Look::Main, menu, &start_game_new::Back);

        Object& quit = dialog(root, "Quit", "LEAVE THE CITY?", {560, 300});
        menu.quit_panel = *quit.parent();
        words(quit, "Text", "Your progress is saved.", {0.5f, 0}, {0, 124}, {480, 40}, 24, Align::Centre).color =
            theme::mutedText;
        button(quit, "STAY", "STAY", {0, 1}, {30, -26}, {220, 72}, Look::Main, menu, &start_game_new::Quit_No);
        button(quit, "QUIT", "QUIT", {1, 1}, {-30, -26}, {220, 72}, Look::Secondary, menu, &start_game_new::Quit_Yes);

        Object& more = dialog(root, "More Games", "MORE GAMES", {560, 300});
        menu.more_panel = *more.parent();
        words(more, "Text", "See our other games in the store?", {0.5f, 0}, {0, 124}, {480, 40}, 24, Align::Centre)
            .color = theme::mutedText;
        button(more, "NOT NOW", "NOT NOW", {0, 1}, {30, -26}, {220, 72}, Look::Secondary, menu,
               &start_game_new::More_No);
        // Two handlers here: More_No, the same as on NOT NOW, and then More_Yes, so choosing the
        // store also does what declining does.
        button(more, "OPEN STORE", "OPEN STORE", {1, 1}, {-30, -26}, {220, 72}, Look::Main, menu,
               &start_game_new::More_No)
            .onClick.connect(menu, &start_game_new::More_Yes);

        Object& gift = dialog(root, "Gift", "A GIFT FOR THE FIELD", {600, 380});
        menu.reward_panel = *gift.parent();
        picture(gift, "Coin", Icon::Coin, {0.5f, 0}, {-130, 150}, 80);
        // The amount is fixed text, so a change to the size of the gift must be made here as well
        // as where the coins are added.
        heading(gift, "Amount", "+1,000", {0.5f, 0}, {50, 154}, {240, 76}, 64).color = theme::amber;
        button(gift, "COLLECT", "COLLECT", {0.5f, 1}, {0, -26}, {280, 76}, Look::Main, menu,
               &start_game_new::close_reward_panel);

        Object& loading = layer(root, "Loading");
        fill(loading, "Backdrop", rgb(0x0b0e12));
        heading(loading, "Title", "BRIEFING...", {0.5f, 0.5f}, {0, -30}, {700, 90}, 72, Align::Centre);
        words(loading, "Hint", "Hold your breath before you squeeze.", {0.5f, 0.5f}, {0, 50}, {700, 40}, 24,
              Align::Centre)
            .color = theme::mutedText;
        loading.setActive(false);
        menu.loading = loading;
    }
}

}  // namespace vx::second_menus
