/*
 * Offers the video, and pays for it when the advert controller calls OnReward. Showing the panel
 * writes the amount and asks for a video in advance; accepting closes the panel first and then
 * hands over the callback. The payment, the total and the time of watching are all recorded in one
 * step, without waiting in between.
 */
#include "online/shop/confirm_video_ad_panel.h"

#include "foundation/behaviour_extensions.h"
#include "foundation/bingo_config.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/game_popup.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "foundation/time_manager.h"
#include "lobby/menu/main_menu.h"
#include "lobby/rewards/timer_presente.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/unsent_user_data.h"
#include "online/shop/reward_ad_controller.h"

namespace vorandel {
namespace {

constexpr const char* kVideoEvent = "on_video_ad_show";
constexpr float kGiftCheckDelay = 2;

}  // namespace

int ConfirmVideoAdPanel::coins() { return BingoConfig::Instance().VideoPremiado; }

void ConfirmVideoAdPanel::OnStart() {
    buttonVideoAd->onClick.Connect(this, &ConfirmVideoAdPanel::OnButtonShowAd);
    buttonClose->onClick.Connect(this, &ConfirmVideoAdPanel::OnButtonClose);
}

void ConfirmVideoAdPanel::Show() {
    GameScreen::Show();
    coinsText->text = FormatterUtils::ToStringNumber(coins()) + " " + Localized("Moedas");
    // Or one load that failed would leave the offer dead until the next login.
    RewardAdController::instance().RequestRewardedVideo();
}

void ConfirmVideoAdPanel::OnButtonShowAd() {
    OnButtonClose();
    RewardAdController::instance().SetupAndShow(OnReward);
    AnalyticsManager::Raise(kVideoEvent);
}

void ConfirmVideoAdPanel::OnReward() {
    AnalyticsManager::Raise(kVideoEvent);
    TopHUD::instance().PagaGanho(coins());
    GamePopup::instance().Show(coins());
    Prefs::AddTotalVideo(coins());
    // One reading of the clock serves both the preferences and the upload, so the device and the
    // backend hold the same time.
    const DateTime now = TimeManager::GetTime();
    Prefs::SetLastTimeWatchedVideo(now);
    UnsentUserData::Upload("lastTimeWatchedVideo", Prefs::DateToString(now));
    // The reward can arrive when there is no lobby, and then there is no gift timer to check. The
    // delayed check runs on the lobby, whose pointer it uses, and not on this panel.
    if (MainMenu* lobby = MainMenu::Existing()) {
        ExecuteIn(*lobby, kGiftCheckDelay, [lobby] { lobby->timerPresente->Check(); });
    }
}

void ConfirmVideoAdPanel::OnButtonClose() {
    SoundManager::PlayClick();
    Hide();
}

}  // namespace vorandel
