/*
 * Turns marked-up UTF-8 text into coloured glyph quads over one shared atlas. `layoutText` reads
 * the markup into letters, lets `setLines` measure and break them, shrinks the size if asked, and
 * then places the quads. Both measuring and placing fetch glyphs from the single `Typesetter`,
 * which rasterises a letter the first time it is needed. A full atlas is wiped and its generation
 * goes up, so a layout stays good only while `current` says so.
 */
#include "platform/ui/text_layout.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "platform/base/log.h"

namespace vx {
namespace {

constexpr int atlasSize = 1024;
constexpr int glyphPadding = 1;  ///< transparent pixels between letters, so that smooth filtering never bleeds

// A letter without a picture, such as a space, has a zero size and still moves the pen by its
// advance.
struct Glyph {
    Rect uv;
    Vec2 size;     ///< of the bitmap, in pixels
    Vec2 bearing;  ///< from the pen on the baseline to the bitmap's top left, y down
    float advance = 0;
};

/// The faces, and the atlas that the letters are rasterised into at the sizes they are used at.
class Typesetter {
public:
    Typesetter() : atlas_(std::make_shared<Texture>(Image(atlasSize, atlasSize))) {
        // On failure all the faces stay null, and measuring goes on with the estimates in
        // `metrics` and `rasterise`.
        if (FT_Init_FreeType(&library_) != 0) {
            log::error("the text library could not start: no text will show");
            return;
        }
        // `select` uses the value of a `Face` as the index here, so the files must stay in the
        // order of those values.
        constexpr std::array<const char*, 3> files{"Roboto-Regular.ttf", "Roboto-Bold.ttf", "RobotoCondensed-Bold.ttf"};
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::filesystem::path path = fontFolder() / files[i];
            if (FT_New_Face(library_, path.c_str(), 0, &faces_[i]) != 0) {
                faces_[i] = nullptr;
                log::error("the typeface {} is missing: its text will not show", path.string());
            }
        }
    }
    ~Typesetter() {
        // The faces go first, because closing the library also frees what still belongs to it.
        for (FT_Face face : faces_) {
            if (face) FT_Done_Face(face);
        }
        if (library_) FT_Done_FreeType(library_);
    }
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    const TexturePtr& atlas() const { return atlas_; }
    /// Counts the times the atlas was begun again, which leaves every letter placed before it pointing at others.
    int generation() const { return generation_; }

    /// Ascent and line height of a face at `pixels`.
    std::pair<float, float> metrics(Face face, int pixels) {
        FT_Face ft = select(face, pixels);
        // Without the typeface the layout still gets plausible lines: 20 pixels give an ascent of
        // 18.6 and a height of 23.4.
        if (!ft) return {static_cast<float>(pixels) * 0.93f, static_cast<float>(pixels) * 1.17f};
        // FreeType gives these in 64ths of a pixel, so 832 is 13 pixels.
        return {static_cast<float>(ft->size->metrics.ascender) / 64.0f,
                static_cast<float>(ft->size->metrics.height) / 64.0f};
    }

    // The reference holds until a later call that has to rasterise, since that may wipe the atlas
    // and clear the map with it.
    const Glyph& glyph(Face face, int pixels, char32_t code) {
        // Face in the top byte, pixel size in the 24 bits below, character code in the low 32, so
        // the three cannot mix.
        const std::uint64_t key =
            static_cast<std::uint64_t>(face) << 56 | static_cast<std::uint64_t>(pixels) << 32 | code;
        if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
        // The right side runs first, so if `rasterise` clears the map, the new glyph is entered
        // after that and survives.
        return glyphs_[key] = rasterise(face, pixels, code);
    }

private:
    static std::filesystem::path fontFolder() {
        // The error code keeps a failed lookup from throwing; the search then falls back to
        // `fonts` in the working directory.
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error && std::filesystem::exists(program.parent_path() / "fonts", error)) {
            return program.parent_path() / "fonts";
        }
        return "fonts";
    }

    FT_Face select(Face face, int pixels) {
        FT_Face ft = faces_[static_cast<std::size_t>(face)];
        if (!ft) return nullptr;
        // One FreeType face serves all sizes and holds one at a time, so the size must be right
        // before any metric is read or letter loaded. A width of 0 means the same as the height.
        if (ft->size->metrics.y_ppem != pixels) FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixels));
        return ft;
    }

    Glyph rasterise(Face face, int pixels, char32_t code) {
        FT_Face ft = select(face, pixels);
        if (!ft || FT_Load_Char(ft, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            // The estimate is cached like a real glyph, so a letter that cannot load is not tried
            // again until the atlas is wiped.
            return {.advance = static_cast<float>(pixels) * 0.55f};
        }
        const FT_GlyphSlot slot = ft->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // FreeType measures `bitmap_top` upwards from the baseline; the sign turns because y runs
        // down here.
        Glyph result{.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.rows)},
                     .bearing = {static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)},
                     .advance = static_cast<float>(slot->advance.x) / 64.0f};
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        if (width == 0 || height == 0) return result;
        // A letter too large for the atlas keeps its size and advance but gets no place in it.
        if (width + glyphPadding > atlasSize || height + glyphPadding > atlasSize) return result;

        // Letters stand on shelves, left to right, each shelf as high as its tallest letter. At x
        // 1000 a letter 30 wide would need 1031 of the 1024 pixels, so it opens a new shelf below.
        if (shelfX_ + width + glyphPadding > atlasSize) {
            shelfX_ = glyphPadding;
            shelfY_ += shelfHeight_ + glyphPadding;
            shelfHeight_ = 0;
        }
        if (shelfY_ + height + glyphPadding > atlasSize) {
            // Full: begin again, as after a few window sizes' worth of letters. Text set before it is set again.
            glyphs_.clear();
            ++generation_;
            // The old pixels must go, since new letters write only their own area and leftovers
            // would show in the padding.
            atlas_->edit().pixels.assign(atlas_->image().pixels.size(), 0);
            shelfX_ = shelfY_ = glyphPadding;
            shelfHeight_ = 0;
        }
        Image& image = atlas_->edit();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = image.at(shelfX_ + x, shelfY_ + y);
                // White with the coverage in alpha, so that the quad's colour alone decides the
                // colour of the letter.
                pixel[0] = pixel[1] = pixel[2] = 255;
                // Rows of the bitmap lie `pitch` bytes apart, which need not equal its width.
                pixel[3] = bitmap.buffer[y * bitmap.pitch + x];
            }
        }
        constexpr float texel = 1.0f / atlasSize;
        result.uv = {{static_cast<float>(shelfX_) * texel, static_cast<float>(shelfY_) * texel},
                     {static_cast<float>(width) * texel, static_cast<float>(height) * texel}};
        shelfX_ += width + glyphPadding;
        shelfHeight_ = std::max(shelfHeight_, height);
        return result;
    }

    FT_Library library_ = nullptr;
    std::array<FT_Face, 3> faces_{};
    TexturePtr atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int shelfX_ = glyphPadding;
    int shelfY_ = glyphPadding;
    int shelfHeight_ = 0;
    int generation_ = 0;
};

Typesetter& typesetter() {
    // Made on first use, so the faces are opened once and every layout shares one atlas.
    static Typesetter instance;
    return instance;
}

/// One letter with the style that the markup gives it.
struct Letter {
    char32_t code;
    std::optional<Color> color;
    bool bold = false;
    float scale = 1;  ///< from `<size=...>`, against the format's size
};

// Reads one UTF-8 character and moves `at` past it. The bytes C3 A9 give 3 from the lead, then 3
// << 6 | 0x29, which is U+00E9. A sequence cut off by the end reads zeros and may leave `at`
// beyond the text, so callers must compare with `<`. At least one byte is consumed each time,
// which ends the loop in `readMarkup`.
char32_t decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(i < text.size() ? text[i] : 0); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return ++at, lead;
    const int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    char32_t code = lead & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) code = code << 6 | (byte(at + i) & 0x3f);
    at += extra + 1;
    return code;
}

/// Reads the markup into letters. Tags nest; a closing tag ends the latest one of its kind.
std::vector<Letter> readMarkup(std::string_view text, const TextFormat& format) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (format.richText && text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close == std::string_view::npos) break;  // a tag still being typed
            const std::string_view tag = text.substr(at + 1, close - at - 1);
            // A tag that is not understood, a bad colour or size included, is not skipped: its '<'
            // and what follows show as ordinary letters.
            bool known = true;
            Color color;
            if (tag == "b") {
                ++bold;
            } else if (tag == "/b") {
                // A closing tag with nothing open is swallowed without effect, and the count
                // cannot go below zero.
                bold = std::max(bold - 1, 0);
            } else if (tag.starts_with("color=") && parseColor(tag.substr(6), color)) {
                colors.push_back(color);
            } else if (tag == "/color") {
                if (!colors.empty()) colors.pop_back();
            } else if (tag.starts_with("size=")) {
                // Text that is no number reads as 0 and makes the tag unknown. The scale is
                // against the format's size, not the enclosing tag: 28 in a format of 14 is 2,
                // however deep it nests.
                const float size = std::strtof(std::string(tag.substr(5)).c_str(), nullptr);
                if (size > 0) sizes.push_back(size / format.size);
                known = size > 0;
            } else if (tag == "/size") {
                if (!sizes.empty()) sizes.pop_back();
            } else {
                known = false;
            }
            if (known) {
                at = close + 1;
                continue;
            }
        }
        letters.push_back({decode(text, at), colors.empty() ? std::nullopt : std::optional(colors.back()), bold > 0,
                           sizes.empty() ? 1.0f : sizes.back()});
    }
    return letters;
}

Face faceOf(const TextFormat& format, const Letter& letter) {
    // Bold markup changes the face of Regular text only; text set in another face keeps it.
    return letter.bold && format.face == Face::Regular ? Face::Bold : format.face;
}

struct Line {
    std::size_t first = 0;
    std::size_t end = 0;  ///< one past the last letter shown
    float width = 0;
    float ascent = 0;
    float height = 0;
};

struct Setting {
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
};

/// Breaks the letters into lines at `pixels`, wrapping at `maxWidth` when it is positive.
Setting setLines(const std::vector<Letter>& letters, const TextFormat& format, int pixels, float maxWidth,
                 std::vector<float>& advances) {
    Typesetter& types = typesetter();
    // The advances go back to the caller, which places the letters with the very widths that broke
    // the lines.
    advances.resize(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // `layoutText` rounds the size in the same way when it places letters; the two must agree,
        // or the glyphs would not match their advances.
        const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * letters[i].scale)));
        // Measuring rasterises too, so each size tried for a best fit puts its letters into the
        // atlas and may wipe it.
        advances[i] =
            letters[i].code == '\n' ? 0 : types.glyph(faceOf(format, letters[i]), size, letters[i].code).advance;
    }
    // Named, not bound: clang-tidy 14 cannot read a structured binding that a lambda below uses.
    const std::pair<float, float> base = types.metrics(format.face, pixels);
    const float baseAscent = base.first;
    const float baseHeight = base.second;

    Setting setting;
    Line line{.ascent = baseAscent, .height = baseHeight};
    // Closes the line before `end` and opens one at `next`; a newline passes `i + 1`, so that it
    // belongs to neither.
    const auto finish = [&](std::size_t end, std::size_t next) {
        line.end = end;
        line.width = 0;
        for (std::size_t i = line.first; i < end; ++i) line.width += advances[i];
        // Spaces at the end of a line take no room, so that alignment sees only the words.
        for (std::size_t i = end; i > line.first && letters[i - 1].code == ' '; --i) line.width -= advances[i - 1];
        setting.lines.push_back(line);
        line = {.first = next, .ascent = baseAscent, .height = baseHeight};
    };
    float pen = 0;
    std::size_t lastBreak = std::string::npos;  ///< the space after which the line may end
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.scale != 1) {
            const auto [ascent, height] =
                types.metrics(format.face, static_cast<int>(static_cast<float>(pixels) * letter.scale));
            line.ascent = std::max(line.ascent, ascent);
            line.height = std::max(line.height, height);
        }
        if (letter.code == '\n') {
            finish(i, i + 1);
            pen = 0;
            lastBreak = std::string::npos;
            continue;
        }
        // Spaces may hang over the edge without starting a line, and a line keeps at least one
        // letter however narrow the box.
        if (maxWidth > 0 && format.wrap && letter.code != ' ' && pen + advances[i] > maxWidth && i > line.first) {
            // With letters 10 wide, a space of 5 and room for 50, "one two" overflows at the "w":
            // the break goes after the space, and the "t" moves down with a pen of 10. A word with
            // no space before it on the line is split at the letter.
            const std::size_t next = lastBreak != std::string::npos && lastBreak >= line.first ? lastBreak + 1 : i;
            finish(next, next);
            pen = 0;
            for (std::size_t j = next; j < i; ++j) pen += advances[j];
            lastBreak = std::string::npos;
        }
        if (letter.code == ' ') lastBreak = i;
        pen += advances[i];
    }
    // The last line is closed even when it is empty, so empty text still has one line of the base
    // height.
    finish(letters.size(), letters.size());
    for (const Line& each : setting.lines) {
        setting.width = std::max(setting.width, each.width);
        setting.height += each.height * format.lineSpacing;
    }
    return setting;
}

}  // namespace

bool parseColor(std::string_view text, Color& color) {
    // Takes off the quotes around a value. For a lone quote the length wraps round, which leaves
    // an empty text that matches no name.
    if (!text.empty() && (text.front() == '"' || text.front() == '\'')) text = text.substr(1, text.size() - 2);
    if (text.starts_with('#')) {
        const std::string_view digits = text.substr(1);
        // Checked before `std::stoul`, which would throw on text without digits and stop quietly
        // at a wrong one.
        if ((digits.size() != 6 && digits.size() != 8) ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
            return false;
        }
        const auto value = static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, 16));
        // Eight digits end in the alpha: #ff000080 is 0xff0000 with 128/255, about a half.
        color = digits.size() == 6 ? rgb(value) : rgb(value >> 8, static_cast<float>(value & 0xffU) / 255.0f);
        return true;
    }
    struct Named {
        std::string_view name;
        std::uint32_t hex;
    };
    static constexpr std::array names{
        Named{"aqua", 0x00ffff},    Named{"black", 0x000000},     Named{"blue", 0x0000ff},
        Named{"brown", 0xa52a2a},   Named{"cyan", 0x00ffff},      Named{"darkblue", 0x0000a0},
        Named{"fuchsia", 0xff00ff}, Named{"green", 0x008000},     Named{"grey", 0x808080},
        Named{"gray", 0x808080},    Named{"lightblue", 0xadd8e6}, Named{"lime", 0x00ff00},
        Named{"magenta", 0xff00ff}, Named{"maroon", 0x800000},    Named{"navy", 0x000080},
        Named{"olive", 0x808000},   Named{"orange", 0xffa500},    Named{"purple", 0x800080},
        Named{"red", 0xff0000},     Named{"silver", 0xc0c0c0},    Named{"teal", 0x008080},
        Named{"white", 0xffffff},   Named{"yellow", 0xffff00},
    };
    // Names match exactly, in lower case; when none does, `color` keeps its value.
    const auto found = std::ranges::find(names, text, &Named::name);
    if (found == names.end()) return false;
    color = rgb(found->hex);
    return true;
}

std::string plainText(std::string_view markup) {
    std::string plain;
    // Drops the tags by reading the markup as a layout would, then writes each code back as UTF-8:
    // U+00E9 becomes C3 A9 again.
    for (const Letter& letter : readMarkup(markup, TextFormat{})) {
        const char32_t c = letter.code;
        if (c < 0x80) {
            plain += static_cast<char>(c);
        } else if (c < 0x800) {
            plain += {static_cast<char>(0xc0 | c >> 6), static_cast<char>(0x80 | (c & 0x3f))};
        } else if (c < 0x10000) {
            plain += {static_cast<char>(0xe0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3f)),
                      static_cast<char>(0x80 | (c & 0x3f))};
        } else {
            plain += {static_cast<char>(0xf0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3f)),
                      static_cast<char>(0x80 | (c >> 6 & 0x3f)), static_cast<char>(0x80 | (c & 0x3f))};
        }
    }
    return plain;
}

const TexturePtr& glyphAtlas() { return typesetter().atlas(); }

bool TextLayout::current() const { return atlasGeneration == typesetter().generation(); }

TextLayout layoutText(std::string_view text, const TextFormat& format, Rect box, float pixelsPerUnit) {
    TextLayout layout;
    const std::vector<Letter> letters = readMarkup(text, format);
    const int largest = std::max(1, static_cast<int>(std::lround(format.size * pixelsPerUnit)));
    // Without a `minSize` both bounds are equal, and the search below is skipped.
    const int smallest = format.minSize > 0
                             ? std::clamp(static_cast<int>(std::lround(format.minSize * pixelsPerUnit)), 1, largest)
                             : largest;
    const float maxWidth = format.wrap ? box.size.x : 0;
    std::vector<float> advances;
    const auto fits = [&](const Setting& setting) {
        // Half a pixel of slack, so that rounding in the summed widths does not reject a text that
        // just fits.
        return setting.height <= box.size.y + 0.5f && setting.width <= box.size.x + 0.5f;
    };

    // Best fit: the largest whole pixel size that fits, found by halving.
    int pixels = largest;
    Setting setting = setLines(letters, format, pixels, maxWidth, advances);
    if (smallest < largest && !fits(setting)) {
        int low = smallest;
        // `largest` has just failed, so the search starts one below it.
        int high = largest - 1;
        while (low < high) {
            // Rounded up, or low 6 and high 7 would try 6 for ever when it fits.
            const int middle = (low + high + 1) / 2;
            if (fits(setLines(letters, format, middle, maxWidth, advances))) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        pixels = low;
        // The last size tried may not be the one chosen, so lines and advances are made again. The
        // smallest size is taken even if it does not fit, and `fits` then reports that.
        setting = setLines(letters, format, pixels, maxWidth, advances);
    }
    layout.size = static_cast<float>(pixels);
    layout.extent = {setting.width, setting.height};
    layout.lines = static_cast<int>(setting.lines.size());
    layout.fits = fits(setting);

    // The alignments count row by row, three to a row: 4 is row 1, column 1, which puts half of
    // the spare room on either side. Text larger than its box has negative room and spills over
    // evenly when centred.
    const int row = static_cast<int>(format.align) / 3;
    const int column = static_cast<int>(format.align) % 3;
    const float top = box.origin.y + (box.size.y - setting.height) * static_cast<float>(row) * 0.5f;
    Typesetter& types = typesetter();
    const auto place = [&] {
        layout.glyphs.clear();
        // Noted before any glyph is fetched, so that a wipe during the loop leaves the layout out
        // of date and shows up in `current` below.
        layout.atlasGeneration = types.generation();
        float y = top;
        for (const Line& line : setting.lines) {
            float x = box.origin.x + (box.size.x - line.width) * static_cast<float>(column) * 0.5f;
            const float baseline = std::round(y + line.ascent);
            for (std::size_t i = line.first; i < line.end; ++i) {
                const Letter& letter = letters[i];
                const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * letter.scale)));
                const Glyph& glyph = types.glyph(faceOf(format, letter), size, letter.code);
                if (glyph.size.x > 0) {
                    // Corners fall on whole pixels to keep letters sharp, while `x` keeps its
                    // fraction, so the rounding does not add up along the line.
                    const Vec2 corner{std::round(x + glyph.bearing.x), baseline + glyph.bearing.y};
                    // A colour from the markup is still multiplied by the format's alpha, so
                    // coloured words fade with the rest.
                    const Color color =
                        letter.color ? letter.color->withAlpha(letter.color->a * format.color.a) : format.color;
                    layout.glyphs.push_back({{corner, glyph.size}, glyph.uv, color});
                }
                x += advances[i];
            }
            y += line.height * format.lineSpacing;
        }
    };
    place();
    // The atlas began again part of the way through: the letters before that point at others, so place them all in
    // the new one, where this text alone fits.
    if (!layout.current()) place();
    return layout;
}

}  // namespace vx
