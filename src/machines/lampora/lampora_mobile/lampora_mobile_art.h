// The pieces of LamporaMobile's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class CartelaLamporaMobile;
class HelpBook;
class SorteadorLamporaMobile;
class SpeedBarLamporaMobile;
class Text;

namespace lampora_mobile {

inline constexpr Color kDeepTeal = Rgb(0x06343f);
inline constexpr Color kMint = Rgb(0x5cffe0);
inline constexpr Color kOrange = Rgb(0xff8a1e);
inline constexpr Color kYellow = Rgb(0xffe14a);

// The card at that place of the eight, from 0: no cover, no mini patterns and no sounds.
CartelaLamporaMobile& AddCardFace(Node& parent, Vec2 position, int place);
// A card's number, on a star if the jackpot needs that card.
Node& AddCardBadge(Node& parent, Vec2 position, int place);
SorteadorLamporaMobile& AddGlobe(Node& parent, Vec2 position);
// The bars and the two keys, named "slower" and "faster". The cabinet connects the keys; in a picture they do nothing.
SpeedBarLamporaMobile& AddSpeedControls(Node& parent, Vec2 position);
// The live jackpot; returns its amount.
Text& AddJackpotStrip(Node& parent, Vec2 position);

void WriteHelp(HelpBook& book);

}  // namespace lampora_mobile
}  // namespace vorandel
