#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/layout.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/style.h"
#include "foundation/localized_text.h"
#include "machines/common/celebration_kit.h"
#include "machines/common/lines_cabinet.h"
#include "machines/tessaron_corimba_ondessa/tessaron/cartela_tessaron.h"
#include "machines/tessaron_corimba_ondessa/tessaron/celebrations/banners.h"
#include "machines/tessaron_corimba_ondessa/tessaron/tessaron_art.h"

namespace vorandel::tessaron {
namespace {

using namespace props;
using lines_cabinet::CellPlace;
using lines_cabinet::kCardGrid;
using lines_cabinet::kGridCentre;

constexpr int kDoubleCode = 1;
constexpr int kFullCode = 2;

constexpr Color kPink = Rgb(0xff4f8b);
constexpr Color kGoldSpark = Rgb(0xffd24a);
constexpr float kScreenHalfWidth = 640;
constexpr float kRayHead = 70;  // from the ray's centre, as drawn
constexpr float kRayHalfLength = 100;
constexpr float kFinaleFade = 0.15f;

// Of the ray along a row, units a second.
constexpr float kDoubleRay = 16;
constexpr float kFullRay = 12;
// How long the full card's banner stays once its rows have burst: it flies in, pulses and flies on, and what the card
// won stays a while after it.
constexpr float kFinaleOnShow = 4;

Sprite Art(std::string_view name) { return Sprite("tessaron/celebrations/" + std::string(name)); }
AudioSource& Sound(Node& owner, std::string_view name) {
    return owner.Add<AudioSource>(AudioClip("tessaron/celebrations/" + std::string(name)));
}

// A routine's wait lasts a step at the least.
float StepsOf(int steps, double tick) { return static_cast<float>(steps * std::max(tick, double{kStepSeconds})); }

// How long after its start a banner's rows have burst: the tiles, the ray's run along the row, the neon and the burst.
float BannerAt(float raySpeed) {
    const float run = kCardGrid.pitch.x * static_cast<float>(kCardGrid.columns - 1) + kRayHalfLength - kRayHead;
    return static_cast<float>(kCardGrid.columns * TillesCtlTessaron::kBetweenTiles) + run / (raySpeed * kUnit) +
           StepsOf(FadeOutTilles::kSteps, FadeOutTilles::kTick) + StepsOf(ExplodeRosa::kSteps, ExplodeRosa::kTick);
}

TillesCtlTessaron& AddRow(Node& root, int row, float raySpeed) {
    const float y = CellPlace(0, row).y;
    Node& line = Hidden(root.AddChild("Linha" + std::to_string(row + 1), {0, y}));
    auto& effect = line.Add<TillesCtlTessaron>();
    for (int column = 0; column < kCardGrid.columns; ++column) {
        const float x = CellPlace(column, row).x;
        Node& tile = Hidden(AddImage(line, Art("tile"), {x, 0}).node());
        kit::PopIn(tile);
        effect.tiles.push_back(&tile);
    }
    for (int column = 0; column < kCardGrid.columns; ++column) {
        Image& neon = AddGlow(line, Art("tile_neon"), {CellPlace(column, row).x, 0});
        neon.node().Add<FadeOutTilles>().tille = &neon;
        effect.Neontiles.push_back(&Hidden(neon.node()));
    }
    const float first = CellPlace(0, row).x;
    const float last = CellPlace(kCardGrid.columns - 1, row).x;
    effect.Raio = &Hidden(AddGlow(line, Art("ray"), {first - kRayHalfLength, 0}).node());
    effect.fimRaio = {last - kRayHead, 0};
    effect.speed = raySpeed;
    return effect;
}

std::array<Node*, 3> AddRows(Node& root, float raySpeed, Node& burst) {
    std::array<Node*, 3> rows{};
    for (int row = 0; row < 3; ++row) {
        TillesCtlTessaron& effect = AddRow(root, row, raySpeed);
        effect.explode = &burst;
        effect.isSegundario = row > 0;
        rows[row] = &effect.node();
    }
    return rows;
}

ExplodeRosa& AddBurst(Node& root) {
    Node& burst = Hidden(root.AddChild("explode", {0, kGridCentre.y}, Uniform(90)));
    AddGlow(burst, Art("burst"));
    auto& explode = burst.Add<ExplodeRosa>();
    explode.som = &Sound(burst, "burst");
    return explode;
}

Node& AddFlickeringRays(Node& parent, float size) {
    Node& rays = Hidden(AddGlow(parent, Art("rays_mini"), {}, Uniform(size)).node());
    rays.Add<RaiosMini>();
    return rays;
}

void AddSpark(Node& parent, Vec2 at, float size, float spin) {
    Node& spark = AddGlow(parent, Art("spark"), at, Uniform(size)).node();
    spark.Add<Faiscar>().spinSpeed = spin;
}

TextStyle Words(float size) {
    TextStyle style = kit::Heading(size);
    style.outline = 4;
    style.outlineColor = Rgb(0x4a0618);
    return style;
}

// The coins that the card won, on a dark plate of their own so that they read over the cells.
Node& AddAmount(Node& parent, int coins, Vec2 at, float size) {
    Node& plate = parent.AddChild("premio", at);
    AddImage(plate, "kit/pill", {}, {size * 6.2f, size * 1.55f}, Rgb(0x2a0410, 0.9f));
    TextStyle style = kit::Counter(size);
    style.outline = 3;
    style.outlineColor = Rgb(0x4a0618);
    AddText(plate, FormatterUtils::ToStringNumber(coins), style, {size * 0.6f, 0}, {size * 4.4f, size * 1.2f});
    AddImage(plate, "kit/coin", {-size * 2.3f, 0}, Uniform(size * 1.1f));
    return plate;
}

// The double's two ribbons pulse over the card with their words and what the card won.
Node& AddTwinBanner(Node& root, int coins) {
    constexpr float kScale = 0.8f;
    Node& banner = Hidden(root.AddChild("BannerDupla", {Inward(root, 230 * kScale), 14}));
    Sparks(banner, kGoldSpark, 26, 520);
    Node& ribbons = banner.AddChild("ribbons");
    ribbons.scale = Uniform(kScale);
    AddImage(ribbons, Art("banner_twin"));
    AddLocalizedText(ribbons, "LINHA DUPLA", Words(40), {0, -12}, {340, 50});
    auto& pulse = ribbons.Add<ScalaBannerDupla>();
    pulse.minScala = kScale;
    pulse.maxScala = kScale + 0.1f;
    for (const float side : {-1.0f, 1.0f}) AddSpark(banner, {side * 176, 30}, 40, side * 2);
    Node& amount = AddAmount(banner, coins, {0, -84}, 30);
    SpringUp(amount);
    return banner;
}

// A blaze of fire with fireballs and sparks behind a banner that flies in, pulses with its words and flies on, leaving
// what the card won. It fades in, and out again by the end of `seconds`.
Node& AddFlyingBanner(Node& root, bool jackpot, int coins, float seconds) {
    const float halfWidth = jackpot ? 290 : 260;
    const float inward = Inward(root, halfWidth);
    Node& finale = Hidden(root.AddChild(jackpot ? "BannerAcumulado" : "BannerBingo", {inward, 0}));
    Sound(finale, "explosion").playOnEnable = true;

    Node& blaze = AddGlow(finale, Art("explosion"), {0, 4}, Uniform(jackpot ? 300 : 270)).node();
    kit::Pulse(blaze, 1.08f, 0.4f);
    Node& ball = AddImage(blaze, Art("fireball"), {}, Uniform(150)).node();
    ball.Add<FireBall>().spinSpeed = 2;
    for (const float side : {-1.0f, 1.0f}) {
        Node& small = AddImage(finale, Art("fireball"), {side * 150, -70}, Uniform(56)).node();
        small.Add<FireBall>().spinSpeed = -side * 3;
        AddSpark(finale, {side * 120, 96}, 44, side * 2.5f);
    }
    Sparks(finale, jackpot ? kGoldSpark : kPink, jackpot ? 40 : 28, 700);
    if (jackpot) {
        ParticleSystem& coins = kit::CoinBurst(finale, {0, 20}, 18);
        coins.style.playOnEnable = true;
    }
    kit::Sparkles(finale, {}, {360, 240}, jackpot ? 14 : 8);

    Node& amount = Hidden(AddAmount(finale, coins, {0, -100}, jackpot ? 40 : 36));
    SpringUp(amount);

    // It comes in from beyond the right edge.
    const float start = kScreenHalfWidth + halfWidth - root.WorldPosition().x - inward;
    Node& flight = finale.AddChild("voa", {start, 36});
    auto& flies = flight.Add<BannerBingo2>();
    flies.viewpt = {0, 36};
    flies.speed = 16;
    flies.sndPlay = &Sound(flight, "whoosh");
    flies.outroObject = &amount;
    Node& face = flight.AddChild("face");
    AddImage(face, Art(jackpot ? "banner_jackpot" : "banner_full"));
    AddLocalizedText(face, jackpot ? "ACUMULADO" : "BINGO!", Words(jackpot ? 54 : 52), {0, jackpot ? -52.0f : -30.0f},
                     {jackpot ? 400.0f : 360.0f, 62});
    FadeInAndOut(finale, seconds, kFinaleFade);
    return finale;
}

// Behind all of the banner, so that the rows and the banner stay bright; a full card also darkens the cabinet.
Node& AddRaysBehind(Node& root, float size, bool dims) {
    Node& behind = Hidden(root.AddChild("tampaRaios"));
    behind.SetSiblingIndex(0);
    if (dims) Dim(behind, 0.5f);
    AddFlickeringRays(behind, size).SetActive(true);
    return behind;
}

// Lasting `seconds`, or until it is stopped.
FimBanner& EndsWithCard(Node& root, CartelaTessaron& card, float seconds) {
    auto& end = root.Add<FimBanner>();
    end.card = card;
    end.duracao = seconds;
    return end;
}

void BuildLinhaDupla(Node& root, const BannerShow& show, CartelaTessaron& card) {
    EndsWithCard(root, card, 0);
    ExplodeRosa& burst = AddBurst(root);
    auto& dupla = root.Add<LinhaDuplaTessaron>();
    dupla.Linhas = AddRows(root, kDoubleRay, burst.node());
    dupla.modo = show.modo;
    burst.tampaRaios = &AddRaysBehind(root, 260, false);
    burst.banner = burst.banner2 = &AddTwinBanner(root, card.GetPremio());
    burst.node().BringToFront();
}

void BuildLinhaBingo(Node& root, const BannerShow& show, CartelaTessaron& card) {
    EndsWithCard(root, card, BannerAt(kFullRay) + kFinaleOnShow);
    ExplodeRosa& burst = AddBurst(root);
    auto& bingo = root.Add<BingoTessaron>();
    bingo.Linhas = AddRows(root, kFullRay, burst.node());
    bingo.modo = show.modo;
    burst.tampaRaios = &AddRaysBehind(root, 280, true);
    burst.banner = &AddFlyingBanner(root, false, card.GetPremio(), kFinaleOnShow);
    burst.banner2 = &AddFlyingBanner(root, true, card.GetPremio(), kFinaleOnShow);
    // The first row's tiles stay lit behind the banner; its neon goes out with the others.
    burst.limpar = {bingo.Linhas[1], bingo.Linhas[2]};
    const auto& firstNeon = bingo.Linhas[0]->Get<TillesCtlTessaron>()->Neontiles;
    burst.limpar.insert(burst.limpar.end(), firstNeon.begin(), firstNeon.end());
    burst.node().BringToFront();
}

}  // namespace

void AddBanners(CartelaTessaron& card) {
    card.banners.Add(kDoubleCode, {"linhaDupla", true,
                                   [&card](Node& root, const BannerShow& show) { BuildLinhaDupla(root, show, card); }});
    card.banners.Add(kFullCode, {"linhaBingo", true,
                                 [&card](Node& root, const BannerShow& show) { BuildLinhaBingo(root, show, card); }});
}

}  // namespace vorandel::tessaron
