/*
 * Runs the attachment shop and the guided first purchase in it. `open` records the chosen kind in
 * `Dummy`, and browsing, pricing, labels and buying find the kind again through `openKind`, so it
 * must be set before they can act. Browsing only previews a level on the models; `BuyPart` asks
 * for confirmation, and `ConfirmBuyPart` pays and stores the level. `frame` keeps the buttons in
 * step with what is shown and stored, and `restoreOwned` ends the preview.
 */
#include "menu/upgradation_of_guns.h"

#include <cctype>

#include <fmt/format.h>

#include "menu/gun_selection.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/objects.h"

namespace vx {
namespace {

using catalogue::Kind;

// Accepts an empty reference, so callers can pass panels and buttons that the scene leaves unset.
void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool active(const Ref<Object>& object) { return object && object->activeInScene(); }

/// Switches the model's colliders, animators and turntable together: the shop holds the rifle still.
void holdStill(Object& model, bool still) {
    for (const auto& component : model.components()) {
        Component* c = component.get();
        // Only these three kinds of component are switched; others on the model keep their state.
        if (dynamic_cast<Collider*>(c) || dynamic_cast<Animator*>(c) || dynamic_cast<Turntable*>(c))
            c->setEnabled(!still);
    }
}

/// The variants of `kind` on `model`: the children of the part named for the kind, under the model's first child.
std::vector<Ref<Object>> variantsOn(const Object& model, Kind kind) {
    std::vector<Ref<Object>> variants;
    if (model.childCount() == 0) return variants;
    const Ref<Object> part = model.child(0).childNamed(catalogue::attachment(kind).value);
    if (!part) return variants;
    // A child's position is its level: index 0 is the standard part, 1 upward are the levels for
    // sale. Reordering the children in the scene would change what each purchase shows.
    for (Object* variant : part->children()) variants.emplace_back(variant);
    return variants;
}

}  // namespace

Ref<UpgradeTutorial> UpgradeTutorial::instance;

void UpgradationOfGuns::start() {
    k = l = m = n = 0;
    show(BuyButton, false);
}

void UpgradationOfGuns::onEnabled() {
    guard([&] { FCamera = world().find(objects::mainCamera); });
}

void UpgradationOfGuns::play(const Template& sound) {
    if (sound) world().instantiate(sound);
}

// Searches the catalogue for the name held in `Dummy`. The same catalogue name also finds the part
// on the model and appears in the label, so the three must stay equal.
std::optional<Kind> UpgradationOfGuns::openKind() const {
    for (int kind = 0; kind < catalogue::kindCount; ++kind) {
        if (catalogue::attachments[static_cast<std::size_t>(kind)].value == Dummy) return static_cast<Kind>(kind);
    }
    return std::nullopt;
}

// Returns a reference, so `showLevel` can assign through it. Ammo leaves the switch and takes the
// final return, which gives every path a value.
int& UpgradationOfGuns::indexOf(Kind kind) {
    switch (kind) {
        case Kind::Scope: return k;
        case Kind::Muzzle: return l;
        case Kind::Magazine: return m;
        case Kind::Ammo: break;
    }
    return n;
}

std::vector<Ref<Object>>& UpgradationOfGuns::variantsOf(Kind kind) {
    switch (kind) {
        case Kind::Scope: return Scopes;
        case Kind::Muzzle: return Muzzles;
        case Kind::Magazine: return Magazines;
        case Kind::Ammo: break;
    }
    return Ammos;
}

int UpgradationOfGuns::shownLevel() const {
    const auto kind = openKind();
    if (!kind) return 0;
    // `indexOf` is not const because it hands out a writable reference; here the value is only
    // read. The result 0 means either the standard part or no open kind, and both purchase steps
    // refuse it.
    return const_cast<UpgradationOfGuns*>(this)->indexOf(*kind);
}

void UpgradationOfGuns::UpgradeButtonWork() {
    show(Gun_Selection, false);
    show(UpgradePanel, true);
    if (MainMenu::Instance) MainMenu::Instance->BackString = "GunUpgradation";
}

void UpgradationOfGuns::open(Kind kind) {
    UpgradeButtonWork();
    guard([&] {
        play(ClickSound);
        for (std::size_t g = 0; g < std::min<std::size_t>(Guns.size(), 4); ++g) {
            if (!Guns[g]) continue;
            // Stopping the model comes before the fixed angle, because an enabled `Turntable`
            // would write its sway over that angle on its next frame.
            holdStill(*Guns[g], true);
            Guns[g]->setEuler({0, 90, 0});
        }
        if (const Ref<Object> camera = world().find(objects::mainCamera)) {
            MyCameraFollow& follow = camera->get<MyCameraFollow>();
            follow.setEnabled(true);
            // Only the target and offset change here; `MyCameraFollow` covers the distance over
            // its physics steps, so switching kinds glides the camera instead of jumping.
            follow.target = world().findWithTag(catalogue::attachment(kind).cameraTag);
            follow.offset = catalogue::attachment(kind).cameraOffset;
        }
    });
    // Must come before `showLevel`, which asks `openKind` what to show and returns at once when it
    // finds none.
    Dummy = std::string(catalogue::attachment(kind).value);
    for (std::size_t mark = 0; mark < KindMarks.size(); ++mark)
        show(KindMarks[mark], mark == static_cast<std::size_t>(kind));
    guard([&] {
        for (std::size_t g = 0; g < std::min<std::size_t>(Guns.size(), 4); ++g) {
            // The list is taken from the active model and later limits how far `browse` may step.
            if (active(Guns[g])) variantsOf(kind) = variantsOn(*Guns[g], kind);
        }
    });
    // The next level to buy; with all three bought, the top one.
    const int owned = std::clamp(catalogue::level(service<Preferences>(), kind), 0, catalogue::topLevel);
    // With level 1 owned this shows 2; with 3 owned, 4 is cut back to 3. The clamp above keeps an
    // out-of-range stored number from selecting a variant that does not exist.
    showLevel(std::min(owned + 1, catalogue::topLevel));
}

// Changes all the models, not just the active one, so switching rifles keeps the same preview.
// Level 2 shows child 2 and hides 0, 1 and 3. Nothing is stored here.
void UpgradationOfGuns::showLevel(int level) {
    const auto kind = openKind();
    if (!kind) return;
    indexOf(*kind) = level;
    for (std::size_t g = 0; g < std::min<std::size_t>(Guns.size(), 4); ++g) {
        if (!Guns[g]) continue;
        const auto variants = variantsOn(*Guns[g], *kind);
        for (std::size_t v = 0; v < variants.size(); ++v) show(variants[v], static_cast<int>(v) == level);
    }
    // Level 0 is the standard part and has no price, so the text is emptied.
    if (PriceOfPart) PriceOfPart->text = level >= 1 ? std::to_string(catalogue::price(*kind, level)) : std::string();
    describe();
}

void UpgradationOfGuns::describe() {
    const auto kind = openKind();
    if (!PartLevel || !kind) return;
    const int level = indexOf(*kind);
    const std::string name = fmt::format("{}", catalogue::attachment(*kind).value);
    std::string upper;
    // `std::toupper` is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned.
    for (const char letter : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Reads the stored level afresh, so calling this again after a purchase is enough to add the
    // fitted mark.
    const bool fitted = level == catalogue::level(service<Preferences>(), *kind);
    PartLevel->text = level == 0 ? fmt::format("{}  STANDARD", upper)
                                 : fmt::format("{}  LEVEL {} OF {}", upper, level, catalogue::topLevel);
    if (fitted) PartLevel->text += "  <color=#ffb020>FITTED</color>";
}

void UpgradationOfGuns::browse(int step) {
    guard([&] {
        const auto kind = openKind();
        if (!kind) return;
        // An empty variant list gives 0 instead of -1. With four variants the last index is 3, so
        // a step from 3 to 4 is refused, without a click sound.
        const int last = std::max(static_cast<int>(variantsOf(*kind).size()) - 1, 0);
        const int next = indexOf(*kind) + step;
        if (next < 0 || next > std::min(last, catalogue::topLevel)) return;
        play(ClickSound);
        showLevel(next);
    });
}

void UpgradationOfGuns::frame() {
    guard([&] {
        constexpr std::array<const char*, 4> names{"Hunting Rifle", "DSR 50", "KM 50", "M21"};
        for (std::size_t g = 0; g < std::min<std::size_t>(Guns.size(), 4); ++g) {
            // The names pair with `Guns` by index, so both must keep the same order.
            if (active(Guns[g]) && GunName) GunName->text = names[g];
        }
        show(hidecoins, active(UpgradePanel));
        struct Row {
            float back, level;
            const char* text;
        };
        // Fixed figures for the third and fourth models, in the order of `displays` below; row 0
        // belongs to model 2, hence `model - 2`. The first two models' figures are not written
        // here.
        constexpr std::array<std::array<Row, 4>, 2> fixed{{
            {{{0.8f, 0.75f, "75%"}, {0.8f, 0.78f, "780ft"}, {0.7f, 0.5f, "5X"}, {0.8f, 0.5f, "4"}}},
            {{{0.9f, 0.85f, "85%"}, {0.9f, 0.88f, "880ft"}, {0.8f, 0.7f, "7X"}, {0.9f, 0.85f, "85%"}}},
        }};
        const std::array<Ref<Object>, 4> displays{Damage, Range, MaxZoom, Stability};
        for (std::size_t model = 2; model < 4 && model < Guns.size(); ++model) {
            if (!active(Guns[model])) continue;
            for (std::size_t s = 0; s < displays.size(); ++s) {
                const Row& row = fixed[model - 2][s];
                if (displays[s]) setStat(*displays[s], row.back, row.level, row.text);
            }
        }
        if (!active(UpgradePanel)) return;
        const auto kind = openKind();
        if (!kind) return;
        const int shown = indexOf(*kind);
        // A lower level than the one owned may be bought again; only the level owned cannot.
        const bool buyable = shown >= 1 && shown != catalogue::level(service<Preferences>(), *kind);
        // Exactly one of the two buttons shows. With level 2 stored, levels 1 and 3 offer Buy,
        // while 0 and 2 offer Equip.
        show(BuyButton, buyable);
        show(EquipButton, !buyable);
    });
}

// Takes no coins: it only chooses between the confirmation and the refusal panel. A balance equal
// to the price is enough.
void UpgradationOfGuns::BuyPart() {
    play(ClickSound);
    guard([&] {
        const auto kind = openKind();
        const int shown = shownLevel();
        if (!kind || shown < 1 || shown == catalogue::level(service<Preferences>(), *kind)) return;
        const bool affordable = service<Preferences>().getInt(keys::coins) >= catalogue::price(*kind, shown);
        if (ConfirmText)
            ConfirmText->text = fmt::format("{} level {} for {} coins", catalogue::attachment(*kind).value, shown,
                                            catalogue::price(*kind, shown));
        show(affordable ? ConfirmPanel : SorryPanel, true);
        if (affordable && *kind == Kind::Scope && shown == 1 && MyLevelSelection::Instance &&
            MyLevelSelection::Instance->backon)
            MyLevelSelection::Instance->backon->interactable = true;
    });
    if (MainMenu::Instance) MainMenu::Instance->BackString = "Upgrade";
}

void UpgradationOfGuns::ConfirmBuyPart() {
    if (!active(ConfirmPanel)) return;  // a second tap on a confirmation already taken
    if (MyLevelSelection::Instance) MyLevelSelection::Instance->devalue = false;
    guard([&] {
        play(SoundOfGunUpgrade);
        // Hidden before the payment, so that a second tap fails the check at the top and cannot
        // pay twice.
        show(ConfirmPanel, false);
        show(TutorialTopImage, false);
        show(world().find("Upgrade Image"), false);
        show(world().find("Tutorial BG"), false);
    });
    const auto kind = openKind();
    const int shown = shownLevel();
    Preferences& preferences = service<Preferences>();
    if (kind && shown >= 1) {
        // The level is written only after `pay` succeeds; otherwise the stored level stays and the
        // refusal panel opens.
        if (catalogue::pay(preferences, catalogue::price(*kind, shown))) {
            preferences.set(catalogue::attachment(*kind).levelKey, shown);
            preferences.save();
        } else {
            show(SorryPanel, true);
        }
    }
    describe();
    if (UpgradeTutorial::instance) UpgradeTutorial::instance->finish();
    if (MainMenu::Instance) MainMenu::Instance->BackString = "GunUpgradation";
}

// Serves both the confirmation and the refusal panel, so it hides the two without asking which was
// open.
void UpgradationOfGuns::CancelBuyPart() {
    show(ConfirmPanel, false);
    show(SorryPanel, false);
    if (MainMenu::Instance) MainMenu::Instance->BackString = "GunUpgradation";
}

// Stores nothing, since a bought level is already saved by `ConfirmBuyPart`; it sets the models
// moving again and goes back.
void UpgradationOfGuns::Equip() {
    for (std::size_t g = 0; g < std::min<std::size_t>(Guns.size(), 4); ++g) {
        if (Guns[g]) holdStill(*Guns[g], false);
    }
    if (MainMenu::Instance) MainMenu::Instance->Back();
}

void UpgradationOfGuns::restoreOwned() {
    const Preferences& preferences = service<Preferences>();
    // Goes through every kind, not just the open one, because opening another kind leaves the
    // earlier preview on the models. With level 1 stored and 3 previewed, child 1 is shown again.
    for (int kind = 0; kind < catalogue::kindCount; ++kind) {
        const int owned = std::clamp(catalogue::level(preferences, static_cast<Kind>(kind)), 0, catalogue::topLevel);
        for (std::size_t g = 0; g < std::min<std::size_t>(Guns.size(), 4); ++g) {
            if (!Guns[g]) continue;
            const auto variants = variantsOn(*Guns[g], static_cast<Kind>(kind));
            for (std::size_t v = 0; v < variants.size(); ++v) show(variants[v], static_cast<int>(v) == owned);
            holdStill(*Guns[g], false);
        }
    }
    Dummy.clear();
}

// The guided first purchase

void UpgradeTutorial::onEnabled() {
    // `ConfirmBuyPart` reaches the guidance through this reference, which stays set after the
    // guidance ends.
    instance = this;
    flag = false;
    lock(true);
    for (const Ref<Object>& shown : {UpgradeTopTutorialImage, BottomPanelBG, RecommendedArrow, RecommendedImage,
                                     BuyArrow, BuyImage, ConfirmBuyArrow, ConfirmBuyImage})
        show(shown, true);
}

void UpgradeTutorial::lock(bool locked) {
    for (const Ref<Object>& holder : {IgonreButton, ConfirmCancelButton}) {
        if (!holder) continue;
        if (const Ref<Button> button = holder->find<Button>()) button->interactable = !locked;
    }
}

void UpgradeTutorial::frame() {
    // `flag` makes this happen once per enabling: the arrow to Buy goes when the confirmation
    // first appears.
    if (!flag && active(ConfirmPanel)) {
        show(BuyArrow, false);
        flag = true;
    }
}

void UpgradeTutorial::finish() {
    // Called on each confirmed purchase; once the guidance has disabled itself below, later calls
    // stop here and leave the buttons alone.
    if (!enabled()) return;
    lock(false);
    for (const Ref<Object>& hidden : {UpgradeTopTutorialImage, BottomPanelBG, RecommendedArrow, RecommendedImage,
                                      BuyArrow, BuyImage, ConfirmBuyArrow, ConfirmBuyImage})
        show(hidden, false);
    setEnabled(false);
}

}  // namespace vx
