/*
 * Builds the dice scene: five dice hover in a row, each over a glow, with a hidden multiplier that
 * the manager shows where the picked die lands. The dice are pushed from left to right, which
 * gives them the indices that touches and keys use.
 */
#include "slot/bonus/bonus_stage.h"
#include "slot/bonus/dice/dados_manager.h"

namespace vorandel {

void BuildDadosScene(Node& root) {
    auto& game = root.Add<DadosManager>();
    BonusStage stage(game, {"toadstool_ring", "music_dice", "Dados mágicos", "Escolha um dado: x1, x2 ou x3"});
    game.txtPremio = stage.Sign("PRÊMIO", BonusStage::kRightSign);
    game.soundEscolha = stage.Sound("die_pick");
    game.soundLanding = stage.Sound("die_land");
    game.soundGain = stage.Sound("reveal");
    game.spritesDadoNumbers = stage.Animation("die_face");
    game.spritesDadoAnim = stage.Animation("die_roll");

    constexpr float kRestingY = -108;  // on a toadstool's cap
    constexpr float kHoveringY = 62;
    Node& lights = root.AddChild("lights");
    game.txtMultiplier = BuildMultiplier(root, {0, kHoveringY});
    // The row is at -108 + 124 = 16, so a die that lands at -124 within it rests at -108 on the
    // stage, and one that hovers at 62 starts at 46. Its x is 0, so `Land` can give a die's x to
    // the multiplier.
    Node& row = root.AddChild("dados", {0, kRestingY - DadosManager::kLandingY});
    for (int i = 0; i < dice_game::kDice; ++i) {
        const float x = BonusStage::ColumnX(i);
        kit::Pulse(AddGlow(lights, "kit/glow", {x, -50}, {230, 400}, Rgb(0x5ce6ff, 0.35f)).node(), 1.1f);
        kit::Sparkles(lights, {x, -80}, {150, 130}, 3);
        Button* die = BonusStage::Pickable(row, "dado", game.spritesDadoAnim.front(), {x, kHoveringY - row.position.y});
        Drift(die->node(), 12, 40);
        game.dados.push_back(die);
    }
}

}  // namespace vorandel
