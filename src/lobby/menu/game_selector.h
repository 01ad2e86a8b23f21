// The lobby's carousel: three pages of tiles, which settles on the nearest page once the player lets it be.
#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace vorandel {

class GameSelector final : public Component {
public:
    static constexpr int kPageCount = 3;
    // From one page to the next, as a share of the scroll range.
    static constexpr float kPageStep = 0.495f;

    Button* buttonRight = nullptr;
    Button* buttonLeft = nullptr;
    std::array<Image*, kPageCount> pages{};  // only the marker of the page on show is lit
    ScrollView* scrollRect = nullptr;
    float lerp = 5;
    float delayPlayerInteraction = 2;

    void UpdateUI();
    int GetPageFromScroll() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnButtonLeft() { TurnPage(*buttonLeft, -1); }
    void OnButtonRight() { TurnPage(*buttonRight, 1); }
    void TurnPage(Button& pressed, int step);
    void UpdateScrollFromPage(float transition);
    void MarkInteraction();

    int targetPage_ = 0;
    bool playerInteracting_ = false;
    float time_ = 0;  // since the last input
};

// With a tile for every machine.
GameSelector& BuildGameSelector(Node& parent, Vec2 at);

}  // namespace vorandel
