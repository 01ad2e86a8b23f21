// Farvelum3, the magician cat in a top hat: four 5x5 cards with a free centre, forty-four balls drawn from the cards'
// numbers out of the hat along their lanes into the rack, and ten extra balls, some of them free, which a card near
// its top prizes uncovers under the drawer's silk after a skip. Across games the cards spell F A R V E L U M, one
// letter at a time; the last letter pays a thousand bets more.
#pragma once

#include <vector>

#include "machines/common/draw_machine.h"

namespace vorandel {

class BolaFarvelum3;
class MarcasExtras;
class PlacaAcumulado;
class SorteadorFarvelum3;
class Text;

class Farvelum3 final : public DrawMachine {
public:
    Farvelum3();

    // Set by the scene.
    Text* txtPosPremio = nullptr;  // the near-win total
    Text* txtbNum = nullptr;       // the ball counter
    MarcasExtras* bolaGratis = nullptr;
    Node* pnMarcasExtras = nullptr;
    Node* cerca = nullptr;  // the ropes round the offer
    std::vector<Vec2> extrax;
    std::vector<Vec2> Fim;  // where each ball of the draw rests
    PlacaAcumulado* PlacaAcumulado = nullptr;
    Text* txtJackpot = nullptr;
    std::vector<BolaFarvelum3*> extras;
    SorteadorFarvelum3* Sorteador = nullptr;
    Node* textoGratis = nullptr;  // the caption of a free extra ball

    // The letter game's current letter, 0 to 7: stored, sent to the backend and given to the engine and the cards.
    void SetLetra(int letra);

    std::vector<std::string> GetPrizes() const override;
};

void BuildFarvelum3(Node& scene);

}  // namespace vorandel
