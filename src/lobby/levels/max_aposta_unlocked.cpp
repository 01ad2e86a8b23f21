/*
 * Reads the highest bets from a flat list of level and bet pairs in the configuration, and
 * announces a new one. Processing checks whether the player's level is itself listed, shows the
 * pop-up and waits until no instance is left. Both buttons end in Hide, which lets that wait
 * finish.
 */
#include "lobby/levels/max_aposta_unlocked.h"

#include "engine/ui/layout.h"
#include "foundation/bingo_config.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/effects.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"

namespace vorandel {

std::map<int, int> MaxApostaUnlocked::GetLevelApostaMaxima() {
    const std::vector<int>& pairs = BingoConfig::Instance().LevelApostaMaxima;
    std::map<int, int> bets;
    // The level stands at the even index and its bet right after it, so 1, 10, 5, 20 gives 10 for
    // level 1 and 20 for level 5. The bound on index + 1 drops a last level that has no bet.
    for (std::size_t index = 0; index + 1 < pairs.size(); index += 2) bets[pairs[index]] = pairs[index + 1];
    return bets;
}

int MaxApostaUnlocked::GetMaxBidPerLevel(int level) {
    return MaxBetForLevel(BingoConfig::Instance().LevelApostaMaxima, level);
}

int MaxApostaUnlocked::GetCurrentMaxBidPerLevel() { return GetMaxBidPerLevel(Prefs::GetLevel()); }

Routine MaxApostaUnlocked::Processing() {
    // An exact match is needed: with levels 1 and 5 listed, a player at level 6 gets no pop-up.
    if (!GetLevelApostaMaxima().contains(Prefs::GetLevel())) co_return;
    instance().Show();
    co_await WaitWhile(HasInstance);
}

void MaxApostaUnlocked::OnStart() {
    buttonClose->onClick.Connect(this, &MaxApostaUnlocked::OnClickClose);
    buttonContinue->onClick.Connect(this, &MaxApostaUnlocked::OnClickContinue);
}

void MaxApostaUnlocked::Show() {
    GameScreen::Show();
    textValue->text = std::to_string(GetCurrentMaxBidPerLevel());
}

void MaxApostaUnlocked::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

void BuildMaxApostaUnlocked(Node& root) {
    auto& popup = root.Add<MaxApostaUnlocked>();
    kit::Dialog dialog(popup, {680, 570}, {.title = "Nova aposta máxima!", .sound = "lobby/unlock"});
    Node& panel = dialog.panel();
    kit::Rays(panel, {0, 96}, 320);
    kit::Bob(AddImage(panel, "lobby/chips", {0, 102}).node());
    kit::Label(panel, "Aposta máxima por cartela", kit::Body(), {0, -36}, {560, 40});
    popup.textValue = &kit::CoinAmount(panel, {0, -104}, {400, 80});
    popup.buttonContinue = dialog.Button("buttonContinue", "Continuar");
    popup.buttonClose = dialog.CloseButton("buttonClose");
}

}  // namespace vorandel
