/*
 * Builds the node tree for the full-card and jackpot show and wires its parts to one another. Much
 * of it is made hidden, and the pointers set here decide what appears when. Under the show node
 * come the wall, the pinball table, two banners with their bursts, and the sign. Both sweeps use
 * the same wall, started by showing its first tile, and the level of the prize picks titles,
 * colours and the amount.
 */
#include "engine/motion/collider.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/effects.h"
#include "foundation/localized_text.h"
#include "machines/lampora/celebrations/celebrations.h"
#include "machines/lampora/celebrations/effects.h"
#include "machines/lampora/celebrations/mascara_bingo.h"
#include "machines/lampora/celebrations/props.h"

namespace vorandel {
namespace {

using namespace props;

constexpr Vec2 kCabinetCentre{0, 16};  // between the top bar and the buttons
constexpr std::string_view kLetters = "BINGO";
constexpr int kCells = 15;
constexpr Vec2 kWallPitch{218, 174};
constexpr float kFadeSeconds = 0.5f;
constexpr float kTableScale = 2.2f;
constexpr float kBallSpeed = 3.6f;  // the second sweep falls on the music's second climb

std::string Letter(int index) { return std::string(kLetters.substr(index, 1)); }

// "BINGO!", or the jackpot's name under its crown; about 760 by 250.
Node& AddTitle(Node& parent, bool isAcumulado, Vec2 at = {}, float scale = 1) {
    Node& title = parent.AddChild(isAcumulado ? "placaAcumulado" : "placaBingo", at);
    title.scale = Uniform(scale);
    if (!isAcumulado) {
        AddImage(title, Art("bingo"));
        return title;
    }
    AddImage(title, Art("crown"), {0, 134});
    TextStyle style = kit::Heading(140);
    style.outline = 9;
    style.outlineColor = Rgb(0x8a0a64);
    style.shadow = {0, -12};
    style.shadowColor = Rgb(0x2a0648);
    AddLocalizedText(title, "ACUMULADO", style, {}, {720, 170});
    return title;
}

std::vector<Animator*> AddWall(Node& show) {
    std::vector<Animator*> tiles;
    // Cells run column by column, three to a column, so cell % 3 == 1 is the middle row and cell /
    // 3 the column: cells 1, 4, 7, 10 and 13 get B, I, N, G and O. The order of the vector is the
    // order in which LigaTilesBingo sweeps.
    for (int cell = 0; cell < kCells; ++cell) {
        Node& tile = show.AddChild("tile", CellPlace(cell, kWallPitch));
        const bool hasLetter = cell % 3 == 1;
        Image& face = AddImage(tile, Art(hasLetter ? "wall_ball" : "wall_star"));
        if (hasLetter)
            AddText(face.node(), Letter(cell / 3), {.font = Font::Heavy, .size = 104, .color = Rgb(0x241577)});
        Sparks(face.node(), kYellow, 12, 360);
        tiles.push_back(&AnimateTile(tile, face, "TileOff", "Scala"));
    }
    return tiles;
}

BolaBingo& AddPlayfield(Node& table) {
    constexpr float kPitches[] = {1, 1.125f, 1.25f, 1.5f, 2};
    std::vector<Node*> bumpers;
    for (int i = 0; i < 5; ++i) {
        Node& bumper = Bumper(table, {static_cast<float>(i - 2) * 64, i % 2 ? 24.0f : 14.0f}, kPitches[i]);
        AddText(bumper, Letter(i), kit::Strong(26, Rgb(0x5a0668)));
        bumpers.push_back(&bumper);
    }
    Node &b = *bumpers[0], &i = *bumpers[1], &n = *bumpers[2], &g = *bumpers[3], &o = *bumpers[4];
    Node &leftSling = Sling(table, -1), &rightSling = Sling(table, 1);
    Node &leftFlipper = Flipper(table, -1), &rightFlipper = Flipper(table, 1);
    // The ball meets the bumpers in the order of the word, at markers 4, 6, 8, 10 and 12 counted
    // from 0, with a flipper between two of them. Flippers and slings come up more than once.
    const std::vector<Node*> markers =
        Route(table, {Vec2{-166, 60}, Vec2{-166, -14}, leftSling, rightFlipper, b, leftFlipper, i, rightFlipper, n,
                      leftFlipper, g, rightFlipper, o, rightSling, leftSling, Vec2{0, -34}});

    Node& ball = Hidden(Pinball(table, {-128, 90}));
    // BolaBingo looks its collider up in OnCreate without a check, so the node must have one by
    // then.
    ball.Add<Collider>(Collider::Shape::Circle);
    auto& run = ball.Add<BolaBingo>();
    run.Marca = markers;
    run.speed = kBallSpeed;
    run.terminou = false;
    return run;
}

// The title, which grows and goes up in a green burst.
AnimaBanner& AddBanner(Node& show, bool isAcumulado) {
    Node& banner = Hidden(show.AddChild("Banner"));
    Dim(banner, 0.7f);
    // The crown rises above the jackpot's title, so that title sits 40 lower.
    AddTitle(banner, isAcumulado, {0, isAcumulado ? -40.0f : 0.0f});
    auto& grows = banner.Add<AnimaBanner>();
    // The burst hangs on the show and not on the banner, because the banner hides itself as soon
    // as it has set the burst off. Its lists stay empty unless the caller fills them, and then it
    // merely grows and goes.
    grows.explode = &Blast(show, kNeonGreen, 420);
    grows.explode->Add<explodeverde>();
    return grows;
}

Node& AddSign(Node& show, const CelebrationPrize& prize) {
    const bool isAcumulado = prize.level == kJackpotLevel;
    Node& finale = Hidden(show.AddChild("Banner2"));
    kit::Rays(finale, {}, 1300, isAcumulado ? kit::kGold : kMagenta);

    // Coins and confetti stay behind the sign, which must be readable.
    ParticleSystem& coins = CoinPrize(finale, {0, 60});
    coins.style.burst = isAcumulado ? 30 : 18;
    coins.style.area = {700, 40};
    coins.style.size = {40, 76};
    coins.style.life = {1.6f, 2};
    coins.style.speed = {520, 860};
    coins.style.direction = {35, 145};
    // The sign's parent is hidden while it is built, so the confetti is set to start when the
    // second sweep enables it.
    kit::Confetti(finale, prize.sound.length()).style.playOnEnable = true;

    Node& sign = AddImage(finale, Art("marquee"), {0, -8}).node();
    SpringUp(sign);
    AddGlow(sign, Art("marquee_lit")).node().Add<BannerBingoPisca>().coin = &coins;
    kit::Pulse(AddTitle(sign, isAcumulado, {0, 44}, 0.92f), 1.04f);
    const std::string amount = isAcumulado ? FormatterUtils::ToStringNumber(prize.jackpot) : Multiplier(prize.level);
    TextStyle style = kit::Strong(92, Rgb(0x0a2a70));
    style.bottomColor = kCyan;
    AddText(sign, amount, style, {0, -84}, {460, 110});
    for (const float side : {-1.0f, 1.0f}) {
        // side is -1 on the left and 1 on the right; the scale takes the opposite sign, so the
        // right heap, at x 370, is mirrored.
        AddImage(sign, isAcumulado ? "kit/coins_6" : "kit/coins_3", {side * 370, -140}).node().scale.x = -side;
    }
    kit::Sparkles(sign, {}, {900, 420}, 24);
    return finale;
}

}  // namespace

void BuildLinhaBingo(Node& root, const CelebrationPrize& prize) {
    // MascaraBingo and the sweep dereference their pointers unchecked, so the tree has to be wired
    // before the root's OnEnable runs.
    auto& mascara = root.Add<MascaraBingo>();
    mascara.isAcumulado = prize.level == kJackpotLevel;
    mascara.gritoBingo = &Sound(root, "shout_bingo");
    mascara.gritoAcumulado = &Sound(root, "shout_acumulado");
    mascara.gritoBingo3 = &Sound(root, "cheer_bingo");
    mascara.gritoAcumulado3 = &Sound(root, "cheer_acumulado");
    FadeInAndOut(root, prize.sound.length(), kFadeSeconds);
    Dim(root, 0.88f);

    Node& show = root.AddChild("show", kCabinetCentre);
    const std::vector<Animator*> tiles = AddWall(show);
    // The first tile is both part of the wall and the switch for the sweep: MascaraBingo shows it
    // when enabled, which runs LigaTilesBingo.
    mascara.tBingo = &Hidden(tiles.front()->node());
    auto& sweep = mascara.tBingo->Add<LigaTilesBingo>();
    sweep.tBingo = tiles;

    sweep.pinball = &Hidden(AddImage(show, Art("big_table")).node());
    kit::PopIn(*sweep.pinball);
    sweep.placaBingo = &AddTitle(*sweep.pinball, false, {0, 166}, 0.5f);
    sweep.placaAcumulado = &AddTitle(*sweep.pinball, true, {0, 144}, 0.46f);
    Node& table = sweep.pinball->AddChild("table");
    // Places on the playfield are in the table's own space: a bumper at x 128 ends up 281.6 from
    // the table's middle.
    table.scale = Uniform(kTableScale);
    BolaBingo& ball = AddPlayfield(table);
    sweep.bola = &ball.node();

    sweep.Banner = &AddBanner(show, mascara.isAcumulado).node();
    // The burst after the ball's banner clears the table and starts the second sweep.
    const AnimaBanner& afterRun = AddBanner(show, mascara.isAcumulado);
    ball.banner = &afterRun.node();
    auto& burst = *afterRun.explode->Get<explodeverde>();
    burst.esconde = {sweep.pinball};
    // mostraPinball_ is false by then, so the same tile now leads to Banner2.
    burst.mostraTiles = {mascara.tBingo};

    sweep.Banner2 = &AddSign(show, prize);
}

}  // namespace vorandel
