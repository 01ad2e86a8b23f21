// The outcome engines of eight of the bingo machines, which differ only in their tables. Farvelum3's, with its letter
// game, is in farvelum3_raffle_manager.h.
#pragma once

#include "bingo/outcome/raffle_manager.h"
#include "bingo/outcome/stats_parameters.h"

namespace vorandel {

// Four limited levels of one prize a game each, of which the top one picks by weight.
class FourLevelRaffleManager : public RaffleManager {
protected:
    using RaffleManager::RaffleManager;
    void BuildLevels(const StatsParameters::GameLimits& limits, const RoutineTable& routines);
};

// The five machines whose 3x5 cards pay seventeen prizes.
class Rect3x5RaffleManager : public FourLevelRaffleManager {
protected:
    using Limits = StatsParameters::GameLimits StatsParameters::*;
    Rect3x5RaffleManager(RaffleSources sources, std::string_view name, int startNumbersAmount, Limits limits);

private:
    void Configure() final;

    Limits limits_;
};

class LamporaRaffleManager final : public Rect3x5RaffleManager {
public:
    explicit LamporaRaffleManager(RaffleSources sources = {});
};

class LamporaMobileRaffleManager final : public Rect3x5RaffleManager {
public:
    explicit LamporaMobileRaffleManager(RaffleSources sources = {});
};

// Ondessa's perimeter and double triangle lead to bonus games. The engine values them at what the card pays alone, as
// on every other machine; the bonus games' coins, the same at every bet, are won on top.
class OndessaRaffleManager final : public Rect3x5RaffleManager {
public:
    explicit OndessaRaffleManager(RaffleSources sources = {});
};

class Farvelum2RaffleManager final : public Rect3x5RaffleManager {
public:
    explicit Farvelum2RaffleManager(RaffleSources sources = {});
};

class ZelvarRaffleManager final : public Rect3x5RaffleManager {
public:
    explicit ZelvarRaffleManager(RaffleSources sources = {});
};

// The two machines whose cards pay only one line, two lines and the full card.
class LinesRaffleManager : public RaffleManager {
protected:
    struct Rewards {
        int line;
        int twoLines;
        int bingo;
        // How long a full card waits, against the other machines' bingos: a share of the record's wait.
        float bingoWait;
    };

    LinesRaffleManager(RaffleSources sources, std::string_view name, Rewards rewards);

private:
    void Configure() final;
    int BingoWaitPerBid() const final;

    Rewards rewards_;
};

class TessaronRaffleManager final : public LinesRaffleManager {
public:
    explicit TessaronRaffleManager(RaffleSources sources = {});
};

class CorimbaRaffleManager final : public LinesRaffleManager {
public:
    explicit CorimbaRaffleManager(RaffleSources sources = {});
};

class SenquetRaffleManager final : public RaffleManager {
public:
    explicit SenquetRaffleManager(RaffleSources sources = {});

private:
    void Configure() override;
};

}  // namespace vorandel
