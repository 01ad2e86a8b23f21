/*
 * Builds the whole cabinet as a tree of nodes and fills in the pointers and lists that the
 * machine, its cards and its sunflower work through. BuildFarvelum2 adds one region after another
 * in an order that matters: the offer needs the balls' node, and the cards need the pay table's
 * overlay node. The lists are matched by position, so a ball, a light or a pay row is found later
 * by its index alone. Balls get their whole path here, worked out from that index. AddCardFace
 * also serves the help pages, so it depends on no machine.
 */
#include <array>
#include <string>

#include "bingo/pedra_color.h"
#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "machines/common/celebration_kit.h"
#include "machines/common/help_pages.h"
#include "machines/common/machine_parts.h"
#include "machines/common/machine_settings.h"
#include "machines/common/marcas_extras.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/cartela_farvelum.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/farvelum2.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/farvelum2_art.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/sorteador_farvelum.h"

namespace vorandel {
namespace farvelum2 {
namespace {

using enum PatternId;

// The places are those of the backdrop's garden: the cards in its four beds, the sunflower, the shelf, the planter.
constexpr Vec2 kCardPlaces[] = {{-436, 164}, {436, 164}, {-436, -96}, {436, -96}};
constexpr Vec2 kCardBody{376, 232};
constexpr float kHeaderY = 93;

constexpr Vec2 kPlaquePlace{0, 247};
constexpr float kPlaqueScale = 0.8f;
constexpr Vec2 kSettingsPlace{212, 247};
constexpr Vec2 kDrawerPlace{0, 112};
constexpr float kDrawerScale = 0.8f;
constexpr float kBigBallScale = 1.6f;

// The pay table: a column of six tiers on each side of the sunflower, the biggest at the top.
constexpr Vec2 kPayTablePlace{0, 112};
// Shrinks the columns' offsets too: 211 times 0.78 puts them about 165 from the centre of the
// sunflower, which shares the table's place.
constexpr float kPayTableScale = 0.78f;
constexpr float kPayColumnX = 211;
constexpr float kPayPitch = 34;
constexpr Vec2 kMiniCentre{-55, 0};
constexpr CellGrid kMiniGrid{{7, 7}};
constexpr float kMiniBlinkSeconds = 0.5f;

// The shelf of the extra balls, in its fence, and the lane over it along which they come.
constexpr Vec2 kShelfPlace{0, -32};
// Ten seats 40 apart span 360, so the first at -180 puts the last at 180 and the shelf is centred.
// The help page's picture repeats these two numbers.
constexpr float kFirstSeatX = -180;
constexpr float kSeatPitch = 40;
constexpr float kOverTheShelfY = 14;
constexpr float kFenceScale = 0.9f;

// The two flower pots that the balls roll out of, and the planter where those of the draw rest: three rows of ten,
// filled from the bottom row up, the left half from the left pot and the right half from the right one.
constexpr std::array<Vec2, 2> kPots = {{{-215, -90}, {215, -90}}};
constexpr float kPotScale = 0.7f;
constexpr float kLaneY = -92;
constexpr Vec2 kRackPlace{0, -184};
constexpr float kRackScale = 0.9f;
// DrawPath gives each pot half of the columns, so this must stay even, or the middle column is
// left empty.
constexpr int kRackColumns = 10;
constexpr int kRackRows = 3;
constexpr float kHollowPitch = 48;
constexpr float kStonePitch = 36;
constexpr float kStoneScale = 0.7f;

constexpr CellGrid kCardGrid{{72, 62}};
constexpr float kBingoSignScale = 1.05f;
// Cells, row overlays and ringed overlays are all placed from this point, so they move together.
constexpr Vec2 kGridCentre{-3, -21};

// Pattern overlays that ring their cells; the rows and the full card have pictures of their own.
constexpr std::array kRinged = {V, V2, Cruz, Triangulo, Piramide, Grade, Quadrado, M, W, Mira, Almost, Perimetro, Full};
constexpr std::array kRows = {Linha1, Linha2, Linha3};

// Levels 0 to 5 fill the left column and 6 to 11 the right, each from the bottom up. Level 0 gets
// row 5 and y 34 times (2.5 - 5), which is -85; level 5 gets row 0 and y 85; level 6 starts again
// at -85 on the right.
Vec2 PayRowPlace(int level) {
    const bool right = level >= 6;
    const int row = 5 - level % 6;
    return {right ? kPayColumnX : -kPayColumnX, kPayPitch * (2.5f - static_cast<float>(row))};
}

// The lines show the middle row, the triangles the one standing on the bottom row, and two lines the top two rows.
CellSet PayPicture(int level) {
    // Patterns of one look are listed together below, so the picture is the same whichever of them
    // stands for the tier.
    const PatternRule& rule = kFarvelum2Card.RuleOfLevel(level);
    switch (rule.id) {
        case Linha1:
        case Linha2:
        case Linha3: return rect3x5::kLinha2;
        case Triangulo:
        case Piramide: return rect3x5::kPiramide;
        case Dupla: return rect3x5::kLinha1 | rect3x5::kLinha2;
        default: return rule.cells;
    }
}

Vec2 SeatPlace(int slot) { return kShelfPlace + Vec2{kFirstSeatX + kSeatPitch * static_cast<float>(slot), 0}; }

// Row 0 is the top one. The balls are not children of the rack, so its scale has to be applied to
// the offset here: column 0 of row 0 is (-216, 48) in the rack, (-194.4, 43.2) once scaled and
// (-194.4, -140.8) in the cabinet.
Vec2 HollowPlace(int column, int row) {
    const Vec2 inRack{kHollowPitch * (static_cast<float>(column) - (kRackColumns - 1) / 2.0f),
                      kHollowPitch * (1 - static_cast<float>(row))};
    return kRackPlace + inRack * kRackScale;
}

// The ninety numbered balls; the number's text stays for what reads it.
PathBall& AddFarvelumBall(Node& parent, float scale) {
    Image& body = AddImage(parent, {}, {}, kBallPicture);
    Node& node = body.node();
    auto& ball = node.Add<PathBall>();
    ball.body = &body;
    ball.face = &AddImage(node, {}, {}, kBallPicture);
    ball.txtNumero = &AddText(node, "", Plain(Font::Counter, 20, kBlack));
    // Only the text is switched off, not its node, because the number's picture hangs from that
    // node.
    ball.txtNumero->SetEnabled(false);
    // Number n lands at index n - 1. The list must be filled before numberFace takes its front.
    for (int number = 1; number <= kHighestBall; ++number) ball.numberPictures.emplace_back(BallPicture(number));
    ball.numberFace = &AddImage(ball.txtNumero->node(), ball.numberPictures.front(), {}, kBallPicture);
    node.scale = Uniform(scale);
    node.SetActive(false);
    return ball;
}

void AddPayTable(Farvelum2& machine, Node& table) {
    const PatternLook pattern{kMiniGrid, "farvelum2/mini_white", kSky, kWhite};
    for (int level = 0; level < kFarvelum2Card.LevelCount(); ++level) {
        const PatternRule& rule = kFarvelum2Card.RuleOfLevel(level);
        Node& row = AddImage(table, "farvelum2/pay_row", PayRowPlace(level)).node();
        AddImage(row, "farvelum2/mini_table", kMiniCentre);
        AddPatternPicture(row, PayPicture(level), pattern, kMiniCentre + Vec2{1, 0});
        // Pushed in step with premios, one of each a level, so the same index serves both and
        // equals the level.
        machine.txtVpremios.push_back(
            &AddText(row, "", kit::Right(Plain(Font::Counter, 17, kCream)), {34, 0}, {92, 22}));
        machine.premios.push_back(rule.pays);
    }
}

void AddJackpot(Farvelum2& machine) {
    machine.placaAcumulado = &AddGlowingPlaque(machine, kPlaquePlace,
                                               {.plaque = "farvelum2/plaque",
                                                .glow = "farvelum2/plaque_glow",
                                                .plate = "farvelum2/plaque_off",
                                                .platePlace = {0, -4},
                                                .well = {0, -4},
                                                .amount = kit::Counter(40),
                                                .amountSize = {300, 46},
                                                .marquee = Plain(Font::Heavy, 22, kCream),
                                                .marqueeSize = {296, 40}});
    machine.placaAcumulado->node().scale = Uniform(kPlaqueScale);
}

// The sunflower: the kitten in its window between games, the ball just drawn, or the board with the next price.
void AddDrawer(Farvelum2& machine) {
    Node& node = AddImage(machine.node(), "farvelum2/drawer", kDrawerPlace).node();
    node.scale = Uniform(kDrawerScale);
    auto& drawer = *(machine.Sorteador = &node.Add<SorteadorFarvelum>());
    AddImage(node, "farvelum2/drawer_window");
    drawer.gatinho = &AddImage(node, "farvelum2/kitten").node();
    // The drawer's own scale applies on top of this one: 80 times 1.6 times 0.8 makes the ball
    // about 102 across.
    drawer.Bolao = &AddFarvelumBall(node, kBigBallScale);
    Node& board = *(drawer.fundoExtra = &AddImage(node, "farvelum2/price_board").node());
    drawer.txtExtra = &kit::Label(board, "BOLA EXTRA", kit::Strong(17, kPine), {0, 38}, {130, 24});
    drawer.txtExtraPrice = &AddText(board, "", kit::Counter(40), {0, 0}, {136, 46});
    drawer.txtCr = &kit::Label(board, "moedas", kit::Strong(16, kPine), {0, -36}, {120, 22});
}

void AddCard(Farvelum2& machine, Node& cards, Node& overlays, Vec2 position) {
    CartelaFarvelum& card = AddCardFace(cards, position);
    const PatternLook lamps{kMiniGrid, "farvelum2/mini_yellow", kWhite, kClear};
    // Each card adds its own lamps to the shared node. PayRowPlace and the mini centre are the
    // same that AddPayTable used, which is what makes the lamps fall on the table's pictures;
    // change them in both places or in neither.
    AddMiniPatterns(card, overlays,
                    {lamps, kMiniBlinkSeconds, "farvelum2/pay_row_lit", kMiniCentre + Vec2{1, 0}, PayRowPlace});
    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardBody), 14);
    AddImage(cover, "farvelum2/cover");
    kit::Label(cover, "Toque para abrir", kit::Strong(20, kPine), {0, -70}, {200, 30});
}

// The lane of stepping stones from each pot to the middle of the planter's top.
void AddLane(Node& balls) {
    for (const Vec2 pot : kPots) {
        const float way = -pot.x;
        // 215 / 36 is 5.97, cut to 5, so the left lane has its stones at x -179, -143, -107, -71
        // and -35, and copysign mirrors them for the right pot. Rounding down keeps a lane from
        // crossing the middle.
        const int stones = static_cast<int>(std::abs(way) / kStonePitch);
        for (int stone = 1; stone <= stones; ++stone) {
            const float x = pot.x + std::copysign(kStonePitch * static_cast<float>(stone), way);
            Node& step = AddImage(balls, "farvelum2/lane", {x, kLaneY}).node();
            step.scale = Uniform(kStoneScale);
        }
    }
}

// Ball `index` of the draw rolls out of its pot, along the lane and down into its hollow.
std::vector<Vec2> DrawPath(int index) {
    // Even indexes come from the left pot and odd ones from the right. Index 12 is the left pot's
    // turn 6: row 2 - 6 / 5 = 1, place 6 % 5 = 1, column 1. Index 13 has the same turn, row and
    // place, but counts from the other end: column 9 - 1 = 8.
    const int pot = index % 2;
    const int turn = index / 2;
    // Thirty balls, turns 0 to 14, fill rows 2 down to 0; one more would get row -1, above the
    // rack.
    const int row = kRackRows - 1 - turn / (kRackColumns / 2);
    const int place = turn % (kRackColumns / 2);
    const int column = pot == 0 ? place : kRackColumns - 1 - place;
    const Vec2 hollow = HollowPlace(column, row);
    return {{kPots[pot].x, kLaneY}, {hollow.x, kLaneY}, hollow};
}

void AddBalls(Farvelum2& machine, Node& balls) {
    Node& rack = AddImage(balls, "farvelum2/rack", kRackPlace).node();
    rack.scale = Uniform(kRackScale);
    AddLane(balls);
    for (int index = 0; index < machine.Row().balls; ++index) {
        PathBall& ball = AddFarvelumBall(balls, Farvelum2::kBallScale);
        ball.myPath = DrawPath(index);
        machine.bola.push_back(&ball.node());
    }
    machine.startPos = {kPots[0], kPots[1]};
    for (std::size_t pot = 0; pot < kPots.size(); ++pot) {
        Node& node = AddImage(balls, "farvelum2/launch", kPots[pot]).node();
        // The right pot lies the other way round.
        node.scale = Vec2{pot == 0 ? kPotScale : -kPotScale, kPotScale};
    }
}

// The offer: the fence round the shelf, ten seats with their daisies, and the balls that come to them over the shelf.
void AddOffer(Farvelum2& machine, Node& balls) {
    Node& fence = *(machine.cerca = &AddImage(machine.node(), "farvelum2/fence", kShelfPlace).node());
    fence.scale = Uniform(kFenceScale);
    // Takes the balls' place among the children, which moves the balls one further on. The marks
    // do the same at the end, so the order becomes fence, marks, balls.
    fence.SetSiblingIndex(balls.SiblingIndex());
    // Out of sight until preparaExtra opens the offer.
    fence.SetActive(false);

    Node& marks = machine.node().AddChild("pnMarcasExtras");
    AddImage(marks, "farvelum2/marks_panel", kShelfPlace);
    auto& panel = *(machine.bolaGratis = &marks.Add<MarcasExtras>());
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        const Vec2 seat = SeatPlace(slot);
        AddImage(marks, "farvelum2/slot", seat);
        Node& lit = AddGlow(marks, "farvelum2/slot_lit", seat).node();
        lit.SetActive(false);
        machine.slotLights.push_back(&lit);
        panel.marcas.push_back(&AddImage(marks, "farvelum2/mark", seat).node());
        Node& free = AddImage(marks, "farvelum2/mark_free", seat).node();
        kit::Pulse(free, 1.12f, 0.4f);
        panel.gatinhos.push_back(&free);
        // A child of the balls' node and not of the marks, so hiding the marks doesn't hide the
        // balls that were bought.
        PathBall& ball = AddFarvelumBall(balls, Farvelum2::kBallScale);
        // Slots take the pots in turn. Slot 3 has the right pot and the seat at x -60, so its path
        // is (215, 14), (-60, 14), (-60, -32).
        const Vec2 pot = kPots[static_cast<std::size_t>(slot) % kPots.size()];
        ball.myPath = {{pot.x, kOverTheShelfY}, {seat.x, kOverTheShelfY}, seat};
        machine.extras.push_back(&ball);
    }
    marks.SetActive(false);
    marks.SetSiblingIndex(balls.SiblingIndex());
}

void AddSounds(Farvelum2& machine) {
    Node& node = AddMachineSounds(machine, "farvelum2");
    // Kept apart from the extra balls' source, because doClone changes this one's pitch for turbo.
    machine.sndTrigger = &node.Add<AudioSource>("farvelum2/launch");
    machine.sndTriggerExtra = &node.Add<AudioSource>("farvelum2/extra_buy");
    machine.sndFechaCompra = &node.Add<AudioSource>();
}

}  // namespace

CartelaFarvelum& AddCardFace(Node& parent, Vec2 position) {
    Node& node = AddImage(parent, "farvelum2/card", position).node();
    auto& card = node.Add<CartelaFarvelum>();
    const TextStyle caption = kit::Left(Plain(Font::Heavy, 13, kCream));
    kit::Label(node, "APOSTA", caption, {-148, kHeaderY}, {60, 20});
    card.capcn = &AddText(node, "", kit::Right(Plain(Font::Counter, 24, kSun)), {-90, kHeaderY}, {50, 26});
    kit::Label(node, "PRÊMIO", caption, {36, kHeaderY}, {60, 20});
    card.txtPremio = &AddText(node, "0", kit::Right(Plain(Font::Counter, 24, kCream)), {126, kHeaderY}, {104, 26});

    const CellLook look{"farvelum2/cell", {}, 30, Plain(Font::Heavy, 14, Rgb(0x134f1e)), -17, {0, 7}};
    for (int cell = 0; cell < kCardGrid.Count(); ++cell) {
        PedrasFarvelum& pedra = AddColorCell(node, kGridCentre + kCardGrid.Centre(cell), look);
        // The lists run in parallel: entry 1, say, pairs the marked picture with a white number.
        pedra.fundoColors = {kWhite, kWhite, kWhite, kWhite};
        pedra.fundoSprites = {"farvelum2/cell", "farvelum2/cell_marked", "farvelum2/cell_done", "farvelum2/cell_done"};
        pedra.numberColors = {kBlack, kWhite, kWhite, kBlack};
        pedra.blinkSprite = "farvelum2/cell_blink";
        pedra.blinkNumberColor = kBlack;
        // Pushed in the grid's order, so a cell's index here is also the one that gives its place
        // and that of its ring.
        card.pedras.push_back(&pedra);
    }
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        // Rows 0, 1 and 2 come to y 41, -21 and -83.
        const Vec2 at = kGridCentre + Vec2{0, kCardGrid.pitch.y * (1 - static_cast<float>(row))};
        Node& overlay = AddGlow(node, "farvelum2/overlay_row", at).node();
        overlay.SetActive(false);
        card.linhas[kRows[row]] = &overlay;
    }
    for (const PatternId id : kRinged) {
        Node& overlay = node.AddChild("linha", kGridCentre);
        // The full card goes through this loop although its picture is its own. This branch sets
        // the two texts that OnMade writes to, so Full must stay in kRinged.
        if (id == Full) {
            AddGlow(overlay, "farvelum2/overlay_full");
            props::Sparks(overlay, kSun, 24, 160);
            Node& sign = AddImage(overlay, "farvelum2/free_caption", {0, -6}).node();
            sign.scale = Uniform(kBingoSignScale);
            kit::Pulse(sign, 1.05f, 0.5f);
            card.txtBingo = &AddText(sign, "", kit::Heading(34), {0, 30}, {300, 42});
            card.txtBingoValor = &AddText(sign, "", kit::Counter(44), {0, -12}, {236, 50});
        } else {
            for (const int cell : kFarvelum2Card[id].cells) {
                AddGlow(overlay, "farvelum2/overlay_cell", kCardGrid.Centre(cell));
            }
        }
        overlay.SetActive(false);
        card.linhas[id] = &overlay;
    }
    card.coracao = &AddImage(node, "farvelum2/mark_free", {-30, kHeaderY}, {30, 30}).node();
    kit::Pulse(*card.coracao, 1.25f, 0.3f);
    card.coracao->SetActive(false);
    return card;
}

}  // namespace farvelum2

void BuildFarvelum2(Node& scene) {
    using namespace farvelum2;
    Node& root = AddImage(scene, "farvelum2/backdrop").node();
    auto& machine = root.Add<Farvelum2>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    Node& table = root.AddChild("payTable", kPayTablePlace);
    table.scale = Uniform(kPayTableScale);
    AddPayTable(machine, table);
    // Made after the rows, so the lamps come after them among the table's children.
    Node& overlays = table.AddChild("miniPremios");
    AddJackpot(machine);
    AddDrawer(machine);
    // Has to exist before AddOffer, which hangs the extra balls on it and places the fence and the
    // marks by its position.
    Node& balls = root.AddChild("balls");
    AddBalls(machine, balls);
    AddOffer(machine, balls);
    Node& cards = root.AddChild("cards");
    for (const Vec2 place : kCardPlaces) AddCard(machine, cards, overlays, place);
    AddMachineSettings(root, "farvelum2/settings", kSettingsPlace);
    machine.textoGratis = &root.AddChild("textoGratis");
    // The free caption flies level, 820 units from the left to the cabinet's centre.
    machine.textoGratisFrom = {-820, 0};
    machine.textoGratisTo = {0, 0};
    BuildButtonHUD(root);
}

}  // namespace vorandel
