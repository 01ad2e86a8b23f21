// Shows parts of a window's picture. Where OpenGL runs on the processor, a frame's time is the filling of its pixels;
// a window that keeps its picture between frames need fill again only what changed, and hand only that to the
// display. X's Mesa drivers can put part of the picture on the screen without swapping (its back buffer, which then
// keeps the whole picture). Graphics cards fill fast and swap in step with the display, so they keep the swap.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/damage.h"

namespace vorandel {

class PartialShow {
public:
    // Where the window's OpenGL context, current on this thread, has no graphics card under it and can show part of
    // its picture; else nothing.
    static std::unique_ptr<PartialShow> Find();
    ~PartialShow();
    PartialShow(const PartialShow&) = delete;
    PartialShow& operator=(const PartialShow&) = delete;

    // Hands what has been drawn so far to the renderer, which fills it on threads of its own.
    void StartFilling() const { calls_.flush(); }

    // Areas of a drawable of this height, in its pixels from the top left corner; what is drawn there is finished
    // first. False when the display refused what was shown before, as it may while the window's size changes: what it
    // shows is then out of date until the whole picture is shown.
    bool Show(const std::vector<PixelArea>& areas, int height) const;

private:
    // Of GLX.
    struct Calls {
        using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
        using CurrentDisplay = void* (*)();
        using CurrentDrawable = unsigned long (*)();
        using Flush = void (*)();

        CopySubBuffer copy;
        CurrentDisplay display;
        CurrentDrawable drawable;
        Flush flush;  // of OpenGL
    };

    PartialShow(const Calls& calls, void* library) : calls_(calls), library_(library) {}

    Calls calls_;
    void* library_;  // the X library, whose error handler is ours
};

}  // namespace vorandel
