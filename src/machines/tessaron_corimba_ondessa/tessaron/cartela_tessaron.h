// Tessaron's card: the three-line card in the phoenix's gold, its frame tinted by the bet.
#pragma once

#include "machines/common/lines_card.h"

namespace vorandel {

class CartelaTessaron final : public LinesCard {
public:
    CartelaTessaron();
};

}  // namespace vorandel
