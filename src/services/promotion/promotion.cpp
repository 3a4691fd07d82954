/*
 * Shows promotions of other games in several forms and opens the link of the one on display. Each
 * form keeps an index into its own list, moves it on by a timer or a routine, and copies the
 * chosen entry to its images and texts; a click then opens the link belonging to that entry. The
 * trailer panels also hand their pictures to a `VideoPlayer`, which advances them on its own each
 * frame.
 */
#include "services/promotion/promotion.h"

#include <cmath>

#include "platform/sdk/link_opener.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics.h"

namespace vx {
namespace {

void open(World& world, const std::string& link) { world.service<LinkOpener>().open(link); }

// Brings an index from either side back into the list: for -1 of 4, the remainder -1 becomes 3,
// the last entry. An empty list gives 0, which is no valid entry, so callers must rule that out
// before indexing.
int wrapped(int index, std::size_t count) {
    const int n = static_cast<int>(count);
    return n == 0 ? 0 : ((index % n) + n) % n;
}

}  // namespace

// A link to one game

void InhouseAdLink::created() {
    if (!openAdLinkButton) openAdLinkButton = object().find<Button>();
    if (openAdLinkButton) openAdLinkButton->onClick.connect(*this, &InhouseAdLink::Openlink);
    const Settings& settings = service<Settings>();
    if (orrinUrl.empty()) orrinUrl = settings.links.orrin;
    if (veskUrl.empty()) veskUrl = settings.links.vesk;
}

void InhouseAdLink::Openlink() {
    switch (inHouseGame) {
        case InHouseGame::Vesk:
            open(world(), veskUrl);
            analytics::LogEvent("vesk_inhouse_ad");
            break;
        case InHouseGame::Orrin:
            open(world(), orrinUrl);
            analytics::LogEvent("orrin_inhouse_ad");
            break;
    }
}

// The slider

void InhouseAdSlider::start() { UpdateAdPosition(); }

void InhouseAdSlider::UpdateAdPosition() {
    if (inhouseads.empty()) return;
    const bool odd = currentAdNo % 2 == 1;
    ImageView& incoming = odd ? *secondImage : *firstImage;
    ImageView& outgoing = odd ? *firstImage : *secondImage;
    incoming.object().setActive(true);
    incoming.color.a = 1;
    incoming.texture = inhouseads[static_cast<std::size_t>(currentAdNo)].adImage;
    const RectTransform& from = incoming.object().get<RectTransform>();
    // Drops whatever is still running. A fading picture returns to the start only when its fade
    // ends, so `adstaytime` has to outlast the 2 s fade set below.
    slides_.clear();
    slides_.push_back({&incoming, from.position, adDisplayedPosition, 0, moveSpeed, false});
    slides_.push_back({&outgoing, {}, adStartPosition, 0, 2, true});
    // Taken before `currentAdNo` moves on: from the next line, that index already means the
    // promotion to come.
    adurl = inhouseads[static_cast<std::size_t>(currentAdNo)].adlink;
    currentAdNo = wrapped(currentAdNo + 1, inhouseads.size());
    after(Seconds(adstaytime), &InhouseAdSlider::UpdateAdPosition);
}

void InhouseAdSlider::frame() {
    // On real time, so that the promotions go on while the game is paused.
    for (Slide& slide : slides_) {
        if (!slide.image || slide.elapsed >= slide.length) continue;
        // Capping at the length makes the last step land on t = 1 exactly, which places the
        // picture at its goal; later frames skip the slide.
        slide.elapsed = std::min(slide.elapsed + Time::realDelta, slide.length);
        const float t = slide.length > 0 ? slide.elapsed / slide.length : 1;
        if (slide.fading) {
            slide.image->color.a = 1 - t;
            if (t >= 1) slide.image->object().get<RectTransform>().position = slide.to;
        } else {
            slide.image->object().get<RectTransform>().position = slide.from + (slide.to - slide.from) * t;
        }
    }
}

void InhouseAdSlider::OpenGameLink() { open(world(), adurl); }

// Two pictures in turn

void InhouseAds::start() {
    show(*adImage1, currentAdIndex, shown1_);
    show(*adImage2, currentAdIndex + 1, shown2_);
    adImage1->object().get<Button>().onClick.connect(*this, &InhouseAds::OpenURL1);
    adImage2->object().get<Button>().onClick.connect(*this, &InhouseAds::OpenURL2);
    adDisplayTimer = adDisplayTime;
}

// Keeps the wrapped index in `shown`, which is `shown1_` or `shown2_`, so that a later click finds
// the entry behind that picture. The list must not be empty.
void InhouseAds::show(ImageView& image, int index, int& shown) {
    shown = wrapped(index, ads.size());
    image.texture = ads[static_cast<std::size_t>(shown)].image;
}

void InhouseAds::frame() {
    adDisplayTimer -= time().delta();
    if (adDisplayTimer > 0) return;
    ++currentAdIndex;
    adDisplayTimer = adDisplayTime;
    if (currentAdIndex >= static_cast<int>(ads.size()) - 1) currentAdIndex = 0;
    if (isAd1Displayed) {
        show(*adImage1, currentAdIndex, shown1_);
    } else {
        show(*adImage2, currentAdIndex, shown2_);
    }
    // The pictures take turns, so each is set again only every second period: with 3 s, the first
    // after 3 and 9 s, the second after 6 and 12 s.
    isAd1Displayed = !isAd1Displayed;
}

// Each picture opens what it shows, whichever of them changed last.
void InhouseAds::OpenURL1() { open(world(), ads[static_cast<std::size_t>(shown1_)].url); }
void InhouseAds::OpenURL2() { open(world(), ads[static_cast<std::size_t>(shown2_)].url); }

// A button of games in turn

void InHouseAdsButton::start() {
    if (!adsButton) adsButton = object().find<Button>();
    if (adsButton) adsButton->onClick.connect(*this, &InHouseAdsButton::ButtonURL);
}

void InHouseAdsButton::onEnabled() {
    if (gamesData.empty()) return;
    currentIndex = 0;
    showCurrent();
    cycling_ = run(cycle());
}

void InHouseAdsButton::onDisabled() {
    // The id is cleared as it is handed over, so disabling again without a running cycle stops
    // nothing.
    if (cycling_ != TaskId::None) stop(std::exchange(cycling_, TaskId::None));
}

void InHouseAdsButton::showCurrent() {
    const GamesData& game = gamesData[static_cast<std::size_t>(currentIndex)];
    if (GameName) GameName->text = game.adName;
    if (nonAnimatingImage) nonAnimatingImage->texture = game.adImage;
}

Routine InHouseAdsButton::cycle() {
    for (;;) {
        // Waits first, because `onEnabled` has already shown entry 0.
        co_await realTime(3s);
        currentIndex = wrapped(currentIndex + 1, gamesData.size());
        showCurrent();
    }
}

void InHouseAdsButton::ButtonURL() {
    if (!gamesData.empty()) open(world(), gamesData[static_cast<std::size_t>(currentIndex)].adlink);
}

// Trailers

void VideoPlayer::setClip(const std::vector<TexturePtr>& clip) {
    // Only the address is kept: the caller's list must stay alive and in place while it plays, so
    // `ad` must not be resized under a running trailer.
    clip_ = &clip;
    elapsed_ = 0;
    if (screen && !clip.empty()) screen->texture = clip.front();
}

void VideoPlayer::frame() {
    if (!clip_ || clip_->empty() || !screen) return;
    elapsed_ += Time::realDelta;
    // At 12 pictures a second, 2.75 s gives 33, which in a clip of 30 is picture 3 of the second
    // round.
    const auto frame = static_cast<std::size_t>(elapsed_ * rate) % clip_->size();
    screen->texture = (*clip_)[frame];
}

void CPad2::onEnabled() {
    if (ad.empty()) return;
    if (GameLink.empty()) GameLink = ad[static_cast<std::size_t>(index)].GameLink;
    ShowAd(index);
    scrolling_ = run(scroll());
}

void CPad2::onDisabled() {
    if (scrolling_ != TaskId::None) stop(std::exchange(scrolling_, TaskId::None));
}

Routine CPad2::scroll() {
    for (;;) {
        // The arrows do not restart this wait, so an automatic move can follow soon after a press.
        co_await scrollWait();
        NextAero();
    }
}

void CPad2::ShowAd(int i) {
    const cpAds& shown = ad[static_cast<std::size_t>(i)];
    if (GameName) GameName->text = shown.GameName;
    // Starts the nudge in `frame`. The full-screen override leaves this out, so its name stays
    // still.
    punch_ = 0;
    if (myVideoPlayer) myVideoPlayer->setClip(shown.videoClip);
    GameLink = shown.GameLink;
}

void CPad2::frame() {
    if (punch_ < 0 || !GameName) return;
    // A nudge of the name that dies away over a second: ten swings, on real time.
    punch_ += Time::realDelta;
    const float t = std::min(punch_, 1.0f);
    // At t = 0.025 the sine peaks at 1, so the swing is 3.9 and the scale 1.078. At t = 1 the
    // factor 1 - t is zero, which leaves the name at its normal size when the nudge ends.
    const float swing = 4 * (1 - t) * std::sin(t * 10 * 2 * 3.14159265f);
    GameName->object().setLocalScale(Vec3{1 + swing * 0.02f});
    if (punch_ >= 1) punch_ = -1;
}

void CPad2::NextAero() {
    if (ad.empty()) return;
    index = wrapped(index + 1, ad.size());
    ShowAd(index);
}

void CPad2::PreviousAero() {
    if (ad.empty()) return;
    index = wrapped(index - 1, ad.size());
    ShowAd(index);
}

void CPad2::InstallApp() { open(world(), GameLink); }

void CpAdsScreen::ShowAd(int i) {
    for (const Ref<ImageView>& each : dot) each->color = unselectedDotColor;
    // An entry without a dot of its own leaves them all unselected.
    if (static_cast<std::size_t>(i) < dot.size()) dot[static_cast<std::size_t>(i)]->color = selectedDotColor;
    const cpAds& shown = ad[static_cast<std::size_t>(i)];
    if (GameName) GameName->text = shown.GameName;
    if (myVideoPlayer) myVideoPlayer->setClip(shown.videoClip);
    GameLink = shown.GameLink;
}

Routine Cpswipe::flip() {
    for (;;) {
        // `value` is included, so 3 shows four pictures in 0.4 s and must be a valid index. It
        // must not be negative either: the wait sits inside this loop, and without it the outer
        // loop would never yield.
        for (int i = 0; i <= value; ++i) {
            currentImage->texture = Myimages[static_cast<std::size_t>(i)];
            co_await gameTime(0.1s);
        }
    }
}

}  // namespace vx
