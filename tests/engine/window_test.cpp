#include "engine/display/window.h"

#include <gmock/gmock.h>

namespace vorandel {
namespace {

TEST(Window, OpensAtThePicturesSizeUnlessItsFrameWouldLeaveTheDesktop) {
    EXPECT_EQ(OpeningSize({1920, 1050}), kPictureSize);
    EXPECT_EQ(OpeningSize({1422, 800}), kPictureSize);
    // As large as the picture, as under Xvfb, or a laptop's 1366x768 less a panel: the bottom row would be cut.
    EXPECT_EQ(OpeningSize({1280, 720}), (Vec2{1152, 648}));
    EXPECT_EQ(OpeningSize({1366, 740}), (Vec2{1184, 666}));
    EXPECT_EQ(OpeningSize({800, 1280}), (Vec2{720, 405}));
    // Never below the smallest size that the window can be given.
    EXPECT_EQ(OpeningSize({200, 100}), kPictureSize / 4);
}

}  // namespace
}  // namespace vorandel
