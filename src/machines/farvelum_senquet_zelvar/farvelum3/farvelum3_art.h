// The pieces of Farvelum3's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class CartelaFvo3;
class HelpBook;
class VarColorFarvelum3;

namespace farvelum3 {

inline constexpr Color kGold = Rgb(0xffd75e);
inline constexpr Color kCream = Rgb(0xfff3c4);
inline constexpr Color kMidnight = Rgb(0x14043a);
inline constexpr Color kStageRed = Rgb(0xd81e5a);

// The card alone, with its cells, overlays and texts: no cover, no mini tables.
CartelaFvo3& AddCardFace(Node& parent, Vec2 position, VarColorFarvelum3* colours);

void WriteHelp(HelpBook& book);

}  // namespace farvelum3
}  // namespace vorandel
