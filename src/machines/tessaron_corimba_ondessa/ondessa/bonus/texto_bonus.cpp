/*
 * Flips one flag on a repeating timer and shows the pair of texts that goes with it, hiding the
 * other pair.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/texto_bonus.h"

#include "engine/draw/text.h"

namespace vorandel {

void TextoBonus::OnStart() {
    InvokeRepeating("troca", kSecondsEach, kSecondsEach, [this] { troca(); });
}

void TextoBonus::troca() {
    t1_ = !t1_;
    txtValor1->node().SetActive(t1_);
    txtValor2->node().SetActive(t1_);
    txtBonus1->node().SetActive(!t1_);
    txtBonus2->node().SetActive(!t1_);
}

}  // namespace vorandel
