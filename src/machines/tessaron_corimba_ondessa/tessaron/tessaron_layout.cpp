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
#include "machines/common/controle_scroll.h"
#include "machines/common/count_badge.h"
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
constexpr Vec2 kCardPlaces[] = {{-436, 152}, {436, 152}, {-436, -114}, {436, -114}};
constexpr Vec2 kDisplayPlace{0, 76};
constexpr Vec2 kPlaquePlace{0, 244};
constexpr float kPayRowsY = -42;
constexpr float kPayRowPitch = 126;

// The track: up from the bottom of either lane, over the arch, whose top is the first entry.
constexpr float kLaneX = 212;
constexpr float kLaneTopY = 60;
constexpr float kArchTopY = 184;
constexpr Vec2 kEntries[] = {{0, kArchTopY}, {-kLaneX, 30}, {kLaneX, 30}};
constexpr int kRackColumns = 11;
constexpr float kRackRowsY[] = {-150, -184, -218};
constexpr float kRackPitch = 34;
constexpr float kRackLeftX = -170;
constexpr float kTurn = 12;  // cuts the corner from a lane into a row
// The cabinet is drawn at twice the world's scale, so that a ball is home less than two seconds after its launch.
constexpr float kTrackUnit = 2 * kUnit;
constexpr float kDegreesPerPixel = 1.4f;

constexpr Vec2 kBetPlace{-119, 102};
constexpr Vec2 kPrizePlace{86, 102};
constexpr CellGrid kMiniGrid{{13, 11}};
constexpr Vec2 kMiniCentre{0, 9};
constexpr float kMiniBlinkSeconds = 0.3f;

// The drawer's rail lies in the groove between the pay rows and the rack.
constexpr Vec2 kRailPlace{0, -100};
constexpr float kFirstSlotX = -140;
constexpr float kSlotPitch = 40;
constexpr float kDrawerWindow = 136;

Vec2 PayRowPlace(int row) { return {kPayRowPitch * static_cast<float>(row - 1), kPayRowsY}; }

// A point of a cubic curve.
Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// From the top of the arch down to the top of one lane.
std::vector<Vec2> HalfArch(float side) {
    constexpr int kSteps = 12;
    const Vec2 top{0, kArchTopY};
    const Vec2 laneTop{side * kLaneX, kLaneTopY};
    std::vector<Vec2> path;
    for (int step = 1; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        path.push_back(Bezier(top, {side * 110, kArchTopY}, {side * kLaneX, 136}, laneTop, t));
    }
    return path;
}

struct Slot {
    int row;
    int column;
};

// The balls of a row come in from both lanes, and each half fills from the middle outward, so that no ball rolls
// through another. A ball takes the lane of its entry; from the arch's top it takes the side with more room.
std::vector<std::pair<float, Slot>> RackSlots(int balls) {
    constexpr int kLeftColumns = kRackColumns / 2 + 1;
    std::array<int, std::size(kRackRowsY)> leftFree{};
    std::array<int, std::size(kRackRowsY)> rightFree{};
    leftFree.fill(kLeftColumns);
    rightFree.fill(kRackColumns - kLeftColumns);
    const auto room = [](const auto& free) { return std::accumulate(free.begin(), free.end(), 0); };

    std::vector<std::pair<float, Slot>> slots;
    for (int ball = 0; ball < balls; ++ball) {
        const int entry = Tessaron::Entry(ball);
        float side = entry == 1 ? -1 : entry == 2 ? 1 : (room(leftFree) >= room(rightFree) ? -1 : 1);
        if ((side < 0 ? room(leftFree) : room(rightFree)) == 0) side = -side;
        auto& free = side < 0 ? leftFree : rightFree;
        const auto row = static_cast<int>(std::ranges::find_if(free, [](int n) { return n > 0; }) - free.begin());
        const int column = side < 0 ? free[row] - 1 : kRackColumns - free[row];
        --free[row];
        slots.push_back({side, {row, column}});
    }
    return slots;
}

std::vector<Vec2> PathFrom(int entry, float side, Slot slot) {
    std::vector<Vec2> path;
    if (entry == 0) path = HalfArch(side);
    const float y = kRackRowsY[slot.row];
    const float x = kRackLeftX + kRackPitch * static_cast<float>(slot.column);
    path.insert(path.end(), {{side * kLaneX, y + kTurn}, {side * (kLaneX - kTurn), y}, {x, y}});
    return path;
}

PathBall& AddTrackBall(Node& parent, std::vector<Vec2> path) {
    PathBall& ball = AddBall(parent, BallSize::Small, {}, "tessaron");
    ball.myPath = std::move(path);
    ball.unit = kTrackUnit;
    ball.spinSpeed = kDegreesPerPixel;
    return ball;
}

void AddTrack(Tessaron& machine) {
    Node& node = machine.node();
    AddImage(node, "tessaron/track", {0, 36});
    Node& balls = node.AddChild("balls");
    const int count = machine.Row().balls;
    const auto slots = RackSlots(count);
    for (int ball = 0; ball < count; ++ball) {
        const int entry = Tessaron::Entry(ball);
        const auto& [side, slot] = slots[ball];
        machine.bola.push_back(&AddTrackBall(balls, PathFrom(entry, side, slot)).node());
    }
    for (const Vec2 entry : kEntries) {
        machine.startPos.push_back(entry);
        kit::Pulse(AddImage(node, "tessaron/entry", entry).node(), 1.08f, 0.9f);
    }
}

void AddPayRows(Tessaron& machine, std::array<CountBadge*, LinesCard::kRows>& badges) {
    const LinesRules::Rule* rules[] = {&LinesRules::kRules[0], &LinesRules::kRules[3], &LinesRules::kRules[4]};
    for (int row = 0; row < LinesCard::kRows; ++row) {
        Node& tile = AddImage(machine.node(), "tessaron/pay_row", PayRowPlace(row)).node();
        auto& badge = *(badges[row] = &tile.Add<CountBadge>());
        badge.raio = &AddGlow(tile, "tessaron/pay_row_lit").node();
        badge.raio->SetSiblingIndex(0);
        badge.raio->SetActive(false);
        AddPatternPicture(tile, rules[row]->cells, {kMiniGrid, "machines/mini_cell", kit::kGold, Rgb(0x2a0410)},
                          kMiniCentre);
        machine.txtVpremios.push_back(&AddText(tile, "", Plain(Font::Counter, 22, kit::kCream), {0, -19}, {110, 24}));
        machine.premios.push_back(rules[row]->pays);
        badge.bolinhaX = &AddImage(tile, "tessaron/badge", {54, 28}).node();
        badge.txtX = &AddText(*badge.bolinhaX, "", Plain(Font::Heavy, 15, kit::kNight), {}, {34, 20});
        badge.bolinhaX->SetActive(false);
    }
}

void AddCard(Tessaron& machine, Node& cards, Node& overlays, Vec2 position,
             const std::array<CountBadge*, LinesCard::kRows>& badges) {
    CartelaTessaron& card = AddCardFace(cards, position);
    card.badges = badges;
    for (int row = 0; row < LinesCard::kRows; ++row) {
        Node& lamps = overlays.AddChild("miniPremio", PayRowPlace(row) + kMiniCentre);
        card.miniPremio[row] = &lamps.Add<MiniPattern>(
            PatternLook{kMiniGrid, "machines/mini_cell", Rgb(0xffeb04), kClear}, kMiniBlinkSeconds);
    }
    Node& sounds = card.node().AddChild("sounds");
    const char* prizes[] = {"tessaron/prize/line", "tessaron/prize/double", "tessaron/prize/full",
                            "tessaron/prize/jackpot"};
    for (std::size_t prize = 0; prize < std::size(prizes); ++prize) {
        card.sndPremios[prize] = &sounds.Add<AudioSource>(prizes[prize]);
    }
    card.sndCandidato = &sounds.Add<AudioSource>("tessaron/one_short");
    AddBanners(card);

    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardBody), 16);
    AddImage(cover, "tessaron/cover");
    kit::Label(cover, "Toque para abrir", kit::Strong(24, Rgb(0x4a0618)), {0, -70}, {300, 32});
    card.frame->node().BringToFront();
}

void AddPlaque(Tessaron& machine) {
    Node& node = machine.node().AddChild("PlacaAc", kPlaquePlace);
    Node& glow = AddGlow(node, "tessaron/plaque_glow", {0, -4}).node();
    kit::Pulse(glow, 1.04f, 1.2f);
    AddImage(node, "tessaron/plaque");
    kit::Label(node, "ACUMULADO", Plain(Font::Heavy, 14, kit::kCream), {0, 10}, {200, 18});
    machine.txtAcumulado = &AddText(node, "", kit::Counter(30), {0, -12}, {300, 32});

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
    tween::Run(*machine.Raios, [&rays = *machine.Raios](float t) { rays.rotation = 360 * t; },
               {.time = 24, .loop = tween::Loop::Repeat});
    AddImage(node, "tessaron/display");
    machine.bolao = &AddBall(node, BallSize::Big, {}, "tessaron");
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
        drawer.rack.slots.push_back(at);
    }
    Node& caps = rail.AddChild("caps");
    drawer.tampinhasInicio = kDisplayPlace + Vec2{0, -kDrawerWindow / 2} - kRailPlace;
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        drawer.tampinhas.push_back(&AddImage(caps, "tessaron/cap", drawer.tampinhasInicio).node());
    }
    Node& balls = rail.AddChild("balls");
    for (const Vec2 at : drawer.rack.slots)
        drawer.rack.balls.push_back(&AddBall(balls, BallSize::Small, at, "tessaron"));

    Node& window = node.AddChild("window", kDisplayPlace, Uniform(kDrawerWindow));
    window.Add<Mask>(kDrawerWindow / 2);
    AddImage(window, "tessaron/drawer_open");
    drawer.Bolao = &AddBall(window, BallSize::Big, {}, "tessaron");
    drawer.Porta = &AddImage(window, "tessaron/drawer_door").node();
    drawer.pivotFecha = {};
    drawer.pivotAbre = {0, kDrawerWindow};
    Node& closed = *(drawer.Porta2 = &AddImage(window, "tessaron/drawer_door").node());
    drawer.capExtra = &kit::Label(closed, "EXTRA", Plain(Font::Heavy, 16, Rgb(0x4a0618)), {0, 24}, {96, 20}).node();
    drawer.txtExtraPrice = &AddText(closed, "", kit::Counter(34), {10, -12}, {96, 38});
    AddImage(closed, "kit/coin", {-44, -12}, Uniform(22));
    AddImage(node, "tessaron/drawer_frame", kDisplayPlace);
    drawer.neon = &AddGlow(node, "tessaron/drawer_neon", kDisplayPlace).node();

    drawer.rack.place = [&machine](PathBall& ball, Vec2 at, int number) { machine.PlaceExtra(ball, at, number); };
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
    Node& node = AddImage(parent, "tessaron/card", position).node();
    auto& card = node.Add<CartelaTessaron>();
    kit::Label(node, "APOSTA", kit::Left(Plain(Font::Heavy, 13, Rgb(0xffc49a))), kBetPlace + Vec2{-20, 0}, {60, 18});
    card.capcn =
        &AddText(node, "", kit::Right(Plain(Font::Counter, 28, kit::kGold)), kBetPlace + Vec2{36, 0}, {50, 30});
    kit::Label(node, "PRÊMIO", kit::Left(Plain(Font::Heavy, 13, Rgb(0xffc49a))), kPrizePlace + Vec2{-60, 0}, {64, 18});
    card.txtPremio =
        &AddText(node, "0", kit::Right(Plain(Font::Counter, 28, kit::kCream)), kPrizePlace + Vec2{28, 0}, {120, 30});

    const CellLook look{"tessaron/cell", "tessaron/cell_halo", 40, Plain(Font::Heavy, 17, Rgb(0xa3001e)), -17, {0, 6}};
    for (int cell = 0; cell < kCardGrid.Count(); ++cell) {
        PedraColor& pedra = AddColorCell(node, kGridCentre + kCardGrid.Centre(cell), look);
        pedra.fundoColors = {kWhite, Rgb(0x5a0a1e), Rgb(0xffd21f), Rgb(0xff4e2b)};
        card.pedras.push_back(&pedra);
    }
    card.frame = &AddImage(node, "tessaron/card_neon");
    return card;
}

}  // namespace tessaron

void BuildTessaron(Node& scene) {
    using namespace tessaron;
    Node& root = AddImage(scene, "tessaron/backdrop").node();
    auto& machine = root.Add<Tessaron>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    std::array<CountBadge*, LinesCard::kRows> badges{};
    AddPayRows(machine, badges);
    Node& overlays = root.AddChild("miniPremios");
    AddPlaque(machine);
    AddDisplay(machine);
    AddTrack(machine);
    AddDrawer(machine);
    Node& cards = root.AddChild("cards");
    for (const Vec2 place : kCardPlaces) AddCard(machine, cards, overlays, place, badges);
    AddMachineSettings(root, "tessaron/settings", kPlaquePlace + Vec2{-204, 0});
    machine.textoGratis = &root.AddChild("textoGratis");
    machine.textoGratisFrom = {-820, 0};
    machine.textoGratisTo = {};
    BuildButtonHUD(root);
}

}  // namespace vorandel
