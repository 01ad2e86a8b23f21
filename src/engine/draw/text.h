// Plain UTF-8 text in its node's rectangle. It shrinks to fit, and what still doesn't fit is cut with an ellipsis. On a
// node without a width or height, that direction has no limit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/fonts.h"
#include "engine/draw/texture_cache.h"
#include "engine/scene/visual.h"

namespace vorandel {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Font font = Font::Body;
    float size = 24;
    Color color;                       // its alpha fades the outline and the shadow too
    std::optional<Color> bottomColor;  // a gradient from `color` at the top of the capitals down to the baseline
    float outline = 0;                 // pixels at the full size
    Color outlineColor = kBlack;
    Vec2 shadow;  // an offset; none when zero
    Color shadowColor = {0, 0, 0, 0.5f};
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    float minScale = 0.5f;     // how far it may shrink
    float lineSpacing = 1.2f;  // of the size
    float letterSpacing = 0;   // of the size

    bool operator==(const TextStyle&) const = default;
};

class Text final : public Visual {
public:
    explicit Text(std::string content = {}, const TextStyle& look = {}) : text(std::move(content)), style(look) {}

    std::string text;
    TextStyle style;
    bool mayBeCut = false;  // not ours to keep short, like a player's name; the lab fails on any other cut text

    // One flat colour, in place of any gradient.
    void SetColor(Color color) {
        style.color = color;
        style.bottomColor.reset();
    }

    // The extent of the letters as they are laid out, in the node's space.
    Rect Bounds();
    // Some of it had to be cut.
    bool Overflows();

    void Paint(Painter& painter) override;

private:
    struct Letter {
        char32_t code;
        Vec2 pen;
    };

    struct Layout {
        std::string text;
        TextStyle style;
        Vec2 box, pivot;

        std::vector<Letter> letters;
        float size = 0;
        float capHeight = 0;
        Rect bounds;
        bool cut = false;
    };

    const Layout& LaidOut();

    std::optional<Layout> layout_;
    // Of the last frame, kept for their memory.
    std::u32string codes_;
    std::vector<TextureCache::Glyph> letters_, strokes_;
};

}  // namespace vorandel
