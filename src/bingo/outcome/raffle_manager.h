// The outcome engine of a bingo machine. Balls are not drawn by chance: before each game the engine decides which
// prizes the cards may complete, places the numbers that complete them and fills up with numbers that complete
// nothing; then it decides every extra ball as it is bought. Each machine's subclass supplies the prizes.
//
// raffle_manager.cpp holds the set-up and the books, raffle_manager_draw.cpp the choice of balls.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "bingo/outcome/data_bridge.h"
#include "bingo/outcome/draw.h"
#include "bingo/outcome/history.h"
#include "bingo/outcome/level.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"

namespace vorandel {

// Where an engine gets its chance and its memory from. By default, the game's own.
struct RaffleSources {
    Random& random = SharedRandom();
    std::shared_ptr<IDataBridge> store = std::make_shared<PrefsDataBridge>();
};

class RaffleManager : public Object {
public:
    using Card = outcome::Card;
    using Level = outcome::Level;
    using Prize = outcome::Prize;
    using Prizes = outcome::Prizes;
    using PrizeInCard = outcome::PrizeInCard;

    static constexpr char Tag[] = "RaffleManager";
    static constexpr int ACCUMULATED_NUMBERS_AMOUNT = 30;  // a placed jackpot lies within this many balls

    // A development switch that places the chosen prizes in place of the routine's. Indexed like GetPrizes.
    struct TestParameters {
        bool Enabled = false;
        std::vector<bool> PrizesEnabled;
    };

    // The most recently made engine, while it lives.
    static RaffleManager* Instance();
    template <class Engine>
    static Engine* GetInstance() {
        return dynamic_cast<Engine*>(Instance());
    }

    Signal<> OnGameStarted;
    Signal<int> OnGameFinished;
    Signal<const Prizes&> OnPrizesUpdate;
    Signal<const std::vector<PrizeInCard>&> OnRaffledPrizesUpdate;
    TestParameters CurrentTestParameters;

    // Every card of the machine, open or closed, each as its numbers in cell order.
    void SetCards(const std::vector<std::vector<int>>& cards);
    // A new game at `bid` per card: its start balls, then zeros up to TotalNumbers. Open cards make no difference.
    std::vector<int> StartRaffle(int bid, int cardsAmount);
    // One extra ball, bought for `bid` coins; -1 when no card number is left.
    int RaffleExtra(int bid);
    // The balls so far, followed by the other card numbers at random. For after the offer has closed.
    std::vector<int> GetAllRaffledNumbers();
    // Books what the machine pays for the whole game. Only the first call for a game counts.
    void FinishGame(int gain = 0);
    // What a top prize placed in this game took out of the books, which the game's gain is booked less.
    int BooksOffset() const { return gainToDecrease_; }
    // A game that an earlier run of the application charged at `bid` and never finished, so that FinishGame books its
    // gain where that run would have: in the group of its bid, less `booksOffset`.
    void ResumeGame(int bid, int booksOffset);

    // The machine's jackpot test. It doesn't hold the jackpot back: only AccumulatedAvailable does.
    void SetAccumulatedActive(bool active) { bingoPrize_.Active = active; }
    void SetAccumulatedEnabled(bool enabled) { accumulatedEnabled_ = enabled; }
    void SetBingoReward(int reward) { bingoReward_ = reward; }

    virtual int TotalNumbers() const { return static_cast<int>(draw_.GameNumbers().size()); }
    // The letter game's current letter, on an engine whose machine has one; nothing otherwise.
    virtual int Letter() const { return 0; }
    virtual void SetLetter(int /*letter*/) {}
    int StartNumbersAmount() const { return startNumbersAmount_; }
    int ExtraNumbersAmount() const { return extraNumbersAmount_; }
    int RewardMultiplier() const { return rewardMultiplier_; }
    int GetNumbersRaffled() const { return numbersRaffled_; }
    bool HasMoreNumbers() const { return numbersRaffled_ < startNumbersAmount_ + extraNumbersAmount_; }
    bool AccumulatedRaffled() const { return accumulatedRaffled_; }  // the jackpot was placed in this game
    int GameCount() const { return gameCount_; }
    const std::optional<outcome::CurrentLuckMode>& ActualLuckMode() const { return currentLuckMode_; }

    const std::vector<const Card*>& GetCards() const { return draw_.Cards(); }  // in this game's order
    CellSet FreeCells() const { return draw_.FreeCells(); }
    const Prizes& GetPrizes() const { return draw_.GetPrizes(); }  // by level, then the full card
    std::vector<PrizeInCard> GetRaffledPrizes(bool removeInnerPrizes) const {
        return draw_.GetRaffledPrizes(removeInnerPrizes);
    }
    bool IsExtraOpenerPrize(const Prize& prize) const;
    Level* GetLevel(int index) const;
    Level& MaxLevel() const { return *levels_.back(); }
    const Level* GetLevelOfPrize(const Prize& prize) const;
    void UpdateLevelLimiter() { levelLimiter_.NewGame(); }

    // The books. "Instant" figures count what the running game has placed so far.
    outcome::Statistics::Group& StatisticsGroup() { return statistics_[statisticsGroupLevel_]; }
    int TotalSpent() { return StatisticsGroup().TotalSpent; }
    int GlobalTotalSpent() const { return statistics_.GlobalTotalSpent; }
    int InstantTotalGain();
    int GlobalInstantTotalGain();
    float InstantGainRate();
    float PredictGainRate(int reward = 0);
    int StatisticsGroupBalance();
    int GlobalBalance();
    const outcome::MaxRate& StaticMaxRate() const { return staticMaxRate_; }
    const outcome::MaxRate& LowMaxRate() const { return lowMaxRate_; }
    const outcome::MaxRate& HighMaxRate() const { return highMaxRate_; }
    float MaxRateValue() const;
    virtual bool BingoAvailable();
    virtual bool AccumulatedAvailable();

protected:
    // How far the player must be down, in bets per bid, before a bingo may come.
    virtual int BingoWaitPerBid() const;

    // What placing or removing a number does to the mark that the game's gain must be worked out again.
    enum class FlagChangeTo { NotChange, True, False };
    enum class Offer { No, Opens };  // whether a prize's near miss counts as opening the extra-ball offer

    using RoutineLevels = std::array<int, 10>;  // the level index of each game
    using RoutineTable = std::array<RoutineLevels, 3>;

    struct Settings {
        int startNumbersAmount = 0;
        int extraNumbersAmount = 0;
        int bingoReward = 0;             // times the bet per card
        int levelLimiterPeriodSize = 0;  // 0 for no limiter
        CellSet freeCells;               // drawn on every card from the start, such as a free centre
    };

    // `name` is the subclass's, for the log. Its constructor ends with Initialize, which calls Configure.
    RaffleManager(RaffleSources sources, std::string_view name, const Settings& settings);
    void Initialize();
    virtual void Configure() = 0;

    Level& AddLevel(int index);
    // Two, three or four levels with their caps and routines.
    void BuildAndAddLevels(int amount);
    void SetRoutines(const RoutineTable& routines);
    const Prize& KeepPrize(Prize prize);
    const Prize& AddPrize(int level, Prize prize, Offer offer);
    void SetBingoPrize(CellSet cells);
    // Tried on a card before the top level's own pick, highest reward first.
    void AddMajorPrize(const Prize& prize);
    void AddExtraOpenerPrize(const Prize& prize) { extraOpenerPrizes_.push_back(&prize); }
    void RemoveExtraOpenerPrize(const Prize& prize);
    void SetProhibited(const Prize& prize, bool prohibited);
    void UpdatePrizes();

    virtual void AddSpent(int spent);
    virtual void TryToInsertAnyPrize(const Card& card);
    virtual int InsertNumberInRaffleExtra();
    virtual int InsertFallbackNumberInRaffleExtra() { return outcome::kNoNumber; }
    virtual void FinalizeGame(int gain);

    std::vector<int> InsertRemainderPrizeNumbers(const Card& card, const Prize& prize, bool addPrizeGained);
    bool InsertNumber(int number, FlagChangeTo flag);
    void UpdateRaffledPrizes();
    bool CoversPerBid(std::int64_t balance, int perBid) const {
        return balance >= std::int64_t{perBid} * rewardMultiplier_;
    }

    IDataBridge& Store() { return *store_; }
    const Prize& BingoPrize() const { return bingoPrize_; }
    const std::vector<PrizeInCard>& RaffledPrizes() const { return raffledPrizes_; }  // as last worked out

private:
    void BuildDefaultBidLevels();
    void BuildDefaultLuckModes();
    void SortLevels();
    void UpdateStatisticsGroupLevel(int currentBid);
    void UpdateLuckMode();
    void ApplyLuckModeChanges(float oldMaxRateChange);
    void UpdateLowMaxRate();
    int CalculateTotalGain();
    void UpdateInstantTotalGain();
    void ResetBalances();

    void HandleRoutine();
    void HandlePrizes();
    void RaffleTestPrizes();
    bool TryToInsertAccumulated(const Card& card);
    void MarkAccumulatedRaffled();
    void TryToInsertLevelPrizes(const Card& card);
    bool TryToInsertPrize(const Prize& prize, const Card& card);
    void RegisterPrizeGained();
    void HandleExtraOpenerPrizes();
    bool TryToInsertExtraEnablerPrize();
    bool TryToLeaveOneShort(const Prize& prize, const Card& card);
    bool TryToCompleteWithExtra(int number, const std::vector<PrizeInCard>& oldPrizes);
    void CompleteStartNumbersWithNeutral();
    int InsertNeutralOrLowerGainNumber();
    int GetLowerGainNumber();
    void InsertRandomNumbers(int amount);
    bool RemoveNumber(int number, FlagChangeTo flag);
    void ApplyFlag(FlagChangeTo flag);
    bool ProhibitedPrizeWasRaffled() const;
    bool HasExtraEnablerPrize() const;

    Random& random_;
    std::shared_ptr<IDataBridge> store_;

    // The machine.
    int startNumbersAmount_;
    int extraNumbersAmount_;
    int bingoReward_;
    int levelLimiterPeriodSize_;
    bool accumulatedEnabled_ = true;
    Prize bingoPrize_;
    std::deque<Prize> keptPrizes_;
    std::deque<Level> keptLevels_;
    std::vector<Level*> levels_;  // by index
    std::vector<outcome::Routine> routines_;
    Prizes level4MajorPrizes_;
    Prizes extraOpenerPrizes_;
    Prizes prohibitedPrizes_;  // never completed by the way

    // What runs across games.
    outcome::Statistics statistics_;
    outcome::MaxPrizeController maxPrizeController_;
    std::vector<int> statisticsBidLevels_;
    outcome::MaxRate staticMaxRate_;
    outcome::MaxRate lowMaxRate_;
    outcome::RelativeMaxRate highMaxRate_;
    std::vector<outcome::LuckMode> luckModes_;
    std::optional<outcome::CurrentLuckMode> currentLuckMode_;
    outcome::LevelLimiter levelLimiter_;
    outcome::CurrentRoutine currentRoutine_;
    int gameCount_;

    // The running game.
    outcome::Draw draw_;
    outcome::CurrentLevel currentLevel_;
    std::vector<PrizeInCard> raffledPrizes_;
    bool playing_ = false;
    bool inRaffleExtra_ = false;
    bool accumulatedRaffled_ = false;
    bool needToUpdateInstantTotalGain_ = false;
    int rewardMultiplier_ = 0;  // the bet per card
    int numbersRaffled_ = 0;
    int statisticsGroupLevel_ = 0;
    int instantTotalGain_ = 0;
    int globalInstantTotalGain_ = 0;
    int gainToDecrease_ = 0;              // what a top prize took out of the books
    int accumulatedRewardBingoDiff_ = 0;  // what a placed jackpot is worth beyond a bingo
};

}  // namespace vorandel
