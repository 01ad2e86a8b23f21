/*
 * Lays a text out in its node's box and paints it. Bounds, Overflows and Paint all go through
 * LaidOut, which keeps its result until the text, the box, the pivot or a style value other than a
 * colour changes. The typesetter breaks and measures in units of the type size, and LaidOut
 * multiplies by the size it settles on. Paint then pairs the glyphs from the texture cache with
 * the laid-out letters by index.
 */
#include "engine/draw/text.h"

#include <limits>

#include "engine/core/utf8.h"
#include "engine/draw/painter.h"

namespace vorandel {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr char32_t kEllipsis = U'…';
// More than any screen can show; it bounds the work that a hostile text can cause.
constexpr std::size_t kMostBytes = 4000;

// Breaks and measures lines, in units of the type size.
class Typesetter {
public:
    explicit Typesetter(const TextStyle& style) : fonts_(AppState<Fonts>()), style_(style) {}

    float Advance(std::u32string_view line, std::size_t i) const {
        // The next letter affects a letter's advance, and spacing goes only between letters, so a
        // line's width doesn't end in a gap.
        const bool isLast = i + 1 == line.size();
        return fonts_.Advance(style_.font, line[i], isLast ? 0 : line[i + 1]) + (isLast ? 0 : style_.letterSpacing);
    }

    float Width(std::u32string_view line) const {
        float width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) width += Advance(line, i);
        return width;
    }

    float CapHeight() const { return fonts_.CapHeight(style_.font); }
    // The first line counts only its capitals: with capitals of 0.7 and a spacing of 1.2, three
    // lines take 3.1. Needs at least one line, which Break gives even for an empty text.
    float Height(std::size_t lines) const { return CapHeight() + style_.lineSpacing * static_cast<float>(lines - 1); }

    std::vector<std::u32string> Break(std::u32string_view text, float room) const {
        std::vector<std::u32string> lines(1);
        while (!text.empty()) {
            if (text.front() == '\n') {
                lines.emplace_back();
                text.remove_prefix(1);
                continue;
            }
            // A word, with the blank before it.
            std::u32string_view word = text.substr(0, text.find_first_of(U" \n", 1));
            text.remove_prefix(word.size());
            // A word wider than the room stays whole on a line of its own, for Fits to reject and
            // Cut to shorten. When the line isn't empty, the word here starts with the blank that
            // ended the one before, and that blank is dropped at the break.
            if (style_.wrap && !lines.back().empty() && Width(lines.back() + std::u32string(word)) > room) {
                lines.emplace_back();
                word.remove_prefix(1);
            }
            lines.back() += word;
        }
        return lines;
    }

    // As many lines, but as even as they can be: a centred text looks wrong with one word left over.
    void Balance(std::vector<std::u32string>& lines, std::u32string_view text, float room) const {
        if (!style_.wrap || style_.align != Align::Centre || lines.size() < 2) return;
        // Narrows by 4% at a time and keeps the last result that needs no extra line. With
        // unlimited room the loop doesn't run, as infinity isn't greater than its half.
        for (float width = room * kShrinkStep; width > room / 2; width *= kShrinkStep) {
            std::vector<std::u32string> narrower = Break(text, width);
            if (narrower.size() > lines.size()) return;
            lines = std::move(narrower);
        }
    }

    bool Fits(const std::vector<std::u32string>& lines, Vec2 room) const {
        return Height(lines.size()) <= room.y &&
               std::ranges::all_of(lines, [&](const auto& line) { return Width(line) <= room.x; });
    }

    // Returns whether anything was lost.
    bool Cut(std::vector<std::u32string>& lines, Vec2 room) const {
        const std::size_t all = lines.size();
        while (lines.size() > 1 && Height(lines.size()) > room.y) lines.pop_back();
        bool cut = lines.size() < all;
        // May make the line too wide, in which case the loop below shortens it and replaces this
        // ellipsis with its own.
        if (cut) lines.back() += kEllipsis;
        for (std::u32string& line : lines) {
            if (Width(line) <= room.x) continue;
            std::size_t kept = 0;
            // Starts from the ellipsis's width. With room 5, an ellipsis of 1 and letters of 0.6,
            // six letters stay, at 4.6. If not even one fits, the ellipsis stands alone.
            for (float width = Width({&kEllipsis, 1}); (width += Advance(line, kept)) <= room.x;) ++kept;
            line = line.substr(0, kept) + kEllipsis;
            cut = true;
        }
        return cut;
    }

private:
    Fonts& fonts_;
    const TextStyle& style_;
};

std::u32string Printable(std::string_view text) {
    std::u32string codes = DecodeUtf8(text.substr(0, kMostBytes));
    // Drops tabs and carriage returns too, so "\r\n" breaks a line once.
    std::erase_if(codes, [](char32_t code) { return code < ' ' && code != '\n'; });
    return codes;
}

// Colours don't move a letter, so changing them needs no new layout.
TextStyle WithoutColors(TextStyle style) {
    style.color = style.outlineColor = style.shadowColor = {};
    style.bottomColor.reset();
    return style;
}

}  // namespace

// The reference holds until a later call finds a change and lays the text out again.
const Text::Layout& Text::LaidOut() {
    const TextStyle shape = WithoutColors(style);
    if (layout_ && layout_->text == text && layout_->box == node().size && layout_->pivot == node().pivot &&
        layout_->style == shape) {
        return *layout_;
    }
    Layout& layout = layout_.emplace(Layout{text, shape, node().size, node().pivot});

    const Typesetter typesetter(style);
    const std::u32string codes = Printable(text);
    // A box side of zero or less sets no limit. The outline takes its room from the width alone.
    const Vec2 room{layout.box.x > 0 ? layout.box.x - 2 * style.outline : kUnlimited,
                    layout.box.y > 0 ? layout.box.y : kUnlimited};
    const float smallest = std::max(style.size * style.minScale, 1.0f);
    float size = std::max(style.size, smallest);
    std::vector<std::u32string> lines;
    // Breaks afresh at each size, since smaller type gets more words on a line, so the lines
    // always match the final size. From 40 with a minScale of 0.5 it tries 40, 38.4 and so on,
    // ending at 20 exactly.
    while (!typesetter.Fits(lines = typesetter.Break(codes, room.x / size), room / size) && size > smallest) {
        size = std::max(size * kShrinkStep, smallest);
    }
    layout.cut = typesetter.Cut(lines, room / size);
    // Balance breaks the whole text again, which would bring back what Cut took away.
    if (!layout.cut) typesetter.Balance(lines, codes, room.x / size);
    layout.size = size;
    layout.capHeight = typesetter.CapHeight() * size;

    // The capitals, not the font's tall line box, are what is aligned: that is what looks centred.
    const Rect box = node().LocalRect();
    const float height = typesetter.Height(lines.size()) * size;
    // The alignment's value, halved, is the share of the spare height left above: 40 spare at a
    // value of 1 puts the top 20 down. In a box without height the spare is negative, and the text
    // spreads around the box's edge instead.
    const float top = box.max.y - (layout.box.y - height) * static_cast<float>(style.verticalAlign) / 2;
    layout.bounds = {{kUnlimited, top - height}, {-kUnlimited, top}};
    float baseline = top - layout.capHeight;
    for (const std::u32string& line : lines) {
        const float spare = layout.box.x - 2 * style.outline - typesetter.Width(line) * size;
        float pen = box.min.x + style.outline + spare * static_cast<float>(style.align) / 2;
        layout.bounds.min.x = std::min(layout.bounds.min.x, pen);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A blank moves the pen but needs no glyph.
            if (line[i] != ' ') layout.letters.push_back({line[i], {pen, baseline}});
            pen += typesetter.Advance(line, i) * size;
        }
        layout.bounds.max.x = std::max(layout.bounds.max.x, pen);
        baseline -= style.lineSpacing * size;
    }
    return layout;
}

Rect Text::Bounds() { return LaidOut().bounds; }

bool Text::Overflows() { return LaidOut().cut; }

void Text::Paint(Painter& painter) {
    if (text.empty() || style.color.a <= 0) return;
    const Layout& layout = LaidOut();
    // The bounds run from the capitals' top to the last baseline, so half the type size is added
    // on each side for what reaches past them.
    if (!painter.MayShow(Rect::Around(layout.bounds.Centre(), layout.bounds.Size() + Uniform(layout.size)))) return;

    // A text shows whole or not at all: its outline, its shadow and its letters all wait for the last glyph.
    const float outline = style.outline / style.size;
    const bool stroked = outline > 0 || style.shadow != Vec2{};
    codes_.clear();
    for (const Letter& letter : layout.letters) codes_.push_back(letter.code);
    TextureCache& textures = painter.textures();
    const float pixelSize = layout.size * painter.zoom();
    const bool strokesReady = !stroked || textures.Letters(style.font, codes_, pixelSize, outline, strokes_);
    // The letters are asked for even when the strokes aren't ready, so one frame can bring both
    // along.
    if (!textures.Letters(style.font, codes_, pixelSize, 0, letters_) || !strokesReady) return;

    const auto pass = [&](const std::vector<TextureCache::Glyph>& glyphs, Vec2 offset, Color top, Color bottom) {
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const TextureCache::Glyph& glyph = glyphs[i];
            const Vec2 pen = layout.letters[i].pen + offset;
            const Rect box{glyph.box.min * layout.size, glyph.box.max * layout.size};
            // The gradient runs from the baseline to the top of the capitals, not over each
            // glyph's box, so neighbouring letters match in colour at the same height. Below the
            // baseline the bottom colour holds.
            const auto shade = [&](float y) { return Lerp(bottom, top, Clamp01(y / layout.capHeight)); };
            painter.Fill(glyph.region, {box.min + pen, box.max + pen}, kWholeRegion, shade(box.max.y),
                         shade(box.min.y));
        }
    };
    // Shadow and outline fade along with the letters, and are painted first so as to lie beneath
    // them.
    const Color fade = kWhite.WithAlpha(style.color.a);
    if (style.shadow != Vec2{}) pass(strokes_, style.shadow, style.shadowColor * fade, style.shadowColor * fade);
    if (outline > 0) pass(strokes_, {}, style.outlineColor * fade, style.outlineColor * fade);
    pass(letters_, {}, style.color, style.bottomColor.value_or(style.color).WithAlpha(style.color.a));
}

}  // namespace vorandel
