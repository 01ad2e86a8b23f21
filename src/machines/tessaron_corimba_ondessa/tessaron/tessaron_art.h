// The pieces of Tessaron's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class CartelaTessaron;
class HelpBook;

namespace tessaron {

inline constexpr Color kFlame = Rgb(0xff5a1a);
inline constexpr Color kEmber = Rgb(0xff3a4a);

// The card alone: no cover, no pay rows and no sounds.
CartelaTessaron& AddCardFace(Node& parent, Vec2 position);

void WriteHelp(HelpBook& book);
// Gives the card its banners for the double line, the full card and the jackpot.
void AddBanners(CartelaTessaron& card);

}  // namespace tessaron
}  // namespace vorandel
