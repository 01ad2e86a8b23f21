// The size of a node's rectangle. It always grows and shrinks about its pivot.
#pragma once

#include "engine/scene/node.h"

namespace vorandel::RectSizeExtensions {

inline Vec2 GetSize(const Node& rect) { return rect.size; }
inline float GetWidth(const Node& rect) { return rect.size.x; }
inline float GetHeight(const Node& rect) { return rect.size.y; }
inline void SetSize(Node& rect, Vec2 newSize) { rect.size = newSize; }
inline void SetHeight(Node& rect, float height) { rect.size.y = height; }

}  // namespace vorandel::RectSizeExtensions
