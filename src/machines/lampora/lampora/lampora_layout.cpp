/*
 * Builds the cabinet's node tree and wires its parts into Lampora's public fields; the help pages
 * borrow AddCardFace, AddDoorPlate and AddLitPlaque. BuildLampora adds the parts from back to
 * front, because later siblings cover earlier ones. Motion is given as pose functions, which
 * animator states or looping tweens call with their progress, so the machine only has to name a
 * state or, for the door's lights, set an integer. The vectors filled here are read by index
 * elsewhere, so the order of the loops matters: levels for prizes, cells for cards, draw order for
 * balls.
 */
#include <numbers>

#include "bingo/rules/round_rules.h"
#include "bingo/shell/button_hud.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "machines/common/controle_scroll.h"
#include "machines/common/machine_parts.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/lampora/lampora/cabinet_lights.h"
#include "machines/lampora/lampora/cartela_lampora.h"
#include "machines/lampora/lampora/controle_porta.h"
#include "machines/lampora/lampora/lampora.h"
#include "machines/lampora/lampora/lampora_art.h"

namespace vorandel {
namespace lampora {
namespace {

// These places match what is painted on the backdrop.
constexpr Vec2 kCardPlaces[] = {{-436, 95}, {436, 95}, {-436, -137}, {436, -137}};
constexpr float kPayTableY = 248.5f;
constexpr float kPayTablePitch = 83.4f;
constexpr Vec2 kPlaquePlace{0, 125};
constexpr Vec2 kWindowPlace{0, 22};
// Also the distance the door travels: AddWindow opens it by the full height of 116.
constexpr Vec2 kWindowSize{128, 116};

// The track goes up the right lane, over the top and down the left lane, from which the balls roll into the rack.
constexpr float kLaneX = 212;
constexpr float kTopLaneY = 184;
constexpr float kBendRadius = 90;
constexpr Vec2 kLaunchPlace{kLaneX, -190};
constexpr int kRackColumns = 10;
constexpr float kRackRowsY[] = {-223, -180, -137};
constexpr float kRackPitch = 37.5f;
constexpr float kExtraRackY = -85;
constexpr float kExtraRackPitch = 36.5f;
// Just below the window, whose lower edge is at 22 - 116 / 2 = -36.
constexpr Vec2 kExtraLaunchPlace{0, -44};
// The table is drawn at twice the world's scale, so that the last ball is home two seconds after its launch.
constexpr float kTableUnit = 2 * kUnit;
constexpr float kDegreesPerPixel = 1.6f;
constexpr float kExtraRestAngle = 30;

constexpr CellGrid kCardGrid{{73, 59}};
constexpr Vec2 kGridCentre{0, -18};
constexpr float kHeaderY = 91;
constexpr CellGrid kMiniGrid{{13.5f, 11.5f}};
constexpr Vec2 kMiniCentre{0, 10};
constexpr float kMiniBlinkSeconds = 0.2f;

// Rises from 0 to 1 at half time and falls back to 0, so a stroke ends where it began.
float Wave(float progress) { return std::sin(std::numbers::pi_v<float> * progress); }

Vec2 PayTilePlace(int level) {
    // The halving is a whole-number division: 15 levels, say, put level 7 at x 0 and level 0 at
    // 83.4 * -7 = -583.8. An even count would sit half a pitch to the left.
    return {kPayTablePitch * static_cast<float>(level - kLamporaCard.LevelCount() / 2), kPayTableY};
}

void AddPayTable(Lampora& machine) {
    for (int level = 0; level < kLamporaCard.LevelCount(); ++level) {
        const PatternRule& rule = kLamporaCard.RuleOfLevel(level);
        Node& tile = AddImage(machine.node(), "lampora/pay_tile", PayTilePlace(level)).node();
        const Color lit = level >= kLamporaCard[PatternId::Dupla].level ? kMagenta : kCyan;
        AddPatternPicture(tile, rule.cells, {kMiniGrid, "machines/mini_cell", lit, Rgb(0x0c0733)}, kMiniCentre);
        // Both lists grow by one for each level, so an entry's index is its level.
        machine.txtVpremios.push_back(&AddText(tile, "", Plain(Font::Counter, 21, kWhite), {0, -18.5f}, {70, 22}));
        machine.premios.push_back(rule.pays);
    }
}

void AddCard(Lampora& machine, Node& cards, Node& overlays, Vec2 position) {
    CartelaLampora& card = AddCardFace(cards, position);
    const PatternLook lamps{kMiniGrid, "machines/mini_cell", Rgb(0xffeb04), kClear};
    // The lit tiles go in the shared overlay node at PayTilePlace, so that they lie on the pay
    // tiles and each card brings its own set.
    AddMiniPatterns(card, overlays, {lamps, kMiniBlinkSeconds, "lampora/pay_tile_lit", kMiniCentre, PayTilePlace});
    // AddCardFace has already switched the heart off, so the sound waits for the first time it is
    // shown.
    card.coracao->Add<AudioSource>("machines/heart").playOnEnable = true;

    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardSize - Uniform(2)), 13);
    AddImage(cover, "lampora/cover");
    AddImage(cover, "logos/lampora", {0, 26}, {320, 120});
    kit::Label(cover, "Toque para abrir", kit::Strong(26, kIndigo), {0, -62}, {340, 34});
    // The cover was added after the frame and would hide it, so the frame is moved up again.
    card.frame->node().BringToFront();
}

void AddJackpot(Lampora& machine) {
    Node& node = machine.node().AddChild("PlacaAc", kPlaquePlace);
    machine.brilhoAcumulado = &node.Add<BrilhoAcumulado>();
    machine.brilhoAcumulado->glow = &AddGlow(node, "lampora/plaque_glow");
    machine.brilhoAcumulado->OnAwake();

    AddImage(node, "lampora/plaque");
    Node& led = *(machine.PainelLed = &node.AddChild("PainelLed"));
    kit::Label(led, "ACUMULADO", Plain(Font::Heavy, 16, Rgb(0x9c8cf0)), {0, 14}, {240, 20});
    AddJackpotMarquee(led, {0, -9}, {264, 24}, Plain(Font::Heavy, 20, Rgb(0xffb52e)));
    AddImage(led, "lampora/led_mesh", {0, -9});

    machine.txtAcumulado = &AddLitPlaque(node);
    // The amount's parent is the lit plaque itself, so scaling it flips label, amount and sparkles
    // together.
    Node& lit = *machine.txtAcumulado->node().parent();
    kit::Sparkles(lit, {}, {290, 54}, 5).node().SetSiblingIndex(0);
    // At 0 the plaque is switched off altogether. The animator sits on the node above, so it keeps
    // running while the plaque is inactive.
    const auto flip = [&lit](float open) {
        lit.scale.y = open;
        lit.SetActive(open > 0);
    };
    auto& plaque = *(machine.placaAcumulado = &node.Add<PlacaAcumulado>());
    // The state "ligar" overshoots full height before it settles, as OutBack does; "desligar" ends
    // at 1 - 1 = 0 and so hides the plaque again.
    plaque.ani = &node.Add<Animator>()
                      .AddState("apagada", {.pose = [flip](float) { flip(0); }})
                      .AddState("ligar", {.length = 0.4f, .pose = [flip](float t) { flip(Eased(Ease::OutBack, t)); }})
                      .AddState("desligar", {.length = 0.2f, .pose = [flip](float t) { flip(1 - t); }});
    plaque.sndLiga = &node.Add<AudioSource>("lampora/jackpot_on");
    plaque.sndDesliga = &node.Add<AudioSource>("lampora/jackpot_off");
}

// A light that takes one colour or the other as the door's price blinks.
Animator& FollowDoorBlink(Image& light, Color first, Color second) {
    // The lambdas hold the light by reference, so it has to live as long as the animator; both
    // belong to the same node. ControlePorta::syncNeon sends the 0 or 1.
    return light.node()
        .Add<Animator>()
        .AddState("first", {.pose = [&light, first](float) { light.color = first; }})
        .AddState("second", {.pose = [&light, second](float) { light.color = second; }})
        .When("sync", 0, "first")
        .When("sync", 1, "second");
}

void AddWindow(Lampora& machine) {
    Node& node = machine.node().AddChild("window", kWindowPlace);
    AddImage(node, "lampora/window");
    kit::Rays(node, {}, 132, kCyan);
    kit::Bob(AddImage(node, "lampora/pinball").node(), 3);
    machine.bolao = &AddBall(node, BallSize::Big);
    Node& opening = node.AddChild("opening", {}, kWindowSize);
    // Clips the plate, so the part of the door above the opening vanishes instead of covering the
    // table.
    opening.Add<Mask>();
    AddImage(node, "lampora/window_frame");

    Text& price = AddDoorPlate(opening);
    Node& plate = *price.node().parent();
    // The controller sits on the plate it moves, so setEnabled switches off the plate but not the
    // sound or the neon, which hang on the window.
    auto& door = *(machine.porta = &plate.Add<ControlePorta>());
    door.txtExtraPrice = &price;
    door.pivotAbre = {0, kWindowSize.y};
    door.sndPorta = &node.Add<AudioSource>("lampora/door");
    // Takes the price's place; ShowFilarStep hides the price before it shows this.
    door.suspense = &AddImage(plate, "lampora/suspense", price.node().position).node();
    kit::Pulse(*door.suspense, 1.12f);

    // Outside the mask, so the glow may spread beyond the opening; ShowPrice has to switch it by
    // itself.
    door.neon = &node.AddChild("neon");
    door.neonSigns = {
        &FollowDoorBlink(AddGlow(*door.neon, "lampora/door_neon"), kCyan, kMagenta),
        &FollowDoorBlink(AddGlow(*door.neon, "kit/glow", {}, Uniform(260)), kCyan.WithAlpha(0.12f),
                         kMagenta.WithAlpha(0.2f)),
    };
}

void AddSigns(Lampora& machine) {
    Node& table = machine.node();
    AddImage(table, "logos/lampora", {-131, 54}, {118, 44}).node().rotation = 10;

    Node& sign = AddImage(table, "lampora/sign", {133, 56}).node();
    sign.rotation = -10;
    Image& tube = AddImage(sign, "lampora/sign_neon");
    Text& word = kit::Label(sign, "EXTRA", Plain(Font::Heavy, 25, kWhite), {}, {86, 32});
    const auto light = [&tube, &word](bool on) {
        tube.SetEnabled(on);
        word.SetColor(on ? kWhite : Rgb(0x4b3bb5));
    };
    // A neon tube stutters before it holds.
    const auto stutter = [light](float t) { light(t > 0.7f || std::fmod(t * t * 9, 1.0f) > 0.45f); };
    // The flicker quickens with t * t: at t 0.2 the remainder is 0.36, dark; at 0.3 it is 0.81,
    // lit; at 0.35 it is 0.10, dark. Past 0.7, which is 0.56 seconds into "ligando", the tube
    // stays lit.
    machine.LetreiroExtra = &sign.Add<Animator>()
                                 .AddState("desligado", {.pose = [light](float) { light(false); }})
                                 .AddState("ligando", {.length = 0.8f, .pose = stutter});

    Image& grid = AddGlow(table, "lampora/offer_neon", {0, kExtraRackY});
    grid.SetEnabled(false);
    machine.neon = &grid.node().Add<NeonGrade>();
    machine.neon->neon = {&grid};
}

// `pose` gets the stroke, from 0 at rest to 1 and back.
Lampora::Launcher MakeLauncher(Node& node, Vec2 place, AudioClip sound, float seconds,
                               std::function<void(float)> pose) {
    Animator& bomba = node.Add<Animator>()
                          .AddState("BombaIdle", {.pose = [pose](float) { pose(0); }})
                          .AddState("Bomba", {.length = seconds, .pose = [pose](float t) { pose(Wave(t)); }});
    return {place, &bomba, &node.Add<AudioSource>(sound)};
}

void AddLaunchers(Lampora& machine) {
    Node& table = machine.node();
    const std::array flashes = {&AddGlow(table, "lampora/bumper_flash", {-158, -6}),
                                &AddGlow(table, "lampora/bumper_flash", {158, -6})};

    Node& plunger = AddImage(table, "lampora/plunger").node();
    // With the pivot at the foot, the plunger stretches upwards only, to 1 + 0.55 = 1.55 times its
    // height.
    plunger.pivot.y = 0;
    plunger.position = {kLaneX, -248};
    machine.launcher = MakeLauncher(plunger, kLaunchPlace, "lampora/launch", 0.2f, [&plunger, flashes](float stroke) {
        plunger.scale.y = 1 + 0.55f * stroke;
        for (Image* flash : flashes) flash->color.a = 0.7f * stroke;
    });

    Node& kicker = AddImage(table, "lampora/kicker", {0, -56}).node();
    // The 0.19 seconds are also waited out in DeliverExtraBall, as kLauncherStroke; change both
    // together.
    machine.extraLauncher = MakeLauncher(kicker, kExtraLaunchPlace, "lampora/launch_extra", 0.19f,
                                         [&kicker](float stroke) { kicker.scale = Uniform(1 + 0.35f * stroke); });
}

// From the launcher to the top of the left lane.
std::vector<Vec2> OverTheTop() {
    constexpr int kBendStep = 10;  // degrees
    std::vector<Vec2> path;
    for (const int from : {0, 90}) {
        // The first arc turns around (122, 94), from (212, 94) to (122, 184); the second around
        // (-122, 94), from (-122, 184) to (-212, 94). The straight run over the top is the gap
        // between them.
        const Vec2 centre{(from == 0 ? 1 : -1) * (kLaneX - kBendRadius), kTopLaneY - kBendRadius};
        for (int angle = from; angle <= from + 90; angle += kBendStep) {
            path.push_back(centre + Direction(static_cast<float>(angle)) * kBendRadius);
        }
    }
    return path;
}

// Lights that chase each other along the track, the way that the balls go.
void AddChaseLights(Node& table) {
    constexpr float kGap = 46;
    constexpr int kLightsInARun = 7;
    constexpr float kRunSeconds = 1.1f;
    std::vector<Vec2> path = OverTheTop();
    path.push_back({-kLaneX, kRackRowsY[0]});

    Node& node = table.AddChild("chaseLights");
    std::vector<Image*> lights;
    Vec2 at = kLaunchPlace;
    float toNext = kGap;
    // Walks the path in steps of 46 and carries the rest of a step past each waypoint. The right
    // lane is 284 long: six lights take 276, so the next one comes 46 - 8 = 38 beyond the bend's
    // first point.
    for (const Vec2 waypoint : path) {
        for (; Distance(at, waypoint) >= toNext; toNext = kGap) {
            at = MoveTowards(at, waypoint, toNext);
            lights.push_back(&AddGlow(node, "kit/glow", at, Uniform(46), kCyan));
        }
        toNext -= Distance(std::exchange(at, waypoint), waypoint);
    }
    const auto chase = [lights](float progress) {
        for (std::size_t light = 0; light < lights.size(); ++light) {
            // The age is the share of a run since the spark passed this light, and the added 1
            // keeps fmod's argument from going negative. At progress 0.5, light 3 has age 0.07 and
            // alpha 0.82, light 2 has 0.21 and 0.46, and light 0 has 0.5 and is dark.
            const float age = std::fmod(1 + progress - static_cast<float>(light % kLightsInARun) / kLightsInARun, 1.0f);
            lights[light]->color.a = Clamp01(1 - 2.5f * age);
        }
    };
    tween::Run(node, chase, {.time = kRunSeconds, .loop = tween::Loop::Repeat});
}

PathBall& AddTableBall(Node& parent, std::vector<Vec2> path) {
    PathBall& ball = AddBall(parent, BallSize::Small);
    ball.myPath = std::move(path);
    ball.unit = kTableUnit;
    ball.spinSpeed = kDegreesPerPixel;
    return ball;
}

// Each row fills from its far end, so that no ball rolls through another.
void AddBalls(Lampora& machine) {
    constexpr float kMiddleColumn = (kRackColumns - 1) / 2.0f;
    constexpr float kTurn = 14;  // cuts the corner into a row
    Node& balls = machine.node().AddChild("balls");
    for (const float y : kRackRowsY) {
        for (int column = 0; column < kRackColumns; ++column) {
            std::vector<Vec2> path = OverTheTop();
            // Column 0 ends at 37.5 * 4.5 = 168.75 and column 9 at -168.75.
            const float x = kRackPitch * (kMiddleColumn - static_cast<float>(column));
            path.insert(path.end(), {{-kLaneX, y + kTurn}, {-kLaneX + kTurn, y}, {x, y}});
            machine.bola.push_back(&AddTableBall(balls, std::move(path)).node());
        }
    }
    // Extra balls drop into the middle of their rack.
    for (int slot = 0; slot < kExtraBalls; ++slot) {
        PathBall& ball = AddTableBall(balls, PathIntoMiddleFedRow(slot, kExtraBalls, kExtraRackPitch, kExtraRackY));
        ball.restAngle = kExtraRestAngle;
        // DeliverExtraBall picks these by the extra index, so slots are added in order of sale.
        machine.extras.push_back(&ball);
    }
}

void AddSounds(Lampora& machine) {
    Node& node = AddMachineSounds(machine, "lampora");
    machine.sndExtraStart = &node.Add<AudioSource>("lampora/offer_start");
    machine.sndFechaCompra = &node.Add<AudioSource>("lampora/offer_close");
}

}  // namespace

CartelaLampora& AddCardFace(Node& parent, Vec2 position) {
    Node& node = AddImage(parent, "lampora/card", position).node();
    auto& card = node.Add<CartelaLampora>();
    const TextStyle caption = kit::Left(Plain(Font::Heavy, 15, Rgb(0xb3a6ff)));
    kit::Label(node, "APOSTA", caption, {-135, kHeaderY}, {76, 22});
    card.capcn = &AddText(node, "", kit::Right(Plain(Font::Counter, 29, kCyan)), {-80, kHeaderY}, {38, 30});
    kit::Label(node, "PRÊMIO", caption, {40, kHeaderY}, {74, 22});
    card.txtPremio = &AddText(node, "0", kit::Right(Plain(Font::Counter, 29, kYellow)), {126, kHeaderY}, {94, 30});

    const CellLook look{"lampora/cell", "lampora/cell_halo", 44, Plain(Font::Heavy, 18, Rgb(0xc40046)), -16, {0, 6}};
    for (int cell = 0; cell < kCardGrid.Count(); ++cell) {
        // pedras is indexed by cell number, so the cells are added in grid order.
        card.pedras.push_back(&AddColorCell(node, kGridCentre + kCardGrid.Centre(cell), look));
    }
    AddImage(node, "lampora/card_glass", kGridCentre);
    card.frame = &AddImage(node, "lampora/card_neon");
    card.coracao = &AddImage(node, "lampora/heart", {-29, kHeaderY}).node();
    tween::ScaleTo(*card.coracao, Uniform(1.25f), {.time = 0.3f, .ease = Ease::InQuad, .loop = tween::Loop::PingPong});
    card.coracao->SetActive(false);
    return card;
}

Text& AddDoorPlate(Node& parent) {
    Node& plate = AddImage(parent, "lampora/door").node();
    AddImage(plate, "kit/coin", {0, 38}, Uniform(30));
    // AddWindow reaches the plate as this text's parent, so the text must stay a direct child.
    return AddText(plate, "", {.font = Font::Counter, .size = 50, .outline = 2.2f}, {0, -4}, {98, 52});
}

Text& AddLitPlaque(Node& parent) {
    Node& plaque = AddImage(parent, "lampora/plaque_lit").node();
    kit::Label(plaque, "ACUMULADO", Plain(Font::Heavy, 14, kit::kCream), {0, 16}, {200, 18});
    return AddText(plaque, "", kit::Counter(38), {0, -7}, {200, 40});
}

}  // namespace lampora

void BuildLampora(Node& scene) {
    using namespace lampora;
    Node& root = AddImage(scene, "lampora/backdrop").node();
    auto& machine = root.Add<Lampora>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    AddPayTable(machine);
    // Added after the pay table, so lit tiles cover the plain ones, and shared by the four cards.
    Node& overlays = root.AddChild("miniPremios");
    AddJackpot(machine);
    AddSigns(machine);
    AddChaseLights(root);
    AddBalls(machine);
    AddWindow(machine);
    AddLaunchers(machine);
    Node& cards = root.AddChild("cards");
    for (const Vec2 place : kCardPlaces) AddCard(machine, cards, overlays, place);
    BuildButtonHUD(root);
}

}  // namespace vorandel
