/*
 * Builds the double-or-nothing scene: signs for balance and win, a row of strawberries to pick
 * from, and a button to stop and keep the win. The manager deals the prizes later, when it starts.
 */
#include "slot/bonus/berry.h"
#include "slot/bonus/double/dobra_manager.h"

namespace vorandel {

void BuildDobraScene(Node& root) {
    auto& game = root.Add<DobraManager>();
    BonusStage stage(game, {"lily_pond", "music_double", "Dobro ou nada", "Dois dobram o prêmio, três têm lagarta"});
    game.txtCredito = stage.Sign("MOEDAS", BonusStage::kLeftSign);
    game.txtPremio = stage.Sign("PRÊMIO", BonusStage::kRightSign);
    game.sndFim = stage.Sound("caterpillar");
    game.sndPremio = stage.Sound("berry_doubled");
    game.spritesMorangoAnim = stage.Animation("berry_prize");
    game.spritesMorangoEnd = stage.Animation("berry_end");
    game.spriteDobrou = stage.Picture("berry_doubled");

    Node& pads = root.AddChild("morangos");
    // One strawberry for each entry of `moraPrizes`, so a button's index is also that of its prize
    // in `fixTouch`.
    for (int i = 0; i < std::ssize(game.moraPrizes); ++i) {
        game.buttons.push_back(BuildBerry(stage, pads, {BonusStage::ColumnX(i), -58}, 1));
    }
    game.close =
        &kit::Button(root, "close", "Parar e guardar", {.at = {0, -290}, .size = {380, 80}, .tone = kit::Tone::Gold});
}

}  // namespace vorandel
