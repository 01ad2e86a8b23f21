/*
 * Plays a simulated advert and tells the provider whether it was watched to the end. Prompt stores
 * the provider's callback and starts Playing, which redraws the sheet each frame until the time is
 * up. The close button, an outside Hide, a new Prompt and the end of the clock all go through End,
 * which gives the callback its one answer. BuildAdvertSheet creates the nodes that the other
 * methods fill.
 */
#include "online/shop/sheets/advert_sheet.h"

#include <cmath>

#include "foundation/kit/kit.h"
#include "foundation/machine_list.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/machine_art.h"
#include "lobby/settings/publisher.h"
#include "online/login/simulated_sheet.h"

namespace vorandel {
namespace {

constexpr std::size_t kShotsPerTrailer = 4;
constexpr float kShotZoom = 0.12f;

}  // namespace

void AdvertSheet::Prompt(AdFormat format, SimulatedAdverts::OnEnd onEnd) {
    AdvertSheet& sheet = instance();
    // An advert still running is ended as unwatched first, or its callback would be overwritten
    // and its provider never answered.
    sheet.End(false);
    sheet.onEnd_ = std::move(onEnd);
    sheet.Show();
    sheet.playing_ = sheet.StartRoutine(sheet.Playing(format == AdFormat::RewardedVideo));
}

void AdvertSheet::OnStart() {
    closeAd->onClick.Connect(*this, [this] {
        SoundManager::PlayClick();
        End(false);
    });
}

Routine AdvertSheet::Playing(bool isVideo) {
    kit::SetKey(*title, isVideo ? "Vídeo simulado" : "Anúncio simulado");
    kit::SetKey(*hint, isVideo ? "Assista até o fim para ganhar" : "Feche quando quiser");
    trailer->SetActive(isVideo);
    still->SetActive(!isVideo);
    ShowNextGame();

    const double length = isVideo ? kVideoSeconds : kInterstitialSeconds;
    // Time is measured from the start, not added up per frame, so slow frames don't make the
    // advert longer.
    const double start = Time::RealNow();
    for (double seconds = 0; seconds < length; seconds = Time::RealNow() - start) {
        progress->fillAmount = static_cast<float>(seconds / length);
        // Rounded up, so a video counts from 10 to 1 and shows 1, not 0, through its last second.
        countdown->text = std::to_string(static_cast<int>(std::ceil(length - seconds)));
        if (isVideo) ShowTrailerAt(seconds);
        co_await NextFrame();
    }
    End(true);
}

void AdvertSheet::ShowNextGame() {
    const std::vector<GameLink> games = Publisher::Load().games;
    // Counted even without games, because the trailer picks its machines by this number too. With
    // three games the showings take numbers 1, 2, 0 and so on.
    ++showings_;
    if (games.empty()) return;
    const GameLink& game = games[showings_ % games.size()];
    gameIcon->sprite = Sprite::Exists(game.sprite) ? Sprite(game.sprite) : Sprite();
    gameTitle->text = game.title;
}

void AdvertSheet::ShowTrailerAt(double seconds) {
    // The whole part is the shot, the fraction how far it has run. At 6 of 10 seconds shots is
    // 2.4: the third picture, at a scale of 1.048. In the first showing that is machine 4 + 2 = 6,
    // wrapped round the list.
    const double shots = seconds / kVideoSeconds * kShotsPerTrailer;
    const auto shot = static_cast<std::size_t>(shots);
    const std::string_view machine = kGames[(showings_ * kShotsPerTrailer + shot) % kGames.size()];
    poster->sprite = LoadingPicture(machine);
    logo->sprite = MachineLogo(machine);
    poster->node().scale = Uniform(1 + kShotZoom * static_cast<float>(shots - std::floor(shots)));
}

void AdvertSheet::End(bool watchedToEnd) {
    playing_.Stop();
    // Called by its class, since the sheet's own Hide would lead back into End.
    GameScreen::Hide();
    // The callback is taken out before it runs, so a second End finds none, and a Prompt made from
    // inside it keeps its new one.
    if (const auto onEnd = std::exchange(onEnd_, nullptr)) onEnd(watchedToEnd);
}

void BuildAdvertSheet(Node& root) {
    constexpr Vec2 kWindow{880, 440};
    auto& sheet = root.Add<AdvertSheet>();
    kit::Dialog dialog = SimulatedSheet(sheet, {980, 660}, "");
    Node& panel = dialog.panel();
    sheet.title = dialog.title();
    sheet.closeAd = dialog.CloseButton("closeAd");

    Node& window = panel.AddChild("window", {0, 30}, kWindow);
    window.Add<Mask>();
    Node& still = *(sheet.still = &AddImage(window, "shop/advert", {}, kWindow).node());
    kit::Rays(still, {-220, 0}, 520, kWhite);
    sheet.gameIcon = &AddImage(still, Sprite(), {-220, 0}, Uniform(290));
    sheet.gameIcon->node().rotation = 6;
    kit::Bob(sheet.gameIcon->node());
    sheet.gameTitle = &AddText(still, "", kit::Wrapped(kit::Script(78)), {186, 64}, {440, 200});
    for (int star = -2; star <= 2; ++star) {
        AddImage(still, "kit/star", {186 + static_cast<float>(star) * 58, -70}, Uniform(54));
    }
    kit::Label(still, "Jogue grátis!", kit::Strong(38), {186, -140}, {420, 50});

    sheet.trailer = &window.AddChild("trailer");
    // Scaled to the window's width with its proportions kept; the window's mask cuts off whatever
    // height is left over.
    sheet.poster = &AddImage(*sheet.trailer, Sprite(), {}, kPictureSize * (kWindow.x / kPictureSize.x));
    sheet.logo = &AddImage(*sheet.trailer, Sprite(), {0, -140}, {400, 150});
    sheet.logo->keepAspect = true;

    sheet.hint = &kit::Label(panel, "", kit::Left(kit::Body(26)), {-46, -220}, {780, 34});
    sheet.progress = &kit::ProgressBar(panel, {-46, -258}, {788, 28}, "kit/bar_green");
    sheet.countdown = &AddText(AddImage(panel, "kit/round_plum", {400, -240}).node(), "", kit::Counter(42), {0, 2});
}

}  // namespace vorandel
