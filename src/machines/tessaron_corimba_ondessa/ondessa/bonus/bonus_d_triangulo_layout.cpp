/*
 * Builds the wheel's node tree and fills in the pointers that BonusDTriangulo works through.
 * Labels and pegs are children of the wheel node, so they turn with it, while the mask, the
 * pointer and its tip hang from the root and stay put. The turning wheel thus carries each peg
 * into the fixed tip, whose collider makes the tick and flicks the pointer.
 */
#include <string>

#include "bingo/rules/ondessa_bonus_rules.h"
#include "engine/motion/collider.h"
#include "foundation/formatter_utils.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_d_triangulo.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_stage_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

namespace vorandel {
namespace {

using namespace ondessa_bonus::wheel;

constexpr Vec2 kWheelAt{-200, -52};
// Shared by the pegs and the pointer's tip; if the two radii differed, the pegs could pass without
// touching it.
constexpr float kPegRadius = 247;
constexpr float kLabelRadius = 178;
constexpr Vec2 kPegSize{22, 22};
// Wide along the rim, so that a peg at the wheel's fastest can't pass it between two steps.
constexpr Vec2 kTipSize{84, 30};
constexpr float kSideX = 345;

void AddFace(Node& wheel, BonusStageOndessa& stage, const std::vector<float>& prize) {
    AddImage(wheel, stage.Picture("wheel_face"));
    const float degrees = DegreesPerSegment(static_cast<int>(prize.size()));
    for (int segment = 0; segment < std::ssize(prize); ++segment) {
        // Clockwise from the top, so that a counter-clockwise turn brings it under the pointer.
        const float angle = -degrees * static_cast<float>(segment);
        TextStyle style = kit::Strong(34, Rgb(0x03122a));
        style.font = Font::Counter;
        Text& label = AddText(wheel, FormatterUtils::ToStringNumber(static_cast<std::int64_t>(prize[segment])), style,
                              Direction(90 + angle) * kLabelRadius, {96, 40});
        // Turned by its own angle, a label reads upright once the wheel brings it to the top: one
        // at -90 degrees stands level after a wheel rotation of 90.
        label.node().rotation = angle;
    }
    for (int peg = 0; peg < std::ssize(prize); ++peg) {
        // The half step puts each peg on the border between two segments. At 45 degrees a segment,
        // peg 0 stands at 67.5 degrees, between segment 0 at 90 and segment 1 at 45, so the
        // pointer rests midway between pegs.
        const float angle = 90 - degrees * (static_cast<float>(peg) + 0.5f);
        Node& node = AddImage(wheel, stage.Picture("peg"), Direction(angle) * kPegRadius, kPegSize).node();
        node.name = "peg" + std::to_string(peg);
        node.Add<Collider>(Collider::Shape::Circle);
    }
    AddImage(wheel, stage.Picture("wheel_hub"));
}

}  // namespace

Node& AddBonusDTriangulo(Node& parent, RecebeBonusOndessa& receiver) {
    BonusStageOndessa stage(parent, "bonusDTriangulo", "backdrop_deep");
    Node& root = stage.root();
    stage.Title("RODA DA SORTE", "Gire a roda antes que o tempo acabe", kSideX);

    Node& wheel = root.AddChild("roda", kWheelAt);
    // The component belongs on the wheel node itself, because the spin works by changing its own
    // node's rotation.
    auto& game = wheel.Add<BonusDTriangulo>();
    game.controller = &receiver;
    // Must be filled before AddFace, which takes the number of segments, labels and pegs from it.
    game.prize.assign(kPrizes.begin(), kPrizes.end());
    AddFace(wheel, stage, game.prize);

    game.mascaraRoda = &AddGlow(root, stage.Picture("wheel_mask"), kWheelAt + Vec2{0, 125}).node();
    game.mascaraRoda->name = "mascaraRoda";
    // It hangs from its top, and its tip reaches in among the pegs.
    game.ponteiro = &root.AddChild("ponteiro", kWheelAt + Vec2{0, 314});
    AddImage(*game.ponteiro, stage.Picture("pointer"), {0, -32});
    game.mola = &game.ponteiro->Add<MolaOndira>();
    game.mola->ponteiro = game.ponteiro;
    // A child of the root and not of the pointer, so a flick swings the picture but leaves the
    // collider in place for the next peg.
    Node& tip = root.AddChild("ponta", kWheelAt + Vec2{0, kPegRadius}, kTipSize);
    tip.Add<Collider>(Collider::Shape::Box);
    auto& pointer = tip.Add<PonteiroOndira>();
    pointer.sndRoda = &tip.Add<AudioSource>(BonusStageOndessa::Clip("wheel_tick"));
    pointer.mola = game.mola;

    game.txtGanho = &stage.Plate("PRÊMIO", {kSideX, 44}, 320, 64);
    game.txtGanho->text.clear();
    game.botao =
        &kit::Button(root, "botao", "GIRAR!", {.at = {kSideX, -118}, .size = {300, 92}, .tone = kit::Tone::Gold});
    game.botao->onClick.Connect(game, [&game] { game.doSpin(); });
    game.sldTempo = &stage.Timer({kSideX - 20, -250});

    game.sndCtl = &stage.Effects();
    game.sndBGM = &stage.Music("music_wheel");
    game.sndStop = BonusStageOndessa::Clip("wheel_win");
    game.sons = {BonusStageOndessa::Clip("wheel_spin"), AudioClip(), AudioClip(),
                 BonusStageOndessa::Clip("wheel_stop")};
    return root;
}

}  // namespace vorandel
