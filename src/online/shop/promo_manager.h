// The carousel of promotions, and the step of a login that decides whether to show it.
#pragma once

#include "engine/core/color.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
struct PromoData;

class PromoManager final : public GameScreen<PromoManager> {
public:
    Button* promoImage = nullptr;
    Button* right = nullptr;
    Button* left = nullptr;
    Button* close = nullptr;
    Node* minimap = nullptr;  // gets a dot for each promotion
    int currentPromo = 0;
    Color selectedColor;
    Color unselectedColor;

    bool DestroyOnClose() const override { return true; }
    void Show() override;

    // Ends when the carousel opens. A promotion whose picture doesn't come is dropped.
    static Routine ProcessingPromo();

private:
    // Also marks it as seen.
    static bool CheckPromoAlreadySeen(const PromoData& promo);
    static Routine WaitingLoadingImages();

    void OnStart() override;
    void UpdateUI();
    void Turn(int pages);
    void OnClickImage();
    void OnClickClose();
};

void BuildPromoManager(Node& root);

}  // namespace vorandel
