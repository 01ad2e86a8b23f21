#include <array>
#include <string>

#include <fmt/format.h>

#include "bingo/pedra_color.h"
#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "machines/common/controle_scroll.h"
#include "machines/common/help_pages.h"
#include "machines/common/machine_parts.h"
#include "machines/common/machine_settings.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/farvelum_senquet_zelvar/zelvar/animados_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/bico.h"
#include "machines/farvelum_senquet_zelvar/zelvar/cartela_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/marcas_extras_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/sorteador_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/zelvar_art.h"

namespace vorandel {
namespace zelvar {
namespace {

using enum PatternId;

// These places match what the backdrop paints.
constexpr Vec2 kCardPlaces[] = {{-436, 95}, {436, 95}, {-436, -137}, {436, -137}};
constexpr float kPayTableY = 248.5f;
constexpr float kPayTablePitch = 83.4f;
constexpr Vec2 kPlaquePlace{0, 184};
constexpr Vec2 kRocketPlace{0, 48};
constexpr Vec2 kPortholePlace{0, 78};
constexpr float kPorthole = 104;
constexpr Vec2 kNozzleRest{0, -62};
constexpr Vec2 kNozzleOut{0, -74};
constexpr Vec2 kMouth{0, -92};
constexpr Vec2 kCounterPlace{-170, 70};
constexpr Vec2 kSettingsPlace{-196, 184};
constexpr Vec2 kFreePlaysPlace{170, 70};

// Eleven balls a row, the bottom row first, so that no ball flies through one at rest.
constexpr int kRackColumns = 11;
constexpr float kRackRowsY[] = {-236, -202, -168};
constexpr float kRackPitch = 33;
constexpr float kExtraRowY = -122;
constexpr float kExtraPitch = 34;

constexpr CellGrid kCardGrid{{66, 54}};
constexpr Vec2 kGridCentre{0, -20};
constexpr float kHeaderY = 88;
constexpr CellGrid kMiniGrid{{13.5f, 11.5f}};
constexpr Vec2 kMiniCentre{0, 10};
constexpr float kMiniBlinkSeconds = 0.5f;

// The outline of each pattern that has one, in the colour of its level.
constexpr std::array kOutlined = {Linha1, Linha2,   Linha3, V, V2,   Cruz,   Piramide, Triangulo,
                                  Grade,  Quadrado, M,      W, Mira, Almost, Perimetro};
constexpr std::array kLevelColours = {Rgb(0x6fe3ff), Rgb(0x6fe3ff), Rgb(0x9dff3c), Rgb(0x9dff3c),
                                      Rgb(0xffe14a), Rgb(0xffe14a), Rgb(0xff8a1f), Rgb(0xff8a1f),
                                      Rgb(0xff4fc6), Rgb(0xb48cff), Rgb(0xff3b4e), Rgb(0xffffff)};

constexpr float kDoorTravel = 232;
// Open, marked, one short, won.
constexpr std::array kCellColours = {kWhite, Rgb(0x3b2a8c), Rgb(0xffe14a), Rgb(0xff3b4e)};

Vec2 PayTilePlace(int level) {
    return {kPayTablePitch * (static_cast<float>(level) - static_cast<float>(kZelvarCard.LevelCount() - 1) / 2),
            kPayTableY};
}

void AddPayTable(Zelvar& machine) {
    for (int level = 0; level < kZelvarCard.LevelCount(); ++level) {
        const PatternRule& rule = kZelvarCard.RuleOfLevel(level);
        Node& tile = AddImage(machine.node(), "zelvar/pay_tile", PayTilePlace(level)).node();
        const Color lit = kLevelColours[static_cast<std::size_t>(level)];
        AddPatternPicture(tile, rule.cells, {kMiniGrid, "machines/mini_cell", lit, Rgb(0x120d3a)}, kMiniCentre);
        machine.txtVpremios.push_back(&AddText(tile, "", Plain(Font::Counter, 21, kWhite), {0, -18.5f}, {70, 22}));
        machine.premios.push_back(rule.pays);
    }
}

Node& AddOutline(Node& card, PatternId id) {
    Node& outline = card.AddChild("linha");
    const Color colour = kLevelColours[static_cast<std::size_t>(kZelvarCard[id].level)];
    for (const int cell : kZelvarCard[id].cells) {
        AddGlow(outline, "zelvar/outline", kGridCentre + kCardGrid.Centre(cell), {}, colour);
    }
    outline.SetActive(false);
    return outline;
}

// The door slides up off the prize's picture, and down again over it.
Animator& AddDoor(Node& door) {
    Node& hatch = door.AddChild("hatch");
    AddImage(hatch, "zelvar/door");
    return door.Add<Animator>()
        .AddState("Abrir", {.length = static_cast<float>(AnimadosZelvar::kDoorSeconds),
                            .pose =
                                [&hatch](float t) {
                                    hatch.position = {0, kDoorTravel * t};
                                }})
        .AddState("Fechar", {.length = static_cast<float>(AnimadosZelvar::kDoorSeconds), .pose = [&hatch](float t) {
                                 hatch.position = {0, kDoorTravel * (1 - t)};
                             }});
}

const char* BannerArt(int code) {
    constexpr std::array kArt = {"zelvar/banner_m",
                                 "zelvar/banner_w",
                                 "zelvar/banner_double",
                                 "zelvar/banner_mira",
                                 "zelvar/banner_double_triangle",
                                 "zelvar/banner_perimeter",
                                 "zelvar/banner_full",
                                 "zelvar/banner_jackpot"};
    return kArt.at(static_cast<std::size_t>(code - CartelaZelvar::kBannerM));
}

void AddBanners(CartelaZelvar& card) {
    for (int code = CartelaZelvar::kBannerM; code <= CartelaZelvar::kBannerAcumulado; ++code) {
        card.banners.Add(
            code,
            {.name = "Premio", .build = [&card, code](Node& root, const BannerShow& show) {
                 Node& window = root.AddChild("window", {}, kCardSize);
                 window.Add<Mask>(14);
                 Node& picture = AddImage(window, BannerArt(code)).node();
                 kit::Pulse(picture, 1.04f, 0.5f);
                 const bool jackpot = code == CartelaZelvar::kBannerAcumulado;
                 const PatternId prize = CartelaZelvar::PrizeOfBanner(code);
                 kit::Label(picture, jackpot ? "ACUMULADO" : PatternName(prize), kit::Heading(40), {0, 30}, {320, 52});
                 AddText(picture, FormatterUtils::ToStringNumber(show.amount), kit::Counter(48), {0, -50}, {320, 56});
                 Node& door = window.AddChild("Porta");
                 auto& banner = root.Add<AnimadosZelvar>();
                 banner.Porta = &door;
                 banner.portaAnim = &AddDoor(door);
                 banner.banner = &picture;
                 const PatternId id = CartelaZelvar::PrizeOfBanner(code);
                 banner.sound = CartelaZelvar::SoundOf(id, code == CartelaZelvar::kBannerAcumulado);
                 banner.duracao = SoundPrizeManager::PrizeSoundLength(banner.sound);
                 banner.card = card;
             }});
    }
}

void AddCard(Zelvar& machine, Node& cards, Node& overlays, Vec2 position) {
    CartelaZelvar& card = AddCardFace(cards, position);
    const PatternLook lamps{kMiniGrid, "machines/mini_cell", Rgb(0xffeb04), kClear};
    AddMiniPatterns(card, overlays, {lamps, kMiniBlinkSeconds, "zelvar/pay_tile_lit", kMiniCentre, PayTilePlace});
    card.sndMelada = &card.node().Add<AudioSource>("zelvar/one_short", /*loops=*/true);
    AddBanners(card);

    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardSize - Uniform(16)), 14);
    AddImage(cover, "zelvar/cover");
    AddImage(cover, "logos/zelvar", {0, 26}, {300, 110});
    kit::Label(cover, "Toque para abrir", kit::Strong(26, kSpace), {0, -62}, {320, 34});
    card.frame->node().BringToFront();
}

void AddJackpot(Zelvar& machine) {
    Node& node = machine.node().AddChild("PlacaAc", kPlaquePlace);
    AddImage(node, "zelvar/plaque");
    kit::Label(node, "ACUMULADO", Plain(Font::Heavy, 13, kStar), {0, 14}, {200, 16});
    Text& amount = AddText(node, "", kit::Counter(30), {0, -8}, {280, 32});
    Node& led = node.AddChild("PainelLed");
    AddJackpotMarquee(led, {0, -6}, {280, 30}, Plain(Font::Heavy, 20, kLime), machine.Row());
    Node& glow = AddGlow(node, "zelvar/plaque_glow").node();
    kit::Pulse(glow, 1.03f, 0.8f);
    auto& plaque = *(machine.placaAcumulado = &node.Add<PlacaAcumulado>());
    plaque.ani = &node.Add<Animator>()
                      .AddState("apagada", {.pose = [&glow](float) { glow.SetActive(false); }})
                      .AddState("ligar", {.pose = [&glow](float) { glow.SetActive(true); }})
                      .AddState("desligar", {.pose = [&glow](float) { glow.SetActive(false); }});
    plaque.painelScroll = &led;
    plaque.txtAcumulado = &amount;
    amount.SetEnabled(false);
    plaque.sndLiga = &node.Add<AudioSource>("zelvar/jackpot_on");
    plaque.sndDesliga = &node.Add<AudioSource>("zelvar/jackpot_off");
}

// Three shutters close over the porthole as a peek starts, and each press lifts one.
Animator& AddShutters(Node& peek) {
    std::array<Node*, 3> shutters{};
    for (int index = 0; index < 3; ++index) {
        const float y = kPorthole / 3 * static_cast<float>(1 - index);
        shutters[static_cast<std::size_t>(index)] = &AddImage(peek, "zelvar/shutter", {0, y}).node();
    }
    const auto lift = [shutters](int count, float t) {
        for (int index = 0; index < 3; ++index) {
            const float away = index < count - 1 ? 1 : index == count - 1 ? t : 0;
            Node& shutter = *shutters[static_cast<std::size_t>(index)];
            shutter.position.x = (index % 2 == 0 ? -1 : 1) * kPorthole * away;
        }
    };
    Node& light = AddGlow(peek, "zelvar/peek_light").node();
    return peek.Add<Animator>()
        .AddState("FilarF", {.length = static_cast<float>(SorteadorZelvar::kFilarSeconds),
                             .pose =
                                 [lift, &light](float t) {
                                     lift(0, 0);
                                     light.SetActive(static_cast<int>(t * 12) % 2 == 0);
                                 }})
        .AddState("filar1", {.length = static_cast<float>(SorteadorZelvar::kStepSeconds),
                             .pose =
                                 [lift, &light](float t) {
                                     light.SetActive(false);
                                     lift(1, t);
                                 }})
        .AddState("filar2", {.length = static_cast<float>(SorteadorZelvar::kStepSeconds),
                             .pose = [lift](float t) { lift(2, t); }})
        .AddState("filar3", {.length = static_cast<float>(SorteadorZelvar::kStepSeconds),
                             .pose = [lift](float t) { lift(3, t); }});
}

void AddRocket(Zelvar& machine) {
    Node& rocket = AddImage(machine.node(), "zelvar/rocket", kRocketPlace).node();
    // The nozzle hangs under the rocket, behind it.
    Node& nozzle = AddImage(machine.node(), "zelvar/nozzle", kNozzleRest).node();
    nozzle.SetSiblingIndex(rocket.SiblingIndex());
    auto& bico = *(machine.bico = &nozzle.Add<Bico>());
    bico.NormalPos = kNozzleRest;
    bico.ExpelirPos = kNozzleOut;
    bico.labareda = &AddGlow(nozzle, "zelvar/flame", {0, -62}).node();
    kit::Pulse(*bico.labareda, 1.1f, 0.15f);
    nozzle.SetActive(false);
    machine.startPos = {kMouth};

    Node& porthole = machine.node().AddChild("sorteador", kPortholePlace);
    auto& drawer = *(machine.Sorteador = &porthole.Add<SorteadorZelvar>());
    Node& window = porthole.AddChild("window", {}, Uniform(kPorthole));
    window.Add<Mask>(kPorthole / 2);
    drawer.GloboAnimado = &AddImage(window, "zelvar/globe").node();
    tween::RotateTo(*drawer.GloboAnimado, -360, {.time = 4, .loop = tween::Loop::Repeat});
    drawer.GloboStatico = &AddImage(window, "zelvar/globe").node();
    drawer.gPosNormal = {};
    drawer.gPosExpele = {0, -4};
    PathBall& big = AddBallByTens(window, BallSize::Big, {}, "zelvar");
    big.tensFromOne = true;
    big.whiteDigitsAbove = 60;
    drawer.Bolao = &big;
    drawer.minScala = 0.3f;
    drawer.maxScala = 1;
    drawer.supeBall = &AddImage(window, "zelvar/super_ball").node();
    kit::Pulse(*drawer.supeBall, 1.08f, 0.3f);
    drawer.vidro = &AddImage(window, "zelvar/glass").node();
    Node& peek = window.AddChild("FilarAnim");
    drawer.FilarAnim = &AddShutters(peek);
    AddImage(porthole, "zelvar/porthole");

    drawer.sndCtl = &porthole.Add<AudioSource>();
    for (int step = 0; step < 4; ++step) {
        drawer.sndsFilar[static_cast<std::size_t>(step)] =
            &porthole.Add<AudioSource>("zelvar/peek_" + std::to_string(step));
    }
    drawer.sndVidro = &porthole.Add<AudioSource>("zelvar/glass");
    drawer.sndSuperBall = &porthole.Add<AudioSource>("zelvar/super_ball");
}

PathBall& AddRackBall(Node& parent, std::vector<Vec2> path) {
    PathBall& ball = AddBallByTens(parent, BallSize::Small, {}, "zelvar");
    ball.tensFromOne = true;
    ball.whiteDigitsAbove = 60;
    ball.myPath = std::move(path);
    return ball;
}

float ColumnX(int column, int columns, float pitch) {
    return pitch * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2);
}

void AddBalls(Zelvar& machine) {
    Node& balls = machine.node().AddChild("balls");
    for (const float y : kRackRowsY) {
        for (int column = 0; column < kRackColumns; ++column) {
            const float x = ColumnX(column, kRackColumns, kRackPitch);
            machine.bola.push_back(&AddRackBall(balls, {{x * 0.15f, kMouth.y - 14}, {x, y}}).node());
        }
    }
    Node& marks = machine.node().AddChild("pnMarcasExtras");
    auto& panel = *(machine.pnMarcasExtras = &marks.Add<MarcasExtrasZelvar>());
    const int extras = machine.Row().extras;
    for (int slot = 0; slot < extras; ++slot) {
        const Vec2 at{ColumnX(slot, extras, kExtraPitch), kExtraRowY};
        panel.marcas.push_back(&AddGlow(marks, "zelvar/mark", at).node());
        panel.SuperBall.push_back(&AddGlow(marks, "zelvar/mark_super", at).node());
        machine.extras.push_back(&AddRackBall(balls, {{at.x * 0.3f, kMouth.y - 10}, at}));
    }
    panel.circulo = &AddGlow(marks, "zelvar/circle").node();
    kit::Pulse(*panel.circulo, 1.12f, 0.4f);
    marks.SetActive(false);
    marks.SetSiblingIndex(balls.SiblingIndex());

    machine.SeparadorExtra = &AddGlow(machine.node(), "zelvar/separator", {0, (kExtraRowY + kRackRowsY[2]) / 2}).node();
    machine.SeparadorExtra->SetActive(false);
}

void AddCounters(Zelvar& machine) {
    Node& counter = AddImage(machine.node(), "zelvar/counter", kCounterPlace).node();
    kit::Label(counter, "BOLAS", Plain(Font::Heavy, 14, kViolet), {0, 26}, {96, 18});
    machine.txtBolas = &AddText(counter, "0", kit::Counter(34), {0, -4}, {90, 38});
    machine.SeparadorBaixo = &AddGlow(counter, "zelvar/counter_lamp", {0, -34}).node();
    machine.SeparadorBaixo->SetActive(false);

    Node& sign = *(machine.freePlay2X = &AddImage(machine.node(), "zelvar/sign_2x", kFreePlaysPlace).node());
    kit::Pulse(sign, 1.06f, 0.5f);
    AddText(sign, "2X", kit::Counter(36), {0, 8}, {96, 40});
    machine.txtFreePlays = &AddText(sign, "0", Plain(Font::Counter, 20, kLime), {0, -26}, {90, 24});
    sign.SetActive(false);

    Node& centre = *(machine.Freeplay2xCentro = &machine.node().AddChild("Freeplay2xCentro"));
    AddImage(centre, "zelvar/free_plays");
    AddText(centre, "2X", kit::Counter(96), {0, 30}, {300, 100});
    kit::Label(centre, "JOGADAS GRÁTIS", kit::Heading(34), {0, -52}, {440, 44});
    centre.SetActive(false);
}

void AddSounds(Zelvar& machine) {
    Node& node = AddMachineSounds(machine, "zelvar");
    machine.sndTrigger = &node.Add<AudioSource>("zelvar/launch");
    machine.sndFechaCompra = &node.Add<AudioSource>("zelvar/offer_close");
    machine.sndPinoBaixo = &node.Add<AudioSource>("zelvar/pin");
    machine.sndFreePlay = &node.Add<AudioSource>("zelvar/free_plays");
}

}  // namespace

CartelaZelvar& AddCardFace(Node& parent, Vec2 position) {
    Node& node = AddImage(parent, "zelvar/card", position).node();
    auto& card = node.Add<CartelaZelvar>();
    const TextStyle caption = kit::Left(Plain(Font::Heavy, 15, kViolet));
    card.fundo = &AddImage(node, "zelvar/card_bg_01", {-82, kHeaderY}, {48, 32});
    for (int bet = 0; bet < 20; ++bet) card.fundos.emplace_back(fmt::format("zelvar/card_bg_{:02}", bet));
    kit::Label(node, "APOSTA", caption, {-132, kHeaderY}, {76, 22});
    card.capcn = &AddText(node, "", kit::Right(Plain(Font::Counter, 29, kLime)), {-78, kHeaderY}, {38, 30});
    kit::Label(node, "PRÊMIO", caption, {34, kHeaderY}, {74, 22});
    card.txtPremio = &AddText(node, "0", kit::Right(Plain(Font::Counter, 29, kStar)), {122, kHeaderY}, {94, 30});

    const CellLook look{"zelvar/cell", "zelvar/cell_halo", 24, Plain(Font::Heavy, 17, Rgb(0xc40046)), -15, {0, 6}};
    for (int cell = 0; cell < kCardGrid.Count(); ++cell) {
        PedraColor& pedra = AddColorCell(node, kGridCentre + kCardGrid.Centre(cell), look);
        pedra.fundoColors = kCellColours;
        card.pedras.push_back(&pedra);
    }
    for (const PatternId id : kOutlined) card.linhas[id] = &AddOutline(node, id);
    card.frame = &AddImage(node, "zelvar/card_neon");
    card.coracao = &AddGlow(node, "zelvar/alarm", {-40, kHeaderY}).node();
    kit::Pulse(*card.coracao, 1.2f, 0.3f);
    card.coracao->SetActive(false);
    return card;
}

}  // namespace zelvar

void BuildZelvar(Node& scene) {
    using namespace zelvar;
    Node& root = AddImage(scene, "zelvar/backdrop").node();
    auto& machine = root.Add<Zelvar>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    AddPayTable(machine);
    Node& overlays = root.AddChild("miniPremios");
    AddJackpot(machine);
    AddBalls(machine);
    AddRocket(machine);
    AddCounters(machine);
    Node& cards = root.AddChild("cards");
    for (const Vec2 place : kCardPlaces) AddCard(machine, cards, overlays, place);
    AddMachineSettings(root, "zelvar/settings", kSettingsPlace,
                       {"zelvar/settings_button", "zelvar/settings_button_pressed", 48});
    machine.Freeplay2xCentro->BringToFront();
    BuildButtonHUD(root);
}

}  // namespace vorandel
