/*
 * Covers a change of scene with a picture and a progress bar. LoadScene starts one routine that
 * fades the panel in, starts the load, fills the bar, waits for the scene and fades out again. The
 * bar moves by time and not by real progress, and merely speeds up once the load is done. For a
 * machine, HoldForSession ties the activation of the scene to the login throughout.
 */
#include "lobby/loading/loading_panel.h"

#include <fmt/format.h>

#include "engine/ui/layout.h"
#include "foundation/fade_extensions.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/effects.h"
#include "lobby/loading/machine_art.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/playfab_manager.h"
#include "online/shop/interstitial_controller.h"

namespace vorandel {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeStep = 0.05f;
constexpr double kInterstitialDelay = 1;

}  // namespace

void LoadingPanel::LoadScene(std::string gameScene, Sprite gameBackground, bool interstitial) {
    // The routine runs until the panel has faded out, so a second press during any part of it is
    // dropped.
    if (loading_.IsRunning()) return;
    loading_ = StartRoutine(LoadingScene(std::move(gameScene), std::move(gameBackground), interstitial));
}

void LoadingPanel::LoadMenu() { LoadScene(std::string(kMenuScene), LoadingPicture("Lampora"), true); }

Routine LoadingPanel::LoadingScene(std::string newScene, Sprite gameBackground, bool interstitial) {
    if (gameBackground) background->sprite = gameBackground;
    logo->sprite = IsGameScene(newScene) ? MachineLogo(newScene) : Sprite("logos/vorandel");
    Show();
    SetLoadingBar(0);
    co_await FadeExtensions::LerpingInAlpha(fadeGroup(), 1, kFadeSeconds, kFadeStep);

    // A session that ended during the fade leaves nobody to play the machine; the logout takes the game to the title.
    if (IsGameScene(newScene) && !PlayFabManager::IsLoggedIn()) {
        Hide();
        co_return;
    }
    asyncOperation_ = World::Current().LoadSceneAsync(newScene);
    // Set along with the operation before the bar starts, since its first step already reads both.
    // For the lobby it is false, and the activation is left alone.
    holdsForSession_ = IsGameScene(newScene);
    if (interstitial) Invoke("ShowInterstitial", kInterstitialDelay, InterstitialController::ShowInterstitial);
    co_await LoadingAnimation();
    // The bar can be full before the scene is done, so the login must go on being checked here.
    co_await WaitUntil([this] {
        HoldForSession();
        return asyncOperation_->isDone;
    });

    // Refreshed while the panel still covers the screen, so that old figures don't show as it
    // fades.
    TopHUD::instance().UpdateUI();
    co_await FadeExtensions::LerpingOutAlpha(fadeGroup(), 1, kFadeSeconds, kFadeStep);
    Hide();
}

Routine LoadingPanel::LoadingAnimation() {
    const float maxSize = barBackground->size.x;
    while (bar->size.x < maxSize) {
        HoldForSession();
        const float growth = (asyncOperation_->isDone ? speedAfterLoaded : speed) * deltaTime;
        // Capped at the full width, which ends the loop and keeps the text from passing 100%.
        SetLoadingBar(std::min(bar->size.x + growth, maxSize));
        co_await Seconds(deltaTime);
    }
}

// A machine opens only for somebody logged in. A logout during the load sends the game to the title, whose load then
// settles this one.
void LoadingPanel::HoldForSession() {
    if (holdsForSession_ && asyncOperation_) asyncOperation_->allowActivation = PlayFabManager::IsLoggedIn();
}

void LoadingPanel::SetLoadingBar(float size) {
    bar->size.x = size;
    // Two digits at least: 30 of 600 pixels gives 05%, and 150 gives 25%.
    percentage->text = fmt::format("{:02}%", std::lround(size / barBackground->size.x * 100));
}

void BuildLoadingPanel(Node& root) {
    constexpr Vec2 kBarSize{600, 32};
    auto& panel = root.Add<LoadingPanel>();
    Node& ui = panel.BuildRoot(ScreenLayer::Loading);
    panel.background = &AddImage(ui, LoadingPicture("Lampora"), {}, kPictureSize);
    panel.logo = &AddImage(ui, Sprite(), {0, -184}, {540, 202});
    panel.logo->keepAspect = true;
    kit::Bob(panel.logo->node(), 4);
    kit::Sparkles(ui, {0, 60}, {1100, 520}, 10);

    Node& meter = AddImage(ui, "lobby/meter", {0, -314}, kBarSize + Vec2{20, 20}).node();
    panel.barBackground = &meter.AddChild("barBackground", {}, kBarSize);
    panel.bar = &panel.barBackground->AddChild("bar", {-kBarSize.x / 2, 0}, {0, kBarSize.y});
    // With its pivot at the left edge the bar grows to the right: at a width of 150 it reaches
    // from -300 to -150.
    panel.bar->pivot.x = 0;
    panel.bar->Add<Image>("lobby/bar_fill", Rgb(0xffc43a));
    panel.percentage = &AddText(meter, "", kit::Strong(24));

    // A second for the bar, so that a change of scene takes two with its fades.
    panel.speedAfterLoaded = kBarSize.x;
    // At 150 pixels a second the bar takes about four seconds, in steps of 7.5, while the scene is
    // still loading.
    panel.speed = kBarSize.x / 4;
}

}  // namespace vorandel
