// What finding a frame's changes costs the game's thread, in a machine at play: Lampora, drawn at every step and
// buying every extra ball.

#include <benchmark/benchmark.h>

#include "bingo/bingo.h"
#include "bingo/shell/painel_auto.h"
#include "engine/display/damage.h"
#include "engine/draw/renderer.h"
#include "foundation/bingo_config.h"
#include "lab/driver.h"
#include "online/services/coins.h"

namespace vorandel {
namespace {

// Takes the frame's triangles and draws nothing.
class NoTarget final : public RenderTarget {
public:
    float Scale() const override { return 1; }
    int AddTexture(int, int) override { return textures_++; }
    void WriteTexture(int, int, int, const Bitmap&) override {}
    void DropTextures() override { textures_ = 0; }
    void DropTexture(int) override {}
    void Draw(const DrawList&) override {}

private:
    int textures_ = 0;
};

void FindChanges(benchmark::State& state) {
    lab::Driver driver;
    driver.Enter("Lampora");
    Coins::Set(1'000'000'000);
    BingoConfig::Instance().XpBidMultiplier = 0;
    Bingo::instance().setqJogadas(kEndlessPlays, Bingo::instance().MaxExtras());
    NoTarget target;
    Renderer renderer(World::Current(), target, Renderer::Pace::Moving);
    Damage damage;
    const Vec2 size = kPictureSize;
    for ([[maybe_unused]] auto frame : state) {
        state.PauseTiming();
        driver.Step();
        renderer.DrawFrame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(damage.Next(renderer.drawList(), static_cast<int>(size.x), static_cast<int>(size.y)));
    }
    state.counters["triangles"] = static_cast<double>(renderer.drawList().indices.size() / 3);
}

BENCHMARK(FindChanges)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorandel
