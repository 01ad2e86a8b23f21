// Farvelum2's drawer, the sunflower beside the cards: the kitten between games, the number just drawn on its big ball,
// or the price of the next extra ball on its board.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

class PathBall;
class Text;

using BolasFarvelum = PathBall;

class SorteadorFarvelum final : public Component {
public:
    Node* gatinho = nullptr;
    Node* fundoExtra = nullptr;  // the price's board
    Text* txtExtra = nullptr;    // its caption
    Text* txtExtraPrice = nullptr;
    Text* txtCr = nullptr;  // the coins' word after a price
    BolasFarvelum* Bolao = nullptr;

    void showGatinho();
    void showBolao(int number);
    // A price of 0 shows as free.
    void showExtraPrice(int price);

private:
    void OnStart() override { showGatinho(); }
    void ShowPriceTexts(bool on);
};

}  // namespace vorandel
