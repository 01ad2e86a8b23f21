// Builders of what the bingo machines' scenes put together in the same way, each with its own art.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/text.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {

class ColorCard;
class DrawMachine;
class PedraColor;
class PlacaAcumulado;

// Lettering without outline or shadow, as on a card or a display.
constexpr TextStyle Plain(Font font, float size, Color color) { return {.font = font, .size = size, .color = color}; }

// The stock sounds, and the clips "music", "play", "max_bet" and "offer" of that folder. Returns their node.
Node& AddMachineSounds(DrawMachine& machine, const std::string& folder);

struct CellLook {
    Sprite face;  // white, to tint
    Sprite halo;
    float numberSize;
    TextStyle value;  // of a near miss
    float valueY;
    Vec2 lift;  // of the number, above the value
};

PedraColor& AddColorCell(Node& parent, Vec2 position, const CellLook& look);

struct MiniPatternsLook {
    PatternLook lamps;
    float blinkSeconds;
    Sprite made;       // lies over a tile of the pay table
    Vec2 lampsCentre;  // within that tile
    std::function<Vec2(int level)> tilePlace;
};

// Every card has its own overlays on the one pay table.
void AddMiniPatterns(ColorCard& card, Node& parent, const MiniPatternsLook& look);

// A jackpot plaque whose glow is lit while the jackpot is live. It shows the amount then, and otherwise a plate in its
// well with the jackpot's rule on a marquee; it makes no sound of its own, since the offer's and the bet's are heard
// when it changes.
struct GlowingPlaqueLook {
    Sprite plaque;
    Sprite glow;
    Sprite plate;
    Vec2 platePlace;
    Vec2 well;  // where the amount and the marquee are
    TextStyle amount;
    Vec2 amountSize;
    TextStyle marquee;
    Vec2 marqueeSize;
};
PlacaAcumulado& AddGlowingPlaque(DrawMachine& machine, Vec2 position, const GlowingPlaqueLook& look);

// Makes the whole card the button that opens and closes it. `window` is the part that the cover hides; returns the
// cover, for the machine's own art.
Node& AddCardSwitch(DrawMachine& machine, Node& card, const Rect& window, float cornerRadius);

}  // namespace vorandel
