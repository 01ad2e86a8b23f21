#include "machines/common/banner_end.h"

#include "engine/scene/node.h"
#include "machines/common/lines_card.h"

namespace vorandel {

void FimBanner::OnEnable() {
    if (duracao > 0) Invoke("destruir", duracao, [this] { node().Destroy(); });
}

// A banner that another has taken the place of leaves the new prize's sounds alone.
void FimBanner::OnDisable() {
    if (!card) return;
    const Node* onShow = card->celebration();
    if (!onShow || onShow == &node()) card->StopPremioSounds();
}

}  // namespace vorandel
