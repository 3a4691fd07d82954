/*
 * Lays out the requirement icons from the rifle in hand, the missions won and the attachment
 * levels bought. The count of missions won picks a row of the table; each filled slot of the row
 * names a quality and a marking rule, and levelKey gives the preference that the rule is tested
 * against. The work is redone from the preferences each frame, so a purchase shows without a call
 * from elsewhere. Quality values double as array indices throughout.
 */
#include "menu/icon_handler.h"

#include "platform/storage/preferences.h"
#include "platform/ui/layout.h"
#include "services/names/keys.h"

namespace vx {
namespace requirements {
namespace {

constexpr Slot met(Quality quality) { return {quality, Mark::Met}; }

}  // namespace

// The index is the number of missions won, and an empty slot leaves its place without an icon.
// With 2 won, damage goes to Pos1 as met and zoom to Pos2, judged by the scope level.
const std::array<Row, 17>& rows() {
    using enum Quality;
    // The array would accept fewer rows and fill up with empty ones, so a dropped row shifts the
    // later missions without an error.
    static const std::array<Row, 17> table{{
        {{met(Damage), met(Range), {}}},
        {{met(Damage), met(Magazine), met(Zoom)}},
        {{met(Damage), Slot{Zoom, Mark::ExactlyOne}, {}}},
        {{met(Damage), met(Magazine), {}}},
        {{Slot{Magazine, Mark::ExactlyOne}, met(Range), {}}},
        {{met(Damage), met(Zoom), {}}},
        {{met(Zoom), Slot{Range, Mark::ExactlyOneUnmetOnly}, {}}},
        {{met(Damage), met(Range), {}}},
        {{Slot{Damage, Mark::ExactlyOneUnmetOnly}, met(Zoom), met(Magazine)}},
        {{met(Damage), met(Magazine), met(Range)}},
        {{Slot{Zoom, Mark::AtLeastTwo}, met(Range), {}}},
        {{met(Damage), met(Zoom), {}}},
        {{Slot{Magazine, Mark::AtLeastTwo}, met(Range), {}}},
        {{met(Damage), met(Magazine), {}}},
        {{met(Zoom), Slot{Range, Mark::AtLeastTwo}, {}}},
        {{met(Magazine), met(Zoom), {}}},
        {{Slot{Damage, Mark::AtLeastTwo}, met(Zoom), met(Range)}},
    }};
    return table;
}

// Range is read from the muzzle and damage from the ammunition; damage leaves the switch for the
// final return.
std::string_view levelKey(Quality quality) {
    switch (quality) {
        case Quality::Zoom: return keys::gunScope;
        case Quality::Magazine: return keys::gunMagazine;
        case Quality::Range: return keys::gunMuzzle;
        case Quality::Damage: break;
    }
    return keys::gunAmmo;
}

}  // namespace requirements

void IconHandler::frame() {
    using requirements::Mark;
    using requirements::Quality;
    const Preferences& preferences = service<Preferences>();
    // The order must follow Quality's enumerators: Zoom 0, Magazine 1, Range 2, Damage 3.
    const std::array<Ref<Object>, 4> icons{ZoomIcon, MagazineIcon, RangeIcon, DamageIcon};
    const std::array<Ref<Object>, 4> slots{Pos1, Pos2, Pos3, Pos4};
    const auto place = [&](Quality quality, int slot) {
        Object& icon = *icons[static_cast<std::size_t>(quality)];
        icon.setActive(true);
        const Object& at = *slots[static_cast<std::size_t>(slot)];
        // On a screen the slot is a place in the layout; in the world, a point.
        const Ref<RectTransform> iconRect = icon.find<RectTransform>();
        const Ref<RectTransform> slotRect = at.find<RectTransform>();
        if (iconRect && slotRect) {
            // Anchors and pivot go along with the position, so the icon takes over the slot's
            // whole placement; its size stays its own.
            iconRect->anchorMin = slotRect->anchorMin;
            iconRect->anchorMax = slotRect->anchorMax;
            iconRect->pivot = slotRect->pivot;
            iconRect->position = slotRect->position;
        } else {
            icon.setPosition(at.position());
        }
    };
    // An empty optional leaves that mark as it was, which is different from passing false.
    const auto marks = [&](Quality quality, std::optional<bool> metMark, std::optional<bool> unmetMark) {
        Object& icon = *icons[static_cast<std::size_t>(quality)];
        if (metMark) icon.child(0).setActive(*metMark);
        if (unmetMark) icon.child(1).setActive(*unmetMark);
    };

    const int gun = preferences.getInt(keys::gun);
    // Rifle 1 gets the four icons as met, zoom in Pos1 through damage in Pos4, whatever the
    // progress.
    if (gun == 1) {
        for (int q = 0; q < 4; ++q) {
            place(static_cast<Quality>(q), q);
            marks(static_cast<Quality>(q), true, std::nullopt);
        }
        return;
    }
    if (gun != 0) return;
    const int won = preferences.getInt(keys::levelComplete);
    // The count becomes an index below, so it must lie within 0 to 16; outside that the icons stay
    // untouched.
    if (won < 0 || won >= std::ssize(requirements::rows())) return;
    const requirements::Row& row = requirements::rows()[static_cast<std::size_t>(won)];
    std::array<bool, 4> placed{};
    for (int s = 0; s < 3; ++s) {
        const auto& slot = row.slots[static_cast<std::size_t>(s)];
        if (!slot) continue;
        place(slot->quality, s);
        placed[static_cast<std::size_t>(slot->quality)] = true;
        const int level = preferences.getInt(requirements::levelKey(slot->quality));
        switch (slot->mark) {
            case Mark::Met: marks(slot->quality, true, std::nullopt); break;
            case Mark::ExactlyOne:
                // A level of 2 or more matches neither test, so both marks keep their state.
                if (level == 1) marks(slot->quality, true, false);
                if (level == 0) marks(slot->quality, false, true);
                break;
            case Mark::ExactlyOneUnmetOnly:
                if (level == 1) marks(slot->quality, true, false);
                if (level == 0) marks(slot->quality, std::nullopt, true);
                break;
            case Mark::AtLeastTwo:
                // Level 2 counts as met; levels 0 and 1 light the unmet mark and leave the other
                // alone.
                if (level >= 2)
                    marks(slot->quality, true, false);
                else
                    marks(slot->quality, std::nullopt, true);
                break;
        }
    }
    // Every icon that the row does not place is put away, so that no slot shows a stale icon.
    for (std::size_t q = 0; q < icons.size(); ++q) {
        if (!placed[q]) icons[q]->setActive(false);
    }
}

}  // namespace vx
