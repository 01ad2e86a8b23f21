// The track of the machines whose balls come in over an arch: at its top or at the foot of either lane, from where
// each rolls down its lane into one of three rows of eleven resting places. The balls of a row come in from both lanes,
// and each half fills from the middle outward, so that no ball rolls through another.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"

namespace vorandel {

class DrawMachine;
class Node;
class PathBall;

namespace arch_track {

// The arch's top, then the feet of the left lane and the right one.
inline constexpr Vec2 kEntries[] = {{0, 184}, {-212, 30}, {212, 30}};
inline constexpr int kRows = 3;
inline constexpr int kColumns = 11;
// The cabinet is drawn at twice the world's scale, so that a ball is home less than two seconds after its launch.
inline constexpr float kTrackUnit = 2 * kUnit;

// Each ball's path, from its entry into its resting place, in the order of the draw.
std::vector<std::vector<Vec2>> Paths(int balls, const std::function<int(int ball)>& entryOf);

}  // namespace arch_track

struct ArchTrackLook {
    Sprite track;
    Vec2 trackPlace;
    Sprite entry;  // drawn over each entry, pulsing
    // A hidden ball under that node, in the machine's look.
    std::function<PathBall&(Node& parent)> ball;
};

// The machine's balls of the draw, with their paths, and its entries.
void AddArchTrack(DrawMachine& machine, const ArchTrackLook& look, const std::function<int(int ball)>& entryOf);

}  // namespace vorandel
