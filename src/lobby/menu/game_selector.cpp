/*
 * Drives a paged carousel in which arrows, drags and the wheel all move one scroll position, and
 * the current page is worked out from that position. Input restarts a quiet timer; when it has run
 * out, each frame eases the scroll toward the nearest page. The scroll view's change signal keeps
 * the page markers and arrows in step. The builder fills in the pointers that start-up and the
 * updates dereference, so they must be set before the component starts.
 */
#include "lobby/menu/game_selector.h"

#include "engine/draw/canvas.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "foundation/anim_utils.h"
#include "foundation/kit/controls.h"
#include "foundation/machine_list.h"
#include "foundation/sound_manager.h"
#include "lobby/menu/game_button.h"

namespace vorandel {

void GameSelector::OnStart() {
    buttonLeft->onClick.Connect(this, &GameSelector::OnButtonLeft);
    buttonRight->onClick.Connect(this, &GameSelector::OnButtonRight);
    // Accepts and ignores whatever arguments a signal passes, so one handler serves all four.
    const auto mark = [this](auto&&...) { MarkInteraction(); };
    scrollRect->onPointerDown.Connect(*this, mark);
    scrollRect->onPointerUp.Connect(*this, mark);
    scrollRect->onPointerExit.Connect(*this, mark);
    scrollRect->onWheel.Connect(*this, mark);
    scrollRect->onValueChanged.Connect(*this, [this](Vec2) { UpdateUI(); });
    UpdateUI();
}

void GameSelector::OnUpdate() {
    // Keeps the timer at zero through a long drag, even if the pointer stands still.
    if (scrollRect->IsDragging()) MarkInteraction();
    if (playerInteracting_) {
        time_ += Time::DeltaTime();
        if (time_ <= delayPlayerInteraction) return;
        playerInteracting_ = false;
    }
    targetPage_ = GetPageFromScroll();
    // With `lerp` at 5, a frame of 1/60 s covers a twelfth of the remaining distance. The clamp to
    // 1 stops a long frame from overshooting.
    UpdateScrollFromPage(Time::DeltaTime() * lerp);
}

int GameSelector::GetPageFromScroll() const {
    // Halfway between two pages counts as the first.
    const float page = std::ceil(scrollRect->NormalizedPosition().x / kPageStep - 0.5f);
    // Position 0.2 gives page 0, 0.3 gives 1 and 0.75 gives 2. The clamp covers a scroll pulled
    // past either end: 1.3 would give 3.
    return std::clamp(static_cast<int>(page), 0, kPageCount - 1);
}

void GameSelector::UpdateScrollFromPage(float transition) {
    const float anchor = static_cast<float>(targetPage_) * kPageStep;
    scrollRect->SetHorizontalNormalizedPosition(Lerp(scrollRect->NormalizedPosition().x, anchor, Clamp01(transition)));
}

void GameSelector::UpdateUI() {
    const int page = GetPageFromScroll();
    for (int index = 0; index < kPageCount; ++index) pages[index]->SetEnabled(index == page);
    buttonLeft->interactable = page > 0;
    buttonRight->interactable = page < kPageCount - 1;
}

void GameSelector::TurnPage(Button& pressed, int step) {
    AnimUtils::Focus(pressed.node());
    SoundManager::PlayClick();
    // Counts from the page in view, because `targetPage_` isn't updated while the timer runs.
    targetPage_ = std::clamp(GetPageFromScroll() + step, 0, kPageCount - 1);
    // A transition of 1 jumps straight to the page's anchor.
    UpdateScrollFromPage(1);
    UpdateUI();
    MarkInteraction();
}

void GameSelector::MarkInteraction() {
    playerInteracting_ = true;
    time_ = 0;
}

GameSelector& BuildGameSelector(Node& parent, Vec2 at) {
    // Four tiles are in view, and a page moves them by three.
    constexpr float kPitch = 276;
    constexpr Vec2 kView{4 * kPitch, 480};
    // The scroll range is about 1673 units, so a step of 0.495 moves the tiles by 828, which is
    // three pitches.
    constexpr float kRange = 3 * kPitch / GameSelector::kPageStep;

    Node& node = parent.AddChild("carousel", at);
    auto& selector = node.Add<GameSelector>();
    Node& view = node.AddChild("view", {}, kView);
    view.Add<Mask>();
    Node& content = view.AddChild("tiles", {-kView.x / 2, 0}, {kView.x + kRange, kView.y});
    // Puts the origin at the left edge, from which the tiles' positions count.
    content.pivot.x = 0;
    selector.scrollRect = &view.Add<ScrollView>();
    selector.scrollRect->content = &content;
    selector.scrollRect->horizontal = true;
    selector.scrollRect->wheelStep = kPitch / 2;
    for (const std::string_view scene : kGames) {
        // The count is taken before the tile is added, so the first is centred at 138 and the
        // second at 414.
        BuildGameButton(content, scene, {(static_cast<float>(content.ChildCount()) + 0.5f) * kPitch, 0});
    }

    kit::IconButtonOptions arrow{.at = {-594, 0}, .size = 76, .tone = kit::Tone::Gold};
    selector.buttonLeft = &kit::IconButton(node, "buttonLeft", "kit/icon_left", arrow);
    arrow.at = -arrow.at;
    selector.buttonRight = &kit::IconButton(node, "buttonRight", "kit/icon_right", arrow);
    for (int page = 0; page < GameSelector::kPageCount; ++page) {
        const Vec2 dot{static_cast<float>(page - 1) * 34, -248};
        AddImage(node, "kit/disc", dot, Uniform(14), kit::kLilac.WithAlpha(0.6f));
        // The star is the part that `UpdateUI` switches; the disc beneath it stays.
        selector.pages[page] = &AddImage(node, "kit/star", dot, Uniform(30));
    }
    return selector;
}

}  // namespace vorandel
