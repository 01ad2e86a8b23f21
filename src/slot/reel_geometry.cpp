#include "slot/reel_geometry.h"

#include <algorithm>

namespace vorandel {
namespace {

constexpr int kLinesHeadedLeft = 10;
constexpr float kSideHeadGap = 23;
constexpr float kBottomHeadGap = 15;

// A line runs this share of its head's lift above the centres of its cells, so that lines sharing a row stay apart.
constexpr float kLaneShare = 0.6f;

struct LineLook {
    float lift;  // of the head, above the centre of the row beside it
    std::uint32_t color;
};

// clang-format off
constexpr LineLook kLooks[kSlotLines] = {
    {0, 0xffd83a},   {0, 0xff5252},   {0, 0x3ddcff},   {40, 0x7dff4f},  {-40, 0xff70e0},
    {-40, 0xff9a2e}, {40, 0xb78aff},  {-30, 0x2effc8}, {60, 0x6aa2ff},  {30, 0xffb3c8},
    {14, 0xd6ff3a},  {-16, 0xff7a5c}, {-14, 0x57e8a0}, {-48, 0xe68aff}, {48, 0x5cc8ff},
    {46, 0xffc266},  {-32, 0xff5ca0}, {16, 0xa8f0ff},  {22, 0xfff09a},  {-48, 0x9c9cff},
    {0, 0xff8a8a},   {0, 0xffc23a},   {0, 0x9cf58a},   {0, 0x70d6ff},   {0, 0xd9a6ff},
};
// clang-format on

}  // namespace

Vec2 HeadOfLine(int line) {
    const auto cells = CellsOfLine(line);
    if (line >= kCrossingLines) return {CentreOfCell(cells.back()).x, -kReelsSize.y / 2 - kBottomHeadGap};
    const bool left = line < kLinesHeadedLeft;
    const float x = kReelsSize.x / 2 + kSideHeadGap;
    return {left ? -x : x, CentreOfCell(left ? cells.front() : cells.back()).y + kLooks[line].lift};
}

Color ColorOfLine(int line) { return Rgb(kLooks[line].color); }

std::vector<Vec2> PathOfLine(int line) {
    const Vec2 head = HeadOfLine(line);
    if (line >= kCrossingLines) return {head, {head.x, kReelsSize.y / 2}};

    const auto cells = CellsOfLine(line);
    const Vec2 lane{0, kLooks[line].lift * kLaneShare};
    std::vector<Vec2> path;
    for (const SlotCell cell : cells) path.push_back(CentreOfCell(cell) + lane);
    if (head.x > 0) std::ranges::reverse(path);
    path.push_back({std::copysign(kReelsSize.x / 2, -head.x), path.back().y});
    path.insert(path.begin(), head);
    return path;
}

}  // namespace vorandel
