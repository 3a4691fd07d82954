/*
 * Draws each icon from vector shapes on a grid of 100 units and hands it out as an image or as a
 * kept texture. draw makes a fresh Sketch, runs the one case for the icon and takes the picture
 * out at the end. Within a case the order matters: later shapes cover earlier ones, and a cut
 * removes only what is already there. texture calls draw the first time an icon is asked for at a
 * given size and answers from its static map after that.
 */
#include "content/art/ui/icons.h"

#include <cmath>
#include <map>

#include "platform/ui/vector_art.h"

namespace vx::icons {
namespace {

constexpr Color white = rgb(0xffffff);
constexpr Color gold = rgb(0xffc233);
constexpr Color goldDark = rgb(0xc98a12);
constexpr Color red = rgb(0xe8424a);

/// Draws on a grid of 100 units, whatever the size of the picture.
class Sketch {
public:
    // One unit is a hundredth of the side, so at 128 pixels it is 1.28 and the grid's centre (50,
    // 50) falls on pixel 64.
    explicit Sketch(int size) : image_(size, size), unit_(static_cast<float>(size) / 100.0f) {}

    Vec2 at(float x, float y) const { return Vec2{x, y} * unit_; }
    float u(float length) const { return length * unit_; }

    void circle(float x, float y, float r, Color c) { image_.fill(Path().circle(at(x, y), u(r)), c); }
    void ring(float x, float y, float r, float w, Color c) { image_.stroke(Path().circle(at(x, y), u(r)), u(w), c); }
    void box(float x, float y, float w, float h, float r, Color c) {
        image_.fill(Path().roundedRect({at(x, y), Vec2{w, h} * unit_}, u(r)), c);
    }
    void shape(std::initializer_list<Vec2> corners, Color c) { image_.fill(scaled(corners), c); }
    void line(std::initializer_list<Vec2> points, float w, Color c) {
        Path path;
        // The path has no moveTo, so its first lineTo serves as the starting point.
        for (const Vec2& p : points) path.lineTo(p * unit_);
        image_.stroke(path, u(w), c);
    }
    void arc(float x, float y, float r, float from, float to, float w, Color c) {
        image_.stroke(Path().arc(at(x, y), u(r), from, to), u(w), c);
    }
    // Takes a path already in pixels, unlike cutCircle and cutLine, which scale for themselves.
    // Build it with `at` and `u`, or the hole lands in the wrong place at any size but 100.
    void cut(const Path& path) { image_.erase(path); }
    void cutCircle(float x, float y, float r) { image_.erase(Path().circle(at(x, y), u(r))); }
    void cutLine(std::initializer_list<Vec2> points, float w) {
        Path path;
        for (const Vec2& p : points) path.lineTo(p * unit_);
        image_.eraseStroke(path, u(w));
    }
    // Also expects pixels: nothing is scaled here, so the callers convert their points first.
    void fill(const Path& path, Color c) { image_.fill(path, c); }
    Image take() { return image_.take(); }

private:
    Path scaled(std::initializer_list<Vec2> corners) const {
        std::vector<Vec2> points;
        for (const Vec2& p : corners) points.push_back(p * unit_);
        return Path().polygon(points);
    }

    VectorImage image_;
    float unit_;
};

// Walks ten corners in steps of 36 degrees, outer and inner by turns. It starts at -90 degrees,
// which is straight up because y grows downwards: a centre of (50, 53) with an outer radius of 46
// puts the tip at (50, 7). The points stay in the units of `centre`, so callers scale them before
// filling.
std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + r * Vec2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

}  // namespace

Image draw(Icon icon, int size) {
    Sketch s(size);
    switch (icon) {
        case Icon::Coin: {
            // The gold disc is smaller and sits higher, so both tops meet at y 6 while the dark
            // one reaches 94 against 88 below. The 6 units left over read as the coin's thickness.
            s.circle(50, 50, 44, goldDark);
            s.circle(50, 47, 41, gold);
            s.ring(50, 47, 31, 4, goldDark);
            std::vector<Vec2> star = starPoints({50, 47}, 20, 8.5f);
            for (Vec2& p : star) p *= static_cast<float>(size) / 100.0f;
            s.fill(Path().polygon(star), goldDark);
            break;
        }
        case Icon::Lock:
            // The half ring from 180 to 360 degrees is the upper half. Its ends at y 40 run on as
            // two straight legs to 48, past the body's top at 44, so no gap shows between shackle
            // and body.
            s.arc(50, 40, 20, 180, 360, 10, white);
            s.line({{30, 40}, {30, 48}}, 10, white);
            s.line({{70, 40}, {70, 48}}, 10, white);
            s.box(18, 44, 64, 48, 9, white);
            // The keyhole is erased, not painted, so whatever lies behind the icon shows through.
            // It has to follow the body, which would otherwise fill it in again.
            s.cutCircle(50, 62, 7);
            s.cutLine({{50, 64}, {50, 78}}, 6);
            break;
        case Icon::Star: {
            std::vector<Vec2> star = starPoints({50, 53}, 46, 19);
            for (Vec2& p : star) p *= static_cast<float>(size) / 100.0f;
            s.fill(Path().polygon(star), gold);
            break;
        }
        case Icon::Gear:
            for (int i = 0; i < 8; ++i) {
                const float angle = glm::radians(45.0f * static_cast<float>(i));
                const Vec2 d{std::cos(angle), std::sin(angle)};
                // Each tooth starts 26 units from the centre, inside the disc's radius of 31, so
                // the disc covers the inner ends and no seam is left.
                s.line({Vec2{50, 50} + d * 26.0f, Vec2{50, 50} + d * 40.0f}, 15, white);
            }
            s.circle(50, 50, 31, white);
            s.cutCircle(50, 50, 13);
            break;
        case Icon::Pause:
            s.box(24, 18, 18, 64, 5, white);
            s.box(58, 18, 18, 64, 5, white);
            break;
        case Icon::Play: s.shape({{28, 14}, {84, 50}, {28, 86}}, white); break;
        case Icon::Home:
            s.shape({{50, 10}, {92, 48}, {80, 48}, {80, 88}, {20, 88}, {20, 48}, {8, 48}}, white);
            // The size is scaled by hand because `cut` takes pixels. The door ends at y 88, level
            // with the bottom of the walls, so it is open below.
            s.cut(Path().roundedRect({s.at(41, 60), Vec2{18, 28} * (static_cast<float>(size) / 100.0f)}, s.u(3)));
            break;
        case Icon::Restart:
            // The arc covers 280 degrees and leaves a gap of 80. Its end at -60 degrees lies near
            // (65, 26), inside the arrowhead drawn next; changing the radius or that angle means
            // moving the arrowhead too.
            s.arc(50, 52, 30, -60, 220, 11, white);
            s.shape({{60, 6}, {82, 28}, {54, 34}}, white);
            break;
        case Icon::Sound:
            s.shape({{12, 38}, {30, 38}, {52, 18}, {52, 82}, {30, 62}, {12, 62}}, white);
            s.arc(52, 50, 16, -45, 45, 7, white);
            s.arc(52, 50, 32, -45, 45, 7, white);
            break;
        case Icon::Music:
            s.circle(30, 76, 13, white);
            s.circle(74, 66, 13, white);
            s.line({{40, 76}, {40, 22}}, 7, white);
            s.line({{84, 66}, {84, 12}}, 7, white);
            // The beam runs from x 37 to 87, which matches the outer edges of the two stems, 7
            // wide and centred on 40 and 84.
            s.shape({{37, 16}, {87, 6}, {87, 22}, {37, 32}}, white);
            break;
        case Icon::Scope:
            s.ring(50, 50, 38, 7, white);
            s.line({{50, 6}, {50, 36}}, 4, white);
            s.line({{50, 64}, {50, 94}}, 4, white);
            s.line({{6, 50}, {36, 50}}, 4, white);
            s.line({{64, 50}, {94, 50}}, 4, white);
            s.circle(50, 50, 3.5f, red);
            break;
        case Icon::Bullet:
            s.fill(Path()
                       .moveTo(s.at(38, 40))
                       .quadTo(s.at(38, 10), s.at(50, 4))
                       .quadTo(s.at(62, 10), s.at(62, 40))
                       .close(),
                   gold);
            s.box(36, 42, 28, 46, 3, goldDark);
            s.box(33, 86, 34, 8, 2, goldDark);
            break;
        case Icon::Crosshair:
            s.ring(50, 50, 30, 5, white);
            s.line({{50, 4}, {50, 32}}, 5, white);
            s.line({{50, 68}, {50, 96}}, 5, white);
            s.line({{4, 50}, {32, 50}}, 5, white);
            s.line({{68, 50}, {96, 50}}, 5, white);
            s.circle(50, 50, 3, white);
            break;
        case Icon::Skull:
            s.circle(50, 42, 34, white);
            s.box(32, 56, 36, 30, 8, white);
            s.cutCircle(37, 45, 10);
            s.cutCircle(63, 45, 10);
            s.cut(Path().polygon({s.at(50, 58), s.at(56, 68), s.at(44, 68)}));
            // The slits between the teeth run to y 88, past the jaw's bottom at 86, so they open
            // at the edge.
            s.cutLine({{42, 78}, {42, 88}}, 4);
            s.cutLine({{50, 78}, {50, 88}}, 4);
            s.cutLine({{58, 78}, {58, 88}}, 4);
            break;
        case Icon::Heart:
            // The two halves mirror each other about x 50: every x on one side pairs with 100
            // minus it on the other, as 8 with 92. Change both to keep the heart even.
            s.fill(Path()
                       .moveTo(s.at(50, 90))
                       .cubicTo(s.at(8, 62), s.at(2, 34), s.at(20, 20))
                       .cubicTo(s.at(34, 10), s.at(48, 18), s.at(50, 30))
                       .cubicTo(s.at(52, 18), s.at(66, 10), s.at(80, 20))
                       .cubicTo(s.at(98, 34), s.at(92, 62), s.at(50, 90))
                       .close(),
                   red);
            break;
        case Icon::Clock:
            s.ring(50, 50, 38, 9, white);
            s.line({{50, 50}, {50, 26}}, 8, white);
            s.line({{50, 50}, {68, 60}}, 8, white);
            break;
        case Icon::Video:
            s.box(6, 24, 62, 52, 9, white);
            s.shape({{72, 42}, {94, 26}, {94, 74}, {72, 58}}, white);
            s.cut(Path().polygon({s.at(28, 38), s.at(48, 50), s.at(28, 62)}));
            break;
        // Count is no icon; asking for it yields the picture with nothing drawn on it.
        case Icon::Count: break;
    }
    return s.take();
}

const TexturePtr& texture(Icon icon, int size) {
    static std::map<std::pair<Icon, int>, TexturePtr> drawn;
    // Looking up a new pair creates an empty slot, which the next line fills. The returned
    // reference stays valid as more icons are added, because a std::map does not move its
    // elements.
    TexturePtr& slot = drawn[{icon, size}];
    if (!slot) slot = std::make_shared<Texture>(draw(icon, size));
    return slot;
}

}  // namespace vx::icons
