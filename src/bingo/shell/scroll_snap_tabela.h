// Turns a scroll view into a pager: the children of its content are the pages, reached by buttons, drags, swipes and
// the wheel.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Button;
class Image;
class ScrollView;
class Text;

// On the scroll view's own node.
class ScrollSnapTabela : public Component {
public:
    static constexpr float kNormalRate = 10;

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = kNormalRate;  // the share of the way to a page that it slides in a second

    // Each is optional.
    Button* prevButton = nullptr;
    Button* nextButton = nullptr;
    Text* pagina = nullptr;              // "2/5"
    Node* pageSelectionIcons = nullptr;  // with a dot for each page
    Sprite unselectedPage;
    Sprite selectedPage;

    int CurrentPage() const { return currentPage_; }
    // Neither sliding nor dragged: a page is on show whole.
    bool AtRest() const { return !sliding_ && !drag_; }
    int PageCount() const { return static_cast<int>(pagePositions_.size()); }
    int GetNearestPage() const;

    void SetPage(int page);
    void LerpToPage(int page);
    void NextScreen();
    void PreviousScreen();
    // Slides back to the first page.
    void setStart() { LerpToPage(0); }

private:
    struct Drag {
        double since;
        Vec2 from;
    };

    void OnStart() override;
    void OnUpdate() override;
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int page);
    void OnBeginDrag();
    void OnEndDrag();
    void Turn(Vec2 notches);

    ScrollView* view_ = nullptr;
    bool horizontal_ = true;
    float pageSize_ = 0;
    std::vector<Vec2> pagePositions_;  // of the content
    std::vector<Image*> dots_;
    int currentPage_ = 0;
    bool sliding_ = false;
    std::optional<Drag> drag_;
    float wheel_ = 0;  // notches not yet turned into a page
};

// A horizontal pager of that size, with its arrows, dots and counter in a row `footerGap` below it. Returns the pages.
std::vector<Node*> AddPager(Node& parent, int pageCount, Vec2 size, float footerGap = 38);

}  // namespace vorandel
