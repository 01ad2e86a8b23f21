#include "engine/display/partial_show.h"

#include <SDL.h>

#include <cstring>

namespace vorandel {
namespace {

// GLX's query of the current renderer, and the one attribute asked.
using QueryRenderer = int (*)(int attribute, unsigned int* value);
constexpr int kRendererAccelerated = 0x8186;

// The fields of an X error that tell which request it answers.
struct XError {
    int type;
    void* display;
    unsigned long resource;
    unsigned long serial;
    unsigned char errorCode, requestCode, minorCode;
};
using ErrorHandler = int (*)(void* display, XError* error);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);
using QueryExtension = int (*)(void* display, const char* name, int* major, int* event, int* error);
// The shared-memory extension's request that puts part of a picture on the screen.
constexpr unsigned char kPutImage = 3;

template <typename Function>
Function Lookup(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// X reports errors after the request, at any later call, to one handler for the whole program.
int putImageRequest = -1;
ErrorHandler otherErrors = nullptr;
SetErrorHandler setErrorHandler = nullptr;
bool refused = false;

int OnError(void* display, XError* error) {
    if (error->requestCode == putImageRequest && error->minorCode == kPutImage) {
        refused = true;
        return 0;
    }
    return otherErrors ? otherErrors(display, error) : 0;
}

}  // namespace

std::unique_ptr<PartialShow> PartialShow::Find() {
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0 || !SDL_GL_GetCurrentContext()) return nullptr;
    const auto query = Lookup<QueryRenderer>("glXQueryCurrentRendererIntegerMESA");
    unsigned int accelerated = 1;
    if (!query || !query(kRendererAccelerated, &accelerated) || accelerated) return nullptr;

    const Calls calls{Lookup<Calls::CopySubBuffer>("glXCopySubBufferMESA"),
                      Lookup<Calls::CurrentDisplay>("glXGetCurrentDisplay"),
                      Lookup<Calls::CurrentDrawable>("glXGetCurrentDrawable"), Lookup<Calls::Flush>("glFlush")};
    // SDL has loaded the X library already; this only finds it.
    void* x = SDL_LoadObject("libX11.so.6");
    setErrorHandler = x ? reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(x, "XSetErrorHandler")) : nullptr;
    const auto queryExtension = x ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(x, "XQueryExtension")) : nullptr;
    int major = 0, event = 0, error = 0;
    if (!calls.copy || !calls.display || !calls.drawable || !calls.flush || !setErrorHandler || !queryExtension ||
        !queryExtension(calls.display(), "MIT-SHM", &major, &event, &error)) {
        if (x) SDL_UnloadObject(x);
        return nullptr;
    }
    // Errors of other requests go where they went before.
    putImageRequest = major;
    otherErrors = setErrorHandler(OnError);
    return std::unique_ptr<PartialShow>(new PartialShow(calls, x));
}

PartialShow::~PartialShow() {
    setErrorHandler(otherErrors);
    SDL_UnloadObject(library_);
}

// Where the window's size changed after the drawable last took it, a part may lie outside the picture, and the
// display refuses it. The refusal comes later, and is answered at the next showing.
bool PartialShow::Show(const std::vector<PixelArea>& areas, int height) const {
    const bool wasRefused = refused;
    refused = false;
    void* display = calls_.display();
    const unsigned long drawable = calls_.drawable();
    // OpenGL counts rows from the bottom.
    for (const PixelArea& area : areas) {
        calls_.copy(display, drawable, area.x, height - area.y - area.height, area.width, area.height);
    }
    return !wasRefused;
}

}  // namespace vorandel
