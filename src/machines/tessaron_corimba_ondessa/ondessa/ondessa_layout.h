// The pieces of Ondessa's look that its cabinet and its help pages share.
#pragma once

#include "engine/core/geometry.h"

namespace vorandel {

class CartelaOndira;
class HelpBook;
class Node;
class Ondessa;

namespace ondessa {

// A card with its pay column. With a machine, the column's values follow its bet; without, they show the pays.
CartelaOndira& AddCardFace(Node& parent, Vec2 position, Ondessa* machine);

void WriteHelp(HelpBook& book);

}  // namespace ondessa
}  // namespace vorandel
