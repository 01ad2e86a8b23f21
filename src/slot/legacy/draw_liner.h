// Draws one straight bar with square ends, for a visual that paints by hand. The pay lines use the engine's `Line`.
#pragma once

#include "engine/draw/painter.h"

namespace vorandel::DrawLiner {

// A point of the world in pixels from the picture's top left corner, with y down.
inline Vec2 TransformPoint(Vec2 point) { return Vec2{point.x, -point.y} + kPictureSize / 2; }

inline void DrawLine(Painter& painter, Vec2 a, Vec2 b, Color color = kWhite, float width = 1) {
    const Vec2 half = (b - a).Normalized().Perpendicular() * (width / 2);
    painter.Fill(
        painter.RegionOf(Sprite::Solid(), {Distance(a, b), width}),
        {{{a + half, {0, 0}, color}, {b + half, {1, 0}, color}, {b - half, {1, 1}, color}, {a - half, {0, 1}, color}}});
}

inline void DrawLine(Painter& painter, Vec2 a, Vec2 b, float width) { DrawLine(painter, a, b, kWhite, width); }

// A rectangle stands for its diagonal.
inline void DrawLine(Painter& painter, const Rect& rect, Color color = kWhite, float width = 1) {
    DrawLine(painter, rect.min, rect.max, color, width);
}

inline void DrawLine(Painter& painter, const Rect& rect, float width) { DrawLine(painter, rect, kWhite, width); }

}  // namespace vorandel::DrawLiner
