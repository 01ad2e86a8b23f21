/*
 * Sets up the machines' outcome engines from tables of levels, prizes, rewards and routines. A
 * constructor passes the draw size and bingo reward to RaffleManager, stores what its own
 * Configure reads and then calls Initialize, which calls Configure and builds the draw's prize
 * list and the limiter from the result. Within Configure the levels come first, because AddPrize
 * and GetLevel look them up. The 3x5 engines share one prize table and differ in name, start draw
 * and limits; the two line engines share another and differ in rewards and bingo wait.
 */
#include "bingo/outcome/machine_raffle_managers.h"

#include <cmath>

#include "bingo/rules/card_table.h"
#include "foundation/cards/patterns.h"

namespace vorandel {
namespace {

constexpr int kLimiterPeriod = 10;
constexpr int kShortDraw = 30;
constexpr int kLongDraw = 33;
// The lines machines make a line in one game of twenty at most.
constexpr int kLinesPeriod = 20;
// Share times period is the limiter's count: 0.05 of 20 games is one paying game.
constexpr float kLinesShare = 0.05F;
// Of the record's wait for a bingo.
constexpr float kTessaronBingoWait = 1.0F;
constexpr float kCorimbaBingoWait = 4.3F;

constexpr char LINHA_TOPO[] = "Linha Topo";
constexpr char LINHA_MEIO[] = "Linha Meio";
constexpr char LINHA_BAIXO[] = "Linha Baixo";

// What the engine counts for a pattern is what the cards pay for it.
int Pays(PatternId id) { return kLamporaCard[id].pays; }

}  // namespace

void FourLevelRaffleManager::BuildLevels(const StatsParameters::GameLimits& limits, const RoutineTable& routines) {
    // This also puts levels 2 and 3 under the low rate cap and level 4 under the high one. Those
    // caps stay; the limits and routines set below come on top or replace the defaults.
    BuildAndAddLevels(4);
    int index = 1;
    // Level 1 gets 0, which the limiter takes as no limit. For the others the value is a share of
    // the period: 0.2 of ten games would allow two.
    for (const double limit : {0.0, limits.Level2, limits.Level3, limits.Level4}) {
        Level& level = *GetLevel(index++);
        level.Limit = static_cast<float>(limit);
        level.PrizeLimitSingleGame = 1;
    }
    MaxLevel().UseWeights = true;
    // The default routines for four levels play level 4 once in ten games. The machine's own
    // replace them entirely, and can only be set once the levels exist.
    SetRoutines(routines);
}

Rect3x5RaffleManager::Rect3x5RaffleManager(RaffleSources sources, std::string_view name, int startNumbersAmount,
                                           Limits limits)
    : FourLevelRaffleManager(std::move(sources), name,
                             {.startNumbersAmount = startNumbersAmount,
                              .bingoReward = Pays(PatternId::Full),
                              .levelLimiterPeriodSize = kLimiterPeriod}),
      limits_(limits) {
    // Has to come last, since Configure reads limits_. RaffleManager's constructor cannot make the
    // call itself: a virtual call there would not reach this class.
    Initialize();
}

// Each routine below spreads ten games as two at level 1, three at level 2, two at level 3 and
// three at level 4; only the order differs.
void Rect3x5RaffleManager::Configure() {
    using namespace rect3x5;
    using enum PatternId;
    struct Row {
        const char* name;
        int level;
        CellSet cells;
        PatternId paysAs;
        Offer offer;
        int weight = 0;
        bool major = false;
        float chanceInExtras = 1;
    };
    // clang-format off
    static constexpr RoutineTable kRoutines = {{
        {1, 2, 4, 3, 1, 4, 2, 3, 2, 4},
        {3, 1, 4, 2, 4, 2, 3, 4, 1, 2},
        {2, 1, 4, 3, 4, 3, 2, 4, 2, 1},
    }};
    // Weights matter only at level 4, the one level that picks by weight: 2, 2 and 1 give
    // Perímetro two picks in five and MW one. The other levels pick evenly, so their 0 has no
    // effect, but a level 4 row left at 0 would never be picked.
    static constexpr Row kPrizes[] = {
        {"Perímetro",           4, kPerimetro,        Perimetro, Offer::Opens, 2, true},
        {"Duplo Triângulo",     4, kAlmost,           Almost,    Offer::Opens, 2, true},
        {"MW",                  4, kMira,             Mira,      Offer::Opens, 1, false, 0.2F},
        {"Linha Dupla 1",       3, kLinha1 | kLinha2, Dupla,     Offer::Opens},
        {"Linha Dupla 2",       3, kLinha2 | kLinha3, Dupla,     Offer::Opens},
        {"Linha Dupla 3",       3, kLinha1 | kLinha3, Dupla,     Offer::Opens},
        {"M",                   3, kM,                M,         Offer::Opens},
        {"W",                   3, kW,                W,         Offer::Opens},
        {"Quad",                2, kQuadrado,         Quadrado,  Offer::Opens},
        {"Duplo X",             2, kGrade,            Grade,     Offer::Opens},
        {"Triângulo",           2, kPiramide,         Piramide,  Offer::Opens},
        {"Triângulo Invertido", 2, kTriangulo,        Triangulo, Offer::Opens},
        {"Cruz",                2, kCruz,             Cruz,      Offer::No},
        {"V",                   1, kV,                V,         Offer::No},
        {"V Invertido",         1, kV2,               V2,        Offer::No},
        {LINHA_TOPO,            1, kLinha1,           Linha1,    Offer::No},
        {LINHA_MEIO,            1, kLinha2,           Linha2,    Offer::No},
        {LINHA_BAIXO,           1, kLinha3,           Linha3,    Offer::No},
    };
    // clang-format on
    BuildLevels(StatsParameters::Instance().*limits_, kRoutines);
    // The full card joins no level, so SelectPrizeToGain cannot hand it out in a routine game.
    SetBingoPrize(kFull);
    for (const Row& row : kPrizes) {
        const Prize& prize =
            AddPrize(row.level, {row.name, row.cells, Pays(row.paysAs), row.weight, row.chanceInExtras}, row.offer);
        // The major list holds addresses, so it needs the kept prize that AddPrize returns, not a
        // copy.
        if (row.major) AddMajorPrize(prize);
    }
}

LamporaRaffleManager::LamporaRaffleManager(RaffleSources sources)
    : Rect3x5RaffleManager(std::move(sources), "LamporaRaffleManager", kShortDraw, &StatsParameters::LamporaLimits) {}

LamporaMobileRaffleManager::LamporaMobileRaffleManager(RaffleSources sources)
    : Rect3x5RaffleManager(std::move(sources), "LamporaMobileRaffleManager", kShortDraw,
                           &StatsParameters::LamporaMobileLimits) {}

// Ondessa has no limits of its own.
OndessaRaffleManager::OndessaRaffleManager(RaffleSources sources)
    : Rect3x5RaffleManager(std::move(sources), "OndessaRaffleManager", kLongDraw,
                           &StatsParameters::LamporaMobileLimits) {}

Farvelum2RaffleManager::Farvelum2RaffleManager(RaffleSources sources)
    : Rect3x5RaffleManager(std::move(sources), "Farvelum2RaffleManager", kShortDraw,
                           &StatsParameters::Farvelum2Limits) {}

ZelvarRaffleManager::ZelvarRaffleManager(RaffleSources sources)
    : Rect3x5RaffleManager(std::move(sources), "ZelvarRaffleManager", kLongDraw, &StatsParameters::ZelvarLimits) {}

LinesRaffleManager::LinesRaffleManager(RaffleSources sources, std::string_view name, Rewards rewards)
    : RaffleManager(
          std::move(sources), name,
          {.startNumbersAmount = kLongDraw, .bingoReward = rewards.bingo, .levelLimiterPeriodSize = kLinesPeriod}),
      rewards_(rewards) {
    // Configure reads rewards_, which must be set by now.
    Initialize();
}

void LinesRaffleManager::Configure() {
    using namespace rect3x5;
    // Level 1 gets one prize a game and no rate cap, level 2 the high cap. The default routines
    // for two levels give each of them five games in ten.
    BuildAndAddLevels(2);
    // A line pays sixteen bets, and the cap counts the bet per card: it would stop nearly every one.
    GetLevel(1)->Limit = kLinesShare;
    SetBingoPrize(kFull);
    AddPrize(2, {"Linha Dupla 1", kLinha1 | kLinha2, rewards_.twoLines}, Offer::Opens);
    AddPrize(2, {"Linha Dupla 2", kLinha2 | kLinha3, rewards_.twoLines}, Offer::Opens);
    AddPrize(2, {"Linha Dupla 3", kLinha1 | kLinha3, rewards_.twoLines}, Offer::Opens);
    AddPrize(1, {LINHA_TOPO, kLinha1, rewards_.line}, Offer::No);
    AddPrize(1, {LINHA_MEIO, kLinha2, rewards_.line}, Offer::No);
    AddPrize(1, {LINHA_BAIXO, kLinha3, rewards_.line}, Offer::No);
}

int LinesRaffleManager::BingoWaitPerBid() const {
    // Naming the base class reaches the record's value, where a plain call would recurse. A record
    // of 100 becomes 430 at a share of 4.3 and stays 100 at 1.
    return static_cast<int>(std::lround(rewards_.bingoWait * static_cast<float>(RaffleManager::BingoWaitPerBid())));
}

// Tessaron's engine counts a quarter of what its card pays. Its books take what the card paid once a game is over, so
// the quarter lets the start draw place more than its cap allows and leaves little for the extra balls.
TessaronRaffleManager::TessaronRaffleManager(RaffleSources sources)
    : LinesRaffleManager(std::move(sources), "TessaronRaffleManager",
                         {.line = 4, .twoLines = 100, .bingo = 1000, .bingoWait = kTessaronBingoWait}) {}

// Corimba's full card pays as much as Tessaron's and comes more easily by its extra balls: it waits longer.
CorimbaRaffleManager::CorimbaRaffleManager(RaffleSources sources)
    : LinesRaffleManager(std::move(sources), "CorimbaRaffleManager",
                         {.line = 16, .twoLines = 400, .bingo = 4000, .bingoWait = kCorimbaBingoWait}) {}

SenquetRaffleManager::SenquetRaffleManager(RaffleSources sources)
    : RaffleManager(std::move(sources), "SenquetRaffleManager",
                    {.startNumbersAmount = kLongDraw, .bingoReward = 1000}) {
    Initialize();
}

void SenquetRaffleManager::Configure() {
    using namespace piramide;
    // One side is played at level 1 without a rate cap, two sides at level 2 under the low cap and
    // all three at level 3 under the high cap. No level here uses weights, so the prizes of a
    // level are equally likely.
    BuildAndAddLevels(3);
    AddPrize(1, {"Lado A", kLadoA, 3}, Offer::No);
    AddPrize(1, {"Lado B", kLadoB, 3}, Offer::No);
    AddPrize(1, {"Lado C", kLadoC, 3}, Offer::No);
    AddPrize(2, {"2 Lados - AB", kLadoA | kLadoB, 70}, Offer::Opens);
    AddPrize(2, {"2 Lados - AC", kLadoA | kLadoC, 70}, Offer::Opens);
    AddPrize(2, {"2 Lados - BC", kLadoB | kLadoC, 70}, Offer::Opens);
    AddPrize(3, {"3 Lados", kLadoA | kLadoB | kLadoC, 200}, Offer::Opens);
    SetBingoPrize(kFull);
}

}  // namespace vorandel
