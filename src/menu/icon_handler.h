#pragma once

#include "platform/scene/component.h"

namespace vx {

/// On the mission grid: up to four icons that tell what the next mission asks of the rifle (zoom, magazine, range,
/// damage), each marked met or not by the attachments bought, laid out every frame from the progress.
class IconHandler : public Component {
public:
    /// Each with the met mark as child 0 and the unmet mark as child 1.
    Ref<Object> ZoomIcon, MagazineIcon, RangeIcon, DamageIcon;
    Ref<Object> Pos1, Pos2, Pos3, Pos4;  ///< the slots, left to right

private:
    void frame() override;
};

namespace requirements {

enum class Quality : std::uint8_t { Zoom, Magazine, Range, Damage };
/// How an icon is marked: met whatever was bought, or by an attachment level that the mission asks for.
enum class Mark : std::uint8_t { Met, ExactlyOne, ExactlyOneUnmetOnly, AtLeastTwo };

struct Slot {
    Quality quality;
    Mark mark;
};
/// What mission `wins` + 1 asks of the hunting rifle, slot by slot; up to three slots are used.
struct Row {
    std::array<std::optional<Slot>, 3> slots;
};

/// The rows for 0 to 16 missions won; after that the icons keep their state.
const std::array<Row, 17>& rows();
/// The attachment a quality's level is read from.
std::string_view levelKey(Quality quality);

}  // namespace requirements

}  // namespace vx
