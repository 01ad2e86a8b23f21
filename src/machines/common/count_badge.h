// The tile of a pay table that several cards share: it lights while any of them holds its prize, and its badge counts
// them ("x2") once there are two.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

class Text;

class CountBadge final : public Component {
public:
    Node* raio = nullptr;      // the highlight
    Node* bolinhaX = nullptr;  // the badge
    Text* txtX = nullptr;

    void ligaLinha();  // one more card holds it
    void removeVezes();
    // Puts the badge away; until then it keeps its last count, also when fewer cards hold the prize.
    void reset();
    int vezes() const { return vezes_; }

private:
    void Show();

    int vezes_ = 0;
};

}  // namespace vorandel
