// The palette and the type that every screen shares: deep plum and warm gold.
#pragma once

#include "engine/draw/text.h"

namespace vorandel::kit {

inline constexpr Color kNight = Rgb(0x1a0b2e);
inline constexpr Color kDarkPlum = Rgb(0x2d1250);
inline constexpr Color kPlum = Rgb(0x4a1d7a);
inline constexpr Color kLightPlum = Rgb(0x7a35b8);
inline constexpr Color kLilac = Rgb(0xd6bdf5);
inline constexpr Color kCream = Rgb(0xfff3c4);
inline constexpr Color kGold = Rgb(0xffd75e);
inline constexpr Color kAmber = Rgb(0xf5a623);
inline constexpr Color kBronze = Rgb(0xb86a12);
inline constexpr Color kGreen = Rgb(0x7fe038);
inline constexpr Color kRed = Rgb(0xff5a62);

inline constexpr float kSmallSize = 20;
inline constexpr float kBodySize = 28;
inline constexpr float kHeadingSize = 36;

// Running text.
constexpr TextStyle Body(float size = kBodySize, Color color = kWhite) {
    return {.font = Font::Body, .size = size, .color = color, .shadow = {0, -size / 16}};
}

// Hints and small print.
constexpr TextStyle Small(float size = kSmallSize) { return Body(size, kLilac); }

// Heavy and outlined, so that it reads on any picture.
constexpr TextStyle Strong(float size = kBodySize, Color outline = kNight) {
    return {.font = Font::Heavy,
            .size = size,
            .color = kWhite,
            .outline = 1 + size / 20,
            .outlineColor = outline,
            .shadow = {0, -size / 16},
            .shadowColor = outline};
}

// Gold letters in any font.
constexpr TextStyle Gilded(Font font, float size) {
    TextStyle style = Strong(size, Rgb(0x3d1604));
    style.font = font;
    style.color = Rgb(0xfffbe0);
    style.bottomColor = Rgb(0xffbe33);
    return style;
}

constexpr TextStyle Heading(float size = kHeadingSize) { return Gilded(Font::Heavy, size); }
// Amounts and clocks.
constexpr TextStyle Counter(float size = kHeadingSize) { return Gilded(Font::Counter, size); }
// Names and cheers.
constexpr TextStyle Script(float size = 56) { return Gilded(Font::Logo, size); }

// Variations: `Left(Wrapped(Body()))`.
constexpr TextStyle Left(TextStyle style) {
    style.align = Align::Left;
    return style;
}

constexpr TextStyle Right(TextStyle style) {
    style.align = Align::Right;
    return style;
}

constexpr TextStyle Wrapped(TextStyle style) {
    style.wrap = true;
    return style;
}

}  // namespace vorandel::kit
