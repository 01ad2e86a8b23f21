// The parts of a cabinet built round four three-line cards: the cards' faces, their covers and sounds, and the pay
// table's three rows between them, all in the places that such a cabinet paints, each machine with its own art.
#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/layout.h"
#include "machines/common/lines_card.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {

class CountBadge;
class DrawMachine;

struct LinesCabinetLook {
    // The folder of "card", "card_neon", "cell", "cell_halo", "cover", "pay_row", "pay_row_lit", "badge", the sounds
    // "prize/line", "prize/double", "prize/full", "prize/jackpot" and "one_short".
    std::string art;
    Color label;                 // the words on the card
    Color bet;                   // its digits
    Color cellValue;             // what a near miss would pay
    std::array<Color, 4> cells;  // open, marked, one short, won
    Color payLamp;               // the pattern of a pay row
    Color payLampBack;
    Color payBlink;  // a cell one short, on a pay row
    Color badgeText;
    Color coverText;
    bool coverSounds = false;  // the covers slide with the folder's "cover_open" and "cover_close"
};

namespace lines_cabinet {

inline constexpr Vec2 kCardPlaces[] = {{-436, 152}, {436, 152}, {-436, -114}, {436, -114}};
inline constexpr Vec2 kCardBody{376, 252};
// The card's cells, around this point of the card.
inline constexpr CellGrid kCardGrid{{72, 66}};
inline constexpr Vec2 kGridCentre{-2, -19};
// The centre of a cell, on the card, by its column and its row.
constexpr Vec2 CellPlace(int column, int row) { return kGridCentre + kCardGrid.Centre(column * kCardGrid.rows + row); }

// A pay row's centre: the line, the double, the full card.
Vec2 PayRowPlace(int row);

}  // namespace lines_cabinet

// The card's look on a card that was just added to the node of its picture.
void DressLinesCard(LinesCard& card, const LinesCabinetLook& look);

// A card alone, at a place of its parent: no cover, no pay rows and no sounds.
template <class Card>
Card& AddLinesCardFace(Node& parent, Vec2 position, const LinesCabinetLook& look) {
    auto& card = AddImage(parent, look.art + "/card", position).node().template Add<Card>();
    DressLinesCard(card, look);
    return card;
}

using LinesBadges = std::array<CountBadge*, LinesCard::kRows>;

// The pay table, whose values the machine keeps up to date; it returns the rows' badges, which the cards share.
LinesBadges AddLinesPayRows(DrawMachine& machine, const LinesCabinetLook& look);

// What a card of the machine has beyond its face: its lamps on the pay rows (under `overlays`), its sounds, and the
// cover that makes it the button that opens and closes it.
void FitLinesCard(DrawMachine& machine, LinesCard& card, Node& overlays, const LinesBadges& badges,
                  const LinesCabinetLook& look);

}  // namespace vorandel
