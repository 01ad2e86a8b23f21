// What stands in for the store's review sheet: five stars, whose verdict goes nowhere.
#pragma once

#include <vector>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;

class ReviewSheet final : public GameScreen<ReviewSheet> {
public:
    std::vector<Button*> stars;
    Button* send = nullptr;
    Button* cancel = nullptr;

    // A listener for `SimulatedReview::onPrompt`.
    static void Prompt(Action onEnd);

    bool IsPersistent() const override { return true; }
    // Whoever closes it, the provider hears that the player has left.
    void Hide() override;

private:
    void OnStart() override;
    void Rate(std::size_t starCount);
    void Close();

    Action onEnd_;
};

void BuildReviewSheet(Node& root);

}  // namespace vorandel
