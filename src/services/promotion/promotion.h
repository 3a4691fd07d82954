#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace vx {

/// A button to one promoted game's store page, which also counts the visit.
class InhouseAdLink : public Component {
public:
    enum class InHouseGame { Orrin = 0, Vesk = 1 };
    InHouseGame inHouseGame = InHouseGame::Orrin;
    std::string orrinUrl;  ///< the store pages; from the settings when left empty
    std::string veskUrl;
    Ref<Button> openAdLinkButton;

    void Openlink();

private:
    void created() override;
};

struct AdsList {
    std::string adName;
    TexturePtr adImage;
    std::string adlink;
};

/// Slides the promotions in one after another, every `adstaytime` of game time; the link is that of the one shown.
class InhouseAdSlider : public Component {
public:
    std::vector<AdsList> inhouseads;
    int currentAdNo = 0;
    Ref<ImageView> firstImage, secondImage;
    Vec2 adDisplayedPosition, adStartPosition;  ///< reference units
    float moveSpeed = 1;                        ///< seconds a slide takes
    float adstaytime = 5;
    std::string adurl;

    void OpenGameLink();

private:
    void start() override;
    void frame() override;
    void UpdateAdPosition();

    struct Slide {
        Ref<ImageView> image;
        Vec2 from, to;
        float elapsed = 0, length = 1;
        bool fading = false;  ///< fades out in place of moving, then jumps back to the start
    };
    std::vector<Slide> slides_;
};

/// Two pictures of promotions that change in turn; each opens the link of the promotion it shows.
class InhouseAds : public Component {
public:
    struct AdInfo {
        TexturePtr image;
        std::string url;
    };
    std::vector<AdInfo> ads;  ///< two at least
    Ref<ImageView> adImage1, adImage2;
    float adDisplayTime = 3;
    int currentAdIndex = 0;
    float adDisplayTimer = 0;
    bool isAd1Displayed = true;

    void OpenURL1();
    void OpenURL2();

private:
    void start() override;
    void frame() override;
    void show(ImageView& image, int index, int& shown);

    int shown1_ = 0;  ///< the entries that the two pictures show
    int shown2_ = 1;
};

struct GamesData {
    std::string adName;
    TexturePtr adImage;
    std::string adlink;
};

/// A button that shows the promoted games in turn, one every 3 s of real time, and opens the one shown.
class InHouseAdsButton : public Component {
public:
    std::vector<GamesData> gamesData;
    Ref<ImageView> nonAnimatingImage, animationImage;
    Ref<Text> GameName;
    int currentIndex = 0;
    Ref<Button> adsButton;

    void ButtonURL();

private:
    void start() override;
    void onEnabled() override;
    void onDisabled() override;
    Routine cycle();
    void showCurrent();
    TaskId cycling_ = TaskId::None;
};

/// A promoted game's trailer.
struct cpAds {
    std::string GameName;
    std::vector<TexturePtr> videoClip;
    std::string GameLink;
};

/// Plays a clip of pictures on an image, looping, on real time.
class VideoPlayer : public Component {
public:
    Ref<ImageView> screen;
    float rate = 12;  ///< pictures a second

    void setClip(const std::vector<TexturePtr>& clip);
    const std::vector<TexturePtr>* clip() const { return clip_; }

private:
    void frame() override;
    const std::vector<TexturePtr>* clip_ = nullptr;
    float elapsed_ = 0;
};

/// Trailers of the promoted games with arrows between them, moving on by themselves every 10 s. The panel form
/// counts real time and nudges the name; the full-screen form counts game time, marks its dot and can be closed.
class CPad2 : public Component {
public:
    Ref<VideoPlayer> myVideoPlayer;
    Ref<Text> GameName;
    std::vector<cpAds> ad;
    int index = 0;
    std::string GameLink;

    void InstallApp();
    void NextAero();
    void PreviousAero();

protected:
    virtual void ShowAd(int i);
    virtual Wait scrollWait() const { return realTime(10s); }

private:
    void onEnabled() override;
    void onDisabled() override;
    void frame() override;
    Routine scroll();
    TaskId scrolling_ = TaskId::None;
    float punch_ = -1;  ///< seconds into the name's nudge; negative when still
};

class CpAdsScreen : public CPad2 {
public:
    std::vector<Ref<ImageView>> dot;
    Color selectedDotColor = rgb(0xffb020);
    Color unselectedDotColor = rgb(0xffffff, 0.4f);

    void CloseCpAdsScreen() { object().setActive(false); }

protected:
    void ShowAd(int i) override;
    Wait scrollWait() const override { return gameTime(10s); }
};

/// A flipbook: the pictures up to `value`, one every 0.1 s of game time, over and over.
class Cpswipe : public Component {
public:
    int value = 0;
    std::vector<TexturePtr> Myimages;
    Ref<ImageView> currentImage;

private:
    void start() override { run(flip()); }
    Routine flip();
};

}  // namespace vx
