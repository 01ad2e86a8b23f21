#include "lab/bench.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/display/offscreen.h"
#include "engine/display/window.h"
#include "engine/draw/renderer.h"
#include "engine/scene/world.h"
#include "lab/script.h"

namespace vorandel::lab {
namespace {

using Clock = std::chrono::steady_clock;

// Drawing in memory is slow, so only a sample of the frames is drawn there.
constexpr std::size_t kStepsPerFrameInMemory = 60;

struct Scenario {
    std::string_view scene;
    std::string_view script;
};

// Every pop-up and celebration here opens for the first time while the clock runs.
constexpr Scenario kScenarios[] = {
    {"Menu", R"(
        wait 3
        drag 400 0 -500 0
        wait 3
        press buttonLeft
        wait 2
        press ranking
        wait 2
        drag 200 -200 200 150
        wait 1
        press close
        press avatar
        wait 2
        press close
        wait 2
    )"},
    {"Lampora", R"(
        prize MW
        press btApostaMax
        await buy
        press buy
        wait 2
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        celebration starts
        celebration ends
    )"},
    {"LamporaMobile", R"(
        prize MW
        press btApostaMax
        await buy
        press buy
        wait 2
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        wait 12
    )"},
    {"Grimsel", R"(
        reels 10234/16789/13502
        press btApostaMax
        until BONUS
        seed 5
        await exitButton
        press exitButton
        await btLines
        press btJoga
        await btApostaPlus
        reels 55555/55555/55555
        press btJoga
        wait 15
    )"},
};

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return std::round(samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))] * 1000) / 1000;
}

long ResidentMebibytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

std::unique_ptr<Window> OpenWindowIfPossible() {
    try {
        return std::make_unique<Window>("Vorandel bench", false, false);
    } catch (const std::runtime_error& error) {
        std::cerr << "Drawing in memory, which is far slower than a window: " << error.what() << '\n';
        return nullptr;
    }
}

nlohmann::ordered_json Measure(const Scenario& scenario, Window* window) {
    Driver driver;
    driver.Enter("Menu");
    RunScript(driver, "coins 1000000\nset percent 5000.0");
    driver.Enter(scenario.scene);

    Offscreen memory;
    Renderer renderer(World::Current(), window ? static_cast<RenderTarget&>(*window) : memory, Renderer::Pace::Moving);
    // In the game, the first frame of a scene is behind the loading screen.
    renderer.DrawFrame();

    std::vector<double> logic, frames;
    long resident = 0;
    Clock::time_point start;
    driver.onBeforeStep.Connect(renderer, [&] { start = Clock::now(); });
    driver.onStep.Connect(renderer, [&] {
        logic.push_back(Milliseconds(Clock::now() - start));
        if (!window && logic.size() % kStepsPerFrameInMemory != 0) return;
        if (window) window->Poll();
        renderer.DrawFrame();
        frames.push_back(Milliseconds(Clock::now() - start));
        resident = std::max(resident, ResidentMebibytes());
    });
    RunScript(driver, scenario.script);

    return {{"scene", scenario.scene},
            {"logic_ms_p99", Percentile(logic, 0.99)},
            {"frame_ms_p50", Percentile(frames, 0.5)},
            {"frame_ms_p99", Percentile(frames, 0.99)},
            {"frame_ms_max", Percentile(frames, 1)},
            {"rss_mib", resident},
            {"frames", frames.size()},
            {"window", window != nullptr}};
}

}  // namespace

void Bench(std::string_view onlyScene, std::ostream& out) {
    if (!onlyScene.empty() && std::ranges::count(kScenarios, onlyScene, &Scenario::scene) == 0) {
        throw std::invalid_argument("there is no benchmark of " + std::string(onlyScene));
    }
    const std::unique_ptr<Window> window = OpenWindowIfPossible();
    for (const Scenario& scenario : kScenarios) {
        if (onlyScene.empty() || onlyScene == scenario.scene) out << Measure(scenario, window.get()) << std::endl;
    }
}

}  // namespace vorandel::lab
