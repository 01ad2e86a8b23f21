/*
 * Builds a berry button with an idle loop and a hidden label. `BuildBerry` stretches a few
 * pictures into a long list of frames and stores it in the `Berry`, which starts the loop itself
 * in `OnStart`.
 */
#include "slot/bonus/berry.h"

namespace vorandel {
namespace {

constexpr double kIdleFrameSeconds = 0.08;
constexpr int kFramesAheadOfNeighbour = 13;

Frames IdleFrames(BonusStage& stage) {
    enum Look { Ahead, Left, Right, Blink };
    // One pass takes 9 + 2 + 8 + 6 + 1 + 6 = 32 frames, or 2.56 seconds. The pictures must come in
    // the order of `Look`.
    constexpr std::pair<Look, int> kLooksAndLengths[] = {{Ahead, 9}, {Blink, 2}, {Ahead, 8},
                                                         {Left, 6},  {Ahead, 1}, {Right, 6}};
    const Frames looks = stage.Animation("berry_idle");
    Frames frames;
    for (const auto& [look, length] : kLooksAndLengths) frames.insert(frames.end(), length, looks[look]);
    return frames;
}

}  // namespace

void Berry::Idle() {
    Frames frames = idleFrames;
    // Each sibling starts 13 frames further on, wrapped at the loop's length: index 3 starts at 39
    // % 32 = 7.
    std::ranges::rotate(frames, frames.begin() + node().SiblingIndex() * kFramesAheadOfNeighbour % std::ssize(frames));
    flipbook->Loop(std::move(frames), kIdleFrameSeconds);
}

void Berry::ShowLabel(std::string text) {
    label->text = std::move(text);
    label->node().parent()->SetActive(true);
}

Button* BuildBerry(BonusStage& stage, Node& parent, Vec2 at, float scale) {
    const Frames idle = IdleFrames(stage);
    Button* button = BonusStage::Pickable(parent, "morango", idle.front(), at, idle.front().size() * scale);
    Node& node = button->node();
    Drift(node, 2, 3);

    auto& berry = node.Add<Berry>();
    berry.flipbook = node.Get<Flipbook>();
    berry.idleFrames = idle;
    Node& ribbon = AddImage(node, stage.Picture("berry_ribbon"), {0, -112 * scale}).node();
    ribbon.scale = Uniform(scale * 1.25f);
    berry.label = &AddText(ribbon, "", kit::Counter(36), {0, 3}, {124, 40});
    kit::PopIn(ribbon);
    ribbon.SetActive(false);
    return button;
}

}  // namespace vorandel
