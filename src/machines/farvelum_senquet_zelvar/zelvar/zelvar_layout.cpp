/*
 * Builds the cabinet's tree of nodes and hands the machine, its drawer, its nozzle, its panel and
 * its cards the pieces they work with. Those classes use the pointers set here without checking
 * them, so a piece left out fails in play and not while building. The order of building is also
 * the order of drawing: what is added later lies in front, unless its sibling index is changed.
 * Lists are filled in the order of balls, slots or pay levels, as the machine finds their entries
 * by index.
 */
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
#include "engine/ui/button.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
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

// Its balls take their colour by the tens counted from 1 to 10, 11 to 20 and so on.
int TensFromOne(int number) { return (number - 1) / 10; }
// The bodies above 60 are dark.
bool WhiteDigits(int number) { return number > 60; }

using enum PatternId;

// These places are those of the backdrop's console and bays.
constexpr Vec2 kCardPlaces[] = {{-444, 164}, {444, 164}, {-444, -104}, {444, -104}};
// Slightly smaller than `kCardSize`, 8 units in from each edge. The banners' window and the cover
// of a closed card both take this size.
constexpr Vec2 kCardBody{344, 216};
constexpr Vec2 kPlaquePlace{40, 248};
// The shutter's slats between the hazard stripes at its two ends, where the marquee runs.
constexpr float kShutterWidth = 272;
constexpr float kShutterStripes = 22;
// The stripes take 22 at each end, which leaves 228 of the shutter's 272 for the text.
constexpr Vec2 kMarqueeSize{kShutterWidth - 2 * kShutterStripes, 30};
constexpr Vec2 kCounterPlace{-188, 248};
constexpr Vec2 kSettingsPlace{252, 248};
constexpr Vec2 kRocketPlace{0, 124};
constexpr Vec2 kGlobePlace{-146, 102};
constexpr Vec2 kPeekButtonPlace{-146, -4};
constexpr Vec2 kNozzleRest{0, 30};
// The nozzle slides down 20 units to fire, and back up.
constexpr Vec2 kNozzleOut{0, 10};
constexpr Vec2 kMouthBelowNozzle{0, -24};
constexpr Vec2 kFlameBelowNozzle{0, -90};
constexpr Vec2 kFreePlaysPlace{444, -244};

// The mini pay rows, in two columns of six beside the rocket.
constexpr float kPayColumnsX[] = {112, 190};
constexpr float kPayTopY = 200;
// Six rows go down from 200 to 40.
constexpr float kPayPitch = 32;
constexpr CellGrid kMiniGrid{{7, 7}};
constexpr Vec2 kMiniCentre{-20, 0};

// The counter's two tubes: the first sixteen balls, then the other seventeen, each tube filled from its left end by
// balls that come in at its right end, so that none rolls through one at rest.
constexpr int kUpperTubeBalls = 16;
constexpr float kUpperTubeY = -50;
constexpr float kLowerTubeY = -90;
constexpr float kTubePitch = 27;
constexpr float kBallScale = 28.0f / 30;
// Right of both tubes, whose last balls rest at 202.5 and 216, so that a ball comes down clear of
// those at rest.
constexpr float kTubeEntryX = 250;
constexpr float kOverTheTubesY = -20;
constexpr Vec2 kLowerSeparatorPlace{0, -70};
constexpr Vec2 kExtraSeparatorPlace{0, -116};

// The extra balls' bay: ten slots, their marks under them, reached along a lane over the slots.
constexpr float kSlotY = -162;
constexpr float kFirstSlotX = -198;
// Ten slots run from -198 to 198, centred under the rocket. Another number of slots needs another
// first place.
constexpr float kSlotPitch = 44;
constexpr float kMarkBelowSlot = 30;
// As far over the slots as the marks are under them, so a ball drops 30 units from the lane into
// its slot.
constexpr float kOverTheSlotsY = -132;
constexpr Vec2 kMarksPanelPlace{0, -190};

// Five columns of 66 take 330 of the well's 336, and three rows of 56 take 168 of its 172.
constexpr CellGrid kCardGrid{{66, 56}};
constexpr Vec2 kGridCentre{0, -18};
constexpr Vec2 kGridWell{336, 172};
constexpr float kHeaderY = 89;
constexpr float kMiniBlinkSeconds = 0.5f;

// The outline of each pattern that has a picture of its own; the rows share one.
constexpr std::array<std::pair<PatternId, const char*>, 12> kOutlines = {{{V, "v"},
                                                                          {V2, "v2"},
                                                                          {Cruz, "cross"},
                                                                          {Piramide, "pyramid"},
                                                                          {Triangulo, "triangle"},
                                                                          {Grade, "grid"},
                                                                          {Quadrado, "square"},
                                                                          {M, "m"},
                                                                          {W, "w"},
                                                                          {Mira, "mira"},
                                                                          {Almost, "double_triangle"},
                                                                          {Perimetro, "perimeter"}}};
// From the top row down, as `AddCardFace` places their outlines.
constexpr std::array kRows = {Linha1, Linha2, Linha3};
// Open, marked, one short, won.
constexpr std::array kCellColours = {kWhite, Rgb(0x3b2a8c), Rgb(0xffb13b), Rgb(0xff5a3c)};
constexpr Color kLampLit = Rgb(0xff5a1f);

// Half the width of `kCardBody`, so that the two closed leaves just cover the window.
constexpr float kDoorLeaf = 172;

// Level 7 is in column 1, row 1, at (190, 168). Only levels 0 to 11 have a place: level 12 would
// read past the two columns. The lamps use this function too, and so fall on their rows.
Vec2 PayRowPlace(int level) {
    const int column = level / 6;
    const int row = level % 6;
    return {kPayColumnsX[column], kPayTopY - kPayPitch * static_cast<float>(row)};
}

Vec2 SlotPlace(int slot) { return {kFirstSlotX + kSlotPitch * static_cast<float>(slot), kSlotY}; }

void AddPayTable(Zelvar& machine) {
    for (int level = 0; level < kZelvarCard.LevelCount(); ++level) {
        const PatternRule& rule = kZelvarCard.RuleOfLevel(level);
        Node& row = AddImage(machine.node(), "zelvar/pay_row", PayRowPlace(level)).node();
        AddPatternPicture(row, rule.cells, {kMiniGrid, "zelvar/mini_cell", kWhite, Rgb(0x2a1d5c)}, kMiniCentre);
        // The text and the pay are added together, so one index finds both for a level.
        machine.txtVpremios.push_back(&AddText(row, "", Plain(Font::Counter, 13, kWhite), {18, 0}, {36, 16}));
        machine.premios.push_back(rule.pays);
    }
}

// The door's two leaves slide apart off the prize's picture, and together again over it.
Animator& AddDoor(Node& door) {
    Node& left = AddImage(door, "zelvar/door_left", {-kDoorLeaf / 2, 0}).node();
    Node& right = AddImage(door, "zelvar/door_right", {kDoorLeaf / 2, 0}).node();
    // At 0 the leaves stand at -86 and 86 and meet in the middle; at 1 they stand at -258 and 258,
    // wholly outside a window that ends at 172 on each side.
    const auto open = [&left, &right](float t) {
        left.position.x = -kDoorLeaf / 2 - kDoorLeaf * t;
        right.position.x = kDoorLeaf / 2 + kDoorLeaf * t;
    };
    return door.Add<Animator>()
        .AddState("Abrir", {.length = static_cast<float>(AnimadosZelvar::kDoorSeconds), .pose = open})
        .AddState("Fechar", {.length = static_cast<float>(AnimadosZelvar::kDoorSeconds),
                             .pose = [open](float t) { open(1 - t); }});
}

const char* BannerArt(int code) {
    constexpr std::array kArt = {"zelvar/banner_m",
                                 "zelvar/banner_w",
                                 "zelvar/banner_two_lines",
                                 "zelvar/banner_mira",
                                 "zelvar/banner_double_triangle",
                                 "zelvar/banner_perimeter",
                                 "zelvar/banner_full",
                                 "zelvar/banner_jackpot"};
    // The pictures follow the order of the codes: 6 takes the first and 13 the last. A code
    // outside that range throws.
    return kArt.at(static_cast<std::size_t>(code - CartelaZelvar::kBannerM));
}

void AddBanners(CartelaZelvar& card) {
    for (int code = CartelaZelvar::kBannerM; code <= CartelaZelvar::kBannerAcumulado; ++code) {
        // The builder runs when a banner is shown, after this loop has ended, so it keeps the code
        // by value. The card is kept by reference and must still be there.
        card.banners.Add(
            code,
            {.name = "Premio", .build = [&card, code](Node& root, const BannerShow& show) {
                 Node& window = root.AddChild("window", {}, kCardBody);
                 // Cuts off the leaves as they slide out past the card's edge.
                 window.Add<Mask>(14);
                 Node& picture = AddImage(window, BannerArt(code)).node();
                 const bool jackpot = code == CartelaZelvar::kBannerAcumulado;
                 const PatternId prize = CartelaZelvar::PrizeOfBanner(code);
                 Node& words = picture.AddChild("words");
                 kit::Pulse(words, 1.05f, 0.5f);
                 // The jackpot needs its own words, since its prize is `Full`, the same as that of
                 // the plain full card.
                 kit::Label(words, jackpot ? "ACUMULADO" : PatternName(prize), kit::Heading(38), {0, 34}, {320, 50});
                 AddText(words, FormatterUtils::ToStringNumber(show.amount), kit::Counter(48), {0, -40}, {320, 56});
                 // Added after the picture and its words, so that it covers them until it opens.
                 Node& door = window.AddChild("Porta");
                 door.Add<AudioSource>("zelvar/door").playOnEnable = true;
                 auto& banner = root.Add<AnimadosZelvar>();
                 banner.Porta = &door;
                 banner.portaAnim = &AddDoor(door);
                 banner.banner = &picture;
                 banner.sound = CartelaZelvar::SoundOf(prize, jackpot);
                 // The length of the same sound that `ShowPremio` plays and pauses for, so banner,
                 // sound and pause agree.
                 banner.duracao = SoundPrizeManager::PrizeSoundLength(banner.sound);
                 banner.card = card;
             }});
    }
}

void AddCard(Zelvar& machine, Node& cards, Node& overlays, Vec2 position) {
    CartelaZelvar& card = AddCardFace(cards, position);
    // Cells outside the pattern are clear, so the pay row under the lamps shows through.
    const PatternLook lamps{kMiniGrid, "zelvar/mini_cell_lit", kWhite, kClear};
    // The lamps hang on the shared overlay and not on the card, because they light over the pay
    // table beside the rocket.
    AddMiniPatterns(card, overlays, {lamps, kMiniBlinkSeconds, "zelvar/pay_row_lit", kMiniCentre, PayRowPlace});
    // Loops, so it sounds until the card's `Reset` stops it.
    card.sndMelada = &card.node().Add<AudioSource>("zelvar/one_short", /*loops=*/true);
    AddBanners(card);

    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardBody), 14);
    AddImage(cover, "zelvar/cover");
    kit::Label(cover, "Toque para abrir", kit::Strong(20, kSpace), {0, -62}, {176, 30});
    // The cover was added last and would hide the neon frame, so the frame is moved over it.
    card.frame->node().BringToFront();
}

void AddJackpot(Zelvar& machine) {
    machine.placaAcumulado = &AddGlowingPlaque(machine, kPlaquePlace,
                                               {.plaque = "zelvar/plaque",
                                                .glow = "zelvar/plaque_glow",
                                                .plate = "zelvar/plaque_off",
                                                .well = {0, -1},
                                                .amount = kit::Counter(30),
                                                .amountSize = {260, 34},
                                                .marquee = Plain(Font::Heavy, 19, kLime),
                                                .marqueeSize = kMarqueeSize});
}

// The porthole's shutters over the globe: they close one by one as a peek starts, and each press opens one.
Animator& AddPeek(Node& peek) {
    Image& frame = AddImage(peek, "zelvar/peek_closed");
    const std::array<Sprite, 3> closing = {"zelvar/peek_close_1", "zelvar/peek_close_2", "zelvar/peek_closed"};
    const auto step = [&frame](const char* picture) {
        // The sprite is made once, when the state is added. A step is a still picture, so it
        // ignores the time.
        return [&frame, sprite = Sprite(picture)](float) { frame.sprite = sprite; };
    };
    // `SorteadorZelvar` plays these states by name, the steps as "filar" and a number from 1 to 3,
    // so the names must not change here alone.
    return peek.Add<Animator>()
        .AddState("FilarF", {.length = static_cast<float>(SorteadorZelvar::kFilarSeconds),
                             .pose =
                                 [&frame, closing](float t) {
                                     // The first picture shows for a quarter of the time, the
                                     // second for the next quarter and the closed one for the
                                     // rest. At 1 the product is 4, and the minimum keeps the
                                     // index at 2.
                                     frame.sprite = closing[std::min<std::size_t>(static_cast<std::size_t>(t * 4), 2)];
                                 }})
        .AddState("filar1", {.pose = step("zelvar/peek_step_1")})
        .AddState("filar2", {.pose = step("zelvar/peek_step_2")})
        .AddState("filar3", {.pose = step("zelvar/peek_step_3")});
}

void AddRocket(Zelvar& machine) {
    Node& rocket = AddImage(machine.node(), "zelvar/rocket", kRocketPlace).node();
    // The nozzle hangs under the rocket's tail, behind it.
    Node& nozzle = AddImage(machine.node(), "zelvar/nozzle", kNozzleRest).node();
    nozzle.SetSiblingIndex(rocket.SiblingIndex());
    auto& bico = *(machine.bico = &nozzle.Add<Bico>());
    bico.NormalPos = kNozzleRest;
    bico.ExpelirPos = kNozzleOut;
    bico.labareda = &AddGlow(nozzle, "zelvar/flame", kFlameBelowNozzle).node();
    kit::Pulse(*bico.labareda, 1.1f, 0.15f);
    // `Zelvar::Fire` turns it on for a launch.
    nozzle.SetActive(false);
    // The mouth of the nozzle when it is out, at (0, -14), so a change to either place moves the
    // balls' start with it.
    machine.startPos = {kNozzleOut + kMouthBelowNozzle};

    Node& bay = machine.node().AddChild("sorteador", kGlobePlace);
    auto& drawer = *(machine.Sorteador = &bay.Add<SorteadorZelvar>());
    Node& turning = *(drawer.GloboAnimado = &bay.AddChild("GloboAnimado"));
    AddImage(turning, "zelvar/globe");
    Node& orbit = AddImage(turning, "zelvar/globe_orbit").node();
    // One turn takes twelve seconds. It belongs to the turning globe only, so it goes out of sight
    // when the still one is shown.
    tween::RotateTo(orbit, -360, {.time = 12, .loop = tween::Loop::Repeat});
    drawer.GloboStatico = &AddImage(bay, "zelvar/globe").node();
    // Places in the drawer are relative to its bay, so rest is zero and the jolt is 4 units down.
    drawer.gPosNormal = {};
    drawer.gPosExpele = {0, -4};
    // The order from here on matters: the big ball lies over the globes, and the shutters, added
    // last, lie over the ball whose number they hide.
    PathBall& big = AddBallByTens(bay, BallSize::Big, {}, "zelvar");
    big.bodyOf = TensFromOne;
    big.whiteDigits = WhiteDigits;
    drawer.Bolao = &big;
    drawer.minScala = 0.3f;
    drawer.maxScala = 1;
    drawer.supeBall = &AddImage(bay, "zelvar/super_ball").node();
    kit::Pulse(*drawer.supeBall, 1.08f, 0.3f);
    drawer.vidro = &AddGlow(bay, "zelvar/glass").node();
    drawer.FilarAnim = &AddPeek(bay.AddChild("FilarAnim"));

    // Has no clip of its own; the drawer plays the clips of the peek and the glass through it.
    drawer.sndCtl = &bay.Add<AudioSource>();
    // `ShowStep` uses its step as the index, so the start of the peek must stay first.
    drawer.sndsFilar = {&bay.Add<AudioSource>("zelvar/peek_start"), &bay.Add<AudioSource>("zelvar/peek_1"),
                        &bay.Add<AudioSource>("zelvar/peek_2"), &bay.Add<AudioSource>("zelvar/peek_3")};
    drawer.sndVidro = &bay.Add<AudioSource>("zelvar/glass");
    drawer.sndSuperBall = &bay.Add<AudioSource>("zelvar/super_ball");
}

// Every small ball is made here, for the tubes and for the extra slots. The last point of the path
// is where the ball rests.
PathBall& AddTubeBall(Node& parent, std::vector<Vec2> path) {
    PathBall& ball = AddBallByTens(parent, BallSize::Small, {}, "zelvar");
    ball.node().scale = Uniform(kBallScale);
    ball.bodyOf = TensFromOne;
    ball.whiteDigits = WhiteDigits;
    ball.myPath = std::move(path);
    return ball;
}

// Centres a row of places on 0: sixteen run from -202.5 to 202.5, and seventeen from -216 to 216
// with the ninth at 0.
float TubeX(int place, int places) {
    return kTubePitch * (static_cast<float>(place) - static_cast<float>(places - 1) / 2);
}

void AddBalls(Zelvar& machine, Node& balls) {
    const int lower = machine.Row().balls - kUpperTubeBalls;
    // `bola` is filled in the order of the draw: balls 0 to 15 above, 16 to 32 below, each tube
    // from the left.
    for (const auto& [first, count, y] :
         {std::tuple{0, kUpperTubeBalls, kUpperTubeY}, {kUpperTubeBalls, lower, kLowerTubeY}}) {
        // The rail takes the index of the balls' node and so slips in behind them.
        AddImage(machine.node(), "zelvar/rail", {0, y}).node().SetSiblingIndex(balls.SiblingIndex());
        for (int place = 0; place < count; ++place) {
            const Vec2 rest{TubeX(place, count), y};
            // The ball goes to the right of the tubes, down to its tube's height, then left to its
            // place.
            machine.bola.push_back(&AddTubeBall(balls, {{kTubeEntryX, kOverTheTubesY}, {kTubeEntryX, y}, rest}).node());
        }
    }
    machine.SeparadorBaixo = &AddGlow(machine.node(), "zelvar/separator", kLowerSeparatorPlace).node();
    machine.SeparadorBaixo->SetActive(false);
    machine.SeparadorExtra = &AddGlow(machine.node(), "zelvar/separator_extra", kExtraSeparatorPlace).node();
    machine.SeparadorExtra->SetActive(false);
}

void AddExtraBay(Zelvar& machine, Node& balls) {
    Node& marks = machine.node().AddChild("pnMarcasExtras");
    AddImage(marks, "zelvar/marks_panel", kMarksPanelPlace);
    auto& panel = *(machine.pnMarcasExtras = &marks.Add<MarcasExtrasZelvar>());
    // Each turn adds one entry to the lights, marks, icons and balls, so a slot's number finds its
    // pieces in all four lists.
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        const Vec2 at = SlotPlace(slot);
        AddImage(marks, "zelvar/slot", at);
        Node& lit = AddGlow(marks, "zelvar/slot_lit", at).node();
        lit.SetActive(false);
        machine.slotLights.push_back(&lit);
        const Vec2 mark = at - Vec2{0, kMarkBelowSlot};
        panel.marcas.push_back(&AddGlow(marks, "zelvar/mark", mark).node());
        panel.gatinhos.push_back(&AddImage(marks, "zelvar/super_icon", mark).node());
        machine.extras.push_back(&AddTubeBall(
            balls, {{kTubeEntryX, kOverTheTubesY}, {kTubeEntryX, kOverTheSlotsY}, {at.x, kOverTheSlotsY}, at}));
    }
    // The reverse of the step from slot to mark: an icon at -192 gives a circle at -162, on the
    // slot.
    panel.circleLift = {0, kMarkBelowSlot};
    panel.circulo = &AddGlow(marks, "zelvar/circle").node();
    kit::Pulse(*panel.circulo, 1.1f, 0.4f);
    marks.SetActive(false);
    // Puts the whole panel behind the balls, or its slots would cover the extra balls resting in
    // them.
    marks.SetSiblingIndex(balls.SiblingIndex());

    // Hangs on the machine and not on the panel, so `ShowPeekButton` has to hide it apart from the
    // panel.
    Button& peek = AddButton(machine.node(), "btFilar", "zelvar/peek_button", kPeekButtonPlace);
    peek.pressedSprite = "zelvar/peek_button_pressed";
    peek.onClick.Connect(machine, [&machine] { machine.compraExtra(); });
    peek.node().SetActive(false);
    panel.btns = {&peek};
}

void AddCounters(Zelvar& machine) {
    Node& counter = AddImage(machine.node(), "zelvar/counter", kCounterPlace).node();
    machine.txtBolas = &AddText(counter, "0", kit::Counter(30), {0, -1}, {70, 34});

    machine.freePlay2X = &AddImage(machine.node(), "zelvar/free_play", kFreePlaysPlace).node();
    kit::Pulse(*machine.freePlay2X, 1.05f, 0.5f);
    machine.freePlay2X->SetActive(false);

    Node& centre = *(machine.Freeplay2xCentro = &AddImage(machine.node(), "zelvar/free_play_centre").node());
    kit::Label(centre, "JOGADAS GRÁTIS", kit::Heading(32), {0, -92}, {400, 42});
    centre.SetActive(false);
}

void AddSounds(Zelvar& machine) {
    Node& node = AddMachineSounds(machine, "zelvar");
    machine.sndTrigger = &node.Add<AudioSource>("zelvar/launch");
    machine.sndTriggerExtra = &node.Add<AudioSource>("zelvar/extra_buy");
    machine.sndFechaCompra = &node.Add<AudioSource>("zelvar/offer_close");
    machine.sndPinoBaixo = &node.Add<AudioSource>("zelvar/separator");
    machine.sndFreePlay = &node.Add<AudioSource>("zelvar/free_play");
}

}  // namespace

// Serves the help pages as well as the cabinet, so it adds only what a sample needs. The alarm and
// the banners are left to `AddCard`.
CartelaZelvar& AddCardFace(Node& parent, Vec2 position) {
    Node& node = AddImage(parent, "zelvar/card", position).node();
    auto& card = node.Add<CartelaZelvar>();
    card.fundo = &AddImage(node, "zelvar/card_bg_01", kGridCentre, kGridWell);
    // The index is a background's number and not a bet: `FundoOf` turns the bet into one of 0 to
    // 19.
    for (int bet = 0; bet < 20; ++bet) card.fundos.emplace_back(fmt::format("zelvar/card_bg_{:02}", bet));
    const TextStyle caption = kit::Left(Plain(Font::Heavy, 13, kViolet));
    // Inside the bet well (-164 to -60) and the prize well (16 to 164), clear of their round ends.
    kit::Label(node, "APOSTA", caption, {-132, kHeaderY}, {40, 20});
    // The caption ends at -112 and the number starts at -110, so they do not touch; the number
    // ends at -72, inside the well.
    card.capcn = &AddText(node, "", kit::Right(Plain(Font::Counter, 24, kLime)), {-91, kHeaderY}, {38, 26});
    kit::Label(node, "PRÊMIO", caption, {55, kHeaderY}, {54, 20});
    card.txtPremio = &AddText(node, "0", kit::Right(Plain(Font::Counter, 24, kStar)), {118, kHeaderY}, {68, 26});

    const CellLook look{"zelvar/cell", "zelvar/cell_halo", 24, Plain(Font::Heavy, 17, Rgb(0xc40046)), -15, {0, 6}};
    // `pedras` follows the grid's order of cells, by which the card finds them.
    for (int cell = 0; cell < kCardGrid.Count(); ++cell) {
        PedraColor& pedra = AddColorCell(node, kGridCentre + kCardGrid.Centre(cell), look);
        pedra.fundoColors = kCellColours;
        card.pedras.push_back(&pedra);
    }
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        // The rows stand at 38, -18 and -74: one pitch over the grid's centre, on it, and one
        // under it.
        Node& outline = AddGlow(node, "zelvar/outline_row",
                                kGridCentre + Vec2{0, kCardGrid.pitch.y * (1 - static_cast<float>(row))})
                            .node();
        outline.SetActive(false);
        card.linhas[kRows[row]] = &outline;
    }
    // These pictures are drawn for the whole grid, so all of them go at its centre. `Dupla` and
    // `Full` have none; for a plain full card, `CartelaZelvar` lights the three rows.
    for (const auto& [id, name] : kOutlines) {
        Node& outline = AddGlow(node, std::string("zelvar/outline_") + name, kGridCentre).node();
        outline.SetActive(false);
        card.linhas[id] = &outline;
    }
    card.frame = &AddImage(node, "zelvar/card_neon");
    card.coracao = &AddGlow(node, "zelvar/spark", {-22, kHeaderY}).node();
    kit::Pulse(*card.coracao, 1.3f, 0.3f);
    // `OnNearMiss` takes a dark heart to mean that no alarm has been raised, so it must start
    // dark.
    card.coracao->SetActive(false);
    return card;
}

}  // namespace zelvar

// The machine sits on the backdrop's own node, so what is added to `root` and to `machine.node()`
// are siblings and share one order of drawing.
void BuildZelvar(Node& scene) {
    using namespace zelvar;
    Node& root = AddImage(scene, "zelvar/backdrop").node();
    auto& machine = root.Add<Zelvar>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    AddPayTable(machine);
    // Made after the pay table, so that the lamps lie over its rows.
    Node& overlays = root.AddChild("miniPremios");
    AddJackpot(machine);
    // Must exist before the rails and the marks' panel, which are placed behind it.
    Node& balls = root.AddChild("balls");
    AddBalls(machine, balls);
    AddExtraBay(machine, balls);
    // After the balls, so that a ball comes out from behind the nozzle.
    AddRocket(machine);
    AddCounters(machine);
    Node& cards = root.AddChild("cards");
    for (const Vec2 place : kCardPlaces) AddCard(machine, cards, overlays, place);
    AddMachineSettings(root, "zelvar/settings", kSettingsPlace,
                       {"zelvar/settings_button", "zelvar/settings_button_pressed", 48});
    // The cards were added after it, and would otherwise cover the announcement.
    machine.Freeplay2xCentro->BringToFront();
    BuildButtonHUD(root);
}

}  // namespace vorandel
