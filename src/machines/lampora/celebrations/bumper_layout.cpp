/*
 * Builds the node tree that the components of the bumper show act on, and wires them to each
 * other. The playfield, the finale and the banner hang from the table, so they slide in and out
 * with it. The ball, the finale and the banner start hidden, and the running show activates them
 * in turn. The builder returns once all is wired; from then on the components drive themselves.
 */
#include "bingo/rules/card_table.h"
#include "engine/draw/canvas.h"
#include "engine/motion/collider.h"
#include "foundation/kit/effects.h"
#include "foundation/localized_text.h"
#include "machines/lampora/celebrations/bumper.h"
#include "machines/lampora/celebrations/effects.h"
#include "machines/lampora/celebrations/props.h"

namespace vorandel {
namespace {

using namespace props;

// Tied to the length of the route in AddPlayfield: adding, removing or moving a stop shifts the
// burst against the music unless this changes too.
constexpr float kBallSpeed = 4.3f;  // the burst falls on the first note of the tune
constexpr float kRollSeconds = 0.6f;
constexpr float kTileWaveSeconds = 1;

Node& AddStarBumper(Node& parent, Vec2 at, float pitch) {
    Node& bumper = Bumper(parent, at, pitch);
    AddImage(bumper, "kit/star", {}, Uniform(24));
    return bumper;
}

Node& AddRoller(Node& root, Node& table, Vec2 at) {
    Node& roller = table.AddChild("roller", at, {16, 46});
    Node& drum = AddImage(roller, Art("roller"), {}, {20, 54}).node();
    Image& glow = AddGlow(roller, "kit/glow", {}, {70, 110}, kClear);
    // The drum seems to spin because its width follows a cosine through two full turns: 1 at t =
    // 0, 0 at 0.125, mirrored at -1 by 0.25, and 1 again at 0.5 and 1. It thus ends at its resting
    // width, just as the glow has faded to nothing.
    const auto roll = [&drum, &glow](float t) {
        drum.scale.x = std::cos(Radians(720 * t));
        glow.color = kYellow.WithAlpha(1 - t);
    };
    roller.Add<Animator>().AddState("idle", {}).AddState("roloOn", {.length = kRollSeconds, .pose = roll});
    roller.Add<Collider>();
    roller.Add<Liga>().coin = &CoinPrize(root, at);
    return roller;
}

BolaBumper& AddPlayfield(Node& root, Node& table) {
    AddGlow(table, "kit/glow", {0, 60}, Uniform(70), kYellow).node().Add<ligaBuraco>();
    Node &leftRoller = AddRoller(root, table, {-146, 22}), &rightRoller = AddRoller(root, table, {146, 22});
    Node &leftSling = Sling(table, -1), &rightSling = Sling(table, 1);
    Node &leftFlipper = Flipper(table, -1), &rightFlipper = Flipper(table, 1);
    Node& bumpers = table.AddChild("bumpers");
    Node &left = AddStarBumper(bumpers, {-66, 40}, 1), &right = AddStarBumper(bumpers, {66, 40}, 1.5f);
    Node& middle = AddStarBumper(bumpers, {0, -6}, 1.25f);

    // The ball's stops in order, given as bare points or as the parts it is to strike. Parts
    // recur, since the ball comes back to them.
    const std::vector<Node*> markers = Route(
        table, {Vec2{173, 70}, Vec2{145, 96}, Vec2{-125, 96}, leftRoller,  left,         leftSling,  left,
                leftFlipper,   left,          middle,         leftSling,   rightFlipper, middle,     rightSling,
                right,         rightRoller,   leftFlipper,    rightRoller, right,        rightSling, middle,
                right,         rightFlipper,  leftRoller,     left,        leftSling,    middle,     leftFlipper});
    // The first marker is shown as the ball sets off, and brings the bumpers up with it.
    bumpers.SetParent(Hidden(*markers.front()));

    // Stays hidden until BumperMain::abre activates it. It shares x = 173 with the first marker,
    // so the first leg runs straight along the table's side, from y = -125 to 70.
    Node& ball = Hidden(Pinball(table, {173, -125}));
    ball.Add<Collider>(Collider::Shape::Circle);
    auto& run = ball.Add<BolaBumper>();
    run.Marca = markers;
    run.speed = kBallSpeed;
    return run;
}

// The prize's pattern, through which a wave runs.
std::vector<Animator*> AddTiles(Node& parent) {
    std::vector<Animator*> tiles;
    for (const int cell : kLamporaCard[PatternId::Almost].cells) {
        Node& tile = AddImage(parent, Art("tile_pink"), CellPlace(cell)).node();
        const auto wave = [&tile](float t) {
            // The scale swings between 0.82 and 1.02. The tile's x is taken as degrees of delay: a
            // tile at x = 0 peaks at t = 0.25, one at x = 90 at t = 0.5, so the wave travels
            // towards larger x and tiles in one column move together. A loop covers a full 360
            // degrees, so it restarts without a jump.
            tile.scale = Uniform(0.92f + 0.1f * std::sin(Radians(360 * t - tile.position.x)));
        };
        tiles.push_back(&tile.Add<Animator>()
                             .AddState("idle", {})
                             .AddState("TileBumper", {.length = kTileWaveSeconds, .loop = true, .pose = wave}));
    }
    return tiles;
}

// Returned hidden: ExplodeMe activates it, which starts its growth and pulses.
Node& AddBanner(Node& root, Node& table, int level) {
    Node& banner = table.AddChild("BannerBumper");
    auto& letters = banner.Add<LetrasPerimetro>();
    Sparks(banner, kYellow, 40, 800);
    AddImage(banner, Art("seal_blue"), {}, {440, 264});
    letters.neonB = &Hidden(AddGlow(banner, "kit/glow", {}, {520, 320}, kCyan).node());
    AddLocalizedText(banner, "QUASE BINGO!", kit::Strong(37), {0, 34}, {256, 50});
    AddText(banner, Multiplier(level), kit::Heading(92), {0, -28});
    letters.sndBumper1 = &Sound(root, "stinger");
    letters.sndBumber2 = &Sound(root, "shimmer");
    letters.coins = &CoinsBehindStage(root);
    return Hidden(banner);
}

}  // namespace

void BuildLinhaAlmost(Node& root, const CelebrationPrize& prize) {
    auto& main = root.Add<BumperMain>();
    main.bgMusic = &root.Add<AudioSource>(prize.sound);
    main.home = kAboveStage;

    Node& table = AddImage(Stage(root, prize, kMagenta), Art("table")).node();
    table.Add<Mask>();
    main.bg = &table;
    main.Bola = &AddPlayfield(root, table);

    // The table goes dark behind the tiles.
    Node& finale = Hidden(AddImage(table, "kit/plate", {}, kStageSize - Uniform(12), Rgb(0x12063c, 0.9f)).node());
    kit::Rays(finale, {}, 460, kMagenta);
    // The burst destroys its own node when it has opened, so the tiles and the banner are hung
    // from the table instead and outlast it.
    main.Bola->explode = &Blast(root, kMagenta, 380);
    auto& burst = main.Bola->explode->Add<ExplodeMe>();
    burst.tilesBumper = AddTiles(finale);
    AddGlow(finale, Art("halo"), {}, {430, 276}, kYellow).node().Add<NeonBumper>();
    // This is the whole finale, with plate, rays, tiles and halo, not just the halo that blinks.
    // Activating it also starts the blinking.
    burst.NeonBumber = &finale;
    burst.BannerBumper = &AddBanner(root, table, prize.level);
}

}  // namespace vorandel
