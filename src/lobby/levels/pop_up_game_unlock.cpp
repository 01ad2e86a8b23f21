/*
 * Finds the bingo machine whose unlock level equals the player's, announces it and can take the
 * player there. Show fills the pop-up and reports the unlock, while Processing waits for the
 * pop-up to go. The play button runs Pagando, which settles a win still owed and then hands the
 * scene and its picture to the loading panel. UpdateUI fixes the scene in scene_, so Pagando opens
 * the machine that was shown.
 */
#include "lobby/levels/pop_up_game_unlock.h"

#include "engine/ui/layout.h"
#include "foundation/bingo_config.h"
#include "foundation/dictionary_reader.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/effects.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "foundation/time_manager.h"
#include "lobby/current_machine.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/loading/machine_art.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {
namespace {

constexpr int kNoLevel = 999;
constexpr double kShortestShowing = 1;
constexpr const char* kUnlockTimeKey = "GameUnlockedTime";

// Asks for the machine afresh on each call, so a wait on this also ends when the machine's owner
// is gone: the answers are then empty and the result is false.
bool IsMachinePaying() {
    const auto isPaying = CurrentMachine::Get().isPaying;
    return isPaying && isPaying();
}

}  // namespace

int PopUpGameUnlock::GetNextIndexToUnlock() {
    const std::vector<int>& levels = BingoConfig::Instance().LevelsToUnlockGames;
    for (std::size_t index = 0; index < kBingos.size(); ++index) {
        // The configured levels run parallel to kBingos. Where two machines share a level, the
        // first in the list is taken.
        if (levels.at(index) == Prefs::GetLevel()) return static_cast<int>(index);
    }
    return -1;
}

int PopUpGameUnlock::GetNextLevelToUnlock() { return GetNextIndexToUnlock() < 0 ? kNoLevel : Prefs::GetLevel(); }

std::string PopUpGameUnlock::GetNextBingoToUnlock() {
    const int index = GetNextIndexToUnlock();
    return std::string(index < 0 ? "MainMenu" : kBingos[index]);
}

Routine PopUpGameUnlock::Processing() {
    if (GetNextIndexToUnlock() < 0) co_return;
    instance().Show();
    // Keeps the caller waiting for at least a second, even if the pop-up is closed sooner.
    co_await Seconds(kShortestShowing);
    co_await WaitWhile(HasInstance);
}

void PopUpGameUnlock::OnStart() {
    playButton->onClick.Connect(this, &PopUpGameUnlock::OnClickOnPlayGame);
    buttonClose->onClick.Connect(this, &PopUpGameUnlock::OnClickClose);
}

void PopUpGameUnlock::Show() {
    GameScreen::Show();
    UpdateUI();
    CheckUnlockGameAnalytics();
}

void PopUpGameUnlock::UpdateUI() {
    scene_ = GetNextBingoToUnlock();
    game_img->sprite = LoadingPicture(scene_);
    logo->sprite = MachineLogo(scene_);
    const bool available = AppState<Catalog>().HasScene(scene_);
    playButton->node().SetActive(available);
    comingSoon->SetActive(!available);
}

void PopUpGameUnlock::CheckUnlockGameAnalytics() {
    if (!PlayFabManager::IsLoggedIn()) return;
    const DateTime now = TimeManager::GetTime();
    const DateTime last = DictionaryReader::ReadDateTime(PlayFabManager::loginData()->userData, kUnlockTimeKey, now);
    // Counted in fractions, so 90 minutes come out as 1.5 hours. The stored time is read before
    // the upload below replaces it with the present one.
    const double hours = std::chrono::duration<double, std::chrono::hours::period>(now - last).count();
    AnalyticsManager::Raise("new_game_unlocked", "bingo", GetNextBingoToUnlock(), "hours", hours);
    PlayFabPrefs::UploadPrefs(kUnlockTimeKey, Prefs::DateToString(now));
}

void PopUpGameUnlock::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

void PopUpGameUnlock::OnClickOnPlayGame() {
    // Locks both buttons until the payment is over, so that a second press can't start Pagando
    // again and the close button can't take the pop-up away under the running routine.
    playButton->interactable = buttonClose->interactable = false;
    SoundManager::PlayClick();
    StartRoutine(Pagando());
}

Routine PopUpGameUnlock::Pagando() {
    // This copy lives in the routine's frame, so payPendingWin stays alive while the routine that
    // it returned is awaited.
    const CurrentMachine machine = CurrentMachine::Get();
    TopHUD& topBar = TopHUD::instance();
    // At most one branch runs: a payout already under way is waited for, otherwise the machine
    // pays in its own way, and without such an answer the stored win goes to the top bar.
    if (IsMachinePaying()) {
        co_await WaitWhile(IsMachinePaying);
    } else if (machine.payPendingWin) {
        co_await machine.payPendingWin();
    } else if (const int pendingWin = Prefs::GetGanhoCache(); pendingWin > 0) {
        topBar.PagaGanho(pendingWin);
        // Cleared as soon as the top bar has the amount, so that the same stored win isn't paid
        // again later.
        Prefs::SetGanhoCache(0);
    }
    co_await WaitWhile([&topBar] { return topBar.isPaying(); });
    // Must come before Hide, which gives up the pop-up and with it scene_ and game_img.
    LoadingPanel::instance().LoadScene(scene_, game_img->sprite);
    Hide();
}

void BuildPopUpGameUnlock(Node& root) {
    constexpr Vec2 kPicture{656, 369};
    auto& popup = root.Add<PopUpGameUnlock>();
    kit::Dialog dialog(popup, {780, 610}, {.title = "Novo jogo liberado!", .sound = "lobby/unlock"});
    Node& frame = AddImage(dialog.panel(), "kit/card", {0, 38}, kPicture + Uniform(28)).node();
    Node& picture = frame.AddChild("game_img", {}, kPicture);
    picture.Add<Mask>(14.0f);
    popup.game_img = &picture.Add<Image>();
    popup.logo = &AddImage(frame, Sprite(), {0, -116}, {368, 138});
    kit::Pulse(popup.logo->node());
    kit::Sparkles(frame, {}, kPicture, 10);
    popup.playButton = dialog.Button("playButton", "Jogar", kit::Tone::Green, "kit/icon_play");
    // Sits exactly where the play button does; UpdateUI shows one of the two.
    popup.comingSoon =
        &kit::Label(dialog.panel(), "Em breve", kit::Heading(), popup.playButton->node().position).node();
    popup.buttonClose = dialog.CloseButton("buttonClose");
}

}  // namespace vorandel
