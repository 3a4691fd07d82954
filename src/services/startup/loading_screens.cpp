/*
 * Drives the splash and loading screens: bars, counters, tips and dots that move with game time,
 * and the scene loads that follow them. Most of the scripts stand alone and share no state, so a
 * bar and the load it seems to measure agree only through their chosen times. The exceptions are
 * NewSplashScript and SceneLoader, where the bar itself decides when the next scene may appear.
 */
#include "services/startup/loading_screens.h"

#include <cmath>

#include "platform/render/display.h"
#include "platform/sdk/system_info.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/names/scenes.h"

namespace vx {

std::string_view applicationVersion() { return VEXMOOR_VERSION; }

// The upper bounds are inclusive: 2048 MB gives 1 and 2049 MB gives 2.
int qualityForMemory(int memoryMb) {
    if (memoryMb <= 1024) return 0;
    if (memoryMb <= 2048) return 1;
    if (memoryMb <= 4096) return 2;
    return 3;
}

void NewSplashScript::start() {
    fillbar->setFillAmount(0);
    service<Display>().setQuality(qualityForMemory(service<SystemInfo>().memoryMb));
}

void NewSplashScript::frame() {
    // Once the load has been requested, isloading stops further frames from requesting it again.
    if (isloading || fillbar->fillAmount() > 1) return;
    // The text is written before the bar advances, so it shows the previous frame's amount. The
    // fraction is cut off and padded to two digits: 0.055 reads "05".
    loading_text->text = fmt::format("{:02}", static_cast<int>(fillbar->fillAmount() * 100));
    fillbar->setFillAmount(fillbar->fillAmount() + time().delta() * 0.12f);
    // Only an amount of exactly 1 starts the load, so this depends on the bar stopping at 1
    // instead of passing it.
    if (fillbar->fillAmount() == 1) {
        world().loadSceneAsync(scenes::mainMenu);
        isloading = true;
    }
}

void NewSplashScript::onDisabled() {
    // The controller may not exist when the splash goes away, hence the test.
    if (GoogleAdMobController::Instance) GoogleAdMobController::Instance->HideAdmobBanner();
}

void SplashScript::MyFun2() { world().loadSceneAsync(scenes::mainMenu); }

void LoadingController::start() {
    deviceMermorySize = service<SystemInfo>().memoryMb;
    const Vec2 screen = service<Display>().size();
    width = static_cast<int>(screen.x);
    height = static_cast<int>(screen.y);
    // A machine with 1024 MB gets 2 here and 1 below; one with 2048 MB gets 1 and 0.
    vSyncCount = deviceMermorySize <= 1100 ? 2 : 1;
    textureLimit = deviceMermorySize <= 1100 ? 1 : 0;
    run(load());
}

Routine LoadingController::load() {
    co_await gameTime(1s);
    world().loadSceneAsync(scenes::mainMenu);
}

void SceneLoader::start() { load_ = world().loadSceneAsync(1); }

void SceneLoader::frame() {
    if (done_) return;
    // The load is held back one frame after it began, as the bar only then takes over.
    if (++framesSinceLoad_ == 1) load_->allowActivation = false;
    elapsed_ += time().delta();
    const float progress = std::clamp(elapsed_ / loadingTime, 0.0f, 1.0f);
    loadingImage->setFillAmount(progress);
    loadingText->text = progress >= 1 ? "99%" : fmt::format("{}%", std::lround(progress * 100));
    if (progress >= 1 && elapsed_ >= loadingTime) {
        // Releasing the held load lets the scene appear, and done_ ends the work of this script.
        load_->allowActivation = true;
        done_ = true;
    }
}

Routine LoadingScene::load() {
    co_await gameTime(4.4s);
    world().loadSceneAsync(scenes::mainMenu);
}

void LoadingScript::start() { every(0.1s, Seconds(timetoload), &LoadingScript::AdText); }

void LoadingScript::AdText() {
    // The repeating call goes on after the count is full, so this keeps the number at 100.
    if (increament >= 100) return;
    ++increament;
    increamentTxt->text = std::to_string(increament);
}

void SliderScript::frame() {
    Slider& bar = *loadingBar;
    if (bar.value() <= 100) bar.setValue(bar.value() + 1);
    if (bar.value() == 100) log::info("Loded");
}

void Iamge_filll::start() { every(0.1s, Seconds(Fill_Time), &Iamge_filll::Amount); }

void Iamge_filll::Amount() { fill->setFillAmount(fill->fillAmount() + 0.01f); }

void LoadingTips::start() {
    // An empty list has no index to draw from, so the label is then left alone. The version below
    // does not depend on the tips.
    if (!tips.empty() && tipText) {
        tipText->text = "Tips: " + tips[static_cast<std::size_t>(random().below(static_cast<int>(tips.size())))];
    }
    if (versionText) versionText->text = fmt::format("V{}", applicationVersion());
}

void LoadingTooltip::start() {
    // cycle() indexes the list and takes a remainder by its size, so it must not run with an empty
    // one.
    if (tooltipText && !tips.empty()) {
        run(cycle());
    } else {
        log::warning("Tooltip Text or tips list is not assigned.");
    }
    if (bundleVersion) bundleVersion->text = fmt::format("V{}", applicationVersion());
}

Routine LoadingTooltip::cycle() {
    for (;;) {
        tooltipText->text = tips[static_cast<std::size_t>(currentTipIndex)];
        currentTipIndex = (currentTipIndex + 1) % static_cast<int>(tips.size());
        // The first pair fades in and the second fades out. With a fade of 1 s, 0.25 s in gives an
        // opacity of 0.25 on the first pass and 0.75 on the second.
        for (const auto& [from, to] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
            // A fade to `to`, ending on it exactly; the tip stays between the fade in and the fade out.
            for (float elapsed = 0;;) {
                elapsed += time().delta();
                const float t = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
                tooltipText->color.a = elapsed >= fadeDuration ? to : from + (to - from) * t;
                if (elapsed >= fadeDuration) break;
                co_await nextFrame();
            }
            if (to == 1) co_await gameTime(Seconds(displayDuration));
        }
    }
}

void LoadingDots::start() {
    // Four dots at 0.25 s need 1 s, which fits the initial repeat time; five would raise it to
    // 1.25 s. This leaves room for the last dot to land before the next wave restarts the clock.
    const float wave = bounceTime * static_cast<float>(dots.size());
    if (wave > repeatTime) repeatTime = wave;
    for (const Ref<Object>& dot : dots) {
        const Ref<RectTransform> rect = dot->find<RectTransform>();
        // Rest heights count upwards, so an interface position is negated here and again when
        // written back. The entries follow the order of the dots, so the list must be complete
        // before this runs.
        rest_.push_back(rect ? -rect->position.y : dot->localPosition().y);
    }
    every(0s, Seconds(repeatTime), &LoadingDots::Animate);
}

void LoadingDots::Animate() {  // NOLINT(bugprone-virtual-near-miss)
    waveStart_ = time().now();
}

void LoadingDots::frame() {
    // The start time stays negative until the first Animate, and the dots do not move before it.
    if (waveStart_ < 0) return;
    const float half = bounceTime / 2;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        // Each dot hops half a bounce after the one before: up easing out, down easing in.
        const float t = static_cast<float>(time().now() - waveStart_) - half * static_cast<float>(i);
        float lift = 0;
        if (t > 0 && t < half) {
            const float u = t / half;
            lift = 1 - (1 - u) * (1 - u);
        } else if (t >= half && t < bounceTime) {
            const float u = (t - half) / half;
            lift = 1 - u * u;
        }
        const float height = rest_[i] + lift * bounceHeight;
        if (const Ref<RectTransform> rect = dots[i]->find<RectTransform>()) {
            rect->position.y = -height;  // the interface counts down from the top
        } else {
            Vec3 at = dots[i]->localPosition();
            at.y = height;
            dots[i]->setLocalPosition(at);
        }
    }
}

}  // namespace vx
