// The pieces of Farvelum2's look that its cabinet and its help pages share.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class CartelaFarvelum;
class HelpBook;

namespace farvelum2 {

inline constexpr Color kSky = Rgb(0x2f9ef0);
inline constexpr Color kLeaf = Rgb(0x3fa63a);
inline constexpr Color kSun = Rgb(0xffd23f);
inline constexpr Color kCream = Rgb(0xfff6dc);
inline constexpr Color kPine = Rgb(0x5a2a08);

inline constexpr int kHighestBall = 90;
inline constexpr Vec2 kBallPicture{80, 80};
inline std::string BallPicture(int number) { return "farvelum2/ball_" + std::to_string(number); }

// The card alone: no cover and no mini patterns.
CartelaFarvelum& AddCardFace(Node& parent, Vec2 position);

void WriteHelp(HelpBook& book);

}  // namespace farvelum2
}  // namespace vorandel
