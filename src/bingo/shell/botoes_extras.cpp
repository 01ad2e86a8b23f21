/*
 * Sets the captions, price and working state of the extra-ball buttons, which also serve to stop a
 * celebration.
 */
#include "bingo/shell/botoes_extras.h"

#include "foundation/formatter_utils.h"
#include "foundation/kit/controls.h"
#include "foundation/localization_manager.h"

namespace vorandel {

void pnExtraNovo::setPrice(int price) {
    txtEPrice->text = price == 0 ? Localized("GRÁTIS") : FormatterUtils::ToStringNumber(price);
}

// Clears the old price, so that it can't show when the node is enabled again.
void pnExtraNovo::OnDisable() { txtEPrice->text.clear(); }

void BotoesExtras::ativaBotoesExtras() {
    // Both captions are set each time because `OfferToStop` leaves another one on the cancel
    // button.
    kit::Caption(*buy).text = Localized("Extra");
    kit::Caption(*cancel).text = Localized("Cancelar");
    cancel->interactable = buy->interactable = true;
}

void BotoesExtras::desativaBotoesExtras() { cancel->interactable = buy->interactable = false; }
void BotoesExtras::ativaComprar() { buy->interactable = true; }
void BotoesExtras::desativaComprar() { buy->interactable = false; }

void BotoesExtras::OfferToStop() {
    node().SetActive(true);
    // Must come first: it enables both buttons and resets the captions, which the next two steps
    // then override.
    ativaBotoesExtras();
    desativaComprar();
    kit::Caption(*cancel).text = Localized("PARAR");
}

}  // namespace vorandel
