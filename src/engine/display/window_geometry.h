// Asks the display server for a window's size. SDL keeps a record of its own, which a request for full screen sets to
// the screen's size at once, as if it were granted; without a window manager, or where one refuses, the window keeps
// its size, and only the server can tell.
#pragma once

#include <optional>

struct SDL_Window;

namespace vorandel {

class WindowGeometry {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };

    WindowGeometry();
    ~WindowGeometry();
    WindowGeometry(const WindowGeometry&) = delete;
    WindowGeometry& operator=(const WindowGeometry&) = delete;

    // None where the window isn't on X, whose size SDL follows as it changes.
    std::optional<Size> SizeOf(SDL_Window* window) const;

private:
    void* library_ = nullptr;  // the X library, which SDL has loaded already
    void* getGeometry_ = nullptr;
};

}  // namespace vorandel
