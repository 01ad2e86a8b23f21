/*
 * Works out where each ball of a draw comes to rest and the path that takes it there, then creates
 * the balls and entries on the machine. Slots first gives every ball a side, a row and a column in
 * the order of the draw; Paths turns these into points; AddArchTrack hands them to the balls.
 */
#include "machines/common/arch_track.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "machines/common/draw_machine.h"
#include "machines/common/path_ball.h"

namespace vorandel {
namespace arch_track {
namespace {

constexpr float kLaneX = 212;
constexpr float kLaneTopY = 60;
constexpr float kArchTopY = 184;
constexpr float kRowsY[kRows] = {-150, -184, -218};
constexpr float kPitch = 34;
// With a pitch of 34 the eleven columns run from -170 to 170, and column 5 is at 0.
constexpr float kLeftX = -170;
constexpr float kTurn = 12;  // cuts the corner from a lane into a row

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
    // The count starts at 1 because the top of the arch is the ball's entry. The middle control
    // points make the curve leave the top level and meet the lane upright.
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

// A ball takes the lane of its entry; from the arch's top it takes the side with more room.
std::vector<std::pair<float, Slot>> Slots(int balls, const std::function<int(int)>& entryOf) {
    // The left half has columns 0 to 5 and the right half 6 to 10. Over three rows that is 18 and
    // 15 places, so at most 33 balls fit.
    constexpr int kLeftColumns = kColumns / 2 + 1;
    std::array<int, kRows> leftFree{};
    std::array<int, kRows> rightFree{};
    leftFree.fill(kLeftColumns);
    rightFree.fill(kColumns - kLeftColumns);
    const auto room = [](const auto& free) { return std::accumulate(free.begin(), free.end(), 0); };

    std::vector<std::pair<float, Slot>> slots;
    for (int ball = 0; ball < balls; ++ball) {
        const int entry = entryOf(ball);
        // Entry 1 means left and 2 right. For the arch's top a tie goes left: the first three
        // balls see 18, 17 and 16 places against 15, the fourth a tie at 15, and the fifth goes
        // right.
        float side = entry == 1 ? -1 : entry == 2 ? 1 : (room(leftFree) >= room(rightFree) ? -1 : 1);
        if ((side < 0 ? room(leftFree) : room(rightFree)) == 0) side = -side;
        auto& free = side < 0 ? leftFree : rightFree;
        const auto row = static_cast<int>(std::ranges::find_if(free, [](int n) { return n > 0; }) - free.begin());
        // The left half hands out columns 5, 4 and down to 0, the right one 6, 7 and up to 10.
        const int column = side < 0 ? free[row] - 1 : kColumns - free[row];
        --free[row];
        slots.push_back({side, {row, column}});
    }
    return slots;
}

}  // namespace

std::vector<std::vector<Vec2>> Paths(int balls, const std::function<int(int)>& entryOf) {
    std::vector<std::vector<Vec2>> paths;
    // `entryOf` is asked here and again below, so it must give the same answer for the same ball.
    const auto slots = Slots(balls, entryOf);
    for (int ball = 0; ball < balls; ++ball) {
        const auto& [side, slot] = slots[ball];
        std::vector<Vec2> path;
        if (entryOf(ball) == 0) path = HalfArch(side);
        const float y = kRowsY[slot.row];
        const float x = kLeftX + kPitch * static_cast<float>(slot.column);
        // A ball for column 5 of the first row, coming from the left, passes (-212, -138) and
        // (-200, -150) and stops at (0, -150).
        path.insert(path.end(), {{side * kLaneX, y + kTurn}, {side * (kLaneX - kTurn), y}, {x, y}});
        paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace arch_track

void AddArchTrack(DrawMachine& machine, const ArchTrackLook& look, const std::function<int(int)>& entryOf) {
    Node& node = machine.node();
    AddImage(node, look.track, look.trackPlace);
    Node& balls = node.AddChild("balls");
    for (std::vector<Vec2>& path : arch_track::Paths(machine.Row().balls, entryOf)) {
        PathBall& ball = look.ball(balls);
        ball.myPath = std::move(path);
        ball.unit = arch_track::kTrackUnit;
        machine.bola.push_back(&ball.node());
    }
    // The start positions are added in the order by which `entryOf` numbers the entries.
    for (const Vec2 entry : arch_track::kEntries) {
        machine.startPos.push_back(entry);
        kit::Pulse(AddImage(node, look.entry, entry).node(), 1.08f, 0.9f);
    }
}

}  // namespace vorandel
