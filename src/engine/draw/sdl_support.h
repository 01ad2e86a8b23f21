// Ownership of SDL's objects, for the few files that talk to it.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/draw/bitmap.h"

namespace vorandel {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;

// A surface over the bitmap's own pixels, for reading.
SurfacePtr ViewOf(const Bitmap& bitmap);
std::optional<Bitmap> ToBitmap(SurfacePtr surface);

}  // namespace vorandel
