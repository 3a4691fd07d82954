/*
 * Builds the screens that cover the game: pause, return to the game, mission complete, mission
 * failed, rating and loading. One `pause_game` component on the shared canvas serves most of their
 * buttons, so `buildPanels` adds it before any builder runs. Each builder creates its screen
 * hidden and records its root in `Panels`, through which the scene's other code shows it. Small
 * helpers at the top give the dialogs a common layout. The loading cover stands on a separate
 * canvas and is linked to the menu last.
 */
#include "content/scenes/mission/panels.h"

#include "content/scenes/mission/widgets.h"
#include "core/mission/game_stat.h"
#include "core/panels/pause_game.h"
#include "core/panels/result_panels.h"
#include "services/names/objects.h"

namespace vx::stage {
namespace {

constexpr Vec2 centre{0.5f, 0.5f};

/// A dimmed screen with a panel in the middle that blocks what lies under it.
RectTransform& dialog(Object& canvas, std::string_view name, Vec2 size) {
    // The dimmed root is what gets shown and hidden, but the function returns the inner panel,
    // where the content goes. Callers reach the root through `parent()`, so the panel has to
    // remain its direct child.
    RectTransform& dim = filling(canvas, name);
    // Each dialog is drawn over the HUD and the scope, whatever the panels' canvas is set to.
    dim.object().add<Canvas>().sortingOrder = 100;
    dim.object().add<ImageView>().color = rgb(0x05070a, 0.62f);
    RectTransform& panel = element(dim.object(), "Panel", centre, {}, size);
    theme::makePanel(panel);
    // Only the root is switched off. The panel stays active in itself, so activating the root
    // alone brings up the whole dialog.
    dim.object().setActive(false);
    return panel;
}

Text& heading(Object& panel, std::string_view words, float y = 28) {
    Text& text = theme::makeHeading(element(panel, "Heading", {0.5f, 0}, {0, y}, {560, 60}), words);
    // Set after the theme has made the text, so centring wins over whatever alignment the theme
    // chose.
    text.format.align = Align::Centre;
    return text;
}

// The label also becomes the object's name, so renaming a button's text changes the name it could
// be found by.
Button& button(Object& panel, std::string_view label, Vec2 anchor, Vec2 position, theme::Look look,
               Vec2 size = {220, 64}) {
    return theme::makeButton(element(panel, label, anchor, position, size), label, look);
}

/// One line of the reward: what it is for, and the amount, which the panel fills in.
Text& rewardRow(Object& panel, std::string_view name, std::string_view label, float y) {
    RectTransform& row = element(panel, name, {0.5f, 0}, {0, y}, {460, 44});
    theme::makeLabel(element(row.object(), "Label", {0, 0.5f}, {0, 0}, {300, 40}), label, 26, Align::Left);
    // The coin's right edge lies 150 from the row's right end and the amount is 140 wide, which
    // leaves a gap of 10 between them.
    picture(element(row.object(), "Coin", {1, 0.5f}, {-150, 0}, {30, 30}), icons::texture(icons::Icon::Coin));
    Text& amount =
        theme::makeLabel(element(row.object(), "Amount", {1, 0.5f}, {0, 0}, {140, 40}), "0", 28, Align::Right);
    amount.format.face = Face::CondensedBold;
    // The row starts hidden, yet the caller gets the amount inside it. To show the row, go up one
    // level with `amount.object().parent()`, as `buildFail` does; this relies on the amount being
    // a direct child.
    row.object().setActive(false);
    return amount;
}

// Also builds the "WELCOME BACK" dialog. `panels.pause` must be set already, because the buttons
// connect to it.
void buildPause(Panels& panels, Object& canvas) {
    RectTransform& panel = dialog(canvas, "Pause Panel", {520, 470});
    panels.pausePanel = panel.object().parent();
    heading(panel.object(), "PAUSED");
    pause_game& menu = *panels.pause;
    // Offsets run down from the panel's top. RESUME covers 120 to 190, RESTART 210 to 274, HOME
    // 292 to 356 and QUIT 374 to 438, within a panel 470 high; a further button would need a
    // taller panel.
    button(panel.object(), "RESUME", {0.5f, 0}, {0, 120}, theme::Look::Main, {360, 70})
        .onClick.connect(menu, &pause_game::resume_game);
    button(panel.object(), "RESTART", {0.5f, 0}, {0, 210}, theme::Look::Secondary, {360, 64})
        .onClick.connect(menu, &pause_game::restart_level);
    button(panel.object(), "HOME", {0.5f, 0}, {0, 292}, theme::Look::Secondary, {360, 64})
        .onClick.connect(menu, &pause_game::load_home);
    button(panel.object(), "QUIT", {0.5f, 0}, {0, 374}, theme::Look::Secondary, {360, 64})
        .onClick.connect(menu, &pause_game::quit);
    panels.pause->pause_canvas = *panels.pausePanel;

    RectTransform& openAd = dialog(canvas, "Open Ad Pause", {480, 260});
    heading(openAd.object(), "WELCOME BACK");
    button(openAd.object(), "CONTINUE", {0.5f, 1}, {0, -40}, theme::Look::Main, {300, 70});
    panels.openAdPause = openAd.object().parent();
}

// Lays out the reward screen and gives its parts to the score component, which sits on the panel
// itself. Buttons that need the mission's controller are passed out through `Panels` instead of
// being connected here.
void buildComplete(Panels& panels, Object& canvas) {
    RectTransform& panel = dialog(canvas, "Complete Panel", {640, 560});
    panels.complete = panel.object().parent();
    Object& body = panel.object();
    panels.headline = &heading(body, "MISSION COMPLETE");
    panels.headline->color = theme::amber;
    RectTransform& accomplished = element(body, "Accomplished", {0.5f, 0}, {0, 92}, {560, 36});
    theme::makeLabel(accomplished, "MISSION ACCOMPLISHED", 24, Align::Centre).color = theme::mutedText;
    accomplished.object().setActive(false);

    CompleteMissionAnimatedScore& score = body.add<CompleteMissionAnimatedScore>();
    panels.score = &score;
    score.AccomplishedText = accomplished.object();
    score.MissionRewardText = rewardRow(body, "Mission Row", "Mission reward", 142);
    score.EnemiesKilledReward = rewardRow(body, "Kills Row", "Criminals down", 192);
    score.HeadshotText = rewardRow(body, "Headshot Row", "Headshots", 242);
    score.TotalText = rewardRow(body, "Total Row", "TOTAL", 304);
    // Frames the total row: 500 by 62 around 460 by 44, so it reaches 20 beyond each side, 8 above
    // and 10 below. Moving the total row means moving this too.
    RectTransform& glow = element(body, "Glow", {0.5f, 0}, {0, 296}, {500, 62});
    plate(glow, rgb(0xffb020, 0.16f), 12).raycastTarget = false;
    glow.object().setActive(false);
    score.Glow = glow.object();

    Button& twice = button(body, "DOUBLE REWARD", {0.5f, 0}, {0, 378}, theme::Look::Main, {360, 66});
    picture(element(twice.object(), "Video", {0, 0.5f}, {18, 0}, {34, 34}), icons::texture(icons::Icon::Video),
            theme::amberText);
    twice.onClick.connect(score, &CompleteMissionAnimatedScore::DoubleYourRewardclick);
    score.rewardBtn = twice;
    // Makes one of the three bottom buttons, not yet pressable, so nobody leaves the screen until
    // `interactable` is set. Widths of 180 at steps of 200 leave gaps of 20.
    const auto exit = [&](std::string_view label, float x, theme::Look look) -> Button& {
        Button& b = button(body, label, {0.5f, 1}, {x, -30}, look, {180, 66});
        b.interactable = false;
        return b;
    };
    score.homeBtn = exit("HOME", -200, theme::Look::Secondary);
    score.RestartButton = exit("RETRY", 0, theme::Look::Secondary);
    score.NextButton = exit("NEXT", 200, theme::Look::Main);
    // HOME can be connected at once, as the pause menu is at hand. NEXT and RETRY belong to
    // GameStat, so they go out as plain pointers for `wireController` to connect.
    score.homeBtn->onClick.connect(*panels.pause, &pause_game::load_home);
    panels.next = score.NextButton.get();
    panels.retry = score.RestartButton.get();

    RectTransform& granted = element(body, "Reward Granted", {0.5f, 0}, {0, 452}, {420, 40});
    theme::makeLabel(granted, "REWARD DOUBLED!", 28, Align::Centre).color = theme::amber;
    granted.object().setActive(false);
    score.rewardGrantedPopup = granted.object();
    score.setEnabled(true);

    // Placed on the canvas and not in the dialog, so it doesn't depend on the dialog's root being
    // active.
    RectTransform& coins = element(canvas, "Coin Rain", centre, {0, -320}, {640, 60});
    // Sixteen coins in steps of 40: the last starts at 600 and ends at 634, inside the strip's
    // 640. Each coin is hidden singly while the strip stays active, so coins can be shown one by
    // one.
    for (int i = 0; i < 16; ++i) {
        RectTransform& coin =
            element(coins.object(), fmt::format("Coin {}", i), {0, 0.5f}, {static_cast<float>(i) * 40, 0}, {34, 34});
        picture(coin, icons::texture(icons::Icon::Coin));
        coin.object().setActive(false);
    }
    panels.coinRain = &coins.object();
}

void buildFail(Panels& panels, Object& canvas) {
    RectTransform& panel = dialog(canvas, "Fail Panel", {640, 480});
    panels.fail = panel.object().parent();
    Object& body = panel.object();
    heading(body, "MISSION FAILED").color = rgb(0xff5a4a);
    RectTransform& reason = element(body, "Reason", {0.5f, 0}, {0, 96}, {560, 70});
    // The text is a starting value; GameStat receives this label as `FailReason` and can replace
    // it.
    panels.reason = &theme::makeLabel(reason, "You lost your Target", 26, Align::Centre);
    FailedMission& result = body.add<FailedMission>();
    result.MissionRewardText = rewardRow(body, "Consolation Row", "For trying", 180);
    result.HeadshotText = rewardRow(body, "Headshot Row", "Headshots", 230);
    result.TotalText = rewardRow(body, "Total Row", "TOTAL", 290);
    // `rewardRow` hides what it makes, so these two rows are opened here and appear with the
    // panel. The consolation row keeps its hidden state.
    result.HeadshotText->object().parent()->setActive(true);
    result.TotalText->object().parent()->setActive(true);
    // Leaving after a failure goes through `FailHome`, not the `load_home` used by the pause and
    // complete screens.
    button(body, "HOME", {0.5f, 1}, {-130, -30}, theme::Look::Secondary, {220, 66})
        .onClick.connect(*panels.pause, &pause_game::FailHome);
    button(body, "RETRY", {0.5f, 1}, {130, -30}, theme::Look::Main, {220, 66})
        .onClick.connect(*panels.pause, &pause_game::restart_level);
}

void buildRateUs(Panels& panels, Object& canvas) {
    RectTransform& panel = dialog(canvas, "Rate Us", {600, 400});
    panels.rateUs = panel.object().parent();
    Object& body = panel.object();
    pause_game& menu = *panels.pause;
    heading(body, "ENJOYING THE GAME?");
    menu.rateus_panel = *panels.rateUs;
    for (int i = 0; i < 5; ++i) {
        // Centres five stars on the panel: i = 0 gives x = -168, i = 2 gives 0 and i = 4 gives
        // 168. Slots 72 wide at steps of 84 leave 12 between them.
        const Vec2 at{static_cast<float>(i - 2) * 84, 130};
        RectTransform& slot = element(body, fmt::format("Star {}", i), {0.5f, 0}, at, {72, 72});
        Button& pick = slot.object().add<Button>();
        picture(filling(slot.object(), "Dim"), icons::texture(icons::Icon::Star), rgb(0x404652));
        // The lit star lies exactly over the dim one, so hiding it uncovers the dim star and the
        // slot never looks empty.
        RectTransform& lit = filling(slot.object(), "Lit");
        picture(lit, icons::texture(icons::Icon::Star), theme::amber);
        // Invisible, but unlike the decorative plates it doesn't turn `raycastTarget` off, so the
        // slot itself can take the touch for its button.
        plate(slot, rgb(0, 0), 0);
        menu.white_stars[static_cast<std::size_t>(i)] = lit.object();
        // Binds the rating to the button: star 0 reports 1 and star 4 reports 5.
        pick.onClick.connect(menu, &pause_game::rate_us_count, i + 1);
    }
    menu.rate_us_txt = theme::makeLabel(element(body, "Words", {0.5f, 0}, {0, 222}, {540, 60}), "", 24, Align::Centre);
    // SEND and LATER share one position, and NO and RATE US share the other. Only one of each pair
    // can be usable at a time, so the menu keeps references to all four objects.
    menu.yes_btn = button(body, "SEND", {0.5f, 1}, {-130, -28}, theme::Look::Main, {220, 62}).object();
    menu.no_btn = button(body, "NO", {0.5f, 1}, {130, -28}, theme::Look::Secondary, {220, 62}).object();
    menu.later_btn = button(body, "LATER", {0.5f, 1}, {-130, -28}, theme::Look::Secondary, {220, 62}).object();
    menu.rate_us_btn = button(body, "RATE US", {0.5f, 1}, {130, -28}, theme::Look::Main, {220, 62}).object();
    // SEND and RATE US lead to the same action, as do NO and LATER; the pairs differ in wording
    // only.
    menu.yes_btn->get<Button>().onClick.connect(menu, &pause_game::YesRate);
    menu.rate_us_btn->get<Button>().onClick.connect(menu, &pause_game::YesRate);
    menu.no_btn->get<Button>().onClick.connect(menu, &pause_game::close_rate_us_panel);
    menu.later_btn->get<Button>().onClick.connect(menu, &pause_game::close_rate_us_panel);
}

/// On a canvas of its own above every other screen of the scene: a result canvas or the HUD must not show through
/// while the next scene loads.
void buildLoading(Panels& panels, World& world) {
    Object& canvas = world.create("Loading Canvas");
    // Above the dialogs, which are at 100, and the intro's canvases, the highest of which is at
    // 40.
    canvas.add<Canvas>().sortingOrder = 200;
    RectTransform& cover = filling(canvas, "Loading");
    plate(cover, rgb(0x0b0e13), 0);
    caption(element(cover.object(), "Words", centre, {}, {600, 80}), "LOADING...", 52, Align::Centre, theme::amber);
    // Hides the cover, not the canvas, so activating `panels.loading` is enough to show it.
    cover.object().setActive(false);
    panels.loading = &cover.object();
}

}  // namespace

Panels buildPanels(World& world) {
    Panels panels;
    Object& canvas = world.create(objects::canvasOfPanels);
    canvas.add<Canvas>().sortingOrder = 0;
    panels.canvas = &canvas;
    // Must come before the builders, which dereference `panels.pause` to connect their buttons.
    panels.pause = &canvas.add<pause_game>();
    buildPause(panels, canvas);
    buildComplete(panels, canvas);
    buildFail(panels, canvas);
    buildRateUs(panels, canvas);
    buildLoading(panels, world);
    // Possible only after `buildLoading` has set the pointer. The menu has two fields for a
    // loading screen, and both get the same cover.
    panels.pause->loading_canvas = *panels.loading;
    panels.pause->LoadingPanel = *panels.loading;
    return panels;
}

}  // namespace vx::stage
