/*
 * Builds Tessaron's scene in code and fills in the pointers, places and sounds that Tessaron and
 * SorteadorExtra work with. BuildTessaron() adds the machine to the backdrop and then calls one
 * helper for each part of the cabinet. The order of the calls matters, because children added
 * later lie in front of earlier ones, and because the cards need the badges that the pay rows
 * return. kLook and AddCardFace() are shared, so the cards on the help pages have the same face as
 * those in play.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "bingo/pedra_color.h"
#include "bingo/rules/machines.h"
#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "machines/common/arch_track.h"
#include "machines/common/controle_scroll.h"
#include "machines/common/count_badge.h"
#include "machines/common/lines_cabinet.h"
#include "machines/common/lines_help.h"
#include "machines/common/machine_parts.h"
#include "machines/common/machine_settings.h"
#include "machines/common/path_ball.h"
#include "machines/tessaron_corimba_ondessa/tessaron/cartela_tessaron.h"
#include "machines/tessaron_corimba_ondessa/tessaron/sorteador_extra.h"
#include "machines/tessaron_corimba_ondessa/tessaron/tessaron.h"
#include "machines/tessaron_corimba_ondessa/tessaron/tessaron_art.h"

namespace vorandel {
namespace tessaron {
namespace {

// These places match what the cabinet paints.
constexpr Vec2 kDisplayPlace{0, 76};
constexpr Vec2 kPlaquePlace{0, 244};
// Inside the arch, under the curve that the balls from its top roll down, clear of the plaque and the display.
constexpr Vec2 kSettingsPlace{-150, 96};
constexpr float kDegreesPerPixel = 1.4f;

const LinesCabinetLook kLook{.art = "tessaron",
                             .label = Rgb(0xffc49a),
                             .bet = kit::kGold,
                             .cellValue = Rgb(0xa3001e),
                             .cells = {kWhite, Rgb(0x5a0a1e), Rgb(0xffd21f), Rgb(0xff4e2b)},
                             .payLamp = kit::kGold,
                             .payLampBack = Rgb(0x2a0410),
                             .payBlink = Rgb(0xffeb04),
                             .badgeText = kit::kNight,
                             .coverText = Rgb(0x4a0618)};

// The drawer's rail lies in the groove between the pay rows and the rack.
constexpr Vec2 kRailPlace{0, -100};
// Slot x is -140 + 40 * slot: slot 0 lies at -140, slot 3 at -20 and slot 7 at 140, so eight slots
// are centred on the rail. Another number of extras needs another first x or pitch to stay
// centred.
constexpr float kFirstSlotX = -140;
constexpr float kSlotPitch = 40;
constexpr float kDrawerWindow = 136;
// An extra ball that drops into its slot spins on for a moment, and then rests tilted.
constexpr float kExtraSpin = 90;  // degrees a step
constexpr double kExtraSpinSeconds = 0.1;
constexpr float kExtraTilt = 30;

void AddTrack(Tessaron& machine) {
    const auto ball = [](Node& parent) -> PathBall& {
        PathBall& ball = AddBall(parent, BallSize::Small, {}, "tessaron");
        ball.spinSpeed = kDegreesPerPixel;
        return ball;
    };
    // The track takes the same Entry() that EntryOf() answers with, so a ball's path and the entry
    // it is launched from agree.
    AddArchTrack(machine, {"tessaron/track", {0, 36}, "tessaron/entry", ball}, Tessaron::Entry);
}

void AddPlaque(Tessaron& machine) {
    Node& node = machine.node().AddChild("PlacaAc", kPlaquePlace);
    Node& glow = AddGlow(node, "tessaron/plaque_glow", {0, -4}).node();
    kit::Pulse(glow, 1.04f, 1.2f);
    AddImage(node, "tessaron/plaque");
    kit::Label(node, "ACUMULADO", Plain(Font::Heavy, 14, kit::kCream), {0, 10}, {200, 18});
    machine.txtAcumulado = &AddText(node, "", kit::Counter(30), {0, -12}, {300, 32});

    // The LED panel is added after the label and the amount, so it lies in front of them while it
    // is active. It starts on and the glow starts off, which is the state that ShowBet(false)
    // sets.
    Node& led = *(machine.PainelLed = &node.AddChild("PainelLed", {0, -4}));
    AddImage(led, "tessaron/led");
    AddJackpotMarquee(led, {}, {300, 40}, Plain(Font::Heavy, 24, Rgb(0xffb52e)), machine.Row());
    AddImage(led, "tessaron/led_mesh");
    machine.brilhoAcumulado = &glow;
    glow.SetActive(false);
}

void AddDisplay(Tessaron& machine) {
    Node& node = machine.node().AddChild("display", kDisplayPlace);
    machine.Raios = &AddGlow(node, "tessaron/rays").node();
    // One turn takes 24 seconds, and 360 degrees looks the same as 0, so the loop repeats without
    // a jump. The capture binds to the node itself, which has to outlive the tween.
    tween::Run(*machine.Raios, [&rays = *machine.Raios](float t) { rays.rotation = 360 * t; },
               {.time = 24, .loop = tween::Loop::Repeat});
    AddImage(node, "tessaron/display");
    machine.bolao = &AddBall(node, BallSize::Big, {}, "tessaron");
    // The door is added between the ball and the frame, so it hides the number while its edges
    // stay under the frame.
    machine.Porta = &AddImage(node, "tessaron/door").node();
    AddImage(node, "tessaron/display_frame");
    machine.Neon = &AddGlow(node, "tessaron/neon").node();
    kit::Pulse(*machine.Neon, 1.03f, 0.5f);
}

// The drawer comes over the ball display: a round window, its door, and eight slots on a rail in the groove below.
void AddDrawer(Tessaron& machine) {
    Node& node = machine.node().AddChild("sorteadorExtra");
    auto& drawer = *(machine.sorteadorExtra = &node.Add<SorteadorExtra>());
    Node& rail = AddImage(node, "tessaron/drawer_rail", kRailPlace).node();
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        const Vec2 at{kFirstSlotX + kSlotPitch * static_cast<float>(slot), 0};
        AddImage(rail, "tessaron/slot", at);
        // Opening() looks up a slot for each cap with at(), which throws when there is none. Slots
        // and caps are both counted by Row().extras, and must go on being so.
        drawer.rack.slots.push_back(at);
    }
    Node& caps = rail.AddChild("caps");
    // The caps are children of the rail, so their start is given relative to it: y is 76 - 68 +
    // 100 = 108, which is the bottom edge of the window.
    drawer.tampinhasInicio = kDisplayPlace + Vec2{0, -kDrawerWindow / 2} - kRailPlace;
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        drawer.tampinhas.push_back(&AddImage(caps, "tessaron/cap", drawer.tampinhasInicio).node());
    }
    // Balls are added after the caps, so a ball that lands in a slot lies in front of its cap.
    Node& balls = rail.AddChild("balls");
    for (const Vec2 at : drawer.rack.slots) {
        PathBall& ball = AddBall(balls, BallSize::Small, at, "tessaron");
        ball.settleSpin = kExtraSpin;
        ball.settleSeconds = kExtraSpinSeconds;
        ball.restAngle = kExtraTilt;
        drawer.rack.balls.push_back(&ball);
    }

    Node& window = node.AddChild("window", kDisplayPlace, Uniform(kDrawerWindow));
    // A radius of half the window's side makes the mask a circle, which cuts off what slides
    // beyond it.
    window.Add<Mask>(kDrawerWindow / 2);
    AddImage(window, "tessaron/drawer_open");
    drawer.Bolao = &AddBall(window, BallSize::Big, {}, "tessaron");
    drawer.Porta = &AddImage(window, "tessaron/drawer_door").node();
    drawer.pivotFecha = {};
    // The door opens by moving up one full window height, 136, which takes it wholly out of the
    // mask. A shorter way would leave a strip of it in view.
    drawer.pivotAbre = {0, kDrawerWindow};
    // The resting door has the same art and place as the moving one, so ShowClosed() can swap them
    // unseen. The label, the price and the coin are its children and don't travel with the moving
    // door.
    Node& closed = *(drawer.Porta2 = &AddImage(window, "tessaron/drawer_door").node());
    drawer.capExtra = &kit::Label(closed, "EXTRA", Plain(Font::Heavy, 16, Rgb(0x4a0618)), {0, 24}, {96, 20}).node();
    drawer.txtExtraPrice = &AddText(closed, "", kit::Counter(34), {10, -12}, {96, 38});
    AddImage(closed, "kit/coin", {-44, -12}, Uniform(22));
    AddImage(node, "tessaron/drawer_frame", kDisplayPlace);
    drawer.neon = &AddGlow(node, "tessaron/drawer_neon", kDisplayPlace).node();

    // The rack leaves the placing of a ball to the machine, so the machine has to live as long as
    // the drawer.
    drawer.rack.place = [&machine](PathBall& ball, Vec2 at, int number) { machine.PlaceExtra(ball, at, number); };
    // The drawer plays these without a null check, so they must be set; only sndTampinha is tested
    // before use.
    drawer.sndCompra = &node.Add<AudioSource>("tessaron/extra_buy");
    drawer.sndFechaCompra = &node.Add<AudioSource>("tessaron/last_slot");
    drawer.sndPorta = &node.Add<AudioSource>("tessaron/door");
    drawer.sndTampinha = &node.Add<AudioSource>("tessaron/cap");
}

void AddSounds(Tessaron& machine) {
    Node& node = AddMachineSounds(machine, "tessaron");
    machine.sndTrigger = &node.Add<AudioSource>("tessaron/launch");
    machine.sndFechaCompra = &node.Add<AudioSource>("tessaron/offer_close");
}

}  // namespace

CartelaTessaron& AddCardFace(Node& parent, Vec2 position) {
    return AddLinesCardFace<CartelaTessaron>(parent, position, kLook);
}

void WriteHelp(HelpBook& book) {
    WriteLinesHelp(book, {[](Node& parent, Vec2 at) -> LinesCard& { return AddCardFace(parent, at); }, kFlame,
                          "Se depois da 30ª bola faltar um número numa cartela, a gaveta vende até 8 bolas."});
}

}  // namespace tessaron

void BuildTessaron(Node& scene) {
    using namespace tessaron;
    Node& root = AddImage(scene, "tessaron/backdrop").node();
    auto& machine = root.Add<Tessaron>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    // The badges are kept because FitLinesCard() takes them for each card further down.
    const LinesBadges badges = AddLinesPayRows(machine, kLook);
    Node& overlays = root.AddChild("miniPremios");
    AddDisplay(machine);
    AddTrack(machine);
    // The plaque sits on the arch's crown, in front of it.
    AddPlaque(machine);
    // Added after the display and at the same place, so that an open drawer covers it.
    AddDrawer(machine);
    // Beneath the cards, whose celebrations pass over it.
    AddMachineSettings(root, "tessaron/settings", kSettingsPlace);
    Node& cards = root.AddChild("cards");
    for (const Vec2 place : lines_cabinet::kCardPlaces) {
        CartelaTessaron& card = AddCardFace(cards, place);
        FitLinesCard(machine, card, overlays, badges, kLook);
        AddBanners(card);
    }
    machine.textoGratis = &root.AddChild("textoGratis");
    // The caption starts 820 to the left of its parent's origin and flies to the origin.
    machine.textoGratisFrom = {-820, 0};
    machine.textoGratisTo = {};
    BuildButtonHUD(root);
}

}  // namespace vorandel
