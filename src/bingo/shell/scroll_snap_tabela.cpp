/*
 * Slides a scroll view's content so that it comes to rest on one page at a time. SetPagePositions
 * works out where the content must stand for each page, and LerpToPage picks the target that
 * OnUpdate then eases towards. Buttons, swipes and the wheel go through NextScreen and
 * PreviousScreen, while a slow drag goes to the nearest page. A drag stops the slide by clearing
 * sliding_, and its end starts one again. AddPager builds a ready pager, and its pages must be in
 * place before OnStart counts them.
 */
#include "bingo/shell/scroll_snap_tabela.h"

#include <fmt/format.h>

#include "engine/core/debug_log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/time.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "foundation/sound_manager.h"

namespace vorandel {
namespace {

// The easing covers a share of what is left each frame and so might never quite arrive; within
// this distance the content is put exactly on the page.
constexpr float kSnapDistance = 0.5f;

}  // namespace

void ScrollSnapTabela::OnStart() {
    view_ = node().Get<ScrollView>();
    if (view_->horizontal == view_->vertical) {
        DebugPrint("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    // Both flags set or both clear give horizontal; vertical needs its flag alone.
    horizontal_ = view_->horizontal || !view_->vertical;
    // The positions come first: SetPage clamps to their count, and InitPageSelection compares the
    // icons with it.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(currentPage_);

    if (nextButton) nextButton->onClick.Connect(this, &ScrollSnapTabela::NextScreen);
    if (prevButton) prevButton->onClick.Connect(this, &ScrollSnapTabela::PreviousScreen);
    view_->onBeginDrag.Connect(*this, [this](const PointerEvent&) { OnBeginDrag(); });
    view_->onEndDrag.Connect(*this, [this](const PointerEvent&) { OnEndDrag(); });
    view_->onWheel.Connect(this, &ScrollSnapTabela::Turn);
}

void ScrollSnapTabela::SetPagePositions() {
    Node& content = *view_->content;
    const auto count = static_cast<float>(content.ChildCount());
    pageSize_ = horizontal_ ? node().size.x : node().size.y;
    content.size = node().size * (horizontal_ ? Vec2{count, 1} : Vec2{1, count});

    const Vec2 pitch = horizontal_ ? Vec2{pageSize_, 0} : Vec2{0, -pageSize_};
    for (Node* page : content.Children()) {
        // PageCount() grows with each push below, so it serves as the index of this page. Three
        // pages 800 wide land at -800, 0 and 800, and the content positions that show them are
        // 800, 0 and -800.
        page->position = pitch * (static_cast<float>(PageCount()) - (count - 1) / 2);
        pagePositions_.push_back(-page->position);
    }
}

void ScrollSnapTabela::SetPage(int page) {
    LerpToPage(page);
    // sliding_ is set here just when LerpToPage found pages, so an empty pager never indexes
    // pagePositions_.
    if (std::exchange(sliding_, false)) view_->content->position = pagePositions_[currentPage_];
}

void ScrollSnapTabela::LerpToPage(int page) {
    if (pagePositions_.empty()) return;
    // Turning past either end slides back to the end page.
    currentPage_ = std::clamp(page, 0, PageCount() - 1);
    sliding_ = true;
}

void ScrollSnapTabela::NextScreen() {
    SoundManager::PlayClick();
    decelerationRate = kNormalRate;
    LerpToPage(currentPage_ + 1);
}

void ScrollSnapTabela::PreviousScreen() {
    SoundManager::PlayClick();
    LerpToPage(currentPage_ - 1);
}

int ScrollSnapTabela::GetNearestPage() const {
    if (pagePositions_.empty()) return currentPage_;
    const auto distance = [this](Vec2 page) { return Distance(page, view_->content->position); };
    return static_cast<int>(std::ranges::min_element(pagePositions_, {}, distance) - pagePositions_.begin());
}

void ScrollSnapTabela::OnUpdate() {
    if (sliding_) {
        Vec2& position = view_->content->position;
        const Vec2 target = pagePositions_[currentPage_];
        // At the normal rate and 60 frames a second this covers a sixth of the remaining way. The
        // clamp keeps a long frame from overshooting.
        position = Lerp(position, target, Clamp01(decelerationRate * Time::DeltaTime()));
        view_->velocity = {};
        if (Distance(position, target) < kSnapDistance) SetPage(currentPage_);
    }
    // The dots follow the content's actual place, so they change halfway through a slide or drag;
    // the counter and arrows below follow the chosen page at once.
    SetPageSelection(GetNearestPage());
    if (pagina) pagina->text = fmt::format("{}/{}", currentPage_ + 1, PageCount());
    if (nextButton) nextButton->interactable = currentPage_ + 1 < PageCount();
    if (prevButton) prevButton->interactable = currentPage_ > 0;
}

void ScrollSnapTabela::OnBeginDrag() {
    sliding_ = false;
    drag_ = {Time::RealNow(), view_->content->position};
}

void ScrollSnapTabela::OnEndDrag() {
    if (!drag_) return;
    const Vec2 moved = view_->content->position - drag_->from;
    // Positive means towards the next page: content pulled left, or pulled up in a vertical pager.
    const float onward = horizontal_ ? -moved.x : moved.y;
    // With the default thresholds, 150 units to the left in 0.2 seconds turns a page, though the
    // nearest page may still be the old one. A pull of a whole page or more is left to
    // GetNearestPage.
    const bool swipe = Time::RealNow() - drag_->since < fastSwipeThresholdTime &&
                       std::abs(onward) > fastSwipeThresholdDistance && std::abs(onward) < pageSize_;
    drag_.reset();
    if (!swipe) return LerpToPage(GetNearestPage());
    onward > 0 ? NextScreen() : PreviousScreen();
}

// As a desktop's wheel pages a document: a notch down or to the right goes a page on. A touchpad's fractions of a
// notch add up.
void ScrollSnapTabela::Turn(Vec2 notches) {
    wheel_ += notches.x - notches.y;
    for (; wheel_ >= 1; wheel_ -= 1) {
        // At the last page the notch is used up without a click sound, so no backlog has to be
        // undone before turning back.
        if (currentPage_ + 1 < PageCount()) NextScreen();
    }
    for (; wheel_ <= -1; wheel_ += 1) {
        if (currentPage_ > 0) PreviousScreen();
    }
}

void ScrollSnapTabela::InitPageSelection() {
    if (!unselectedPage || !selectedPage) return;
    if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != PageCount()) {
        return DebugPrint("Different count of pages and selection icons - will not show page selection");
    }
    for (Node* icon : pageSelectionIcons->Children()) {
        Image* dot = icon->Get<Image>();
        if (!dot)
            DebugPrint(fmt::format("Page selection icon at position {} is missing Image component", dots_.size()));
        // A missing image is kept as null, so that an index in dots_ stays the page's number.
        dots_.push_back(dot);
    }
}

void ScrollSnapTabela::SetPageSelection(int page) {
    for (int index = 0; index < std::ssize(dots_); ++index) {
        if (dots_[index]) dots_[index]->sprite = index == page ? selectedPage : unselectedPage;
    }
}

std::vector<Node*> AddPager(Node& parent, int pageCount, Vec2 size, float footerGap) {
    Node& node = parent.AddChild("pager", {}, size);
    node.Add<Mask>();
    auto& view = node.Add<ScrollView>();
    view.horizontal = true;
    view.inertia = false;
    // The wheel turns pages instead.
    view.wheelStep = 0;
    view.content = &node.AddChild("pages");
    auto& pager = node.Add<ScrollSnapTabela>();

    constexpr float kDotPitch = 28;
    const float y = -size.y / 2 - footerGap;
    const float dotsWidth = kDotPitch * static_cast<float>(pageCount - 1);
    // The footer hangs on the parent, since the pager's own node masks whatever lies outside the
    // pages.
    Node& footer = parent.AddChild("footer");
    footer.SetActive(pageCount > 1);
    pager.prevButton = &kit::IconButton(footer, "prevButton", "kit/icon_left", {.at = {-dotsWidth / 2 - 90, y}});
    pager.nextButton = &kit::IconButton(footer, "nextButton", "kit/icon_right", {.at = {dotsWidth / 2 + 90, y}});
    pager.pagina = &AddText(footer, "", kit::Small(), {0, y - 16}, {100, 24});
    pager.pageSelectionIcons = &footer.AddChild("dots", {-dotsWidth / 2, y + 12});
    pager.unselectedPage = "kit/star_empty";
    pager.selectedPage = "kit/star";

    std::vector<Node*> pages;
    for (int page = 0; page < pageCount; ++page) {
        const auto place = static_cast<float>(page);
        AddImage(*pager.pageSelectionIcons, pager.unselectedPage, {kDotPitch * place, 0}, Uniform(26));
        // These places are provisional; SetPagePositions centres the row when the pager starts.
        pages.push_back(&view.content->AddChild("page", {size.x * place, 0}, size));
    }
    return pages;
}

}  // namespace vorandel
