// Corimba's card: the three-line card on a riveted plate in a timber bay, its neon rim tinted by the bet.
#pragma once

#include "machines/common/lines_card.h"

namespace vorandel {

class CartelaCorimba final : public LinesCard {
public:
    CartelaCorimba();
};

}  // namespace vorandel
