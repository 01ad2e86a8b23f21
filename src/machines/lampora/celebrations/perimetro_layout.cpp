/*
 * Builds the node tree of the border celebration and hands its parts to `Perimetro`, which runs
 * them. The panel hangs in the masked stage and holds the grille, launcher, neon label, banner,
 * lamps and ball, while the blast, the coins and the sounds hang from the root. Order matters: the
 * stage has to exist before the coins are placed behind it, and the grille before the ball's lap,
 * which puts its last light on it.
 */
#include "engine/draw/canvas.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/effects.h"
#include "foundation/localized_text.h"
#include "machines/lampora/celebrations/effects.h"
#include "machines/lampora/celebrations/perimetro.h"
#include "machines/lampora/celebrations/props.h"

namespace vorandel {
namespace {

using namespace props;

constexpr Vec2 kTrackCentre{16, 0};
constexpr Vec2 kLampPitch{68, 84};
// Cells are numbered down each column of three, so 0, 3, 6, 9, 12 are the top row, 13 and 14 the
// right side, 11, 8, 5, 2 the bottom row and 1 the left side. The inner cells 4, 7 and 10 have no
// lamp.
constexpr int kLap[] = {0, 3, 6, 9, 12, 13, 14, 11, 8, 5, 2, 1};  // cells, clockwise
constexpr Vec2 kLabel = kTrackCentre + Vec2{0, 24};
constexpr Vec2 kHole = kTrackCentre + Vec2{0, -28};
constexpr float kLaneX = -167;
constexpr float kBallSpeed = 3.85f;  // the burst falls on the first note of the anthem
constexpr float kShineSpeed = 6;
constexpr float kScrollSpeed = 3;

Vec2 LampPlace(int cell) { return kTrackCentre + CellPlace(cell, kLampPitch); }

std::vector<Node*> AddLamps(Node& panel) {
    std::vector<Node*> lamps;
    for (const int cell : kLap) {
        Node& lamp = AddImage(panel, Art("lamp"), LampPlace(cell)).node();
        Sparks(lamp, kYellow, 6, 140);
        SpringUp(lamp);
        lamps.push_back(&Hidden(lamp));
    }
    return lamps;
}

// Tiles and markers have to pair up by index: twelve lamps and the ring on the grille against
// twelve lamp places and the hole, thirteen of each. Only the first marker moves to the lane, from
// x = -120 to -167; its lamp stays at cell 0.
BolaPerimetro& AddLap(Node& panel, Node& grille) {
    std::vector<Node*> lamps = AddLamps(panel);
    std::vector<Vec2> places;
    for (const Node* lamp : lamps) places.push_back(lamp->position);
    // It starts at the top of the shooter lane, and ends in the hole.
    places.front().x = kLaneX;
    places.push_back(kHole);
    lamps.push_back(&Hidden(AddGlow(grille, "kit/ring", {}, Uniform(56), kYellow).node()));

    const Vec2 start{kLaneX, -26};
    Node& trail = panel.AddChild("Trail", start);
    Trail(trail, kCyan, 50);
    auto& ball = AddImage(panel, Art("ball"), start, Uniform(24)).node().Add<BolaPerimetro>();
    ball.Marca = Markers(panel, places);
    ball.Tiles = lamps;
    ball.Trail = &trail;
    ball.speed = kBallSpeed;
    ball.girar = true;
    ball.spinSpeed = 8;
    return ball;
}

Node& AddBanner(Node& root, Node& panel) {
    Node& view = panel.AddChild("banner", kHole, {208, 56});
    view.Add<Mask>();
    auto& letters = view.Add<LetrasPerimetros>();
    letters.Speed = kScrollSpeed;
    // The voice hangs from the root, so hiding the view leaves its source's node active.
    letters.vozPerimetro = &Sound(root, "stinger");
    letters.scroll = &view.Add<ScrollView>();
    letters.scroll->movement = ScrollView::Movement::Unrestricted;
    letters.scroll->inertia = false;

    // Hung by its right edge, the content starts its scroll with the letters beyond the right of the view.
    Node& content = view.AddChild("scrollableContent", {}, {268, 56});
    content.pivot.x = 1;
    letters.scroll->content = &content;
    letters.banner = &content.AddChild("letters");
    TextStyle style = kit::Strong(31, Rgb(0x0a2a70));
    style.bottomColor = kCyan;
    AddLocalizedText(*letters.banner, "PERÍMETRO", style, {}, {204, 44});
    return Hidden(view);
}

}  // namespace

void BuildLinhaPerimetro(Node& root, const CelebrationPrize& prize) {
    root.Add<AudioSource>(prize.sound).playOnEnable = true;
    auto& lap = root.Add<Perimetro>();
    lap.sndPerimetro = &Sound(root, "lap");
    // One stage height up, 226 units, so that the stage's mask hides a panel of the stage's own
    // height.
    lap.home = kAboveStage;

    Node& panel = AddImage(Stage(root, prize, kYellow), Art("circuit")).node();
    panel.Add<Mask>();
    lap.bg = &panel;
    lap.grade = &AddImage(panel, Art("grille"), kHole).node();

    lap.lancadorPos = {kLaneX, -38};
    lap.maxLancadorPos = {kLaneX, -60};
    lap.lancador = &panel.AddChild("lancador", lap.lancadorPos);
    AddImage(*lap.lancador, Art("launcher"), {0, -44});

    lap.Neon = &Hidden(AddGlow(panel, Art("halo"), kTrackCentre, {250, 146}, kCyan).node());
    kit::Rays(*lap.Neon, kLabel - kTrackCentre, 250, kMagenta);
    kit::Sparkles(*lap.Neon, {}, kStageSize, 12);
    const std::string label = Multiplier(prize.level);
    const TextStyle unlit{.font = Font::Heavy, .size = 68, .color = Rgb(0x7a48b8), .outline = 2};
    // The dark tube stays when both labels are hidden.
    AddText(panel, label, {.font = Font::Heavy, .size = 68, .color = Rgb(0x1a0b4e, 0.8f)}, kLabel);
    lap.x750off = &AddText(panel, label, unlit, kLabel).node();
    lap.x750on = &Hidden(AddText(panel, label, kit::Heading(68), kLabel).node());
    lap.banner = &AddBanner(root, panel);
    lap.Bola = &AddLap(panel, *lap.grade);

    // The markers are made once and shared by each shine the builder makes. From cell 0 the list
    // runs right, down, left, up and right again, five sides in all, so the top edge is covered
    // twice.
    lap.Brilho = [markers = Markers(panel, {LampPlace(12), LampPlace(14), LampPlace(2), LampPlace(0), LampPlace(12)})](
                     Node& shine) {
        shine.position = LampPlace(0);
        BuildShine(shine, kCyan);
        auto& run = shine.Add<animaBrilho>();
        run.Marca = markers;
        run.speed = kShineSpeed;
    };
    // It grows to 191 times this size.
    lap.explode = &Blast(root, kYellow, 3.2f, kHole);
    lap.coins = &CoinsBehindStage(root);
}

}  // namespace vorandel
