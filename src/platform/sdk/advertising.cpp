#include "platform/sdk/advertising.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/sdk/link_opener.h"
#include "platform/sdk/promotion_art.h"
#include "platform/sdk/reachability.h"
#include "platform/ui/theme.h"

namespace vx {
namespace {

/// Frames that a local advertisement takes to load: long enough that nothing can count on it being there at once.
constexpr int loadFrames = 30;
/// A rewarded video pays once it has played this long.
constexpr float rewardedLength = 5;
constexpr int sortingOrder = 1000;  ///< above every screen of the game
constexpr int overlapCheckFrames = 10;

std::size_t slot(AdFormat format) { return static_cast<std::size_t>(format); }
bool fullScreen(AdFormat format) { return format >= AdFormat::Interstitial; }

class LocalAdvertising;

/// The advertisements' own screen: a banner, a rectangle and a full-screen page, on a canvas of their own above the
/// game's. It counts the rewarded video down on real time, since the game stands still beneath it.
class AdScreen : public Component {
public:
    LocalAdvertising* provider = nullptr;

    Ref<Object> banner, rectangle, page;
    Ref<ImageView> bannerPicture, rectanglePicture, pagePicture;
    Ref<Text> bannerName, rectangleName, pageName, pageTagline, countdown;
    Ref<Button> close;

private:
    void frame() override;
};

class LocalAdvertising : public Advertising {
public:
    explicit LocalAdvertising(World& world) : world_(world) {}

    void initialise(std::function<void()> done) override {
        later([done = std::move(done)] { done(); });
    }

    void load(AdFormat format, std::string_view unit) override {
        Slot& s = slots_[slot(format)];
        s.unit = unit;
        s.loading = loadFrames;
    }

    bool ready(AdFormat format, std::string_view unit) const override {
        const Slot& s = slots_[slot(format)];
        return s.loaded && s.unit == unit;
    }

    void show(AdFormat format, std::string_view unit) override {
        Slot& s = slots_[slot(format)];
        if (!fullScreen(format)) {
            // Shown once it has loaded, for as long as it is wanted.
            if (s.unit != unit) return;
            screen();
            s.wanted = true;
            return;
        }
        if (!ready(format, unit) || showing_) {
            notice(format, AdEvent::DisplayFailed, "NotReady");
            return;
        }
        s.loaded = false;
        open(format);
    }

    void hide(AdFormat format, std::string_view /*unit*/) override { slots_[slot(format)].wanted = false; }

    void beginFrame() override {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            if (s.loading < 0 || --s.loading >= 0) continue;
            const auto format = static_cast<AdFormat>(i);
            if (!world_.service<Reachability>().online()) {
                notice(format, AdEvent::LoadFailed, "NoNetwork");
            } else {
                s.loaded = true;
                notice(format, AdEvent::Loaded);
            }
        }
        // Answers posted during the last frame; what they post in turn waits for the next.
        std::vector<std::function<void()>> due;
        due.swap(pending_);
        for (const auto& answer : due) guarded("an advertisement's answer", answer);
    }

    // The screen's parts

    void frame(AdScreen& screen) {
        if (showing_ && showing_ == AdFormat::Rewarded && !rewarded_) {
            watched_ += Time::realDelta;
            if (watched_ >= rewardedLength) {
                rewarded_ = true;
                notice(AdFormat::Rewarded, AdEvent::Rewarded);
            }
        }
        if (screen.countdown) {
            screen.countdown->text = !showing_ || *showing_ != AdFormat::Rewarded ? ""
                                     : rewarded_
                                         ? "Reward earned"
                                         : fmt::format("Reward in {:.0f}", std::ceil(rewardedLength - watched_));
        }
        if (world_.time().frame() % overlapCheckFrames == 0) placeSmallOnes(screen);
    }

    void clicked(AdFormat format) {
        notice(format, AdEvent::Clicked);
        const Settings& settings = world_.service<Settings>();
        world_.service<LinkOpener>().open(game_ == PromotedGame::Orrin ? settings.links.orrin : settings.links.vesk);
    }

    void closed() {
        if (!showing_) return;
        const AdFormat format = *showing_;
        showing_.reset();
        screen_->page->setActive(false);
        world_.setHeld(wasHeld_);
        if (Audio* audio = world_.findService<Audio>()) audio->setPaused(wasPaused_);
        notice(format, AdEvent::Hidden);
    }

private:
    struct Slot {
        std::string unit;
        int loading = -1;  ///< frames until the load answers; -1 while none runs
        bool loaded = false;
        bool wanted = false;  ///< a banner or rectangle asked to be shown
    };

    void later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
    void notice(AdFormat format, AdEvent event, std::string error = {}) {
        later([this, notice = AdNotice{format, event, slots_[slot(format)].unit, std::move(error)}] { tell(notice); });
    }

    void open(AdFormat format) {
        AdScreen& s = screen();
        game_ = game_ == PromotedGame::Orrin ? PromotedGame::Vesk : PromotedGame::Orrin;
        s.pagePicture->texture = promotionPicture(game_);
        s.pageName->text = promotionText(game_).name;
        s.pageTagline->text = promotionText(game_).tagline;
        s.page->setActive(true);
        showing_ = format;
        watched_ = 0;
        rewarded_ = false;
        // The game and its sound hold while the advertisement covers them, and are given back as they were.
        wasHeld_ = world_.held();
        world_.setHeld(true);
        if (Audio* audio = world_.findService<Audio>()) {
            wasPaused_ = audio->paused();
            audio->setPaused(true);
        }
        notice(format, AdEvent::Displayed);
        notice(format, AdEvent::Revenue);
    }

    /// A banner or rectangle shows only where it covers no control of the game, and only over a screen that has
    /// controls: a screen with none is one that the player watches, such as the bullet's flight.
    void placeSmallOnes(AdScreen& screen) {
        std::vector<Rect> controls;
        for (const Ref<Control>& control : world_.all<Control>()) {
            if (!control->shown() || control->object().isWithin(screen.object())) continue;
            if (const Ref<RectTransform> rect = control->object().find<RectTransform>())
                controls.push_back(rect->screenRect());
        }
        const auto place = [&controls](Object& ad, bool wanted) {
            const Rect area = ad.get<RectTransform>().screenRect();
            const bool clear = wanted && !controls.empty() && std::ranges::none_of(controls, [&](const Rect& control) {
                                   return intersect(area, control).size.x > 0;
                               });
            if (ad.active() != clear) ad.setActive(clear);
        };
        const auto wanted = [this](AdFormat format) {
            const Slot& s = slots_[slot(format)];
            return s.wanted && s.loaded && !showing_;
        };
        place(*screen.banner, wanted(AdFormat::Banner));
        place(*screen.rectangle, wanted(AdFormat::Rectangle));
    }

    static Rect intersect(Rect a, Rect b) {
        const Vec2 from = glm::max(a.origin, b.origin);
        const Vec2 to = glm::min(a.end(), b.end());
        return {from, glm::max(to - from, Vec2{0})};
    }

    AdScreen& screen();

    World& world_;
    std::array<Slot, 5> slots_;
    std::vector<std::function<void()>> pending_;
    Ref<AdScreen> screen_;
    std::optional<AdFormat> showing_;
    PromotedGame game_ = PromotedGame::Vesk;
    float watched_ = 0;  ///< real seconds of the rewarded video played
    bool rewarded_ = false;
    bool wasHeld_ = false;
    bool wasPaused_ = false;
};

void AdScreen::frame() {
    if (provider) provider->frame(*this);
}

/// A small advertisement: the picture at the left, the name and a marker at the right; pressing it opens the store.
Object& smallAd(Object& canvas, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size, Ref<ImageView>& picture,
                Ref<Text>& title) {
    RectTransform& rect = addElement(canvas, name).place(anchor, position, size);
    theme::makePanel(rect);
    rect.object().add<Button>();
    // A wide strip gives the picture its full height; a squarer box keeps room for the words beside it, which
    // would otherwise wrap a letter to a line.
    const float artWidth = std::min(size.y * 16 / 9 - 16, size.x * 0.4f);
    const float words = artWidth + 16;
    RectTransform& art = addElement(rect.object(), "Picture")
                             .place({0, 0.5f}, {8, 0}, {artWidth, std::min(size.y - 16, artWidth * 9 / 16)});
    picture = &art.object().add<ImageView>();
    picture->raycastTarget = false;
    RectTransform& label = addElement(rect.object(), "Name").stretch({words, 8, 12, size.y * 0.4f});
    title = &theme::makeLabel(label, "", std::min(size.y * 0.3f, 24.0f), Align::Left);
    RectTransform& mark = addElement(rect.object(), "Ad mark").stretch({words, size.y * 0.6f, 12, 6});
    Text& marker = theme::makeLabel(mark, "Advertisement", std::min(size.y * 0.2f, 16.0f), Align::Left);
    marker.color = theme::mutedText;
    rect.object().setActive(false);
    return rect.object();
}

AdScreen& LocalAdvertising::screen() {
    if (screen_) return *screen_;
    Object& root = world_.create("Advertisements");
    root.makePersistent();
    root.add<Canvas>().sortingOrder = sortingOrder;
    AdScreen& s = root.add<AdScreen>();
    s.provider = this;

    s.banner = &smallAd(root, "Banner", {0.5f, 0}, {0, 4}, {560, 72}, s.bannerPicture, s.bannerName);
    s.rectangle = &smallAd(root, "Rectangle", {1, 1}, {-12, -12}, {300, 120}, s.rectanglePicture, s.rectangleName);
    for (const auto& [picture, name, game] : {std::tuple{s.bannerPicture, s.bannerName, PromotedGame::Orrin},
                                              std::tuple{s.rectanglePicture, s.rectangleName, PromotedGame::Vesk}}) {
        picture->texture = promotionPicture(game);
        name->text = promotionText(game).name;
    }
    s.banner->get<Button>().onClick.connect([this] { clicked(AdFormat::Banner); });
    s.rectangle->get<Button>().onClick.connect([this] { clicked(AdFormat::Rectangle); });

    RectTransform& page = addElement(root, "Advertisement page").stretch();
    page.object().add<ImageView>().color = rgb(0x07090c, 0.97f);
    s.page = &page.object();
    RectTransform& mark = addElement(page.object(), "Ad mark").place({0, 0}, {32, 24}, {400, 40});
    Text& marker = theme::makeLabel(mark, "ADVERTISEMENT", 22);
    marker.color = theme::amber;
    marker.format.face = Face::CondensedBold;
    RectTransform& art = addElement(page.object(), "Picture").place({0.5f, 0.5f}, {0, -40}, {768, 432});
    s.pagePicture = &art.object().add<ImageView>();
    s.pagePicture->raycastTarget = false;
    s.pagePicture->preserveAspect = true;
    RectTransform& name = addElement(page.object(), "Name").place({0.5f, 1}, {0, -110}, {768, 56});
    s.pageName = &theme::makeHeading(name, "");
    s.pageName->format.align = Align::Centre;
    RectTransform& tagline = addElement(page.object(), "Tagline").place({0.5f, 1}, {0, -70}, {768, 36});
    s.pageTagline = &theme::makeLabel(tagline, "", theme::bodySize, Align::Top);
    s.pageTagline->color = theme::mutedText;
    RectTransform& countdown = addElement(page.object(), "Countdown").place({0.5f, 0}, {0, 24}, {400, 40});
    s.countdown = &theme::makeLabel(countdown, "", 26, Align::Top);
    RectTransform& close = addElement(page.object(), "Close").place({1, 0}, {-24, 20}, {150, theme::minTouch});
    s.close = &theme::makeButton(close, "Close", theme::Look::Secondary);
    s.close->onClick.connect([this] { closed(); });
    RectTransform& install = addElement(page.object(), "Install").place({0.5f, 1}, {0, -12}, {260, theme::minTouch});
    Button& installButton = theme::makeButton(install, "Install");
    installButton.onClick.connect([this] { clicked(showing_.value_or(AdFormat::Interstitial)); });
    page.object().setActive(false);

    screen_ = &s;
    return s;
}

}  // namespace

std::unique_ptr<Advertising> Advertising::local(World& world) { return std::make_unique<LocalAdvertising>(world); }

std::string_view formatName(AdFormat format) {
    static constexpr std::array<std::string_view, 5> names = {"banner", "rectangle", "interstitial", "rewarded",
                                                              "app-open"};
    return names[slot(format)];
}

}  // namespace vx
