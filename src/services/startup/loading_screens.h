#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace vx {

struct SceneLoad;

/// The game's version as the loading screens show it, "1.0.0".
std::string_view applicationVersion();
/// The drawing quality that suits a machine with `memoryMb` of memory: 0 up to 1 GB, 1 up to 2, 2 up to 4, else 3.
int qualityForMemory(int memoryMb);

/// The title splash: a bar fills over about 8.3 s of game time with its percentage beside it, then the menu loads.
class NewSplashScript : public Component {
public:
    Ref<Text> loading_text;
    Ref<ImageView> fillbar;
    bool isloading = false;
    static inline int a = 0;  ///< counted by the mission controller; read by nothing
    static inline int b = 0;

private:
    void start() override;
    void frame() override;
    void onDisabled() override;
};

/// Loads the menu 2 s after its scene starts.
class SplashScript : public Component {
public:
    Ref<Object> SplashImage;  ///< not used

private:
    void start() override { after(2s, &SplashScript::MyFun2); }
    void MyFun2();
};

/// Eases the drawing on small machines, then loads the menu after a second.
class LoadingController : public Component {
public:
    int deviceMermorySize = 0;  ///< MB
    int width = 0;
    int height = 0;
    int vSyncCount = 1;    ///< pictures shown every so many screen refreshes: 2 halves the rate on small machines
    int textureLimit = 0;  ///< mipmap levels dropped from every texture

private:
    void start() override;
    Routine load();
};

/// A bar that takes `loadingTime` to fill in front of the real load of the scene after the splash, which it holds
/// back until the bar is full.
class SceneLoader : public Component {
public:
    Ref<ImageView> loadingImage;
    Ref<Text> loadingText;
    float loadingTime = 10;

private:
    void start() override;
    void frame() override;

    std::shared_ptr<SceneLoad> load_;
    float elapsed_ = 0;
    int framesSinceLoad_ = 0;
    bool done_ = false;
};

/// Loads the menu after 4.4 s.
class LoadingScene : public Component {
private:
    void start() override { run(load()); }
    Routine load();
};

/// A counter from 1 to 100, one step every `timetoload` seconds.
class LoadingScript : public Component {
public:
    int increament = 0;
    Ref<Text> increamentTxt;
    float timetoload = 0.05f;

private:
    void start() override;
    void AdText();
};

/// Raises a slider by one every frame up to 100.
class SliderScript : public Component {
public:
    Ref<Slider> loadingBar;

private:
    void frame() override;
};

/// Fills an image by a hundredth every `Fill_Time` seconds.
class Iamge_filll : public Component {
public:
    Ref<ImageView> fill;
    float Fill_Time = 0.05f;

private:
    void start() override;
    void Amount();
};

/// A random tip and the version under a loading bar.
class LoadingTips : public Component {
public:
    static inline Ref<LoadingTips> instance;
    std::vector<std::string> tips;
    Ref<Text> tipText;
    Ref<Text> versionText;

private:
    void created() override { instance = this; }
    void start() override;
};

/// Shows the tips in turn, each fading in, staying and fading out: 5 s a tip with the initial values.
class LoadingTooltip : public Component {
public:
    Ref<Text> tooltipText;
    std::vector<std::string> tips;
    float fadeDuration = 1;
    float displayDuration = 3;
    Ref<Text> bundleVersion;
    int currentTipIndex = 0;

private:
    void start() override;
    Routine cycle();
};

/// Dots that hop one after another, as a wave that repeats every `repeatTime`.
class LoadingDots : public Component {
public:
    float repeatTime = 1;
    float bounceTime = 0.25f;
    float bounceHeight = 10;  ///< reference units
    std::vector<Ref<Object>> dots;

private:
    void start() override;
    void frame() override;
    void Animate();  // NOLINT(bugprone-virtual-near-miss): the dots' repeating call, not the animation pass

    std::vector<float> rest_;  ///< each dot's height at rest
    double waveStart_ = -1;    ///< game time of the wave under way
};

}  // namespace vx
