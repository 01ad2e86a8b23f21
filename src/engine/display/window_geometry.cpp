/*
 * The X library is loaded at run time and held for the object's life, since the function pointer
 * taken from it is good only until it is unloaded; if either is missing, each query answers none.
 */
#include "engine/display/window_geometry.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace vorandel {
namespace {

using GetGeometry = decltype(&XGetGeometry);

}  // namespace

WindowGeometry::WindowGeometry() {
    library_ = SDL_LoadObject("libX11.so.6");
    if (library_) getGeometry_ = SDL_LoadFunction(library_, "XGetGeometry");
}

WindowGeometry::~WindowGeometry() {
    if (library_) SDL_UnloadObject(library_);
}

std::optional<WindowGeometry::Size> WindowGeometry::SizeOf(SDL_Window* window) const {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller expects, so it must be
    // set before the call.
    SDL_VERSION(&info.version);
    if (!getGeometry_ || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!reinterpret_cast<GetGeometry>(getGeometry_)(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width,
                                                     &height, &border, &depth))
        return std::nullopt;
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace vorandel
