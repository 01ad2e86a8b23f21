/*
 * Works out where balls travel, as lists of points. RestingPlaces lists the pyramid's places in
 * filling order and Paths pairs each with a point above it; ExtraPath leads round the side to a
 * slot.
 */
#include "machines/farvelum_senquet_zelvar/senquet/senquet_track.h"

#include <algorithm>
#include <cstdlib>

namespace vorandel::senquet {

std::vector<Vec2> RestingPlaces() {
    std::vector<Vec2> places;
    for (int course = 0; course < kCourses; ++course) {
        const int count = kBaseCourse - course;
        const float y = kBaseY + kCoursePitch * static_cast<float>(course);
        // From the middle outward: the nearest to it first, the left before the right.
        const float middle = static_cast<float>(count - 1) / 2;
        std::vector<int> order;
        for (int ball = 0; ball < count; ++ball) order.push_back(ball);
        // Stable, so the left one stays first on a tie: with eight balls the middle is 3.5, balls
        // 3 and 4 tie, and x runs -17, 17, -51, 51.
        std::stable_sort(order.begin(), order.end(), [middle](int a, int b) {
            return std::abs(static_cast<float>(a) - middle) < std::abs(static_cast<float>(b) - middle);
        });
        for (const int ball : order) places.push_back({kBallPitch * (static_cast<float>(ball) - middle), y});
    }
    return places;
}

std::vector<std::vector<Vec2>> Paths(int balls) {
    const std::vector<Vec2> places = RestingPlaces();
    std::vector<std::vector<Vec2>> paths;
    // The courses hold 8 + 7 + 6 + 5 + 4 + 3 = 33 places; a larger count is cut there.
    for (int ball = 0; ball < balls && ball < std::ssize(places); ++ball) {
        const Vec2 rest = places[static_cast<std::size_t>(ball)];
        // Starts on the chute straight above the place; the mouth isn't part of the path.
        paths.push_back({{rest.x, kChuteY}, rest});
    }
    return paths;
}

std::vector<Vec2> ExtraPath(int slot) {
    const Vec2 rest = SlotPlace(slot);
    return {{kSideX, kChuteY}, {kSideX, kLedgeY}, rest};
}

}  // namespace vorandel::senquet
