// The pieces of Zelvar's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class CartelaZelvar;
class HelpBook;

namespace zelvar {

inline constexpr Color kSpace = Rgb(0x070522);
inline constexpr Color kLime = Rgb(0x9dff3c);
inline constexpr Color kFlame = Rgb(0xff8a1f);
inline constexpr Color kStar = Rgb(0xf4f1ff);
inline constexpr Color kViolet = Rgb(0xb48cff);

inline constexpr Vec2 kCardSize{360, 232};

// The card alone: no cover, no mini patterns and no banners.
CartelaZelvar& AddCardFace(Node& parent, Vec2 position);

void WriteHelp(HelpBook& book);

}  // namespace zelvar
}  // namespace vorandel
