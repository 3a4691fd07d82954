/*
 * Builds the splash and loading scenes in code, together with the service objects that live beside
 * them. The scene builders create a canvas, place its bars and labels, then add the scripts and
 * hand them references to those elements. From then on the scripts do the work: they fill the
 * bars, write the texts and load the menu. The fields a script reads when it starts must therefore
 * be set here, before it runs.
 */
#include "services/scenes/start_scenes.h"

#include "platform/ui/theme.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/bridge/pref_listner.h"
#include "services/notifications/notifications.h"
#include "services/remote/remote_config.h"
#include "services/startup/loading_screens.h"
#include "services/startup/logs_manager.h"

namespace vx {
namespace {

// The splash picks one of these at random, while the loading scene shows them in turn; each script
// receives its own copy.
const std::vector<std::string>& tips() {
    static const std::vector<std::string> list = {
        "Hold your breath: the scope steadies while you wait.",
        "A head shot pays a thousand coins more.",
        "Wind and distance drop the bullet; aim a little high on long shots.",
        "Innocent people cost you the mission. Check the photograph first.",
        "Better scopes show the range; better magazines hold more rounds.",
    };
    return list;
}

const std::vector<std::string>& reminders() {
    static const std::vector<std::string> list = {
        "A new target is waiting in the city.",
        "Your rifle is cleaned and ready. Come back and shoot!",
        "The city is quiet. Too quiet.",
        "Daily coins are waiting for you.",
    };
    return list;
}

Object& screenCanvas(World& world, std::string_view name) {
    Object& root = world.create(name);
    root.add<Canvas>();
    RectTransform& back = addElement(root, "Backdrop").stretch();
    back.object().add<ImageView>().color = rgb(0x0d1118);
    return root;
}

/// A rounded track with an amber fill growing from the left.
ImageView& fillBar(Object& parent, Vec2 position, Vec2 size) {
    RectTransform& track = addElement(parent, "Bar").place({0.5f, 1}, position, size);
    ImageView& back = track.object().add<ImageView>();
    back.color = theme::track;
    // Half the height gives fully round ends: 11 for a bar 22 high. The fill below uses the same
    // radius to follow the track's shape.
    back.cornerRadius = size.y / 2;
    RectTransform& fill = addElement(track.object(), "Fill").stretch();
    ImageView& amber = fill.object().add<ImageView>();
    amber.color = theme::amber;
    amber.cornerRadius = size.y / 2;
    amber.fill = ImageView::Fill::Horizontal;
    amber.setFillAmount(0);
    return amber;
}

// The text starts empty, since the script that receives the label writes it later.
Text& label(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size, float textSize, Align align) {
    RectTransform& rect = addElement(parent, name).place(anchor, position, size);
    return theme::makeLabel(rect, "", textSize, align);
}

}  // namespace

void addPersistentServices(World& world) {
    // The "Services" object stands for the whole set: if it is found, nothing below is made again.
    // Renaming it in only one of these two lines would duplicate every service.
    if (world.find("Services")) return;
    Object& services = world.create("Services");
    // The holder is added before the remote config module so that its address can be given to the
    // module, which copies no values without it.
    auto& holder = services.add<QIRO_RemoteConfigStrings>();
    services.add<QIRO_FirebaseManager>();
    services.add<QIRO_FirebaseAnalyticsModule>();
    services.add<QIRO_FirebaseCrashlyticsModule>();
    services.add<QIRO_FirebaseRemoteConfigModule>().remoteConfigStrings = &holder;

    world.create("Advertisements Controller").add<GoogleAdMobController>();

    Object& reminders = world.create("Notifications");
    reminders.makePersistent();
    auto& notifications = reminders.add<Notifications>();
    // The local object named reminders hides the function of the same name, so the call has to be
    // qualified.
    notifications.RandomNotifications = vx::reminders();

    world.create("Native Bridge").add<UseOfPrefListner>();
    world.create("Logs").add<TobrinPkg::LogsManager>();
}

void buildSplashScene(World& world) {
    // The services come before the splash script, which looks for the advertisement controller
    // when it is disabled.
    addPersistentServices(world);
    Object& root = screenCanvas(world, "Splash Canvas");
    RectTransform& title = addElement(root, "Title").place({0.5f, 0.5f}, {0, -80}, {900, 120});
    Text& heading = theme::makeHeading(title, "VEXMOOR ARENA");
    heading.format.size = 96;
    heading.format.align = Align::Centre;
    RectTransform& line = addElement(root, "Tagline").place({0.5f, 0.5f}, {0, 0}, {900, 40});
    Text& tagline = theme::makeLabel(line, "One city. One rifle. No second shot.", 28, Align::Top);
    tagline.color = theme::amber;

    auto& splash = root.add<NewSplashScript>();
    splash.fillbar = &fillBar(root, {0, -120}, {720, 22});
    // Counted up from the bottom edge, the tip sits at 60, the bar at 120 and the percentage at
    // 150, so the three do not overlap.
    splash.loading_text = &label(root, "Percent", {0.5f, 1}, {0, -150}, {200, 30}, 24, Align::Centre);
    auto& loadingTips = root.add<LoadingTips>();
    loadingTips.tips = tips();
    loadingTips.tipText = &label(root, "Tip", {0.5f, 1}, {0, -60}, {1000, 36}, 22, Align::Centre);
    loadingTips.tipText->color = theme::mutedText;
    loadingTips.versionText = &label(root, "Version", {1, 1}, {-16, -12}, {200, 28}, 18, Align::BottomRight);
}

void buildLoadingScene(World& world) {
    Object& root = screenCanvas(world, "Loading Canvas");
    RectTransform& title = addElement(root, "Title").place({0.5f, 0.5f}, {0, -60}, {900, 80});
    theme::makeHeading(title, "LOADING").format.align = Align::Centre;
    // The bar and the load are not connected: LoadingScene waits its own 4.4 s, and the bar needs
    // 100 steps of 0.01 at 0.044 s each. Changing one time means changing the other.
    root.add<LoadingScene>();
    auto& filling = root.add<Iamge_filll>();
    filling.fill = &fillBar(root, {0, -120}, {720, 22});
    filling.Fill_Time = 0.044f;  // full as the menu loads, 4.4 s in

    auto& dots = root.add<LoadingDots>();
    for (int i = 0; i < 4; ++i) {
        // The offsets come to -45, -15, 15 and 45, which centres the four dots as a group. A
        // radius of 8 on a 16-unit square makes each a circle.
        RectTransform& dot = addElement(root, "Dot").place({0.5f, 0.5f}, {-45.0f + 30.0f * i, 30}, {16, 16});
        ImageView& round = dot.object().add<ImageView>();
        round.color = theme::amber;
        round.cornerRadius = 8;
        dots.dots.push_back(&dot.object());
    }
    auto& tooltip = root.add<LoadingTooltip>();
    tooltip.tips = tips();
    tooltip.tooltipText = &label(root, "Tip", {0.5f, 1}, {0, -60}, {1000, 36}, 22, Align::Centre);
    tooltip.bundleVersion = &label(root, "Version", {1, 1}, {-16, -12}, {200, 28}, 18, Align::BottomRight);
}

}  // namespace vx
