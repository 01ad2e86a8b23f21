/*
 * Switches one display between three views that exclude each other: kitten, drawn ball and price
 * board. Each show method turns on its own nodes and turns off those of the other two, so they can
 * follow one another in any order.
 */
#include "machines/farvelum_senquet_zelvar/farvelum2/sorteador_farvelum.h"

#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "machines/common/path_ball.h"

namespace vorandel {

void SorteadorFarvelum::ShowPriceTexts(bool on) {
    txtExtra->SetEnabled(on);
    txtExtraPrice->SetEnabled(on);
    txtCr->SetEnabled(on);
}

void SorteadorFarvelum::showGatinho() {
    ShowPriceTexts(false);
    fundoExtra->SetActive(false);
    gatinho->SetActive(true);
    Bolao->node().SetActive(false);
}

void SorteadorFarvelum::showBolao(int number) {
    ShowPriceTexts(false);
    fundoExtra->SetActive(false);
    gatinho->SetActive(false);
    Bolao->node().SetActive(true);
    Bolao->setNum(number);
}

void SorteadorFarvelum::showExtraPrice(int price) {
    gatinho->SetActive(false);
    fundoExtra->SetActive(true);
    // Has to run before txtCr is set below, because it enables all three texts and would bring the
    // coins' word back for a price of 0.
    ShowPriceTexts(true);
    // A free ball has no coins to count.
    txtCr->SetEnabled(price != 0);
    txtExtraPrice->text = price != 0 ? FormatterUtils::ToStringNumber(price) : Localized("GRÁTIS");
    Bolao->node().SetActive(false);
}

}  // namespace vorandel
