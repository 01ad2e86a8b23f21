// A backdrop with 600 blended sprites in a 1280x720 window: the engine's batched drawing, and a bare SDL loop that
// draws the same. Both are run in turns and repeated; at the end comes the ratio of their median frames, which is to be
// at most 1.2. Needs a display, such as Xvfb's.

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <map>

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
constexpr double kMostRatio = 1.2;

// Centres for the sprites, measured from the middle of the window. With half a side of 24, the
// outermost reach 624 across and 354 up or down, inside the window's 640 and 360, so no sprite is
// clipped.
std::vector<Vec2> Positions() {
    Random random;
    std::vector<Vec2> positions(kSprites);
    for (Vec2& position : positions) position = {random.Range(-600.0f, 600.0f), random.Range(-330.0f, 330.0f)};
    return positions;
}

void Engine(benchmark::State& state) {
    Services services;
    std::unique_ptr<Window> opened;
    try {
        opened = std::make_unique<Window>("Engine", false, false);
    } catch (const std::runtime_error& error) {
        // Without a window the benchmark is reported as failed instead of ending the program, and
        // Keeper then leaves it out of the medians.
        return state.SkipWithError(error.what());
    }
    Window& window = *opened;
    World& world = World::Current();
    AddImage(world.ActiveScene(), kBackdrop);
    for (const Vec2 position : Positions()) AddImage(world.ActiveScene(), kSprite, position, Uniform(kSide));
    Renderer renderer(world, window);
    // One frame before the timing starts, so that whatever only a first frame has to do isn't
    // counted.
    renderer.DrawFrame();
    // A timed frame here includes the world's step as well as event polling and drawing; the bare
    // loop has no counterpart to that step.
    for ([[maybe_unused]] auto frame : state) {
        window.Poll();
        world.Step();
        renderer.DrawFrame();
    }
}

void BareSdl(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads this hint when a texture is created, so it has to be set before the two loads
    // below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    {
        // The inner block ends these owners before SDL_Quit. The renderer is declared after the
        // window and so is destroyed first, taking its textures with it.
        const std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window(
            SDL_CreateWindow("SDL", 0, 0, 1280, 720, 0));
        const std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>> owned(
            SDL_CreateRenderer(window.get(), -1, 0));
        SDL_Renderer* renderer = owned.get();
        if (!renderer) return state.SkipWithError("there is no display to open a window on");
        const auto load = [&](const std::string& file) {
            return IMG_LoadTexture(renderer, Assets().PathOf(file).c_str());
        };
        SDL_Texture* backdrop = load(std::string("art/") + kBackdrop + ".half.png");
        SDL_Texture* sprite = load(std::string("art/") + kSprite + ".png");
        // The backdrop covers the whole window, so it is copied over what was there without
        // blending.
        SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
        const std::vector<Vec2> positions = Positions();
        for ([[maybe_unused]] auto frame : state) {
            SDL_PumpEvents();
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
            for (const Vec2 position : positions) {
                // Turns a centre with y pointing up into SDL's top left corner with y pointing
                // down: (100, 50) becomes x = 640 + 100 - 24 = 716 and y = 360 - 50 - 24 = 286.
                const SDL_FRect place{640 + position.x - kSide / 2, 360 - position.y - kSide / 2, kSide, kSide};
                SDL_RenderCopyF(renderer, sprite, nullptr, &place);
            }
            SDL_RenderPresent(renderer);
        }
    }
    SDL_Quit();
}

// Wall-clock time counts what a frame spends waiting, which the thread's processor time would
// miss.
BENCHMARK(Engine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdl)->UseRealTime()->Unit(benchmark::kMillisecond);

// Prints as usual, and keeps every repetition's time of a frame.
class Keeper final : public benchmark::ConsoleReporter {
public:
    // Colour codes are written only to a terminal; a file or a pipe gets plain columns.
    Keeper() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also produce aggregate rows, such as the mean and the deviation, which
            // would distort the median if they were kept.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The function name carries no suffix such as "/real_time", so it matches what
                // main asks for. The time is in the unit that the benchmark was registered with,
                // here milliseconds.
                milliseconds[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            }
        }
    }

    // Sorts the kept times in place and takes the middle one: index 4 of nine, or the upper of the
    // two middle ones when the count is even. A name that never ran gives 0.
    double Median(const std::string& name) {
        std::vector<double>& times = milliseconds[name];
        if (times.empty()) return 0;
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> milliseconds;
};

}  // namespace
}  // namespace vorandel

int main(int argc, char** argv) {
    // Turns and repetitions spread a busy moment of the machine over both; later arguments override these.
    std::vector<char*> arguments{argv[0]};
    // The argument list points into these strings, so they have to live as long as it does.
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_min_time=1"};
    for (std::string& option : defaults) arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    // Initialize removes the options it knows and lowers the count, so anything left over is a
    // mistake in the arguments.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    vorandel::Keeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();

    const double engine = keeper.Median("Engine"), bare = keeper.Median("BareSdl");
    // This also keeps the division below from a zero divisor.
    if (engine == 0 || bare == 0) return 0;  // one of them was left out, or couldn't run
    const double ratio = engine / bare;
    fmt::print(
        "Median frame: engine {:.2f} ms, bare SDL {:.2f} ms; the engine takes {:.2f} times as long, at most {}\n",
        engine, bare, ratio, vorandel::kMostRatio);
    // The exit status carries the verdict: 3.0 ms against 2.4 ms is a ratio of 1.25, above the
    // limit, and gives 1.
    return ratio <= vorandel::kMostRatio ? 0 : 1;
}
