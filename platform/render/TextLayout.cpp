/*
 * Turns UTF-8 text into positioned glyph quads, or into the size those would take. Both paths
 * decode to code points, split at newlines and give each paragraph to the same line breaker, so
 * measuring and laying out at one width agree on the lines. Layout then sets the block's top from
 * the alignment, each line's start from its width, and moves a pen through the glyphs.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

using engine::TextAnchor;

struct Line {
    std::size_t begin, end;  // code point range, trailing spaces excluded
    float width;
};

// Must fall back as LayoutText's glyph loop does, to '?' and then to nothing, or the line widths
// would not match what is drawn.
float Advance(const GlyphSource& font, char32_t c) {
    GlyphQuad q;
    if (font.Glyph(c, q) || font.Glyph(U'?', q)) return q.advance;
    return 0;
}

// Greedy wrapping of one paragraph [begin, end).
void BreakParagraph(const std::u32string& text, std::size_t begin, std::size_t end, const GlyphSource& font,
                    float maxWidth, bool wrap, std::vector<Line>& lines) {
    Line line{begin, begin, 0};
    float pen = 0;  // width of the line including trailing spaces
    std::size_t i = begin;
    while (i < end) {
        if (text[i] == U' ') {
            pen += Advance(font, U' ');
            ++i;
            continue;
        }
        std::size_t wordEnd = i;
        float word = 0;
        while (wordEnd < end && text[wordEnd] != U' ') word += Advance(font, text[wordEnd++]);
        // Only a line that already holds a word is broken, so a word too wide for the box gets no
        // empty line before it. With a width of 100, words of 60 and 50 and a space of 10, the pen
        // stands at 70 and 120 is too much: the first line is kept at width 60 and the next starts
        // at the second word.
        if (wrap && line.end > line.begin && pen + word > maxWidth) {
            lines.push_back(line);
            line = {i, i, 0};
            pen = 0;
        }
        pen += word;
        line.end = wordEnd;
        // Set only after a word, so trailing spaces never shift a centred or right-aligned line.
        line.width = pen;
        i = wordEnd;
    }
    // Runs for an empty paragraph as well, which is how a blank line keeps its height.
    lines.push_back(line);
}

bool IsLeft(TextAnchor a) { return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft; }
bool IsRight(TextAnchor a) { return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight; }
bool IsUpper(TextAnchor a) { return a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter || a == TextAnchor::UpperRight; }
bool IsLower(TextAnchor a) { return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F: 0x2, then 0x82, then 0x20AC.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        // A broken sequence gives up only its first byte, so a good character that starts inside
        // it is still decoded.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

std::vector<LaidGlyph> LayoutText(std::string_view utf8, const GlyphSource& font, TextBox box, TextAnchor alignment,
                                  bool wrap) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<Line> lines;
    std::size_t start = 0;
    // Runs one step past the end to close the last paragraph; an empty text therefore gives one
    // empty line, and a trailing newline adds one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            BreakParagraph(text, start, i, font, box.width, wrap, lines);
            start = i + 1;
        }
    }

    const float blockHeight = font.lineHeight() * static_cast<float>(lines.size());
    // A block taller than the box makes the difference negative: centred text then sticks out
    // equally above and below, and lower-aligned text only above.
    float top = box.top + (box.height - blockHeight) * 0.5f;
    if (IsUpper(alignment)) top = box.top;
    if (IsLower(alignment)) top = box.top + box.height - blockHeight;

    std::vector<LaidGlyph> out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float pen = box.left + (box.width - line.width) * 0.5f;
        if (IsLeft(alignment)) pen = box.left;
        if (IsRight(alignment)) pen = box.left + box.width - line.width;
        // Whole pixels keep the baked glyphs sharp.
        pen = std::round(pen);
        // Each baseline is rounded from the unrounded top, so a fractional line height does not
        // build up an error from line to line.
        const float baseline = std::round(top + font.ascent() + font.lineHeight() * static_cast<float>(l));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            GlyphQuad q;
            if (!font.Glyph(text[i], q) && !font.Glyph(U'?', q)) continue;
            // A glyph without area, such as a space, gives no quad but still moves the pen.
            if (q.x1 > q.x0 && q.y1 > q.y0) {
                out.push_back({pen + q.x0, baseline + q.y0, pen + q.x1, baseline + q.y1, q.u0, q.v0, q.u1, q.v1});
            }
            pen += q.advance;
        }
    }
    return out;
}

}  // namespace render

namespace render {

TextExtent MeasureText(std::string_view utf8, const GlyphSource& font, float maxWidth, bool wrap) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<Line> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            BreakParagraph(text, start, i, font, maxWidth, wrap, lines);
            start = i + 1;
        }
    }
    TextExtent extent;
    extent.lines = static_cast<int>(lines.size());
    // Can exceed `maxWidth`, when wrapping is off or a single word is wider; FitsBox relies on
    // that to detect overflow.
    for (const Line& line : lines) extent.width = std::max(extent.width, line.width);
    extent.height = font.lineHeight() * static_cast<float>(lines.size());
    return extent;
}

}  // namespace render
