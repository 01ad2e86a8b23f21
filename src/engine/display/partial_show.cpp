#include "engine/display/partial_show.h"

#include <SDL.h>

#include <cstring>

namespace vorandel {
namespace {

// GLX's query of the current renderer, and the one attribute asked.
using QueryRenderer = int (*)(int attribute, unsigned int* value);
constexpr int kRendererAccelerated = 0x8186;

template <typename Function>
Function Lookup(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Set by the error handler while a part is shown.
bool refused = false;

int NoteRefusal(void* /*display*/, void* /*error*/) {
    refused = true;
    return 0;
}

}  // namespace

std::unique_ptr<PartialShow> PartialShow::Find() {
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0 || !SDL_GL_GetCurrentContext()) return nullptr;
    const auto query = Lookup<QueryRenderer>("glXQueryCurrentRendererIntegerMESA");
    unsigned int accelerated = 1;
    if (!query || !query(kRendererAccelerated, &accelerated) || accelerated) return nullptr;

    Calls calls{Lookup<Calls::CopySubBuffer>("glXCopySubBufferMESA"),
                Lookup<Calls::CurrentDisplay>("glXGetCurrentDisplay"),
                Lookup<Calls::CurrentDrawable>("glXGetCurrentDrawable")};
    // SDL has loaded the X library already; this only finds it.
    void* x = SDL_LoadObject("libX11.so.6");
    if (x) {
        calls.setErrorHandler = reinterpret_cast<Calls::SetErrorHandler>(SDL_LoadFunction(x, "XSetErrorHandler"));
        calls.sync = reinterpret_cast<Calls::Sync>(SDL_LoadFunction(x, "XSync"));
    }
    if (!calls.copy || !calls.display || !calls.drawable || !calls.setErrorHandler || !calls.sync) {
        if (x) SDL_UnloadObject(x);
        return nullptr;
    }
    return std::unique_ptr<PartialShow>(new PartialShow(calls, x));
}

PartialShow::~PartialShow() { SDL_UnloadObject(library_); }

// Where the window's size changed after the drawable last took it, a part may lie outside the picture, and the
// display refuses it with an error that would otherwise end the program. It is waited for here.
bool PartialShow::Show(const std::vector<PixelArea>& areas, int height) const {
    void* display = calls_.display();
    const unsigned long drawable = calls_.drawable();
    refused = false;
    const Calls::ErrorHandler before = calls_.setErrorHandler(NoteRefusal);
    // OpenGL counts rows from the bottom.
    for (const PixelArea& area : areas) {
        calls_.copy(display, drawable, area.x, height - area.y - area.height, area.width, area.height);
    }
    calls_.sync(display, 0);
    calls_.setErrorHandler(before);
    return !refused;
}

}  // namespace vorandel
