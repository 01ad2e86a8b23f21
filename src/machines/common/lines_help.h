// The help pages of a machine with the three-line card, drawn from the card's own table and with the machine's card.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vorandel {

class HelpBook;
class LinesCard;
class Node;

struct LinesHelpLook {
    // The machine's card alone, at a place of a picture: no cover, no pay rows and no sounds.
    std::function<LinesCard&(Node& parent, Vec2 position)> cardFace;
    Color accent;
    // How the machine sells its extra balls, in Portuguese.
    std::string_view extrasRule;
};

void WriteLinesHelp(HelpBook& book, const LinesHelpLook& look);

}  // namespace vorandel
