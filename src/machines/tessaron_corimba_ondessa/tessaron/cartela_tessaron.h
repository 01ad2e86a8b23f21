// Tessaron's card: the three-line card in the phoenix's gold, its frame tinted by the bet.
#pragma once

#include "machines/common/lines_card.h"

namespace vorandel {

class Image;

class CartelaTessaron final : public LinesCard {
public:
    Image* frame = nullptr;  // its colour tells the bet

    void setAposta(int bet) override;
};

}  // namespace vorandel
