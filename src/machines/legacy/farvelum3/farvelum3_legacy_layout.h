// Builders of Farvelum3's old displays and of the two effects beside them, with the machine's look, for whichever
// scene carries them. Each returns its component.
#pragma once

#include "engine/core/geometry.h"

namespace vorandel {

class Letras;
class MiniPremioFarvelum3;
class Node;
class Particulas;
class PosPremioFarvelum3;
class baralho;

namespace farvelum3_legacy {

inline constexpr int kPrizeStates = 20;  // a slot's pictures: the twelve tiers, then the eight letters
inline constexpr int kFirstLetterPrize = 12;

Letras& AddLetras(Node& parent, Vec2 at);
MiniPremioFarvelum3& AddMiniPremio(Node& parent, Vec2 at);
PosPremioFarvelum3& AddPosPremio(Node& parent, Vec2 at);
// Its deck is the eight big letters.
baralho& AddBaralho(Node& parent, Vec2 at);
Particulas& AddParticulas(Node& parent);

}  // namespace farvelum3_legacy
}  // namespace vorandel
