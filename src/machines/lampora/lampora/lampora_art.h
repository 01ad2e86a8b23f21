// The pieces of Lampora's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class CartelaLampora;
class HelpBook;
class Text;

namespace lampora {

inline constexpr Color kIndigo = Rgb(0x0a0628);
inline constexpr Color kMagenta = Rgb(0xff2fb9);
inline constexpr Color kCyan = Rgb(0x22e6ff);
inline constexpr Color kYellow = Rgb(0xffe14a);

inline constexpr Vec2 kCardSize{380, 226};

// The card alone: no cover, no mini patterns and no celebrations.
CartelaLampora& AddCardFace(Node& parent, Vec2 position);
// The door's plate; returns its price.
Text& AddDoorPlate(Node& parent);
// The lit plaque; returns its amount.
Text& AddLitPlaque(Node& parent);

void WriteHelp(HelpBook& book);

}  // namespace lampora
}  // namespace vorandel
