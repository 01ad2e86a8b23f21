/*
 * Holds what the outcome engines share: their levels, prizes and routines, the luck mode, and the
 * books of coins spent and won. The constructor loads the books and default tables; the derived
 * class then calls Initialize, which runs its Configure and builds what depends on it. AddSpent
 * books a stake and recomputes the low rate cap. While a game runs, its gain is only added on top
 * of the booked totals, on demand, and FinalizeGame books it for good. Levels and prizes are known
 * by their addresses throughout, so those must not change.
 */
#include "bingo/outcome/raffle_manager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "bingo/outcome/stats_parameters.h"
#include "engine/core/debug_log.h"
#include "foundation/bingo_config.h"
#include "foundation/collections.h"
#include "foundation/numbers.h"

namespace vorandel {
namespace {

constexpr int kCardsInMaxBid = 4;
// One percentage point of gain rate for each full step spent.
constexpr double kRateCutPerStep = 0.01;

struct CurrentEngine {
    Handle<RaffleManager> engine;
};

}  // namespace

RaffleManager* RaffleManager::Instance() { return AppState<CurrentEngine>().engine.get(); }

// Configure is not called here, because the derived part does not exist yet; Initialize does that
// later. highMaxRate_ refers to lowMaxRate_ and adds its offset on each read, so it follows every
// later change of the low cap.
RaffleManager::RaffleManager(RaffleSources sources, std::string_view name, const Settings& settings)
    : random_(sources.random),
      store_(std::move(sources.store)),
      startNumbersAmount_(settings.startNumbersAmount),
      extraNumbersAmount_(settings.extraNumbersAmount),
      bingoReward_(settings.bingoReward),
      levelLimiterPeriodSize_(settings.levelLimiterPeriodSize),
      statistics_(*store_),
      maxPrizeController_(*store_, random_),
      highMaxRate_(lowMaxRate_, static_cast<float>(StatsParameters::Instance().HighMaxRateOffset)),
      gameCount_(store_->Record().GameCount) {
    // The engine built last becomes the one that Instance returns.
    AppState<CurrentEngine>().engine = this;
    draw_.SetFreeCells(settings.freeCells);
    DebugPrint(std::string(name) + ".Configure");
    statistics_.LoadAll();
    staticMaxRate_.SetValue(static_cast<float>(StatsParameters::Instance().MaxRate));
    BuildDefaultBidLevels();
    BuildDefaultLuckModes();
}

// The order matters: Configure creates the levels and prizes, UpdatePrizes hands them to the draw,
// the limiter reads each level's Limit, and a restored luck mode writes its chance into the
// levels.
void RaffleManager::Initialize() {
    Configure();
    UpdatePrizes();
    if (levelLimiterPeriodSize_ > 0) levelLimiter_ = outcome::LevelLimiter(levelLimiterPeriodSize_, levels_);
    currentLuckMode_ = outcome::CurrentLuckMode::TryToRestore(luckModes_, *store_);
    // The old change is 0 because the static cap still holds the plain MaxRate from the
    // constructor.
    if (currentLuckMode_) ApplyLuckModeChanges(0);
    SetProhibited(bingoPrize_, true);
}

// Levels and prizes

RaffleManager::Level& RaffleManager::AddLevel(int index) {
    // levels_, the routines and the limiter keep pointers to this element, so keptLevels_ must not
    // move its elements when it grows.
    Level& level = keptLevels_.emplace_back(index);
    level.OnIndexUpdate.Connect([this](int) { SortLevels(); });
    levels_.push_back(&level);
    SortLevels();
    return level;
}

// Levels that share an index stay in the order they had, and GetLevel returns the first of them.
void RaffleManager::SortLevels() { std::ranges::stable_sort(levels_, {}, &Level::Index); }

void RaffleManager::BuildAndAddLevels(int amount) {
    constexpr int kFewestLevels = 2;
    // clang-format off
    static constexpr RoutineTable kDefaultRoutines[] = {
        {{{1, 2, 2, 1, 1, 2, 1, 2, 1, 2}, {2, 1, 1, 2, 2, 1, 1, 2, 1, 2}, {1, 2, 1, 2, 1, 2, 1, 2, 2, 1}}},
        {{{3, 2, 1, 2, 3, 2, 1, 3, 1, 3}, {1, 3, 2, 1, 3, 2, 1, 3, 2, 3}, {2, 3, 3, 1, 2, 1, 3, 2, 3, 1}}},
        {{{1, 2, 1, 3, 1, 4, 2, 3, 2, 3}, {3, 1, 3, 2, 1, 2, 3, 4, 1, 2}, {2, 1, 4, 3, 1, 3, 2, 3, 2, 1}}},
    };
    // clang-format on
    if (amount < kFewestLevels || amount - kFewestLevels >= std::ssize(kDefaultRoutines)) {
        // The table is entered at amount - 2, so 2 to 4 fit, while 1 or 5 throws before any level
        // is added.
        throw std::logic_error("an engine has two, three or four levels");
    }
    // Level 1 keeps a null MaxRate and is held to one prize a game. Levels between the first and
    // the last get the low cap, of which there are none when amount is 2, and the last gets the
    // high cap.
    AddLevel(1).PrizeLimitSingleGame = 1;
    for (int index = 2; index < amount; ++index) AddLevel(index).MaxRate = &lowMaxRate_;
    AddLevel(amount).MaxRate = &highMaxRate_;
    SetRoutines(kDefaultRoutines[amount - kFewestLevels]);
}

// Every index must name a level already added: GetLevel returns null for an unknown one, and that
// null would go into the routine. Routines hold pointers, so a later SetIndex does not change
// which level a game plays.
void RaffleManager::SetRoutines(const RoutineTable& routines) {
    routines_.clear();
    for (const RoutineLevels& indexes : routines) {
        outcome::Routine& routine = routines_.emplace_back();
        for (const int index : indexes) routine.push_back(GetLevel(index));
    }
}

const RaffleManager::Prize& RaffleManager::KeepPrize(Prize prize) { return keptPrizes_.emplace_back(std::move(prize)); }

// The level must exist, as the result of GetLevel is used unchecked. The draw learns of the prize
// only at the next UpdatePrizes.
const RaffleManager::Prize& RaffleManager::AddPrize(int level, Prize prize, Offer offer) {
    const Prize& kept = KeepPrize(std::move(prize));
    GetLevel(level)->AddPrize(kept);
    if (offer == Offer::Opens) AddExtraOpenerPrize(kept);
    return kept;
}

void RaffleManager::SetBingoPrize(CellSet cells) {
    // Assigned in place, so pointers to bingoPrize_ stay valid. The reward is left at 0.
    bingoPrize_ = {"Bingo", cells};
    AddExtraOpenerPrize(bingoPrize_);
}

void RaffleManager::AddMajorPrize(const Prize& prize) {
    level4MajorPrizes_.push_back(&prize);
    // Highest reward first; equal rewards keep the order in which they were added.
    std::ranges::stable_sort(level4MajorPrizes_, std::ranges::greater{}, &Prize::Reward);
}

void RaffleManager::RemoveExtraOpenerPrize(const Prize& prize) { std::erase(extraOpenerPrizes_, &prize); }

void RaffleManager::SetProhibited(const Prize& prize, bool prohibited) {
    // Erasing first keeps a prize from being listed twice when it is prohibited again.
    std::erase(prohibitedPrizes_, &prize);
    if (prohibited) prohibitedPrizes_.push_back(&prize);
}

// Must run after prizes are added or removed, or the draw keeps the former list. Prizes go in by
// level, lowest index first, with the bingo last.
void RaffleManager::UpdatePrizes() {
    Prizes prizes;
    for (const Level* level : levels_) std::ranges::copy(level->GetPrizes(), std::back_inserter(prizes));
    prizes.push_back(&bingoPrize_);
    draw_.SetPrizes(prizes);
    OnPrizesUpdate.Emit(prizes);
}

bool RaffleManager::IsExtraOpenerPrize(const Prize& prize) const { return Contains(extraOpenerPrizes_, &prize); }

RaffleManager::Level* RaffleManager::GetLevel(int index) const {
    const auto level = std::ranges::find(levels_, index, &Level::Index);
    return level == levels_.end() ? nullptr : *level;
}

// Returns null for a prize of no level, such as the bingo.
const RaffleManager::Level* RaffleManager::GetLevelOfPrize(const Prize& prize) const {
    const auto level = std::ranges::find_if(levels_, [&](const Level* each) { return each->ContainsPrize(prize); });
    return level == levels_.end() ? nullptr : *level;
}

// Bid groups and luck modes

void RaffleManager::BuildDefaultBidLevels() {
    const std::vector<int>& maxBets = BingoConfig::Instance().LevelApostaMaxima;
    const double lowest = maxBets.empty() ? 0 : maxBets.back();
    // With a last entry of 10 the thresholds become 10, 25 and 40. An empty list makes all three
    // 0.
    const double highest = kCardsInMaxBid * lowest;
    for (const double position : {0.0, 0.5, 1.0}) {
        statisticsBidLevels_.push_back(Saturate(static_cast<std::int64_t>(lowest + (highest - lowest) * position)));
    }
}

void RaffleManager::UpdateStatisticsGroupLevel(int currentBid) {
    const auto isBelowBid = [&](int threshold) { return threshold < currentBid; };
    // The comparison is strict, so a bid equal to a threshold stays in the lower group: with 10,
    // 25 and 40, a bid of 10 is in group 1, 25 in group 2, 40 in group 3 and 41 in group 4.
    statisticsGroupLevel_ = 1 + static_cast<int>(std::ranges::count_if(statisticsBidLevels_, isBelowBid));
}

// UpdateLuckMode goes through the modes in the order added here and finds its place by name, so
// names must be unique.
void RaffleManager::BuildDefaultLuckModes() {
    const auto add = [&](const char* name, const StatsParameters::ModeParameters& mode) {
        luckModes_.push_back({name, mode.GamesAmount, static_cast<float>(mode.PrizesProbability),
                              static_cast<float>(mode.MaxRateChange)});
    };
    const StatsParameters& parameters = StatsParameters::Instance();
    add("Bad", parameters.BadMode);
    add("Medium", parameters.MediumMode);
    add("Neutral", parameters.NeutralMode);
    add("Luck", parameters.LuckMode);
    add("Moderate", parameters.ModerateMode);
}

void RaffleManager::UpdateLuckMode() {
    if (currentLuckMode_ && !currentLuckMode_->IsFinished(gameCount_)) return;
    auto next = luckModes_.begin();
    float oldMaxRateChange = 0;
    if (currentLuckMode_) {
        oldMaxRateChange = currentLuckMode_->mode.MaxRateChange;
        // The current mode's name must be in the list, for the step of one goes past the match.
        // After the last mode the cycle starts again at the first.
        next = std::ranges::find(luckModes_, currentLuckMode_->mode.Name, &outcome::LuckMode::Name) + 1;
        if (next == luckModes_.end()) next = luckModes_.begin();
    }
    currentLuckMode_ = {*next, SaturatingAdd(gameCount_, next->GamesAmount)};
    currentLuckMode_->Save(*store_);
    // oldMaxRateChange was read before currentLuckMode_ was replaced, as the former mode's share
    // has to be taken out of the static cap.
    ApplyLuckModeChanges(oldMaxRateChange);
}

void RaffleManager::ApplyLuckModeChanges(float oldMaxRateChange) {
    const outcome::LuckMode& mode = currentLuckMode_->mode;
    for (Level* level : levels_) level->PrizeProbability = mode.PrizesProbability;
    // Only the difference is added. A cap of 0.9 under a change of 0.1 stands at 1.0; moving to a
    // change of -0.05 adds -0.15 and gives 0.85, which is 0.9 - 0.05.
    staticMaxRate_.SetValue(staticMaxRate_.Value() + (mode.MaxRateChange - oldMaxRateChange));
}

// The books

void RaffleManager::AddSpent(int spent) {
    if (spent == 0) return;
    // The group depends on the current bid, so UpdateStatisticsGroupLevel has to run before a
    // stake is booked.
    outcome::Statistics::Group& group = StatisticsGroup();
    for (int* total : {&group.TotalSpent, &group.SpentSinceLastMaxLevelPrize, &statistics_.GlobalTotalSpent}) {
        *total = SaturatingAdd(*total, spent);
    }
    statistics_.SaveAll();
    // Comes after the totals, since the low cap is derived from the spending just added.
    UpdateLowMaxRate();
}

void RaffleManager::UpdateLowMaxRate() {
    const StatsParameters& parameters = StatsParameters::Instance();
    const int step = parameters.SpentStepReduction;
    // Division drops the part step: 2500 spent at a step of 1000 is two steps, lowering a MaxRate
    // of 0.9 to 0.88 before luck. A step of 0 turns the reduction off.
    const int steps = step > 0 ? std::max(0, StatisticsGroup().SpentSinceLastMaxLevelPrize / step) : 0;
    const float luck = currentLuckMode_ ? currentLuckMode_->mode.MaxRateChange : 0;
    lowMaxRate_.SetValue(static_cast<float>(parameters.MaxRate - steps * kRateCutPerStep + luck));
}

float RaffleManager::MaxRateValue() const {
    return std::max({staticMaxRate_.Value(), lowMaxRate_.Value(), highMaxRate_.Value()});
}

// Also refreshes raffledPrizes_, which UpdateRaffledPrizes sends out. The sum is kept in 64 bits
// and clamped only at the end.
int RaffleManager::CalculateTotalGain() {
    raffledPrizes_ = draw_.GetRaffledPrizes(true);
    std::int64_t gain = inRaffleExtra_ ? accumulatedRewardBingoDiff_ : 0;
    for (const PrizeInCard& won : raffledPrizes_) gain += won.prize->GetCurrentReward(rewardMultiplier_);
    return Saturate(gain);
}

void RaffleManager::UpdateInstantTotalGain() {
    if (!needToUpdateInstantTotalGain_) return;
    // gainToDecrease_ is the part of this game's gain that the books must not count: with 50 on
    // the cards and 30 to leave out, the totals rise by 20.
    const std::int64_t gain = std::int64_t{CalculateTotalGain()} - gainToDecrease_;
    instantTotalGain_ = Saturate(StatisticsGroup().TotalGain + gain);
    globalInstantTotalGain_ = Saturate(statistics_.GlobalTotalGain + gain);
    needToUpdateInstantTotalGain_ = false;
}

void RaffleManager::UpdateRaffledPrizes() {
    UpdateInstantTotalGain();
    OnRaffledPrizesUpdate.Emit(raffledPrizes_);
}

int RaffleManager::InstantTotalGain() {
    UpdateInstantTotalGain();
    return instantTotalGain_;
}

int RaffleManager::GlobalInstantTotalGain() {
    UpdateInstantTotalGain();
    return globalInstantTotalGain_;
}

float RaffleManager::InstantGainRate() {
    const int spent = TotalSpent();
    return spent == 0 ? 0 : static_cast<float>(InstantTotalGain()) / static_cast<float>(spent);
}

float RaffleManager::PredictGainRate(int reward) {
    const int spent = TotalSpent();
    // Starts from the booked total, not the instant one, so prizes already on the cards count only
    // if the caller includes them in reward. With 80 won, 100 spent and a reward of 20 the rate is
    // 1.
    const int gain = SaturatingAdd(StatisticsGroup().TotalGain, reward);
    return spent == 0 ? 0 : static_cast<float>(gain) / static_cast<float>(spent);
}

// Positive while more has been spent than won in the group.
int RaffleManager::StatisticsGroupBalance() { return Saturate(std::int64_t{TotalSpent()} - InstantTotalGain()); }

int RaffleManager::GlobalBalance() { return Saturate(std::int64_t{GlobalTotalSpent()} - GlobalInstantTotalGain()); }

int RaffleManager::BingoWaitPerBid() const { return StatsParameters::Instance().MinBalanceForBingoPerBid; }

// The bingo is weighed against the balance of all groups together, the accumulated prize below
// against the current group's alone.
bool RaffleManager::BingoAvailable() {
    return !accumulatedRaffled_ && maxPrizeController_.IsBingoOnTop() &&
           CoversPerBid(GlobalBalance(), BingoWaitPerBid());
}

bool RaffleManager::AccumulatedAvailable() {
    return accumulatedEnabled_ && maxPrizeController_.IsAccumulatedOnTop() &&
           CoversPerBid(StatisticsGroupBalance(), StatsParameters::Instance().MinBalanceForAccumulatedPerBid);
}

void RaffleManager::ResetBalances() {
    // What the cards show now is left out from here on, so a gain of 50 made before the reset does
    // not return to the fresh books when the game ends.
    gainToDecrease_ = CalculateTotalGain();
    instantTotalGain_ = globalInstantTotalGain_ = 0;
    StatisticsGroup().SpentSinceLastMaxLevelPrize = 0;
    statistics_.ResetBalances();
    statistics_.SaveAll();
}

void RaffleManager::FinishGame(int gain) {
    if (!playing_) return;
    // Cleared first, so a listener that calls FinishGame again does not book the game twice. The
    // signal goes out after the books are closed.
    playing_ = false;
    FinalizeGame(gain);
    OnGameFinished.Emit(gain);
}

// Restores the state of a game in progress without booking a stake. The offset is what
// FinalizeGame will subtract from the gain.
void RaffleManager::ResumeGame(int bid, int booksOffset) {
    playing_ = true;
    rewardMultiplier_ = bid;
    UpdateStatisticsGroupLevel(bid);
    gainToDecrease_ = booksOffset;
}

void RaffleManager::FinalizeGame(int gain) {
    store_->Record().GameCount = gameCount_;
    levelLimiter_.FinalizeGame();
    // A negative gain leaves the totals alone, yet the game count and the limiter have already
    // moved on.
    if (gain >= 0) {
        // Negative when a top prize fell on a closed card, or a jackpot was paid as a bingo: the books owe it back.
        const std::int64_t booked = std::int64_t{gain} - gainToDecrease_;
        outcome::Statistics::Group& group = StatisticsGroup();
        instantTotalGain_ = group.TotalGain = Saturate(group.TotalGain + booked);
        globalInstantTotalGain_ = statistics_.GlobalTotalGain = Saturate(statistics_.GlobalTotalGain + booked);
        raffledPrizes_.clear();
        // The total now contains this game's gain; an update after this point would add it a
        // second time.
        needToUpdateInstantTotalGain_ = false;
    }
    statistics_.SaveAll();
}

}  // namespace vorandel
