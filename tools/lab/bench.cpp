#include "lab/bench.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "bingo/cartela.h"
#include "engine/display/offscreen.h"
#include "engine/display/window.h"
#include "engine/draw/renderer.h"
#include "engine/scene/world.h"
#include "foundation/screens/game_screen.h"
#include "lab/launch_check.h"
#include "lab/script.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_d_triangulo.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ostra.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_perimetro_ondira.h"
#include "slot/slot_effects.h"

namespace vorandel::lab {
namespace {

using Clock = std::chrono::steady_clock;

// Drawing in memory is slow, so only a sample of the frames is drawn there.
constexpr std::size_t kStepsPerFrameInMemory = 60;
// What opens is judged by its worst frame over this many steps from the one in which it appears...
constexpr std::size_t kStepsOfAnOpening = 30;
// ...against the usual frame over these, while it is open. A jolt is longer than a refresh of a 60 Hz display, and
// than twice that usual frame: a pop-up that is slow to draw is slow for as long as it is open, and on a slow machine
// every frame is longer than a refresh.
constexpr std::size_t kStepsAroundAnOpening = 90;
constexpr double kHitchMilliseconds = 16;
constexpr double kHitchOverUsual = 2;
constexpr std::string_view kLaunch = "Launch";

struct Scenario {
    std::string_view name;
    std::string_view scene;
    std::string_view script;
};

// Each scene at its busiest: every pop-up, celebration and bonus game here opens for the first time while the clock
// runs, and is timed on its own.
constexpr Scenario kScenarios[] = {
    {"Menu", "Menu", R"(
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
        wait 1
        press buyCoins
        await pack1/ButtonBuy
        wait 1
        press close
        wait 1
        press more
        wait 1
        press settings
        wait 2
        press close
        wait 2
    )"},
    {"Lampora", "Lampora", R"(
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
        celebration starts
        celebration ends
    )"},
    // The double's banner stays until it is stopped, and the full card's takes its place at once.
    {"Tessaron", "Tessaron", R"(
        prize Linha Dupla 1
        press btApostaMax
        await buy
        press buy
        await buy
        press buy
        await cancel
        press cancel
        await cancel
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        celebration starts
        celebration ends
    )"},
    // A double line with extra balls bought, then a full card, whose cabinet-wide mine is the busiest moment. At the
    // highest bet the full card may come within the jackpot's balls, whose banner says something else.
    {"Corimba", "Corimba", R"(
        prize Linha Dupla 1
        press btApostaMax
        await buy
        press buy
        await cancel
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        celebration starts
        celebration ends
    )"},
    // The border with extra balls bought, then the jackpot, whose rays and coins over the card are the busiest moment.
    {"Senquet", "Senquet", R"(
        prize 3 Lados
        press btApostaMax
        await buy
        press buy
        await cancel
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        celebration starts
        celebration ends
    )"},
    // A double line bought into with extra balls, then a full card with its banner and seahorse over the cards.
    {"Ondessa", "Ondessa", R"(
        prize Linha Dupla 1
        press btApostaMax
        await buy
        press buy
        wait 1
        press buy
        await cancel
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        celebration starts
        celebration ends
    )"},
    // Ondessa's bonus games, each from the prize that leads to it: every row of the perimeter picked, oysters
    // opened until an empty one, and the wheel's whole spin.
    {"Ondessa perimeter", "Ondessa", R"(
        prize Perímetro
        seed 3
        press btJoga
        await buy
        wait 2
        press cancel
        await linha1_0
        press linha1_2
        wait 0.7
        press linha2_4
        wait 0.7
        press linha3_1
        wait 0.7
        press linha4_6
        wait 0.7
        press linha5_3
        wait 4
    )"},
    {"Ondessa oysters", "Ondessa", R"(
        prize Duplo Triângulo
        seed 3
        press btJoga
        await buy
        wait 2
        press cancel
        await ostra0
        press ostra0
        wait 0.8
        press ostra5
        wait 0.8
        press ostra2
        wait 0.8
        press ostra7
        wait 4
    )"},
    {"Ondessa wheel", "Ondessa", R"(
        prize Duplo Triângulo
        seed 5
        press btJoga
        await buy
        wait 2
        press cancel
        await botao
        press botao
        wait 14
    )"},
    // A mira bought into with extra balls, its door banner and the free plays it earns, then a full card's.
    {"Zelvar", "Zelvar", R"(
        prize MW
        press btApostaMax
        await buy
        press buy
        wait 3
        await cancel
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        wait 12
    )"},
    // The sight bought into with extra balls, the shelf and the fence, then a full card and its glow.
    {"Farvelum2", "Farvelum2", R"(
        prize MW
        press btApostaMax
        await buy
        press buy
        wait 3
        await cancel
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        wait 12
    )"},
    // A skipped draw one short of the bingo with its peek and extra balls, then a letter with its big letter, then a
    // full card at the jackpot's bet.
    {"Farvelum3", "Farvelum3", R"(
        prize Almost
        press btApostaMax
        wait 0.5
        press btJoga
        await buy
        press buy
        await btFilar
        press btFilar
        wait 0.6
        press btFilar
        wait 0.6
        press btFilar
        wait 3
        await cancel
        press cancel
        await btApostaPlus
        prize Letra F
        press btJoga
        wait 8
        await cancel
        press cancel
        await btApostaPlus
        prize Bingo
        press btJoga
        wait 12
    )"},
    {"LamporaMobile", "LamporaMobile", R"(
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
    // Spins, the wheel, and a long line of mushrooms.
    {"Grimsel", "Grimsel", R"(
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
    {"Grimsel jackpot", "Grimsel", R"(
        reels 01234/66666/23401
        press btApostaMax
        wait 10
    )"},
    {"Grimsel strawberry", "Grimsel", R"(
        reels 01230/44442/23501
        press btApostaMax
        until BONUS
        seed 1
        await morango7
        press morango7
        wait 0.6
        press morango0
        wait 0.6
        press morango3
        wait 0.6
        press morango10
        await btLines
        wait 1
    )"},
    {"Grimsel cauldron", "Grimsel", R"(
        reels 01230/99912/23501
        press btApostaMax
        until BONUS
        seed 17
        await caldeira1
        press caldeira1
        wait 2
        seed 4
        until x1000
        key m
        await btLines
        wait 1
    )"},
    {"Grimsel dice", "Grimsel", R"(
        reels 20134/26789/23501
        press btApostaMax
        until BONUS
        seed 4
        await dado1
        press dado1
        wait 0.6
        await btLines
        wait 1
    )"},
    {"Grimsel double", "Grimsel", R"(
        reels 12345/00307/45612
        press btJoga
        wait 2
        seed 1
        press btLines
        await morango0
        press morango0
        wait 1.2
        press morango3
        wait 1.2
        press close
        await btJoga
        wait 1
    )"},
};

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return Rounded(samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))]);
}

long ResidentMebibytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

// Pixels that a frame fills, as screens of the target: what it costs without a graphics card.
double FilledScreens(const DrawList& list, float scale) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                   c = list.vertices[list.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area / (kPictureSize.x * kPictureSize.y * scale * scale);
}

// The root of each bonus game that a machine's scene holds, while it is shown.
void AddBonusGamesShown(std::set<std::string>& open) {
    const World& world = World::Current();
    for (const auto* game : world.FindAll<BonusPerimetroOndira>()) open.insert("bonus " + game->node().name);
    for (const auto* game : world.FindAll<BonusOstra>()) open.insert("bonus " + game->node().name);
    for (const auto* game : world.FindAll<BonusDTriangulo>()) open.insert("bonus " + game->node().parent()->name);
}

// What is open now: screens and pop-ups, celebrations on the cards, the slot's jackpot banner and bonus games.
std::set<std::string> OpenNow(const std::set<std::string>& overlays) {
    const World& world = World::Current();
    std::set<std::string> open = overlays;
    for (const Screen* screen : world.FindAll<Screen>()) {
        if (screen->IsShowing()) open.insert("screen " + screen->node().name);
    }
    for (const Cartela* card : world.FindAll<Cartela>()) {
        if (!card->IsPlayingPremioAnimation()) continue;
        const Node* celebration = card->celebration();
        open.insert("celebration " + (celebration ? celebration->name : std::string("of a card")));
    }
    for (const SlotEffects* effects : world.FindAll<SlotEffects>()) {
        if (effects->banner && effects->banner->activeInHierarchy()) open.insert("celebration banner");
    }
    AddBonusGamesShown(open);
    return open;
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
    RenderTarget& target = window ? static_cast<RenderTarget&>(*window) : memory;
    Renderer renderer(World::Current(), target, Renderer::Pace::Moving);
    // In the game, the first frame of a scene is behind the loading screen.
    renderer.DrawFrame();

    struct Opening {
        std::size_t firstStep;
        double worstFrame = 0, worstLogic = 0, worstPaint = 0;
        std::vector<double> around;
    };
    std::set<std::string> overlays;
    World::Current().onSceneLoaded.Connect(renderer, [&](const std::string& name, LoadMode mode) {
        if (mode == LoadMode::Additive) overlays.insert("bonus " + name);
    });
    const std::set<std::string> openBefore = OpenNow(overlays);
    std::map<std::string, Opening> openings;

    std::vector<double> logic, frames, filled, batches;
    long resident = 0;
    std::size_t textureBytes = 0;
    Clock::time_point start;
    driver.onBeforeStep.Connect(renderer, [&] { start = Clock::now(); });
    // Drawn as the game draws, while the step's commit goes to the disk.
    driver.onStepped.Connect(renderer, [&] {
        const std::size_t step = logic.size();
        logic.push_back(Milliseconds(Clock::now() - start));
        double frame = 0;
        if (window || step % kStepsPerFrameInMemory == 0) {
            if (window) window->Poll();
            renderer.DrawFrame();
            frame = Milliseconds(Clock::now() - start);
            frames.push_back(frame);
            filled.push_back(FilledScreens(renderer.drawList(), target.Scale()));
            batches.push_back(static_cast<double>(renderer.drawList().batches.size()));
            resident = std::max(resident, ResidentMebibytes());
            textureBytes = std::max(textureBytes, renderer.textureBytes());
        }
        // Outside the clock.
        for (const std::string& open : OpenNow(overlays)) {
            if (!openBefore.contains(open)) openings.try_emplace(open, Opening{step});
        }
        for (auto& [name, opening] : openings) {
            if (frame > 0 && step < opening.firstStep + kStepsAroundAnOpening) opening.around.push_back(frame);
            if (step >= opening.firstStep + kStepsOfAnOpening) continue;
            opening.worstFrame = std::max(opening.worstFrame, frame);
            opening.worstLogic = std::max(opening.worstLogic, logic.back());
            if (frame > 0) opening.worstPaint = std::max(opening.worstPaint, renderer.paintTime().count());
        }
    });
    RunScript(driver, scenario.script);

    nlohmann::ordered_json opened = nlohmann::ordered_json::object();
    int hitches = 0;
    for (const auto& [name, opening] : openings) {
        const double usual = Percentile(opening.around, 0.5);
        opened[name] = {{"frame_ms", Rounded(opening.worstFrame)},
                        {"logic_ms", Rounded(opening.worstLogic)},
                        {"paint_ms", Rounded(opening.worstPaint)},
                        {"open_frame_ms_p50", usual}};
        hitches += opening.worstFrame > std::max(kHitchMilliseconds, kHitchOverUsual * usual);
    }
    return {{"scene", scenario.name},
            {"logic_ms_p99", Percentile(logic, 0.99)},
            {"frame_ms_p50", Percentile(frames, 0.5)},
            {"frame_ms_p99", Percentile(frames, 0.99)},
            {"frame_ms_max", Percentile(frames, 1)},
            {"first_opens_worst", opened},
            {"first_open_hitches", window ? nlohmann::ordered_json(hitches) : nullptr},
            {"filled_screens_p50", Percentile(filled, 0.5)},
            {"batches_p50", Percentile(batches, 0.5)},
            {"batches_max", Percentile(batches, 1)},
            {"rss_mib", resident},
            {"texture_mib", textureBytes >> 20},
            {"frames", frames.size()},
            {"window", window != nullptr}};
}

}  // namespace

void Bench(std::string_view onlyScene, std::ostream& out) {
    const bool known =
        onlyScene.empty() || onlyScene == kLaunch || std::ranges::count(kScenarios, onlyScene, &Scenario::name) > 0;
    if (!known) throw std::invalid_argument("there is no benchmark of " + std::string(onlyScene));
    if (onlyScene != kLaunch) {
        const std::unique_ptr<Window> window = OpenWindowIfPossible();
        for (const Scenario& scenario : kScenarios) {
            if (onlyScene.empty() || onlyScene == scenario.name) out << Measure(scenario, window.get()) << std::endl;
        }
    }
    if (onlyScene.empty() || onlyScene == kLaunch) out << CheckLaunch() << std::endl;
}

}  // namespace vorandel::lab
