/*
 * Drives the advertisement controller through game time and changes of focus, and checks which
 * formats it loads and shows. The first fixture gives it a scripted provider that records requests
 * and queues its answers until its next beginFrame, so a load is not answered inside the call that
 * asked for it. The remote values fail at once, which leaves the limits in the holder to the test.
 * The second fixture plays videos of the world's own provider, closes them by touch and counts the
 * rewards through handlers registered by option number.
 */
#include "platform/audio/audio.h"
#include "platform/sdk/remote_values.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/ui.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/names/keys.h"
#include "services/remote/remote_config.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A provider that answers as told, a frame later, and remembers what it was asked.
class ScriptedAds : public Advertising {
public:
    bool failLoads = false;
    std::vector<std::pair<AdFormat, double>> loads;  ///< with the game time of asking
    std::vector<AdFormat> shown;

    explicit ScriptedAds(World& world) : world_(world) {}
    void initialise(std::function<void()> done) override { later(std::move(done)); }
    void load(AdFormat format, std::string_view unit) override {
        loads.emplace_back(format, world_.time().now());
        // The unit is copied because the view may be dangling by the time the answer goes out.
        // failLoads is read through `this` at that later moment, not when the load is asked for.
        later([this, format, unit = std::string(unit)] {
            loaded_[format] = !failLoads;
            tell({format, failLoads ? AdEvent::LoadFailed : AdEvent::Loaded, unit, failLoads ? "NoFill" : ""});
        });
    }
    bool ready(AdFormat format, std::string_view) const override {
        // A format that was not loaded yet has no entry, and `at` alone would throw for it.
        return loaded_.contains(format) && loaded_.at(format);
    }
    void show(AdFormat format, std::string_view) override {
        shown.push_back(format);
        // Showing uses up the loaded ad, so the format is not ready again until another load
        // succeeds.
        loaded_[format] = false;
    }
    void hide(AdFormat, std::string_view) override {}
    // Ends an ad on the test's behalf. Hidden goes out at the next beginFrame, so the test must
    // step before the closing is felt.
    void close(AdFormat format) {
        later([this, format] { tell({format, AdEvent::Hidden, "", ""}); });
    }
    void beginFrame() override {
        // The queue is emptied before the answers run. One that asks for another load then appends
        // to a fresh list instead of the one being walked, and gets its answer a frame later.
        for (const auto& answer : std::exchange(pending_, {})) answer();
    }
    int count(AdFormat format) const { return static_cast<int>(std::ranges::count(shown, format)); }

private:
    void later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
    World& world_;
    std::map<AdFormat, bool> loaded_;
    std::vector<std::function<void()>> pending_;
};

/// Remote values that never answer well, so that the holder keeps what the test puts there.
class NoRemoteValues : public RemoteValues {
public:
    void fetch(Done done) override { done({.error = "offline"}); }
};

/// The services object with its holder, and the controller, as the first scene has them.
class AdControllerTest : public WorldTest {
protected:
    void launch(int earlierLaunches = 0) {
        // The launch count and the remote values are in place before the build, so the components
        // find them from their first frame.
        world.service<Preferences>().set(keys::firstUser, earlierLaunches);
        world.provide<RemoteValues>(std::make_unique<NoRemoteValues>());
        world.build([this](World& w) {
            Object& services = w.create("Services");
            holder = &services.add<QIRO_RemoteConfigStrings>();
            services.add<QIRO_FirebaseManager>();
            services.add<QIRO_FirebaseRemoteConfigModule>().remoteConfigStrings = holder;
            controller = &w.create("Ads").add<GoogleAdMobController>();
        });
    }
    // Steps until the game clock has moved on by `seconds`; the margin of 1e-6 keeps a rounding
    // error from costing one more step. Game time has to be running, or the loop does not end.
    void waitGame(double seconds) {
        const double until = world.time().now() + seconds;
        while (world.time().now() < until - 1e-6) step();
    }
    void settle() { waitGame(8); }  // past the set-up routine

    ScriptedAds& ads = world.provide<Advertising>(std::make_unique<ScriptedAds>(world));
    QIRO_RemoteConfigStrings* holder = nullptr;
    GoogleAdMobController* controller = nullptr;
};

TEST_F(AdControllerTest, TheFirstInterstitialWindowOpensAtTheFirstRequest) {
    std::vector<std::string> refusals;
    log::setEnabled(true);
    log::setSink([&refusals](log::Level, std::string_view line) {
        if (line.find("not allowed yet") != std::string_view::npos) refusals.emplace_back(line);
    });
    launch();
    // Waits only for what is missing to 100 s, whatever the clock reads after the launch.
    waitGame(100 - world.time().now());
    controller->ShowInterstitialAd();  // at 100 s: the window opens, so this one is refused
    waitGame(50);
    controller->ShowInterstitialAd();  // 150 s: 10 s to go
    waitGame(9.5);
    controller->ShowInterstitialAd();  // half a second to go, named as a whole one
    EXPECT_EQ(ads.count(AdFormat::Interstitial), 0);
    // This brings the clock to 161 s, one second past the end of the 60 s window that opened at
    // 100 s.
    waitGame(1.5);
    controller->ShowInterstitialAd();
    EXPECT_EQ(ads.count(AdFormat::Interstitial), 1);
    // The sink refers to a local vector, so it is taken out before the test returns.
    log::setSink(nullptr);
    EXPECT_EQ(refusals, (std::vector<std::string>{"[AdManager] First interstitial not allowed yet. Wait 60s.",
                                                  "[AdManager] First interstitial not allowed yet. Wait 10s.",
                                                  "[AdManager] First interstitial not allowed yet. Wait 1s."}));
}

TEST_F(AdControllerTest, InterstitialAndAppOpenShareOneCooldownThatRewardedVideosDoNotTouch) {
    launch();
    settle();
    // With no first window to wait for, the request below is shown at once and starts the
    // cooldown.
    holder->FirstInterShowtime = 0;
    controller->ShowInterstitialAd();
    ASSERT_EQ(ads.count(AdFormat::Interstitial), 1);
    ads.close(AdFormat::Interstitial);
    waitGame(10);
    controller->ShowInterstitialAd();
    EXPECT_EQ(ads.count(AdFormat::Interstitial), 1) << "50 s of cooldown left";
    world.setFocus(false);
    world.setFocus(true);
    EXPECT_EQ(ads.count(AdFormat::AppOpen), 0) << "the refused request keeps the app-open one away, too";

    // About 110 s have now passed since the interstitial, well over the cooldown of 60 s. A
    // refusal further down would therefore mean that the rewarded video had restarted the clock.
    waitGame(100);
    controller->ShowRewardedVideoAd();
    ads.close(AdFormat::Rewarded);
    waitGame(5);
    world.setFocus(false);
    world.setFocus(true);
    EXPECT_EQ(ads.count(AdFormat::AppOpen), 1) << "a rewarded video neither waits for the clock nor restarts it";
    ads.close(AdFormat::AppOpen);
    waitGame(1);
    controller->ShowInterstitialAd();
    EXPECT_EQ(ads.count(AdFormat::Interstitial), 1) << "the app-open one restarted the cooldown";
}

TEST_F(AdControllerTest, TheCooldownIsCopiedOnceSixSecondsIn) {
    launch();
    holder->CooldownTimer = 20;
    waitGame(6.1);
    EXPECT_EQ(controller->CooldownInterval, 20);
    // The copy has been made by now, so this change stays in the holder and the controller keeps
    // its 20.
    holder->CooldownTimer = 30;
    waitGame(5);
    EXPECT_EQ(controller->CooldownInterval, 20);
}

TEST_F(AdControllerTest, FailedLoadsAreRetriedEverMoreSlowly) {
    ads.failLoads = true;
    launch();
    // The waits add up to 190 s; the last 10 s leave room for the set-up and for the frame that
    // each answer takes.
    waitGame(2 + 4 + 8 + 16 + 32 + 64 + 64 + 10);
    std::vector<double> times;
    for (const auto& [format, at] : ads.loads) {
        if (format == AdFormat::Interstitial) times.push_back(at);
    }
    // One first load and seven retries make eight times, which give the seven gaps compared below.
    ASSERT_GE(times.size(), 8U);
    // The delay doubles from 2 s and stops growing at 64 s, which is why the last two are equal.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(times[i + 1] - times[i], expected[i], 0.05) << "retry " << i + 1;
    }
}

TEST_F(AdControllerTest, AnAppOpenAdGreetsOnlyASecondLaunchWhenTheRemoteValuesAllowIt) {
    for (const auto& [earlier, allowed, shown] : {std::tuple{0, true, 0}, {1, true, 1}, {1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << earlier << " earlier launches, allowed " << allowed);
        World run;
        auto& provider = run.provide<Advertising>(std::make_unique<ScriptedAds>(run));
        run.provide<RemoteValues>(std::make_unique<NoRemoteValues>());
        run.service<Preferences>().set(keys::firstUser, earlier);
        // These instances are static and so shared by all worlds; clearing them keeps the
        // components of one case from meeting those of the case before.
        GoogleAdMobController::Instance = nullptr;
        QIRO_FirebaseManager::Instance = nullptr;
        run.build([&](World& w) {
            Object& services = w.create("Services");
            auto& strings = services.add<QIRO_RemoteConfigStrings>();
            strings.AppOpen_SecondOpen = allowed;
            services.add<QIRO_FirebaseManager>();
            services.add<QIRO_FirebaseRemoteConfigModule>().remoteConfigStrings = &strings;
            w.create("Ads").add<GoogleAdMobController>();
        });
        // At 60 frames a second this is 9 s, enough to get past the set-up.
        for (int frame = 0; frame < 60 * 9; ++frame) run.step();
        EXPECT_EQ(provider.count(AdFormat::AppOpen), shown);
        // Each launch adds one to the stored count, so a second launch is one that finds 1 there.
        EXPECT_EQ(run.service<Preferences>().getInt(keys::firstUser), earlier + 1);
    }
}

TEST_F(AdControllerTest, OfflineAtSetUpTheFormatsStayAwayForTheRun) {
    world.service<Settings>().offline = true;
    launch();
    settle();
    // Coming back online before the long wait shows that the set-up is not repeated: app-open is
    // the one format the loop below accepts.
    world.service<Settings>().offline = false;
    waitGame(30);
    for (const auto& [format, at] : ads.loads) EXPECT_EQ(format, AdFormat::AppOpen);
}

/// The desktop's own advertisements, watched and closed through touches.
class RewardedVideoTest : public WorldTest {
protected:
    RewardedVideoTest() {
        world.provide<RemoteValues>(std::make_unique<NoRemoteValues>());
        world.build([this](World& w) { controller = &w.create("Ads").add<GoogleAdMobController>(); });
        // The handlers are static, and those of an earlier test hold a `this` that is gone, so
        // they are dropped before new ones are registered.
        GoogleAdMobController::clearRewards();
        GoogleAdMobController::onReward(4, [this] { paid += 500; });
        GoogleAdMobController::onReward(6, [this] { rifles += 1; });
        wait(10s);
    }
    void tap(std::string_view label) {
        step();
        const auto found = world.service<Ui>().findControl(label);
        // A failed ASSERT leaves only this helper: the empty result is not dereferenced, but the
        // calling test goes on.
        ASSERT_TRUE(found) << "no control " << label;
        Input& input = world.service<Input>();
        input.fingerDown(1, found->rect.centre());
        input.fingerUp(1, found->rect.centre());
        step(2);
    }

    GoogleAdMobController* controller = nullptr;
    int paid = 0;
    int rifles = 0;
};

TEST_F(RewardedVideoTest, AVideoWatchedToItsEndPaysTheOptionSetAfterTheRequest) {
    world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
    controller->ShowRewardedVideoAd();
    // The option is looked up when the reward is paid, so setting it after the request still
    // counts.
    controller->Option = 4;  // as the menu does, after asking
    step(3);
    EXPECT_TRUE(world.held()) << "the game stands still under the video";
    EXPECT_TRUE(world.service<Audio>().paused());
    // Time runs on for the video while the game is held, and 5.2 s takes it past its end before
    // the tap.
    wait(5.2s);
    tap("Close");
    EXPECT_EQ(paid, 500);
    EXPECT_FALSE(world.held());
    EXPECT_FALSE(world.service<Audio>().paused());
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyPaysNothing) {
    controller->ShowRewardedVideoAd();
    controller->Option = 4;
    wait(2s);
    tap("Close");
    // Long enough for the rest of the video to have run out, so a reward paid late would show
    // here.
    wait(6s);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(world.held());

    controller->ShowRewardedVideoAd();  // the next one has loaded meanwhile
    controller->Option = 6;
    wait(5.5s);
    tap("Close");
    EXPECT_EQ(rifles, 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideoTest, AHandlerThatFailsEndsThePaymentThereAndNothingElse) {
    GoogleAdMobController::onReward(5, [] { throw std::runtime_error("no complete panel in this scene"); });
    // Registered second for the same option, it would set `paid` to -1 if the payment went on
    // after the throw.
    GoogleAdMobController::onReward(5, [this] { paid = -1; });
    controller->Option = 5;
    // Called directly, without a video. The exception must be caught inside, since one that
    // escaped would fail the test.
    controller->OnRewardedVideoComplete();
    EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace vx
