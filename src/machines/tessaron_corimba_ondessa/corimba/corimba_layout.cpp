/*
 * Builds the cabinet's node tree and wires it to the machine. BuildCorimba() adds the Corimba
 * component first, and the helpers then hang sounds, plaque, track and unit on it and fill in the
 * pointers that the game code uses without checking. Siblings added later are drawn in front, so
 * the order of the calls is part of the picture. The card face and the help text are built here
 * too, with the same look as the cabinet.
 */
#include <array>
#include <cmath>

#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "foundation/kit/kit.h"
#include "machines/common/arch_track.h"
#include "machines/common/controle_scroll.h"
#include "machines/common/lines_cabinet.h"
#include "machines/common/lines_help.h"
#include "machines/common/machine_parts.h"
#include "machines/common/machine_settings.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/tessaron_corimba_ondessa/corimba/cartela_corimba.h"
#include "machines/tessaron_corimba_ondessa/corimba/corimba.h"
#include "machines/tessaron_corimba_ondessa/corimba/corimba_art.h"
#include "machines/tessaron_corimba_ondessa/corimba/sorteador_corimba.h"

namespace vorandel {
namespace corimba {
namespace {

// These places match what the cabinet paints.
constexpr Vec2 kPlaquePlace{0, 244};
constexpr Vec2 kPlaqueWindow{0, -4};
constexpr Vec2 kGearPlace{0, 34};
constexpr Vec2 kSettingsPlace{-186, 168};
constexpr Vec2 kUnitSeat{0, 76};
// The unit goes 88 to the left and the bins stand 88 to the right. The window, 136 wide, then
// spans x from -156 to -20, clear of the slots, whose centres are at 48, 88 and 128.
constexpr Vec2 kUnitAside{-88, 76};
constexpr Vec2 kBinsPlace{88, 76};
constexpr float kWindow = 136;
constexpr float kSlotPitch = 40;
constexpr int kSlotColumns = 3;
// Clockwise, all the way: the belts turn that way.
constexpr float kDegreesPerPixel = -1.4f;
constexpr float kChaserSeconds = 8;  // a turn of the gear, in which the bulbs change sixteen times
constexpr int kChaserSteps = 16;

// Shared by the card faces, the pay rows and the fitting of the cards, so a change here reaches
// the help pages' cards as well.
const LinesCabinetLook kLook{.art = "corimba",
                             .label = Rgb(0xffd9a0),
                             .bet = kit::kGold,
                             .cellValue = Rgb(0x0c4f7a),
                             .cells = {kWhite, Rgb(0x16324f), Rgb(0xffc63e), Rgb(0x3fd6c0)},
                             .payLamp = kit::kGold,
                             .payLampBack = Rgb(0x0a1020),
                             .payBlink = kCrystal,
                             .badgeText = kit::kNight,
                             .coverText = Rgb(0x3d1604),
                             .coverSounds = true};

// Balls take the entries in turn by the remainder of their index: with three entries, balls 0, 1
// and 2 use entries 0, 1 and 2, and ball 3 is back at entry 0.
void AddTrack(Corimba& machine) {
    const auto ball = [](Node& parent) -> PathBall& {
        PathBall& ball = AddBallByTens(parent, BallSize::Small, {}, "corimba");
        ball.spinSpeed = kDegreesPerPixel;
        ball.turnsBack = false;
        return ball;
    };
    // By turns: the top of the pipe, the left post, the right post.
    AddArchTrack(machine, {"corimba/track", {0, -21}, "corimba/entry", ball},
                 [](int ball) { return ball % static_cast<int>(std::size(arch_track::kEntries)); });
}

// While the jackpot is live, the bulbs chase round the sign and its gear turns; while it is off, the rule scrolls in
// the window.
void AddPlaque(Corimba& machine) {
    Node& node = machine.node().AddChild("PlacaAc", kPlaquePlace);
    Node& glow = AddGlow(node, "corimba/plaque_glow", kPlaqueWindow).node();
    kit::Pulse(glow, 1.04f, 1.2f);
    AddImage(node, "corimba/plaque");
    kit::Label(node, "ACUMULADO", Plain(Font::Heavy, 14, kit::kCream), kPlaqueWindow + Vec2{0, 14}, {200, 18});
    Text& amount = AddText(node, "", kit::Counter(30), kPlaqueWindow + Vec2{0, -10}, {300, 32});

    Node& led = node.AddChild("PainelLed", kPlaqueWindow);
    AddImage(led, "corimba/led");
    AddJackpotMarquee(led, {}, {300, 40}, Plain(Font::Heavy, 24, kCrystal), machine.Row());
    AddImage(led, "corimba/led_mesh");

    Node& bulbsA = AddGlow(node, "corimba/plaque_bulbs_a").node();
    Node& bulbsB = AddGlow(node, "corimba/plaque_bulbs_b").node();
    Node& gear = AddImage(node, "corimba/plaque_gear", kGearPlace).node();
    // The poses run long after this function returns. They refer to the nodes themselves, not to
    // its locals, so these nodes must live as long as the animator. The gear is left out here and
    // keeps the angle it had when the light went off.
    const auto off = [&glow, &bulbsA, &bulbsB](float) {
        glow.SetActive(false);
        bulbsA.SetActive(false);
        bulbsB.SetActive(false);
    };
    const auto lit = [&glow, &bulbsA, &bulbsB, &gear](float t) {
        // The name is the reverse of the parity: it is true on even steps. At t = 0.1 the step is
        // floor(1.6) = 1, so the B bulbs are lit. Each step lasts half a second, and since their
        // number is even, the bulbs still alternate where the loop starts over.
        const bool odd = static_cast<int>(std::floor(t * kChaserSteps)) % 2 == 0;
        glow.SetActive(true);
        bulbsA.SetActive(odd);
        bulbsB.SetActive(!odd);
        gear.rotation = -360 * t;
    };
    auto& plaque = *(machine.placaAcumulado = &node.Add<PlacaAcumulado>());
    plaque.ani = &node.Add<Animator>()
                      .AddState("apagada", {.pose = off})
                      .AddState("ligar", {.length = kChaserSeconds, .loop = true, .pose = lit})
                      .AddState("desligar", {.pose = off});
    plaque.painelScroll = &led;
    plaque.txtAcumulado = &amount;
    // The amount and the scrolling rule share the window, so the amount starts disabled.
    amount.SetEnabled(false);
    plaque.sndLiga = &node.Add<AudioSource>("corimba/jackpot_on");
    plaque.sndDesliga = &node.Add<AudioSource>("corimba/jackpot_off");
}

// Nine slots in three rows, filled from the top left.
Vec2 SlotPlace(int slot) {
    // Slot 0 is at (-40, 40), slot 5 is in column 2 of row 1 at (40, 0), and slot 8 is at (40,
    // -40). The grid is centred on the bins only for three rows.
    const int column = slot % kSlotColumns;
    const int row = slot / kSlotColumns;
    return {kSlotPitch * static_cast<float>(column - 1), kSlotPitch * static_cast<float>(1 - row)};
}

// Lights, slot places and balls are added in the same order, so one index serves all three lists;
// the unit lights a slot by the index it was sold under. The balls have a node of their own, added
// after the slots, which keeps them in front of the lights.
void AddBins(Corimba& machine, SorteadorCorimba& unit) {
    Node& bins = *(unit.bins = &AddImage(machine.node(), "corimba/bins", kBinsPlace).node());
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        AddImage(bins, "corimba/slot", SlotPlace(slot));
        Node& light = AddGlow(bins, "corimba/slot_lit", SlotPlace(slot)).node();
        light.SetActive(false);
        unit.FundoExtra.push_back(&light);
        unit.rack.slots.push_back(SlotPlace(slot));
    }
    Node& balls = bins.AddChild("balls");
    for (const Vec2 at : unit.rack.slots)
        unit.rack.balls.push_back(&AddBallByTens(balls, BallSize::Small, at, "corimba"));
    // The rack leaves the placing of a ball to the machine. The callback keeps a reference to it,
    // so the machine must outlive the rack's use.
    unit.rack.place = [&machine](PathBall& ball, Vec2 at, int number) { machine.PlaceExtra(ball, at, number); };
    bins.SetActive(false);
}

// The unit sits over the bins; its window shows the big ball, under a lid that slides up out of its way.
void AddUnit(Corimba& machine) {
    Node& node = machine.node().AddChild("sorteador", kUnitSeat);
    auto& unit = *(machine.sorteador = &node.Add<SorteadorCorimba>());
    AddBins(machine, unit);
    // The bins were added after the unit's node, because AddBins() needs the component; without
    // this they would cover the unit.
    node.BringToFront();
    // The same place the node was created at, so a first setNormal() finds the unit at its seat
    // and plays no sound.
    unit.NormalPos = kUnitSeat;
    unit.ExtraPos = kUnitAside;

    // The order inside the window matters: the lid comes after the ball and hides it, and the
    // price plate comes last, over both.
    Node& window = node.AddChild("window", {}, Uniform(kWindow));
    window.Add<Mask>(kWindow / 2);
    AddImage(window, "corimba/unit_window");
    unit.Bolao = &AddBallByTens(window, BallSize::Big, {}, "corimba");
    unit.tampa = &AddImage(window, "corimba/lid").node();
    unit.pivotPortaFechada = {};
    // One whole window height up, so that the lid's travel takes it out of the masked window.
    unit.PivotportaAberta = {0, kWindow};
    Node& plate = *(unit.textosTampa = &AddImage(window, "corimba/price_plate").node());
    kit::Label(plate, "EXTRA", Plain(Font::Heavy, 16, Rgb(0x3d1604)), {0, 30}, {96, 20});
    AddImage(plate, "kit/coin", {-40, -8}, Uniform(22));
    unit.txtPrice = &AddText(plate, "", kit::Counter(30), {10, -8}, {88, 36});
    plate.SetActive(false);
    AddImage(node, "corimba/unit");
    unit.neon = &AddGlow(node, "corimba/unit_neon").node();
    kit::Pulse(*unit.neon, 1.03f, 0.5f);
    unit.neon->SetActive(false);

    unit.sndAbre = &node.Add<AudioSource>("corimba/slide_back");
    unit.sndFecha = &node.Add<AudioSource>("corimba/slide_out");
    unit.sndCompra = &node.Add<AudioSource>("corimba/extra_buy");
    unit.sndTampa = &node.Add<AudioSource>("corimba/lid");
    unit.sndSlot = &node.Add<AudioSource>("corimba/slot");
}

void AddSounds(Corimba& machine) {
    Node& node = AddMachineSounds(machine, "corimba");
    machine.sndTrigger = &node.Add<AudioSource>("corimba/launch");
    machine.sndFechaCompra = &node.Add<AudioSource>("corimba/offer_close");
    machine.sndExtraStart = &node.Add<AudioSource>("corimba/offer_start");
}

}  // namespace

CartelaCorimba& AddCardFace(Node& parent, Vec2 position) {
    return AddLinesCardFace<CartelaCorimba>(parent, position, kLook);
}

// The figures 33 and 9 are fixed in the text, while the bins take their count from the machine's
// row; if the row changes, this sentence must be changed by hand.
void WriteHelp(HelpBook& book) {
    WriteLinesHelp(book, {[](Node& parent, Vec2 at) -> LinesCard& { return AddCardFace(parent, at); }, kLantern,
                          "Se depois da 33ª bola faltar um número numa cartela, a máquina vende até 9 bolas."});
}

}  // namespace corimba

void BuildCorimba(Node& scene) {
    using namespace corimba;
    Node& root = AddImage(scene, "corimba/backdrop").node();
    auto& machine = root.Add<Corimba>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    AddPlaque(machine);
    AddTrack(machine);
    AddUnit(machine);
    // The shelf of the pay table stands in front of the unit's rollers, so that it hides no badge.
    const LinesBadges badges = AddLinesPayRows(machine, kLook);
    Node& overlays = root.AddChild("miniPremios");
    Node& cards = root.AddChild("cards");
    for (const Vec2 place : lines_cabinet::kCardPlaces) {
        CartelaCorimba& card = AddCardFace(cards, place);
        FitLinesCard(machine, card, overlays, badges, kLook);
        AddBanners(card);
    }
    // Must come before the lookup of btCfg below, whose result is used without a check.
    AddMachineSettings(root, "corimba/settings", kSettingsPlace,
                       {"corimba/settings_button", "corimba/settings_button_pressed", 48});
    // Its gear stands beside the cards, under the mine that a full card opens over the whole cabinet.
    root.Find("btCfg")->SetSiblingIndex(cards.SiblingIndex());
    // Added after the cards, so the caption passes in front of them. It flies in from far left and
    // ends at the node's centre.
    machine.textoGratis = &root.AddChild("textoGratis");
    machine.textoGratisFrom = {-820, 0};
    machine.textoGratisTo = {};
    BuildButtonHUD(root);
}

}  // namespace vorandel
