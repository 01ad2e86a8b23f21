// The pieces of Senquet's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {

class CartelaSenquet;
class HelpBook;

namespace senquet {

inline constexpr Color kGoldLeaf = Rgb(0xffcf4a);
inline constexpr Color kLapis = Rgb(0x1f4fa8);
inline constexpr Color kSand = Rgb(0xf3d9a4);
inline constexpr Color kTurquoise = Rgb(0x2fd0c4);
// The cells of a card, around its centre.
inline constexpr TriangleGrid kCardGrid{{64, 46}};
inline constexpr Vec2 kGridCentre{0, -10};
inline constexpr Vec2 kCardBody{376, 252};

// The card alone: no cover and no sounds.
CartelaSenquet& AddCardFace(Node& parent, Vec2 position);
// A small picture of a triangle with those cells lit.
Node& AddTrianglePicture(Node& parent, CellSet cells, Vec2 position, Vec2 pitch, Color lit, Color unlit);

void WriteHelp(HelpBook& book);

}  // namespace senquet
}  // namespace vorandel
