// Questions to a pattern card, and ways to work its mini patterns by hand, that no machine uses any more.
#pragma once

#include "engine/draw/image.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/pattern_card.h"

namespace vorandel {

// A second line makes the double line and not itself, so under today's rules two lines are never both made.
inline bool MadeBoth(const PatternCard& card, PatternId first, PatternId second) {
    return card.Rules().IsMade(first) && card.Rules().IsMade(second);
}

inline bool fezDupla1_2(const PatternCard& card) { return MadeBoth(card, PatternId::Linha1, PatternId::Linha2); }
inline bool fezDupla2_3(const PatternCard& card) { return MadeBoth(card, PatternId::Linha2, PatternId::Linha3); }
inline bool fezDupla1_3(const PatternCard& card) { return MadeBoth(card, PatternId::Linha1, PatternId::Linha3); }

// What the card's near misses would win together ("posPremio"), as the machine shows it for all its cards.
inline int getPosPremio(const PatternCard& card) { return card.GetAllMelado(); }

// Lights one lamp ("amarelo": yellow) or puts it out, without a blink.
inline void amarelo(MiniPattern& mini, int cell) { mini.Lamp(cell).node().SetActive(true); }
inline void transp(MiniPattern& mini, int cell) { mini.Lamp(cell).node().SetActive(false); }

// Lights it in a colour, which it keeps.
inline void setCor(MiniPattern& mini, int cell, Color color) {
    mini.Lamp(cell).color = color;
    amarelo(mini, cell);
}

}  // namespace vorandel
