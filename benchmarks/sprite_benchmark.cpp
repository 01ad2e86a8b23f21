// A backdrop with 600 blended sprites in a window: through the engine, and in a bare SDL loop for scale.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/display/window.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sdl_support.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace vorandel {
namespace {

constexpr const char* kBackdrop = "posters/lampora";
constexpr const char* kSprite = "kit/coin";
constexpr int kSprites = 600;
constexpr float kSide = 48;

std::vector<Vec2> Positions() {
    Random random;
    std::vector<Vec2> positions(kSprites);
    for (Vec2& position : positions) position = {random.Range(-600.0f, 600.0f), random.Range(-330.0f, 330.0f)};
    return positions;
}

void Engine(benchmark::State& state) {
    Services services;
    Window window("Engine", false, false);
    World& world = World::Current();
    AddImage(world.ActiveScene(), kBackdrop);
    for (const Vec2 position : Positions()) AddImage(world.ActiveScene(), kSprite, position, Uniform(kSide));
    Renderer renderer(world, window);
    renderer.DrawFrame();
    for ([[maybe_unused]] auto frame : state) {
        window.Poll();
        world.Step();
        renderer.DrawFrame();
    }
}

void BareSdl(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    {
        const std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window(
            SDL_CreateWindow("SDL", 0, 0, 1280, 720, 0));
        const std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>> owned(
            SDL_CreateRenderer(window.get(), -1, 0));
        SDL_Renderer* renderer = owned.get();
        const auto load = [&](const std::string& file) {
            return IMG_LoadTexture(renderer, Assets().PathOf(file).c_str());
        };
        SDL_Texture* backdrop = load(std::string("art/") + kBackdrop + ".half.png");
        SDL_Texture* sprite = load(std::string("art/") + kSprite + ".png");
        SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
        const std::vector<Vec2> positions = Positions();
        for ([[maybe_unused]] auto frame : state) {
            SDL_PumpEvents();
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
            for (const Vec2 position : positions) {
                const SDL_FRect place{640 + position.x - kSide / 2, 360 - position.y - kSide / 2, kSide, kSide};
                SDL_RenderCopyF(renderer, sprite, nullptr, &place);
            }
            SDL_RenderPresent(renderer);
        }
    }
    SDL_Quit();
}

BENCHMARK(Engine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdl)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorandel
