/*
 * Builds the node trees of the two banners and wires their components together, so that the scenes
 * can then run by themselves. `AddBanners` registers one builder for the double line and one for
 * the full card, the jackpot being the latter with `show.modo` 1. A builder receives an empty
 * root, hangs everything below it and fills in the pointers, places and speeds that the components
 * read. Whatever a later stage reveals is built hidden, since showing it is what starts it. The
 * order in which children are added also matters, as it decides what is drawn over what.
 */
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
#include "machines/tessaron_corimba_ondessa/corimba/cartela_corimba.h"
#include "machines/tessaron_corimba_ondessa/corimba/celebrations/banners.h"
#include "machines/tessaron_corimba_ondessa/corimba/corimba_art.h"

namespace vorandel::corimba {
namespace {

using namespace props;
using lines_cabinet::CellPlace;
using lines_cabinet::kCardGrid;
using lines_cabinet::kGridCentre;

constexpr int kDoubleCode = 1;
constexpr int kFullCode = 2;
constexpr int kJackpotCode = 3;
// The full card's and the jackpot's scene stays on show this long, whatever its sound, unless play stops it first.
constexpr float kFullCardOnShow = 20;

constexpr Color kGoldSpark = Rgb(0xffd24a);
constexpr Color kTimberDark = Rgb(0x2a1406);

Sprite Art(std::string_view name) { return Sprite("corimba/celebrations/" + std::string(name)); }
AudioSource& Sound(Node& owner, std::string_view name) {
    return owner.Add<AudioSource>(AudioClip("corimba/celebrations/" + std::string(name)));
}

TextStyle Words(float size) {
    TextStyle style = kit::Heading(size);
    style.outline = 4;
    style.outlineColor = kTimberDark;
    return style;
}

// The coins that the card won, on a dark plate of their own so that they read over everything.
Node& AddAmount(Node& parent, int coins, Vec2 at, float size) {
    Node& plate = parent.AddChild("premio", at);
    // The parts scale with `size` and do not touch: the coin ends 1.75 sizes left of the centre
    // and the number's box begins at 1.6. At size 34 the plate is about 211 wide.
    AddImage(plate, "kit/pill", {}, {size * 6.2f, size * 1.55f}, Rgb(0x160a02, 0.92f));
    TextStyle style = kit::Counter(size);
    style.outline = 3;
    style.outlineColor = kTimberDark;
    AddText(plate, FormatterUtils::ToStringNumber(coins), style, {size * 0.6f, 0}, {size * 4.4f, size * 1.2f});
    AddImage(plate, "kit/coin", {-size * 2.3f, 0}, Uniform(size * 1.1f));
    return plate;
}

// A single burst thrown in a fan around straight up, which gravity pulls down again: a piece
// leaving straight up at 760 turns after about 0.58 seconds, some 222 higher. The scene's
// components call `Play` at their moment.
ParticleSystem& Shower(Node& parent, Vec2 at, std::vector<Sprite> sprites, int count, Vec2 area) {
    return parent.AddChild("chuva", at)
        .Add<ParticleSystem>(ParticleStyle{
            .sprites = std::move(sprites),
            .burst = count,
            .duration = 0.1f,
            .area = area,
            .life = {1.0f, 1.6f},
            .size = {22, 40},
            .speed = {380, 760},
            .direction = {50, 130},
            .spin = {-220, 220},
            .flip = {0.8f, 2.2f},
            .gravity = {0, -1300},
            .fadeOut = 0.25f,
        });
}

Node& AddBurst(Node& root, Vec2 at, float size) {
    // `Burst` later shows this node and scales it from 0.5 to 5, so `size` is not what is seen:
    // 130 grows from 65 to 650. The sparks are its children and grow with it.
    Node& burst = Hidden(AddImage(root, Art("burst"), at, Uniform(size)).node());
    Sparks(burst, kGoldSpark, 18, 600);
    return burst;
}

Node& AddRays(Node& parent, Vec2 at, float size, float spin) {
    Node& rays = AddGlow(parent, Art("rays"), at, Uniform(size), Rgb(0xffffff, 0.8f)).node();
    rays.Add<EstrelaCorimba>().spinSpeed = spin;
    return rays;
}

void AddStar(Node& parent, Vec2 at, float size, float spin) {
    Node& star = AddGlow(parent, Art("star"), at, Uniform(size)).node();
    star.Add<EstrelaCorimba>().spinSpeed = spin;
}

NeonExtraCorimba& AddEndlessNeon(Node& parent, Vec2 at, Vec2 size) {
    Image& image = AddGlow(parent, Art("neon_frame"), at, size);
    auto& neon = image.node().Add<NeonExtraCorimba>();
    neon.neon = &image;
    return neon;
}

// The double line

constexpr float kConveyorDrop = 24;  // below the row's cells, so that the cart rides over them
constexpr Vec2 kConveyorSize{376, 24};
constexpr Vec2 kCartSize{84, 67};
constexpr float kCartOnBelt = 30;  // its centre above the conveyor's
constexpr float kConveyorFrom = -150;
constexpr float kCartFrom = -160;
constexpr float kCartTo = 148;
constexpr float kSignScale = 0.8f;
// At the top of its last pulse, gears and sparks included.
constexpr float kFinalPulse = 1.2f;
// 270 * 0.8 * 1.2 = 259.2, the room the sign needs at its widest. Changing either scale changes it
// too.
constexpr float kSignHalfWidth = 270 * kSignScale * kFinalPulse;  // at the top of its last pulse
// Scaled by 0.8, the halves start 448 from the sign's centre.
constexpr float kHalfFrom = 560;                                  // where the halves start, in the sign's units
constexpr float kIngotsY = 100;

void AddRow(Node& root, LinhaDuplaCorimba& dupla, int row) {
    // The group carries the row's height, so its tiles sit at y 0 and moving the group moves
    // conveyor, cart and tiles together. `LinhaDuplaCorimba` relies on this when the last two rows
    // have won.
    Node& group = root.AddChild("linha" + std::to_string(row + 1), {0, CellPlace(0, row).y});
    dupla.linha[row] = &group;

    Node& conveyor = Hidden(group.AddChild("esteira", {kConveyorFrom, -kConveyorDrop}));
    AddImage(conveyor, Art("conveyor"), {}, kConveyorSize);
    auto& belt = conveyor.Add<EsteiraL1>();
    belt.marcaEntrada = {0, -kConveyorDrop};
    belt.speed = 9;
    // A child of the conveyor, so its stops are measured from the conveyor's centre and it can be
    // shown only once the conveyor is.
    Node& cart = Hidden(conveyor.AddChild("carrinho", {kCartFrom, kCartOnBelt}));
    AddImage(cart, Art("cart"), {}, kCartSize);
    auto& rides = cart.Add<CarrinhoL1>();
    rides.paradaPos = {kCartTo, kCartOnBelt};
    rides.speed = 9;
    belt.carrinho = &rides;
    dupla.Linhas[row] = &conveyor;

    for (int column = 0; column < kCardGrid.columns; ++column) {
        // All three rows are built whatever the mode; the component lights only the two that it
        // needs.
        Node& tile = Hidden(AddImage(group, Art("tile"), {CellPlace(column, 0).x, 0}).node());
        kit::PopIn(tile);
        dupla.tilles[row][column] = &tile;
    }
}

// Ten ingots, five over the sign and five under it, lit from the outside in.
void AddIngots(Node& finale, LinhaDuplaCorimba& dupla) {
    constexpr float kPitch = 74;
    // The order of the list is the order in which the ingots light and go out: the upper row from
    // left to right, then the lower one.
    for (const float y : {kIngotsY, -kIngotsY}) {
        for (int column = 0; column < 5; ++column) {
            // Columns 0 to 4 fall at -148, -74, 0, 74 and 148, centred on the sign.
            Image& ingot = AddImage(finale, Art("tile_final"), {kPitch * static_cast<float>(column - 2), y}, {61, 39});
            auto& fade = ingot.node().Add<TilleFinalCorimba>();
            fade.tille = &ingot;
            // A fade of about 0.55 seconds. The tenth ingot starts 0.45 after the first, so the
            // sign is brought in about a second after the first one lights.
            fade.passo = 0.05;
            dupla.finalTilles.push_back(&fade);
            Hidden(ingot.node());
        }
    }
}

BannerDuplaCorimba& AddTwinSign(Node& finale, int coins) {
    Node& banner = finale.AddChild("BannerDupla");
    auto& sign = banner.Add<BannerDuplaCorimba>();
    // The pulses overwrite the scale of `banner`, so the sign's fixed 0.8 has to live on a node of
    // its own below it. The halves' marks are in this node's units: 105 is 84 outside it.
    Node& face = banner.AddChild("placa", {}, Uniform(kSignScale));
    sign.marcap1 = {-105, 0};
    sign.marcap2 = {105, 0};
    sign.parte1 = &Hidden(AddImage(face, Art("banner_left"), {-kHalfFrom, 0}).node());
    sign.parte2 = &Hidden(AddImage(face, Art("banner_right"), {kHalfFrom, 0}).node());
    sign.speed = 22;
    sign.passoFinal = 0.05;
    sign.maxFinal = kFinalPulse;
    // Under `face`, so the words and the amount pulse with the halves once the right one has
    // landed.
    Node& words = Hidden(face.AddChild("palavras"));
    AddEndlessNeon(words, {}, {460, 170}).node().SetSiblingIndex(0);
    AddLocalizedText(words, "LINHA DUPLA", Words(44), {0, 2}, {320, 54});
    Sparks(words, kGoldSpark, 26, 520);
    AddAmount(words, coins, {0, -84}, 28);
    sign.palavras = &words;
    sign.sndDupla = &Sound(banner, "banner");
    return sign;
}

void BuildLinhaDupla(Node& root, const BannerShow& show, CartelaCorimba& card) {
    auto& end = root.Add<FimBanner>();
    end.card = card;
    // The card must already hold its sound for the double when the banner is built, for the
    // banner's length is taken from it.
    end.duracao = card.sndPremios.at(kDoubleCode)->clip.length();

    auto& dupla = root.Add<LinhaDuplaCorimba>();
    dupla.modo = show.modo;
    dupla.sndPipe = &Sound(root, "pipe");
    // The ingots take 0.5 seconds to go out, so the root lives 1.4 seconds after the last pulse
    // begins. That pulse needs about 1.0: 0.35 up, 0.05 held and 0.6 down. A shorter rest could
    // cut it off.
    dupla.repouso = 0.9;

    // Only the sign is moved inward; the ingots, the glow and the burst keep to the card's own
    // centre.
    Node& finale = root.AddChild("final", {Inward(root, kSignHalfWidth), 0});
    Node& glow = Hidden(root.AddChild("bgAnim"));
    AddImage(glow, "kit/pill", {}, {380, 250}, Rgb(0x0a0628, 0.7f));
    AddRays(glow, {}, 330, 0.5f);
    for (const float side : {-1.0f, 1.0f}) AddStar(glow, {side * 168, 0}, 40, side * 2);
    dupla.bgAnim = &glow;

    for (int row = 0; row < 3; ++row) AddRow(root, dupla, row);
    dupla.Explode = &AddBurst(root, kGridCentre, 130);
    Node& ingots = root.AddChild("lingotes");
    AddIngots(ingots, dupla);
    dupla.bannerCorimba = &AddTwinSign(finale, card.GetPremio());
    ingots.BringToFront();
    finale.BringToFront();
    // Last to the front, so that the burst covers the rows while they are exchanged for the glow.
    dupla.Explode->BringToFront();
}

// The full card and the jackpot, over the whole cabinet

constexpr float kRailY = -200;             // the conveyor's centre
constexpr float kBigCartOnRail = 14 + 76;  // its centre above the conveyor's: the belt's top, and its wheels
constexpr float kChuteX = -560;
// The farthest stop comes first, so no cart has to pass one that already stands.
constexpr float kCartStops[] = {400, 20, -360};  // in the order in which they come
constexpr double kCartTravel = 0.75;             // seconds each
constexpr float kFinalCartsAt = 330;
constexpr float kFinalCartsFrom = 820;

Carrinhobingo& AddBigCart(Node& parent, Vec2 from, Vec2 to, float speed, bool mirrored = false) {
    Node& cart = parent.AddChild("carrinho", from);
    Image& picture = AddImage(cart, Art("cart_full"));
    // Only the picture is flipped; the cart node that moves keeps its scale.
    if (mirrored) picture.node().scale.x = -1;
    auto& rolls = cart.Add<Carrinhobingo>();
    rolls.chegada = to;
    rolls.speed = speed;
    return rolls;
}

NeonFinal& AddArrow(Node& parent, Vec2 at, bool left) {
    Image& image = AddGlow(parent, Art("neon_arrow"), at);
    if (left) image.node().scale.x = -1;
    // Sits on the picture's own node, so the pulses begin when the scene around it is shown.
    auto& neon = image.node().Add<NeonFinal>();
    neon.neon = &image;
    return neon;
}

// The mine behind: the conveyor across the picture, the chute the carts come down, and lanterns overhead.
FadeEsteira& AddMine(Node& root) {
    Node& mine = root.AddChild("mina");
    auto& fade = mine.Add<FadeEsteira>();
    // Pieces 430 wide at a pitch of 430 join into one belt from -645 to 645. They fade in
    // together, and the first cart waits for them.
    for (const float x : {-430.0f, 0.0f, 430.0f}) {
        fade.fades.push_back(&AddImage(mine, Art("conveyor"), {x, kRailY}, {430, 48}));
    }
    return fade;
}

void AddLanterns(Node& root) {
    for (const float x : {-470.0f, -170.0f, 170.0f, 470.0f}) {
        Node& lantern = AddImage(root, Art("lantern"), {x, 215}).node();
        kit::Bob(lantern, 4);
    }
    AddStar(root, {-320, 250}, 44, 1.5f);
    AddStar(root, {320, 250}, 44, -1.5f);
}

Node& AddFinalSign(Node& parent, bool jackpot, int coins) {
    Node& sign = parent.AddChild("placa", {0, 168});
    AddEndlessNeon(sign, {}, {500, 185});
    AddImage(sign, "kit/pill", {}, {440, 150}, Rgb(0x160a02, 0.85f));
    AddLocalizedText(sign, jackpot ? "ACUMULADO" : "BINGO!", Words(jackpot ? 62 : 72), {0, 28}, {400, 78});
    AddAmount(sign, coins, {0, -40}, 34);
    kit::Sparkles(sign, {}, {460, 170}, jackpot ? 12 : 7);
    SpringUp(sign);
    return sign;
}

BingoCorimba& AddFinalScene(Node& root, bool jackpot, int coins) {
    // Hidden until the third cart's burst is over. Showing it starts the arrows' pulses, and with
    // them the wait of the two side carts.
    Node& scene = Hidden(root.AddChild("BingoCorimba"));
    auto& bingo = scene.Add<BingoCorimba>();
    AddRays(scene, {0, 40}, 620, 0.4f);
    const float cartY = kRailY + kBigCartOnRail;
    // A still picture in the middle, a little larger than the two carts that roll in beside it.
    AddImage(scene, Art("cart_full"), {0, cartY}, {}).node().scale = Uniform(1.1f);
    // The 490 from start to stop are covered in half a second; dividing by `kUnit` turns the
    // picture's measure into the units that `speed` counts in.
    const float speed = (kFinalCartsFrom - kFinalCartsAt) / 0.5f / kUnit;
    bingo.car1 = &AddBigCart(scene, {-kFinalCartsFrom, cartY}, {-kFinalCartsAt, cartY}, speed);
    bingo.car2 = &AddBigCart(scene, {kFinalCartsFrom, cartY}, {kFinalCartsAt, cartY}, speed, true);
    // Holds both carts for the roughly 4.3 seconds of the arrows' pulses. The flag and the pointer
    // go together, as the cart follows the pointer once the flag is set.
    bingo.car1->temNeon = bingo.car2->temNeon = true;
    bingo.car1->neon = &AddArrow(scene, {-470, -10}, false);
    bingo.car2->neon = &AddArrow(scene, {470, -10}, true);
    AddFinalSign(scene, jackpot, coins);
    bingo.Explode = &AddBurst(scene, {0, cartY}, 220);
    bingo.coins = &Shower(scene, {0, cartY + 60}, {Art("coin")}, jackpot ? 60 : 40, {500, 40});
    // Both showers and both sounds are made whichever prize it is; `modo`, handed over by
    // `LinhaBingoCorimba`, picks the ones that play.
    bingo.bingo = &Shower(scene, {0, cartY + 60}, {Art("nugget"), Art("sparkle")}, 30, {600, 40});
    bingo.acumulado = &Shower(scene, {0, cartY + 60}, {Art("nugget"), Art("coin"), Art("sparkle")}, 60, {900, 40});
    bingo.sndBingo3 = &Sound(scene, "finale");
    bingo.sndAcumulado2 = &Sound(scene, "jackpot_finale");
    return bingo;
}

void BuildLinhaBingo(Node& root, const BannerShow& show, CartelaCorimba& card) {
    const bool jackpot = show.modo == 1;
    auto& end = root.Add<FimBanner>();
    end.card = card;
    // The scene itself runs for about 9.7 seconds: 1.1 for the belt, 2.25 for three carts, 0.77
    // for the burst, 4.3 for the arrows, 0.5 for the side carts and 0.77 for the last burst. The
    // rest is left for the showers and the sign.
    end.duracao = kFullCardOnShow;

    Dim(root, 0.8f);
    auto& bingo = root.Add<LinhaBingoCorimba>();
    bingo.modo = show.modo;
    AddLanterns(root);
    bingo.esteiras = {&AddMine(root)};
    const float cartY = kRailY + kBigCartOnRail;
    Node& carts = root.AddChild("carros");
    for (std::size_t cart = 0; cart < std::size(kCartStops); ++cart) {
        // Each cart takes the same 0.75 seconds whatever its way: the first covers 960, the last
        // only 200, so the first rolls almost five times as fast.
        const float speed = (kCartStops[cart] - kChuteX) / static_cast<float>(kCartTravel) / kUnit;
        auto& rolls = AddBigCart(carts, {kChuteX, cartY}, {kCartStops[cart], cartY}, speed);
        // These carts have no neon to wait for and would roll at once if visible;
        // `LinhaBingoCorimba` shows them in turn.
        Hidden(rolls.node());
        bingo.carros[cart] = &rolls;
    }
    // Added after the carts, so it is drawn over the place where they start and they come out from
    // behind it.
    AddImage(root, Art("pipe"), {kChuteX, kRailY + 14 + 96 + 40}, {}).node().scale = {1, 1.4f};
    // One parent stands for the three carts, so the burst clears them together while the mine
    // stays.
    bingo.Limpar = {&carts};
    bingo.moedas = &Shower(root, {}, {Art("coin")}, 26, {200, 30});
    bingo.bingo = &Shower(root, {0, 200}, {Art("sparkle"), Art("nugget")}, 24, {900, 40});
    bingo.acumulado = &Shower(root, {0, 200}, {Art("coin"), Art("nugget"), Art("sparkle")}, 44, {1000, 40});
    bingo.sndBingo1 = &Sound(root, "cart");
    bingo.sndBingo2 = &Sound(root, "cart2");
    bingo.sndAcumulado1 = &Sound(root, "jackpot_cart");
    bingo.sPipe = &Sound(root, "pipe");
    bingo.bingoFinal = &AddFinalScene(root, jackpot, card.GetPremio());
    // Added after the last scene, so that the burst lies over what it clears.
    bingo.Explode = &AddBurst(root, {0, cartY}, 220);
}

}  // namespace

void AddBanners(CartelaCorimba& card) {
    // The builders hold the card by reference and read its prize when a banner is built, not here,
    // so the card must stay where it is for as long as they may be called.
    card.banners.Add(kDoubleCode, {"linhaDupla", true,
                                   [&card](Node& root, const BannerShow& show) { BuildLinhaDupla(root, show, card); }});
    // Over the whole cabinet, where the mine has room.
    card.banners.Add(kFullCode, {"linhaBingo", false,
                                 [&card](Node& root, const BannerShow& show) { BuildLinhaBingo(root, show, card); }});
}

}  // namespace vorandel::corimba
