// The store's review sheet, reached with `Service<AppReview>()`. The game never learns what the player did on it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace vorandel {

class AppReview {
public:
    virtual ~AppReview() = default;

    // Answers with review information, which is good for one launch.
    virtual void RequestReviewFlow(std::function<void(const std::string&)> onInfo, Action onError) = 0;
    // Finishes when the sheet has closed, or couldn't be shown.
    virtual void LaunchReviewFlow(const std::string& reviewInfo, Action onFinished) = 0;
};

}  // namespace vorandel
