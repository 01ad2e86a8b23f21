// Asks, at one level, whether the player likes the game: a yes leads to the store's review sheet, a no to support.
#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"

namespace vorandel {

class ReviewAppManager final : public SingletonPersistanceAuto<ReviewAppManager> {
public:
    static int RateUsLevel();
    static bool IsLoadedReviewInfo() { return instance().playReviewInfo_.has_value(); }

    // Ends with the first question; the second isn't waited for.
    static Routine ShowingReviewApp();

    void DoLaunchReview() { StartRoutine(LaunchingReview()); }
    void DoRequestReviewInfo() { StartRoutine(RequestingReviewInfo()); }

private:
    Routine RequestingReviewInfo();
    Routine LaunchingReview();

    std::optional<std::string> playReviewInfo_;
};

}  // namespace vorandel
