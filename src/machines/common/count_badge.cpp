/*
 * The methods that change the count end in `Show`, which lights the tile from one holder up and
 * raises the badge from two, but never hides it.
 */
#include "machines/common/count_badge.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/scene/node.h"

namespace vorandel {

void CountBadge::ligaLinha() {
    ++vezes_;
    Show();
}

void CountBadge::removeVezes() {
    vezes_ = std::max(0, vezes_ - 1);
    Show();
}

void CountBadge::reset() {
    vezes_ = 0;
    bolinhaX->SetActive(false);
    Show();
}

void CountBadge::Show() {
    raio->SetActive(vezes_ > 0);
    if (vezes_ < 2) return;
    txtX->text = "x" + std::to_string(vezes_);
    bolinhaX->SetActive(true);
}

}  // namespace vorandel
