// The pieces of Corimba's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class CartelaCorimba;
class HelpBook;

namespace corimba {

inline constexpr Color kLantern = Rgb(0xffb23e);
inline constexpr Color kCrystal = Rgb(0x35d8ff);

// The card alone: no cover, no pay rows and no sounds.
CartelaCorimba& AddCardFace(Node& parent, Vec2 position);

void WriteHelp(HelpBook& book);
// Gives the card its banners for the double line, the full card and the jackpot.
void AddBanners(CartelaCorimba& card);

}  // namespace corimba
}  // namespace vorandel
