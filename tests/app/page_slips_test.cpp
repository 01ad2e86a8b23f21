#include <gtest/gtest.h>

#include "bingo/shell/scroll_snap_tabela.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "foundation/kit/style.h"
#include "lab/driver.h"

namespace vorandel {
namespace {

constexpr Vec2 kPageSize{400, 300};

// The check that every step of a journey makes: on a page at rest, a picture stays on the page, and a text lies
// either on a picture or clear of it.
class PageSlips : public testing::Test {
protected:
    PageSlips() {
        driver.Enter("Menu");
        pages = AddPager(World::Current().ActiveScene().AddChild("book"), 2, kPageSize);
        driver.Wait(0.5);
    }

    std::string Slip() {
        driver.Wait(0.1);
        try {
            driver.CheckTexts();
        } catch (const std::runtime_error& slip) {
            return slip.what();
        }
        return "";
    }

    lab::Driver driver;
    std::vector<Node*> pages;
};

TEST_F(PageSlips, APictureThatTheEdgeOfItsPageCutsOffIsFound) {
    Node& arrow = AddImage(*pages[0], "kit/icon_right", {0, -130}, {60, 60}).node();
    EXPECT_NE(Slip().find("leaves its page: kit/icon_right"), std::string::npos);
    arrow.position.y = -110;
    EXPECT_EQ(Slip(), "");
    // A picture on the page that isn't shown is cut off whole, and a mask on the page cuts what it holds.
    AddImage(*pages[1], "kit/icon_right", {}, {60, 60});
    Node& ball = pages[0]->AddChild("ball", {100, -120}, {40, 40});
    ball.Add<Mask>(20.0f);
    AddImage(ball, "kit/icon_left", {0, -40}, {40, 120});
    EXPECT_EQ(Slip(), "");
}

TEST_F(PageSlips, ATextAcrossTheEdgeOfAPictureUnderItIsFound) {
    AddImage(*pages[0], "kit/plate", {0, -40}, {200, 120});
    Text& figure = AddText(*pages[0], "100.000", kit::Counter(36), {0, 20}, {200, 40});
    EXPECT_NE(Slip().find("\"100.000\" lies across the edge of the picture kit/plate"), std::string::npos);
    for (const float y : {-40.0f, 70.0f}) {
        figure.node().position.y = y;
        EXPECT_EQ(Slip(), "") << y;
    }
}

}  // namespace
}  // namespace vorandel
