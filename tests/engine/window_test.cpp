#include "engine/display/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "engine/display/window_geometry.h"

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

// Full screen is the window manager's to grant, and a bare X server has none. Whatever it grants, the picture is laid
// out for the size that the window has, and a second F11 brings back the window's own size.
TEST(Window, ThePictureFollowsTheWindowsOwnSizeInAndOutOfFullScreen) {
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("Vorandel", false, false);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    const WindowGeometry geometry;
    const std::optional<WindowGeometry::Size> opened = geometry.SizeOf(sdlWindow);
    if (!opened) GTEST_SKIP() << "not on X";
    const auto pressF11 = [&] {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&press);
        // Long enough for a window manager to answer, and for the game to stop waiting for one.
        for (int poll = 0; poll < 150; ++poll, SDL_Delay(10)) window->Poll();
        const WindowGeometry::Size size = geometry.SizeOf(sdlWindow).value();
        return std::min(static_cast<float>(size.width) / kPictureSize.x,
                        static_cast<float>(size.height) / kPictureSize.y);
    };
    const float fullScale = pressF11();
    EXPECT_NEAR(window->Scale(), fullScale, 0.01f);
    const float windowedScale = pressF11();
    EXPECT_NEAR(window->Scale(), windowedScale, 0.01f);
    EXPECT_EQ(geometry.SizeOf(sdlWindow), opened);
}

}  // namespace
}  // namespace vorandel
