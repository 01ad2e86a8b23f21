/*
 * Builds the machine's whole scene in code and wires the nodes, texts, sounds and components into
 * Farvelum3, its cards and its letters. BuildFarvelum3 runs the Add functions in an order that
 * matters twice: later ones read pointers stored by earlier ones, and a later sibling is drawn
 * over an earlier one. The pointers handed out are plain references to objects that the node tree
 * holds. Lists are filled in index order, so that a position in them is the tier, cell, letter,
 * slot or ball number. AddCardFace also serves the help pages, without a machine.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "bingo/audio_aposta.h"
#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "foundation/cards/patterns.h"
#include "foundation/kit/kit.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/controle_scroll.h"
#include "machines/common/machine_parts.h"
#include "machines/common/machine_settings.h"
#include "machines/common/marcas_extras.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/cartela_fvo3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/farvelum3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/farvelum3_art.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/letras_farvelum3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/mini_premio_frv3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/pedra_farvelum3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/sorteador_farvelum3.h"

namespace vorandel {
namespace farvelum3 {
namespace {

using enum Rect5x5Pattern;

// These places are those of the stage's boards, from the middle of the screen.
constexpr Vec2 kCardPlaces[] = {{-464, 154}, {464, 154}, {-464, -110}, {464, -110}};
// The touch area of a card's switch, centred on the card.
constexpr Vec2 kCardBody{284, 246};
constexpr Vec2 kPlaquePlace{0, 250};
constexpr float kPlaqueScale = 0.8f;
constexpr Vec2 kLettersPlace{0, 188};
constexpr float kLettersScale = 0.9f;
constexpr float kFirstSeatX = -126;
// Eight slots run from -126 to -126 + 7 * 36 = 126, so they are centred on the strip. These are
// measures inside the strip, before kLettersScale.
constexpr float kSeatPitch = 36;
constexpr Vec2 kDrawerPlace{0, 92};
constexpr float kDrawerScale = 0.62f;
constexpr Vec2 kBigLetterPlace{0, 60};
constexpr float kZoomSpeed = 6;
constexpr Vec2 kCounterPlace{-75, -4};
constexpr Vec2 kNearTotalPlace{58, -4};
constexpr float kPlateScale = 0.8f;
constexpr Vec2 kSettingsPlace{-214, 250};

// The card's grid: 25 cells of 50x40, counted down each column.
constexpr Vec2 kFirstCell{-108, 63};
// Five steps take x from -108 to 108 and y from 63 down to -101.
constexpr Vec2 kCellPitch{54, 41};
constexpr float kHeaderY = 104;
constexpr Vec2 kBadgePlaces[] = {{-17, 12}, {17, 12}};

// The pay table: two columns of six tiers between the cards and the drawer.
constexpr float kPayColumnsX[] = {-222, 222};
constexpr float kPayTopY = 150;
// Six rows go from y = 150 down to 150 - 5 * 32 = -10.
constexpr float kPayPitch = 32;
constexpr Vec2 kPayMini{-56, 0};
constexpr Vec2 kPayValue{28, 0};
constexpr float kMiniScale = 0.7f;
constexpr float kMiniCellPitch = 6.2f;
constexpr Vec2 kMiniFirstCell{-12.5f, 13};  // from the mini table's centre, at full size

// The rack of the draw: four rows of eleven, filled from the bottom right, so that no ball rolls through one at rest.
constexpr Vec2 kRackPlace{0, -190};
constexpr float kRackScale = 0.66f;
constexpr Vec2 kRackSize{540, 204};
// At full size the columns run from 30 to 510 of the 540 width and the rows from 30 to 174 of the
// 204 height, which leaves the same margin of 30 on each side.
constexpr float kRackPitch = 48;
constexpr float kRackFirst = 30;
constexpr int kRackColumns = 11;
constexpr int kRackRows = 4;
// Must stay above the rack, whose top edge is at -190 + 102 * 0.66 = -122.68, so that balls travel
// over it before they drop.
constexpr float kLaneY = -104;
constexpr float kLaneStep = 36;
constexpr float kLaneScale = 0.6f;

// The extra balls rest on the marks panel's seats; they come out of a hat on either side, along a lane above them.
constexpr Vec2 kMarksPlace{0, -60};
constexpr float kMarksScale = 0.9f;
constexpr float kFirstMarkX = -180;
// With ten seats the last one is at -180 + 9 * 40 = 180, which centres the row on the panel.
constexpr float kMarkPitch = 40;
constexpr float kExtraLaneY = -36;
constexpr float kFenceScale = 0.85f;
constexpr Vec2 kHats[] = {{-252, -100}, {252, -100}};
constexpr float kHatScale = 0.6f;
constexpr float kHatMouth = 14;
constexpr Vec2 kPeekButtonPlace{226, -50};
constexpr float kPeekButtonScale = 0.8f;

constexpr TextStyle kCardNumber{.font = Font::Counter, .size = 24, .color = kBlack};
constexpr TextStyle kNearValue{.font = Font::Heavy, .size = 11, .color = kBlack};

// Cells count down a column before moving right. Cell 7 is column 1, row 2, so it lies at (-108 +
// 54, 63 - 82) = (-54, -19) from the card's centre.
Vec2 CellPlace(int cell) {
    return kFirstCell + Vec2{kCellPitch.x * static_cast<float>(cell / 5), -kCellPitch.y * static_cast<float>(cell % 5)};
}

// Tier 7 falls in the second column, row 1, at (222, 118). The tier must lie in 0 to 11, since 12
// would index past the two columns.
Vec2 PayRowPlace(int tier) { return {kPayColumnsX[tier / 6], kPayTopY - kPayPitch * static_cast<float>(tier % 6)}; }

// The scale is applied to the offset itself because the lamps hang from an unscaled node, not from
// the small picture they cover. Cell 24 lands at (12.3, -11.8) * 0.7 = (8.61, -8.26).
Vec2 MiniCellPlace(int cell) {
    return (kMiniFirstCell +
            Vec2{kMiniCellPitch * static_cast<float>(cell / 5), -kMiniCellPitch * static_cast<float>(cell % 5)}) *
           kMiniScale;
}

// Gives a resting place in the machine's coordinates, as the balls are not children of the scaled
// rack. Ball 0 takes row 3, column 10, at (158.4, -237.52); ball 43 takes row 0, column 0, at
// (-158.4, -142.48).
Vec2 RackPlace(int ball) {
    const int row = kRackRows - 1 - ball / kRackColumns;
    const int column = kRackColumns - 1 - ball % kRackColumns;
    const Vec2 topLeft = kRackPlace + Vec2{-kRackSize.x / 2, kRackSize.y / 2} * kRackScale;
    return topLeft + Vec2{kRackFirst + kRackPitch * static_cast<float>(column),
                          -(kRackFirst + kRackPitch * static_cast<float>(row))} *
                         kRackScale;
}

// The seat in the machine's coordinates, with the panel's scale worked in: slot 0 is at x = -162
// and slot 9 at x = 162, both at y = -60.
Vec2 SeatPlace(int slot) {
    return kMarksPlace + Vec2{(kFirstMarkX + kMarkPitch * static_cast<float>(slot)) * kMarksScale, 0};
}

// The mouth is moved towards the middle of the screen on both sides, to x = -238 for hat 0 and x =
// 238 for hat 1.
Vec2 HatMouth(int hat) { return kHats[hat] + Vec2{hat == 0 ? kHatMouth : -kHatMouth, 0}; }

// The overlay of a pattern or letter: a ring over each of its cells.
Node& AddCellsOverlay(Node& card, const std::string& name, CellSet cells) {
    Node& overlay = card.AddChild(name);
    for (const int cell : cells) AddGlow(overlay, "farvelum3/overlay_cell", CellPlace(cell));
    // Starts hidden; the card keeps the node and switches it as a whole, rings included.
    overlay.SetActive(false);
    return overlay;
}

// One cell of a card, with all the looks it may take loaded beforehand. Its picture, component and
// texts share one node or hang from it, so the pointers stored in the component stay valid as long
// as the cell does.
PedraFarvelum3& AddCell(Node& card, int cell) {
    Image& face = AddImage(card, "farvelum3/cell_0", CellPlace(cell));
    auto& pedra = face.node().Add<PedraFarvelum3>();
    pedra.meio = cell == rect5x5::kFreeCentre;
    pedra.Fundo = &face;
    // Pushed in order of colour code, so cores[code] is the picture of that code, azul being the
    // last.
    for (int code = 0; code <= PedraFarvelum3::azul; ++code)
        pedra.cores.emplace_back(fmt::format("farvelum3/cell_{}", code));
    pedra.gatinhos = {Sprite("farvelum3/centre_a"), Sprite("farvelum3/centre_b")};
    pedra.gatinhoMarcado = Sprite("farvelum3/centre_marked");
    pedra.gatinhoVermelho = Sprite("farvelum3/centre_red");
    for (int tier = 0; tier < kRect5x5Tiers; ++tier) {
        // The letter tier has no badge of its own number. Letter 0 fills its place to keep
        // miniLinhas indexed by tier, and the badges for each letter go into letras.
        pedra.miniLinhas.emplace_back(tier == PedraFarvelum3::kLetterTier ? std::string("farvelum3/badge_letter_0")
                                                                          : fmt::format("farvelum3/badge_{}", tier));
    }
    for (int letter = 0; letter < LetrasFarvelum3::kLetters; ++letter) {
        pedra.letras.emplace_back(fmt::format("farvelum3/badge_letter_{}", letter));
    }
    pedra.txtNumero = &AddText(face.node(), "", kCardNumber, {0, 1}, {46, 30});
    pedra.txtMelado = &AddText(face.node(), "", kNearValue, {0, -12}, {46, 14});
    for (std::size_t badge = 0; badge < pedra.miniLinha.size(); ++badge) {
        pedra.miniLinha[badge] = &AddImage(face.node(), "farvelum3/badge_0", kBadgePlaces[badge], {}, kBlack);
        pedra.miniLinha[badge]->node().SetActive(false);
    }
    // The free centre shows its own picture from the start in place of the plain cell.
    if (pedra.meio) face.sprite = pedra.gatinhos[0];
    return pedra;
}

// Fills txtVpremios and premios with one entry per tier, so both are indexed by tier. The value
// texts stay empty here; only the multipliers are copied from the pay table.
void AddPayTable(Farvelum3& machine, LetrasFarvelum3& letters) {
    for (int tier = 0; tier < kRect5x5Tiers; ++tier) {
        Node& row = AddImage(machine.node(), "farvelum3/pay_row", PayRowPlace(tier)).node();
        const bool letter = tier == PedraFarvelum3::kLetterTier;
        Image& mini = AddImage(
            row, letter ? std::string("farvelum3/mini_letter_0") : fmt::format("farvelum3/mini_{}", tier), kPayMini);
        mini.node().scale = Uniform(kMiniScale);
        // Registered with the strip so that upLetra replaces this picture whenever the current
        // letter changes.
        if (letter) letters.bgMiniPremio.push_back(&mini);
        machine.txtVpremios.push_back(
            &AddText(row, "", kit::Right(Plain(Font::Counter, 18, kCream)), kPayValue + Vec2{-6, 0}, {96, 20}));
        machine.premios.push_back(kRect5x5PayTable[static_cast<std::size_t>(tier)].pays);
    }
    // One picture for each letter must be present, because upLetra looks them up by the stored
    // letter with a checked access.
    for (int letter = 0; letter < LetrasFarvelum3::kLetters; ++letter) {
        letters.letrasMiniPremio.emplace_back(fmt::format("farvelum3/mini_letter_{}", letter));
    }
}

// Each card has its own blinking cells and borders over the one pay table.
void AddMiniTables(CartelaFvo3& card, Node& overlays) {
    for (int tier = 0; tier < kRect5x5Tiers; ++tier) {
        // All four cards place their lamps for a tier at the same spot, for example (-278, 150)
        // for tier 0, as there is one pay table on the screen.
        const Vec2 at = PayRowPlace(tier) + kPayMini;
        Node& node = overlays.AddChild("miniPremio", at);
        auto& mini = node.Add<MiniPremioFrv3>();
        for (int cell = 0; cell < CartelaFvo3::kCells; ++cell) {
            Image& lamp = AddImage(node, "farvelum3/mini_cell", MiniCellPlace(cell));
            lamp.node().scale = Uniform(kMiniScale);
            // Lamps start transparent, so the printed table shows through until a cell blinks.
            lamp.color = kClear;
            mini.pedras.push_back(&lamp);
        }
        card.miniPremio.push_back(&mini);
        Image& border = AddGlow(overlays, "farvelum3/border", at);
        border.node().scale = Uniform(kMiniScale);
        card.bordas.push_back(&border.node().Add<FadeBorda>());
        // Hidden until needed. FadeBorda sets its fade back to full each time the border is
        // enabled.
        border.node().SetActive(false);
    }
}

// Needs AddLetters to have run, since it copies machine.letras. Every card gets the address of the
// same machine.cores, so they draw from one cycle of colours.
CartelaFvo3& AddCard(Farvelum3& machine, Node& cards, Node& overlays, Vec2 position) {
    CartelaFvo3& card = AddCardFace(cards, position, &machine.cores);
    card.letrasF = machine.letras;
    AddMiniTables(card, overlays);
    card.sndSuspense = &card.node().Add<AudioSource>("farvelum3/suspense", /*loops=*/true);
    // Added after the face, so the cover and its label lie over the cells and texts.
    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardBody), 14);
    AddImage(cover, "farvelum3/cover");
    kit::Label(cover, "Toque para abrir", kit::Strong(18, kCream), {0, -70}, {172, 30});
    return card;
}

// A star flies from each card to the drawer and back at the card's two top prizes.
void AddStars(Farvelum3& machine, const std::vector<CartelaFvo3*>& cards) {
    for (CartelaFvo3* card : cards) {
        CartelaFvo3& five = *card;
        Node& star = AddGlow(machine.node(), "farvelum3/zoom", five.node().position).node();
        auto& zoom = star.Add<ZoomFarvelum3>();
        // The star hangs from the machine while the card hangs from the cards node, so using the
        // card's position directly relies on that node standing at the machine's origin.
        zoom.startPoint = five.node().position;
        zoom.endPoint = kDrawerPlace;
        zoom.speed = kZoomSpeed;
        star.scale = Uniform(0.6f);
        star.SetActive(false);
        five.zoom = &star;
    }
}

void AddPlaque(Farvelum3& machine) {
    machine.placaAcumulado = &AddGlowingPlaque(machine, kPlaquePlace,
                                               {.plaque = "farvelum3/plaque",
                                                .glow = "farvelum3/plaque_glow",
                                                .plate = "farvelum3/plaque_off",
                                                .well = {0, -1},
                                                .amount = kit::Counter(40),
                                                .amountSize = {300, 44},
                                                .marquee = Plain(Font::Heavy, 22, kGold),
                                                .marqueeSize = {290, 36}});
    machine.placaAcumulado->node().scale = Uniform(kPlaqueScale);
    // A second pointer to the plaque's own text, not a separate one: writing through either
    // changes the same amount.
    machine.txtJackpot = machine.placaAcumulado->txtAcumulado;
}

// Creates the strip and stores it in the machine, which the pay table and the cards depend on. The
// slots begin with their current look; upLetra then chooses look and visibility from the stored
// letter.
LetrasFarvelum3& AddLetters(Farvelum3& machine) {
    Node& strip = AddImage(machine.node(), "farvelum3/letters_panel", kLettersPlace).node();
    strip.scale = Uniform(kLettersScale);
    auto& letters = strip.Add<LetrasFarvelum3>();
    for (int letter = 0; letter < LetrasFarvelum3::kLetters; ++letter) {
        letters.selecionadas.emplace_back(fmt::format("farvelum3/letter_current_{}", letter));
        letters.feitas.emplace_back(fmt::format("farvelum3/letter_done_{}", letter));
        letters.render[static_cast<std::size_t>(letter)] =
            &AddImage(strip, letters.selecionadas.back(), {kFirstSeatX + kSeatPitch * static_cast<float>(letter), 0});
    }
    machine.letras = &letters;
    return letters;
}

// The eight big letters share one place and start hidden. The strip enables the one that was made,
// and LetraGrande hides it again after its flight.
void AddBigLetters(Farvelum3& machine, LetrasFarvelum3& letters) {
    for (int letter = 0; letter < LetrasFarvelum3::kLetters; ++letter) {
        Node& big = AddImage(machine.node(), fmt::format("farvelum3/letter_big_{}", letter), kBigLetterPlace).node();
        big.Add<LetraGrande>();
        big.SetActive(false);
        letters.letrasBig[static_cast<std::size_t>(letter)] = &big;
    }
}

void AddDrawer(Farvelum3& machine) {
    Node& node = machine.node().AddChild("Sorteador", kDrawerPlace);
    node.scale = Uniform(kDrawerScale);
    auto& drawer = *(machine.Sorteador = &node.Add<SorteadorFarvelum3>());
    AddImage(node, "farvelum3/drawer");
    Node& window = node.AddChild("janela", {}, {150, 150});
    // Clips what hangs from the window; 75 is half of its 150 side. The magician, price, ball,
    // silk and lid are therefore children of the window, stacked in that order.
    window.Add<Mask>(75);
    AddImage(window, "farvelum3/drawer_window");
    drawer.gatinho = &AddImage(window, "farvelum3/magician").node();
    drawer.fundoExtra = &AddImage(window, "farvelum3/price_back");
    drawer.txtExtraPrice = &AddText(drawer.fundoExtra->node(), "", kit::Counter(46), {0, 6}, {120, 48});
    drawer.Bolao = &AddBallByTens(window, BallSize::Big, {}, "farvelum3", 0);
    drawer.mascaraStPos = {-150, 0};
    // The mask uncovers the ball where it stands: the silk is what lies beyond it, and it slides off to the right.
    drawer.mascaraFilar = &window.AddChild("mascaraFilar", drawer.mascaraStPos);
    // The picture is offset by the opposite of the node's start, so with the node at x = -150 the
    // silk stands at 0, over the middle of the window. Changing mascaraStPos moves both and keeps
    // it there.
    AddImage(*drawer.mascaraFilar, "farvelum3/peek_mask", -drawer.mascaraStPos);
    drawer.mascaraFilar->SetActive(false);
    drawer.tampaFilar = &AddImage(window, "farvelum3/peek_lid").node();
    drawer.tampaFilar->SetActive(false);
    drawer.sndFila = &node.Add<AudioSource>("farvelum3/peek");
    drawer.sndTermina = &node.Add<AudioSource>("farvelum3/peek_slide");
}

void AddPlates(Farvelum3& machine) {
    Node& counter = AddImage(machine.node(), "farvelum3/counter", kCounterPlace).node();
    counter.scale = Uniform(kPlateScale);
    machine.txtbNum = &AddText(counter, "0", kit::Counter(36), {10, -1}, {80, 40});
    Node& total = AddImage(machine.node(), "farvelum3/near_total", kNearTotalPlace).node();
    total.scale = Uniform(kPlateScale);
    machine.txtPosPremio = &AddText(total, "0", kit::Counter(30), {14, -1}, {130, 34});
}

// Takes the path by value and moves it into the ball. The ball is built with number 0, as the
// drawn number isn't known yet.
PathBall& AddPathBall(Node& balls, std::vector<Vec2> path) {
    PathBall& ball = AddBallByTens(balls, BallSize::Small, {}, "farvelum3", 0);
    ball.node().scale = Uniform(Farvelum3::kBallScale);
    ball.myPath = std::move(path);
    return ball;
}

// The balls node must exist before this call, both to hold the balls and to mark the depth at
// which the rack goes.
void AddRack(Farvelum3& machine, Node& balls) {
    Node& rack = AddImage(machine.node(), "farvelum3/rack", kRackPlace).node();
    rack.scale = Uniform(kRackScale);
    // Takes over the index of the balls node, which moves up by one, so the balls are drawn in
    // front of the rack.
    rack.SetSiblingIndex(balls.SiblingIndex());
    const Vec2 mouth = HatMouth(0);
    // Lays pieces from x = -220 in steps of 36 while x is below 158.4 + 36 = 194.4. That makes
    // twelve, the last at 176, just past the column of ball 0.
    for (float x = mouth.x + kLaneStep / 2; x < RackPlace(0).x + kLaneStep; x += kLaneStep) {
        AddImage(machine.node(), "farvelum3/lane", {x, kLaneY}).node().scale = Uniform(kLaneScale);
    }
    // The rack has room for 44 balls. A higher count would give row -1, which lies above its top
    // edge.
    for (int ball = 0; ball < machine.Row().balls; ++ball) {
        const Vec2 rest = RackPlace(ball);
        // Out of the left hat's mouth, along the lane to the ball's column, then straight down.
        // Ball 0 goes (-238, -104), (158.4, -104), (158.4, -237.52).
        machine.bola.push_back(&AddPathBall(balls, {{mouth.x, kLaneY}, {rest.x, kLaneY}, rest}).node());
    }
    // The first two starting points are the left hat and the third is the right one.
    machine.startPos = {mouth, mouth, HatMouth(1)};
}

void AddOffer(Farvelum3& machine, Node& balls) {
    Node& marks = AddImage(machine.node(), "farvelum3/marks_panel", kMarksPlace).node();
    marks.scale = Uniform(kMarksScale);
    auto& panel = *(machine.bolaGratis = &marks.Add<MarcasExtras>());
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        // The seat in the panel's own measures, for art that is scaled with it. The ball needs
        // SeatPlace instead: slot 3 is at x = -60 in here and at x = -54 for its ball.
        const Vec2 seat{kFirstMarkX + kMarkPitch * static_cast<float>(slot), 0};
        AddImage(marks, "farvelum3/slot", seat);
        panel.marcas.push_back(&AddGlow(marks, "farvelum3/mark", seat).node());
        panel.gatinhos.push_back(&AddImage(marks, "farvelum3/mark_free", seat).node());
        const Vec2 at = SeatPlace(slot);
        // The first kExtrasFromFirstEntry slots are served from the left hat and the others from
        // the right, along a lane 24 above the seats.
        const Vec2 mouth = HatMouth(slot < Farvelum3::kExtrasFromFirstEntry ? 0 : 1);
        machine.extras.push_back(&AddPathBall(balls, {{mouth.x, kExtraLaneY}, {at.x, kExtraLaneY}, at}));
    }
    marks.SetActive(false);
    // The ropes stand round the rail, and the balls come to rest on its seats in front of both.
    Node& fence = AddImage(machine.node(), "farvelum3/fence", kMarksPlace).node();
    fence.scale = Uniform(kFenceScale);
    // The order of these two moves counts. The fence takes the balls' index, then the panel takes
    // the balls' new one, which gives fence, panel, balls from back to front.
    fence.SetSiblingIndex(balls.SiblingIndex());
    marks.SetSiblingIndex(balls.SiblingIndex());
    machine.cerca = &fence;

    for (int hat = 0; hat < 2; ++hat) {
        Node& node = AddImage(machine.node(), "farvelum3/launch", kHats[hat]).node();
        // A negative x scale mirrors the picture, so one image serves for both hats.
        node.scale = {hat == 0 ? kHatScale : -kHatScale, kHatScale};
    }

    Button& peek = AddButton(machine.node(), "btFilar", "farvelum3/peek_button", kPeekButtonPlace);
    peek.node().scale = Uniform(kPeekButtonScale);
    peek.pressedSprite = "farvelum3/peek_button_pressed";
    peek.disabledSprite = "farvelum3/peek_button_disabled";
    peek.onClick.Connect(machine, [&machine] { machine.compraExtra(); });
    // Starts hidden and disabled. The marks panel receives the button in its btns.
    peek.interactable = false;
    peek.node().SetActive(false);
    panel.btns = {&peek};

    machine.textoGratis = &machine.node().AddChild("textoGratis");
    // The node travels level at y = 60, from x = 820 to the middle.
    machine.textoGratisFrom = {820, 60};
    machine.textoGratisTo = {0, 60};
}

void AddSounds(Farvelum3& machine) {
    Node& node = machine.node().AddChild("sounds");
    machine.bgMusic = &node.Add<AudioSource>("farvelum3/music", /*loops=*/true);
    Node& bet = node.AddChild("sndAposta");
    auto& sndAposta = bet.Add<SndApostaFarvelum>();
    sndAposta.sndAposta = {&bet.Add<AudioSource>("farvelum3/bet")};
    machine.sndAposta = &sndAposta;
    // Created without a clip, unlike the other sources here.
    machine.sndCtl = &node.Add<AudioSource>();
    machine.sndNumera = &node.Add<AudioSource>("machines/renumber");
    machine.sndJoga = &node.Add<AudioSource>("farvelum3/play");
    machine.sndApostaMaxima = &node.Add<AudioSource>("farvelum3/bet");
    machine.sndExtra = &node.Add<AudioSource>("farvelum3/offer");
    machine.sndTrigger = &node.Add<AudioSource>("farvelum3/launch");
    machine.sndTriggerExtra = &node.Add<AudioSource>("farvelum3/extra_buy");
}

}  // namespace

// Used for the machine's cards and for the help's sample card, so it adds only what a card can
// show alone. The colours pointer may be null and is just stored; AddCard attaches the letters,
// mini tables, sound and cover.
CartelaFvo3& AddCardFace(Node& parent, Vec2 position, VarColorFarvelum3* colours) {
    Image& background = AddImage(parent, "farvelum3/card_0", position);
    Node& node = background.node();
    auto& card = node.Add<CartelaFvo3>();
    card.fundo = &background;
    card.cores = colours;
    for (int look = 0; look < 5; ++look) card.fundos.emplace_back(fmt::format("farvelum3/card_{}", look));
    const TextStyle caption = kit::Left(Plain(Font::Heavy, 12, kGold));
    // Inside the bet well (-134 to -38) and the prize well (-6 to 134), clear of their round ends.
    kit::Label(node, "APOSTA", caption, {-108, kHeaderY}, {38, 18});
    // Right-aligned in the span from -87 to -45, while its caption ends at -89. The prize text
    // spans 51 to 127 in the same manner, after a caption that ends at 49.
    card.txtAposta = &AddText(node, "1", kit::Right(Plain(Font::Counter, 22, kCream)), {-66, kHeaderY}, {42, 24});
    kit::Label(node, "PRÊMIO", caption, {25, kHeaderY}, {48, 18});
    card.txtGanho = &AddText(node, "0", kit::Right(Plain(Font::Counter, 22, kCream)), {89, kHeaderY}, {76, 24});
    for (int cell = 0; cell < CartelaFvo3::kCells; ++cell) card.pedras.push_back(&AddCell(node, cell));
    for (int line = 0; line < std::ssize(rect5x5::kLinhas); ++line) {
        // Cells 0 to 4 are the first column, so CellPlace(line).y is the height of row `line`: 63,
        // 22, -19, -60, -101.
        Node& ribbon = AddGlow(node, "farvelum3/overlay_row", {0, CellPlace(line).y}).node();
        ribbon.SetActive(false);
        card.linhas[static_cast<std::size_t>(line)] = &ribbon;
    }
    // Patterns made of whole lines are absent because the ribbons above show them, and the letters
    // get overlays of their own below. Cheia leaves out the free centre, so no ring is drawn over
    // it.
    const std::array<std::pair<Rect5x5Pattern, CellSet>, 8> patterns = {
        {{QuatroCantos, rect5x5::kCantos},
         {Cruz, rect5x5::kCruz},
         {Quadrado, rect5x5::kQuadrado},
         {Xadrez, rect5x5::kXadrez},
         {Velha, rect5x5::kVelha},
         {Perimetro, rect5x5::kPerimetro},
         {Bingo, rect5x5::kAlmost},
         {Cheia, rect5x5::kFull - CellSet{rect5x5::kFreeCentre}}}};
    for (const auto& [id, cells] : patterns) card.overlays[id] = &AddCellsOverlay(node, "linha", cells);
    for (std::size_t letter = 0; letter < card.Letras.size(); ++letter) {
        card.Letras[letter] = &AddCellsOverlay(node, "Letra", rect5x5::kLetters[letter].cells);
    }
    return card;
}

}  // namespace farvelum3

// Each step may use what the earlier ones stored: the letters come before the pay table and cards,
// the balls node before the rack and offer, and the cards before the stars.
void BuildFarvelum3(Node& scene) {
    using namespace farvelum3;
    Node& root = AddImage(scene, "farvelum3/backdrop").node();
    auto& machine = root.Add<Farvelum3>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    LetrasFarvelum3& letters = AddLetters(machine);
    AddPayTable(machine, letters);
    // Made after the pay table, so the lamps and borders added to it later still lie over the
    // rows.
    Node& overlays = root.AddChild("miniPremios");
    AddPlaque(machine);
    Node& balls = root.AddChild("balls");
    AddRack(machine, balls);
    AddOffer(machine, balls);
    AddDrawer(machine);
    AddPlates(machine);
    Node& cards = root.AddChild("cards");
    std::vector<CartelaFvo3*> faces;
    for (const Vec2 place : kCardPlaces) faces.push_back(&AddCard(machine, cards, overlays, place));
    AddStars(machine, faces);
    AddBigLetters(machine, letters);
    AddMachineSettings(root, "farvelum3/settings", kSettingsPlace);
    // This node was created in AddOffer, before the drawer, plates and cards, and would otherwise
    // be drawn behind them.
    machine.textoGratis->BringToFront();
    BuildButtonHUD(root);
}

}  // namespace vorandel
