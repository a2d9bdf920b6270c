// Writes the pictures of the maker's promoted games that the bundled configuration host serves
// (assets/confighost/images/*.png are its committed output): for each game a 512x288 card for
// the menu ad, the exit page, the more-games panel and the level-complete ad, and a 128x128
// icon for the small more-games button. It also writes Rampline's own card and icon
// (house_card.png, house_icon.png), which the pages show until a download replaces them. Drawn from nothing but the game's name, its colours
// and the bundled font, so every picture is the game's own. Deterministic.
//   rampline_cardgen <assets>/fonts/DejaVuSans-Bold.ttf <assets>/confighost/images <assets>/textures
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// Channels run from 0 to 1 while drawing. They become bytes only when the canvas is written.
struct Rgb {
    double r, g, b;
};

// Linear blend: t = 0 gives a and t = 1 gives b. t is not clamped here, so callers keep it in
// range.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Pixels are stored row by row from the top, with pixel (x, y) at y * width + x. They start out
// black.
struct Canvas {
    int width, height;
    std::vector<Rgb> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
    // Points outside the canvas are ignored, so shapes and glyphs may overhang the edges without
    // their own bounds checks. Alpha above 1 counts as 1.
    void Blend(int x, int y, Rgb c, double alpha) {
        if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
        Rgb& p = pixels[static_cast<std::size_t>(y * width + x)];
        p = Mix(p, c, std::min(alpha, 1.0));
    }
    bool Write(const std::string& path) const {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(pixels.size() * 3);
        for (const Rgb& p : pixels) {
            // Clamping keeps the conversion to a byte in range, and adding 0.5 rounds to nearest:
            // 0.5 * 255 + 0.5 gives 128.
            for (double v : {p.r, p.g, p.b}) bytes.push_back(static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5));
        }
        return stbi_write_png(path.c_str(), width, height, 3, bytes.data(), width * 3) != 0;
    }
};

class Font {
public:
    explicit Font(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The empty check comes first so that stb_truetype is never handed a missing font. info_
        // keeps a pointer into data_, so data_ must not be changed or released while the font is
        // in use.
        ok_ = !data_.empty() && stbtt_InitFont(&info_, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    }
    bool ok() const { return ok_; }

    // Adds up the scaled advances without kerning, just as Draw moves its pen, so text centred or
    // fitted by this width lands where expected.
    double Width(const std::string& text, double pixels) const {
        const float scale = stbtt_ScaleForPixelHeight(&info_, static_cast<float>(pixels));
        double width = 0;
        for (char c : text) {
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info_, c, &advance, &bearing);
            width += advance * scale;
        }
        return width;
    }

    // Draws `text` with its baseline at `baseline`, starting at `x`.
    void Draw(Canvas& canvas, const std::string& text, double x, int baseline, double pixels, Rgb colour) const {
        const float scale = stbtt_ScaleForPixelHeight(&info_, static_cast<float>(pixels));
        for (char c : text) {
            int w = 0, h = 0, ox = 0, oy = 0;
            // ox and oy are the bitmap's offset from the pen and baseline, with oy normally
            // negative because rows count downwards. A space has an empty bitmap, so its loops do
            // nothing and only the advance counts.
            unsigned char* glyph = stbtt_GetCodepointBitmap(&info_, scale, scale, c, &w, &h, &ox, &oy);
            for (int gy = 0; gy < h; ++gy) {
                for (int gx = 0; gx < w; ++gx) {
                    // Glyph coverage from 0 to 255 serves as alpha, which gives smooth edges. The
                    // pen is cut to a whole pixel only here, while x keeps its fraction, so
                    // rounding errors do not build up along the text.
                    canvas.Blend(static_cast<int>(x) + ox + gx, baseline + oy + gy, colour, glyph[gy * w + gx] / 255.0);
                }
            }
            stbtt_FreeBitmap(glyph, nullptr);
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info_, c, &advance, &bearing);
            x += advance * scale;
        }
    }

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    bool ok_ = false;
};

// The emblem number selects the branch in EmblemInside, and any value other than 0 or 1 draws
// chevrons. The file stem becomes part of the output name.
struct Game {
    const char* file;      // image file stem
    const char* title;
    const char* genre;
    Rgb light, dark;
    int emblem;            // 0 circle, 1 diamond, 2 chevrons
};

const Game kHouse{"house", "Rampline", "Stunt riding", {1.0, 0.62, 0.1}, {0.06, 0.08, 0.14}, 2};

const Game kGames[] = {
    {"quarry_quest", "Quarry Quest", "Action", {0.95, 0.45, 0.2}, {0.35, 0.08, 0.05}, 2},
    {"lantern_puzzle", "Lantern Puzzle", "Puzzle", {0.98, 0.8, 0.3}, {0.3, 0.15, 0.35}, 0},
    {"cliff_hopper", "Cliff Hopper", "Adventure", {0.4, 0.85, 0.5}, {0.05, 0.25, 0.2}, 1},
    {"rivet_racer", "Rivet Racer", "Racing", {0.95, 0.25, 0.3}, {0.15, 0.05, 0.2}, 2},
    {"tugboat_tycoon", "Tugboat Tycoon", "Simulation", {0.35, 0.7, 0.95}, {0.05, 0.12, 0.35}, 0},
    {"valet_venture", "Valet Venture", "Parking", {0.7, 0.75, 0.8}, {0.12, 0.14, 0.2}, 1},
    {"signal_line", "Signal Line", "Train", {0.95, 0.6, 0.15}, {0.2, 0.1, 0.05}, 2},
    {"ramp_titans", "Ramp Titans", "Stunt ramps", {1.0, 0.62, 0.1}, {0.08, 0.1, 0.25}, 1},
    {"gem_lattice", "Gem Lattice", "Match three", {0.8, 0.4, 0.95}, {0.15, 0.05, 0.3}, 1},
    {"alley_sprint", "Alley Sprint", "Running", {0.3, 0.9, 0.85}, {0.05, 0.15, 0.2}, 0},
};

// How far inside the emblem (centre cx, cy, size r) a point lies: > 0 inside, in pixels.
double EmblemInside(int kind, double x, double y, double cx, double cy, double r) {
    const double dx = x - cx, dy = y - cy;
    if (kind == 0) return r - std::sqrt(dx * dx + dy * dy);
    // The sum of |dx| and |dy| grows by the square root of 2 for each pixel moved straight out
    // from an edge, so dividing by it gives a true distance.
    if (kind == 1) return (r - (std::abs(dx) + std::abs(dy))) / std::sqrt(2.0);
    // Adding 4 * r keeps the sum positive around the emblem, because fmod takes the sign of its
    // first argument and a negative band would break the pattern. The stripes repeat every 0.7 *
    // r.
    const double band = std::fmod(std::abs(dy) * 0.9 + dx + 4 * r, r * 0.7);  // chevrons pointing right
    const double box = std::min(r - std::abs(dx), r - std::abs(dy));
    // The distance to the nearer end of the repeat, less 0.12 * r, leaves a gap between bars. For
    // r = 62 the repeat is 43.4 pixels: a bar of about 28.5 and a gap of about 14.9. The box trims
    // the pattern to a square.
    return std::min(box, std::min(band, r * 0.7 - band) - r * 0.12);
}

void Background(Canvas& canvas, const Game& game) {
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const double t = static_cast<double>(y) / canvas.height;
            Rgb c = Mix(Mix(game.light, game.dark, 0.45), game.dark, t);
            // Faint diagonal stripes, the speed lines of the whole series.
            if (((x + y) / 18) % 2 == 0) c = Mix(c, game.light, 0.06);
            // Overwrites the pixel instead of blending, so the background has to be drawn before
            // anything else.
            canvas.pixels[static_cast<std::size_t>(y * canvas.width + x)] = c;
        }
    }
}

void Emblem(Canvas& canvas, const Game& game, double cx, double cy, double r) {
    // The range reaches two pixels past the emblem so that its softened edge is not cut off.
    for (int y = static_cast<int>(cy - r - 2); y <= cy + r + 2; ++y) {
        for (int x = static_cast<int>(cx - r - 2); x <= cx + r + 2; ++x) {
            // Samples the pixel's centre and turns distance into coverage: a centre on the edge
            // gives 0.5, and half a pixel inside gives full colour.
            canvas.Blend(x, y, game.light, std::clamp(EmblemInside(game.emblem, x + 0.5, y + 0.5, cx, cy, r) + 0.5, 0.0, 1.0));
        }
    }
}

bool Card(const Font& font, const Game& game, const std::string& dir, const std::string& suffix = "") {
    Canvas canvas(512, 288);
    Background(canvas, game);
    Emblem(canvas, game, 96, 144, 62);
    const Rgb white{0.97, 0.97, 1.0};
    // The size drops by 2 until the title fits in 302 pixels, the card's width less the 190 where
    // the text starts and a margin of 20.
    double size = 44;
    while (font.Width(game.title, size) > 512 - 190 - 20) size -= 2;
    font.Draw(canvas, game.title, 190, 136, size, white);
    font.Draw(canvas, game.genre, 192, 172, 22, Mix(white, game.light, 0.5));
    // The "play free" pill, bottom right.
    const int px = 330, py = 214, pw = 160, ph = 46;
    for (int y = py; y < py + ph; ++y) {
        for (int x = px; x < px + pw; ++x) {
            // rx and ry measure how far the pixel lies from the line joining the centres of the
            // two round ends, whose radius is 23, half the pill's height. At x = 330, y = 237 the
            // distance is 23, so the alpha is 0.5.
            const double rx = std::max({px + 23.0 - x, x - (px + pw - 23.0), 0.0});
            const double ry = std::max({py + 23.0 - y, y - (py + ph - 23.0), 0.0});
            canvas.Blend(x, y, white, std::clamp(23.5 - std::sqrt(rx * rx + ry * ry), 0.0, 1.0));
        }
    }
    const std::string play = "PLAY FREE";
    font.Draw(canvas, play, px + (pw - font.Width(play, 22)) / 2, py + 31, 22, game.dark);
    return canvas.Write(dir + "/" + game.file + suffix + ".png");
}

bool Icon(const Font& font, const Game& game, const std::string& dir) {
    Canvas canvas(128, 128);
    Background(canvas, game);
    Emblem(canvas, game, 64, 58, 38);
    // Takes the first letter and the letter after the first space. Without a space, find returns
    // npos and adding 1 wraps to 0, so the first letter is used twice: "Rampline" gives "RR".
    const std::string initials{game.title[0], std::string(game.title).substr(std::string(game.title).find(' ') + 1)[0]};
    font.Draw(canvas, initials, 64 - font.Width(initials, 30) / 2, 118, 30, {0.97, 0.97, 1.0});
    return canvas.Write(dir + "/" + game.file + "_icon.png");
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, and a font or writing failure exits with 1.
    if (argc != 4) {
        std::fprintf(stderr, "usage: rampline_cardgen <assets>/fonts/DejaVuSans-Bold.ttf <assets>/confighost/images "
                             "<assets>/textures\n");
        return 2;
    }
    const Font font(argv[1]);
    if (!font.ok()) {
        std::fprintf(stderr, "rampline_cardgen: cannot read the font %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // ok stands last so that both calls are tried for later games even after a failure. Within one
    // game, a failed card skips its icon.
    for (const Game& game : kGames) ok = Card(font, game, argv[2]) && Icon(font, game, argv[2]) && ok;
    // The suffix gives house_card.png, while the cards in the loop above are named by the stem
    // alone.
    ok = Card(font, kHouse, argv[3], "_card") && Icon(font, kHouse, argv[3]) && ok;
    if (!ok) std::fprintf(stderr, "rampline_cardgen: could not write every picture into %s\n", argv[2]);
    return ok ? 0 : 1;
}
