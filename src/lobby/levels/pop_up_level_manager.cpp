/*
 * Shows the new level with its reward, pays that once, and then leads through whatever else the
 * level brings. StartShowLevelUp loads the screen, ShowLevelUp fills it and starts the animation,
 * and the buttons appear after the title. Both the plain and the doubled reward go through
 * DoCollect, where collected_ lets one payment through. Collecting ends in Hide, which starts the
 * follow-up pop-ups on another object.
 */
#include "lobby/levels/pop_up_level_manager.h"

#include "engine/core/debug_log.h"
#include "engine/motion/tween.h"
#include "engine/ui/layout.h"
#include "foundation/bingo_config.h"
#include "foundation/flipbook.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/effects.h"
#include "foundation/localization_manager.h"
#include "foundation/numbers.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "foundation/resources_helper.h"
#include "foundation/sound_manager.h"
#include "lobby/levels/max_aposta_unlocked.h"
#include "lobby/levels/pop_up_game_unlock.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_manager.h"
#include "online/shop/review_app_manager.h"
#include "online/shop/reward_ad_controller.h"

namespace vorandel {
namespace {

constexpr Vec2 kTitleStart{0, 300};
constexpr float kTitleSeconds = 2;

}  // namespace

int PopUpLevelManager::RewardLevelUp() { return BingoConfig::Instance().RewardLevelUp; }

void PopUpLevelManager::StartShowLevelUp() {
    // The instance is asked for in the callback, when the template has been loaded in the
    // background.
    ResourcesHelper::LoadManagerAsync<PopUpLevelManager>([] { instance().ShowLevelUp(); });
}

void PopUpLevelManager::OnStart() {
    collectLevelUp->onClick.Connect(this, &PopUpLevelManager::ClickCollectLevelUp);
    buttonVideoAd->onClick.Connect(this, &PopUpLevelManager::OnClickDouble);
    SoundManager::ConfigAudios(node());
}

void PopUpLevelManager::ShowLevelUp() {
    const int level = Prefs::GetLevel();
    txtCoins->text = std::to_string(RewardLevelUp());
    txtLvl->text = std::to_string(level);
    AnalyticsManager::Raise("on_level_up", "level", level);
    AnalyticsManager::CheckOnReachLevel(level);
    // A level reached while the pop-up is already up renews the texts and is reported, but doesn't
    // start the animation a second time.
    if (IsShowing()) return;
    // Hidden before Show, so that neither the reward nor its buttons can be seen or pressed until
    // Reveal turns them on.
    figures->SetActive(false);
    Show();
    StartRoutine(Animating());
}

Routine PopUpLevelManager::Animating() {
    tween::MoveFrom(*levelUpTitle, kTitleStart, {.time = kTitleSeconds, .ease = Ease::InOutCubic});
    DebugPrint("playing popup level");
    levelUpSound->Play();
    // Runs beside the loop below, which doesn't wait for it. At 0.05 seconds a frame, 40 frames
    // would last about as long as these two seconds.
    Invoke("Reveal", kTitleSeconds, [this] {
        figures->SetActive(true);
        bigWinSound->Play();
    });
    for (std::size_t frame = 0; frame < animationYouWin.size(); ++frame) {
        youWin->sprite = animationYouWin[frame];
        co_await RealSeconds(animationYouWinDeltaTime);
    }
}

void PopUpLevelManager::RemoveOddFrames() {
    std::vector<Sprite> kept;
    for (std::size_t frame = 0; frame < animationYouWin.size(); frame += 2) kept.push_back(animationYouWin[frame]);
    animationYouWin = std::move(kept);
}

void PopUpLevelManager::ClickCollectLevelUp() {
    SoundManager::PlayClick();
    DoCollect(RewardLevelUp());
}

// Only the video's reward is listened to, so one that is missing or abandoned leaves this pop-up as it was.
void PopUpLevelManager::OnClickDouble() {
    SoundManager::PlayClick();
    RewardAdController::instance().RequestRewardedVideo();
    const auto showVideo = [this] {
        RewardAdController::instance().SetupAndShow(Guard([this] { OnVideoAdCompleted(); }));
    };
    YesNoMenu::instance().Show("", Localized("Assistir Anúncio para dobrar os ganhos?"), Guard(showVideo));
}

void PopUpLevelManager::OnVideoAdCompleted() {
    // The reward may have been collected by the other button in the meantime. DoCollect would
    // refuse the payment anyway, but the doubling would still be reported.
    if (collected_) return;
    AnalyticsManager::Raise("on_level_up_double", "level", Prefs::GetLevel());
    // Stops at the largest int instead of wrapping round to a negative reward.
    DoCollect(SaturatingMultiply(RewardLevelUp(), 2));
}

void PopUpLevelManager::DoCollect(int ganho) {
    // The exchange sets the flag and returns its old value, so the first call sees false and pays,
    // and a second one sees true even while the first is still counting.
    if (!std::exchange(collected_, true)) StartRoutine(Collecting(ganho));
}

Routine PopUpLevelManager::Collecting(int ganho) {
    collectLevelUp->interactable = buttonVideoAd->interactable = false;
    co_await TopHUD::instance().Pagando(ganho);
    // Comes after the count, so that the win text of the top bar ends on the stored pending win.
    TopHUD::SetGanhoText(Prefs::GetGanhoCache());
    Hide();
}

void PopUpLevelManager::Hide() {
    // A second call while the pop-up is closed must not start the follow-up steps again.
    if (!IsShowing()) return;
    // The pop-up is given up here, so what follows must not use its members; the routine started
    // below is static.
    GameScreen::Hide();
    // On the review manager, which outlives both this pop-up and its scene.
    ReviewAppManager::instance().StartRoutine(ProcessingAfterLevelUp());
}

Routine PopUpLevelManager::ProcessingAfterLevelUp() {
    // A step with nothing to show ends at once, so a level that raises the bet but opens no
    // machine goes straight to the second. The login is checked before each step, since the player
    // may log out during the one before.
    for (const auto step :
         {PopUpGameUnlock::Processing, MaxApostaUnlocked::Processing, ReviewAppManager::ShowingReviewApp}) {
        // A logout wipes the level, and level 1 would be announced over the title screen.
        if (PlayFabManager::IsLoggedIn()) co_await step();
    }
}

void BuildPopUpLevelManager(Node& root) {
    constexpr Vec2 kMedal{0, 36};
    auto& popup = root.Add<PopUpLevelManager>();
    popup.levelUpSound = &root.Add<AudioSource>("lobby/level_up");
    popup.bigWinSound = &root.Add<AudioSource>("lobby/level_reveal");
    Node& ui = popup.BuildRoot(ScreenLayer::PopUp);
    // The top bar stays lit, since the reward is counted there, so this is a plate below it rather than a scrim.
    AddImage(ui, Sprite::Solid(), {0, -TopHUD::kHeight}, kPictureSize, kit::kScrimColor.WithAlpha(0.86f));
    kit::Rays(ui, kMedal, 680);
    popup.animationYouWin = NumberedFrames("lobby/medal/frame_");
    ui.AddChild("preloader").Add<FramePreloader>().Add(popup.animationYouWin);
    // Needs at least one frame, as front has nothing to return from an empty list.
    popup.youWin = &AddImage(ui, popup.animationYouWin.front(), kMedal);
    kit::PopIn(popup.youWin->node());
    kit::Sparkles(ui, kMedal, {620, 300}, 14);
    // Takes the parent of the node that Ribbon gives back, so that the title's tween moves more
    // than that one node.
    popup.levelUpTitle = kit::Ribbon(ui, "NOVO NÍVEL!", {0, 214}, 600).node().parent();

    Node& figures = *(popup.figures = &ui.AddChild("figures"));
    kit::PopIn(figures);
    popup.txtLvl = &AddText(figures, "", kit::Heading(84), kMedal, {116, 0});
    Node& reward = AddImage(figures, "lobby/meter", {0, -152}, {300, 78}).node();
    reward.Get<Image>()->borderScale = 1.5f;
    popup.txtCoins = &kit::CoinAmount(reward, {}, {250, 60});
    kit::ButtonOptions button{.at = {-150, -258}, .size = {276, 84}};
    popup.collectLevelUp = &kit::Button(figures, "collectLevelUp", "Coletar", button);
    // The old size is read before the assignment replaces the options, so both buttons are 276 by
    // 84, set 150 to either side of the middle.
    button = {.at = {150, -258}, .size = button.size, .tone = kit::Tone::Blue, .icon = "kit/icon_video"};
    popup.buttonVideoAd = &kit::Button(figures, "buttonVideoAd", "Em dobro", button);
    // Starts as the figures are switched on, and so together with the reveal.
    kit::Confetti(figures).style.playOnEnable = true;
}

}  // namespace vorandel
