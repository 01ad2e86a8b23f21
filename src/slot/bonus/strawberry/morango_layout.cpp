/*
 * Builds the strawberry scene: the stage supplies signs, sounds and animations to the game
 * component, and a grid then gets one berry for each entry of moraPrizes. Berries are appended in
 * index order, so button i in morangos opens prize i.
 */
#include "slot/bonus/berry.h"
#include "slot/bonus/strawberry/morango_manager.h"

namespace vorandel {

void BuildMorangoScene(Node& root) {
    auto& game = root.Add<MorangoManager>();
    BonusStage stage(game, {"berry_beds", "music_strawberry", "Morangos", "Abra morangos e fuja da lagarta"});
    game.txtBonus = stage.Sign("BONUS", BonusStage::kLeftSign);
    game.txtPremio = stage.Sign("PRÊMIO", BonusStage::kRightSign);
    stage.Balance();
    game.sndFim = stage.Sound("caterpillar");
    game.sndPremio = stage.Sound("berry_prize");
    game.prizeAnimation = stage.Animation("berry_prize");
    game.noPrizeAnimation = stage.Animation("berry_end");

    constexpr int kPerBed = 6;
    Node& beds = root.AddChild("morangos");
    for (int i = 0; i < std::ssize(game.moraPrizes); ++i) {
        // Integer division picks the row: berry 7 stands at x = -450 + 180 = -270, y = 40 - 204 =
        // -164.
        const Vec2 at{-450.0f + 180 * (i % kPerBed), 40.0f - 204 * (i / kPerBed)};
        game.morangos.push_back(BuildBerry(stage, beds, at, 0.78f));
    }
}

}  // namespace vorandel
