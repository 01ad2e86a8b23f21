// How the outcome engine chooses the balls of a game.

#include <algorithm>
#include <limits>

#include "bingo/outcome/picks.h"
#include "bingo/outcome/raffle_manager.h"
#include "bingo/outcome/stats_parameters.h"
#include "engine/core/debug_log.h"
#include "foundation/collections.h"
#include "foundation/numbers.h"

namespace vorandel {

using outcome::kNoNumber;

// Called with a new set of cards; the balls of a game are chosen later, in StartRaffle.
void RaffleManager::SetCards(const std::vector<std::vector<int>>& cards) {
    draw_.SetCards(cards);
    raffledPrizes_.clear();  // they point at the old cards
}

// The start draw

std::vector<int> RaffleManager::StartRaffle(int bid, int /*cardsAmount*/) {
    playing_ = true;
    inRaffleExtra_ = false;
    accumulatedRaffled_ = false;
    gameCount_ = SaturatingAdd(gameCount_, 1);
    rewardMultiplier_ = bid;
    draw_.Restart(random_);

    // Within the start draw a full card is worth the jackpot.
    bingoPrize_.FixedReward = accumulatedEnabled_;
    bingoPrize_.Reward = accumulatedEnabled_ ? store_->GetJackpot() : bingoReward_;

    // Comes before the books are read below, since StatisticsGroup() looks them up by
    // statisticsGroupLevel_. The instant totals then start from the booked gains, and the prizes
    // placed in this game count on top.
    UpdateStatisticsGroupLevel(bid);
    needToUpdateInstantTotalGain_ = false;
    gainToDecrease_ = 0;
    accumulatedRewardBingoDiff_ = 0;
    instantTotalGain_ = StatisticsGroup().TotalGain;
    globalInstantTotalGain_ = statistics_.GlobalTotalGain;
    levelLimiter_.NewGame();
    UpdateLuckMode();
    AddSpent(bid);

    // The order sets the priority: prizes take their numbers first, then the near miss that opens
    // the offer, and neutral numbers only fill the start balls that are left.
    HandleRoutine();
    HandlePrizes();
    HandleExtraOpenerPrizes();
    CompleteStartNumbersWithNeutral();
    // Reached with nothing placed when, for example, the start count is 0 and no prize was chosen;
    // the whole game is then drawn at random.
    if (draw_.RaffledNumbers().empty()) InsertRandomNumbers(TotalNumbers());
    // The jackpot's numbers were placed first, and must stay among the first balls.
    draw_.ShuffleNumbers(accumulatedRaffled_ ? ACCUMULATED_NUMBERS_AMOUNT : 0, random_);
    draw_.PadWithZeros(TotalNumbers());

    numbersRaffled_ = startNumbersAmount_;
    OnGameStarted.Emit();
    return draw_.RaffledNumbers();
}

// A routine stays in force over several games and is replaced only once it is finalized. Each new
// one starts at the current game and brings a fresh quota of games that must open the extra-ball
// offer.
void RaffleManager::HandleRoutine() {
    if (!currentRoutine_.routine.empty() && !currentRoutine_.IsFinalized(gameCount_)) return;
    currentRoutine_ = {.routine = outcome::GetRandom(routines_, random_),
                       .StartGameCount = gameCount_,
                       .ExtrasRemainder = StatsParameters::Instance().MinExtrasByRoutine};
}

void RaffleManager::HandlePrizes() {
    currentLevel_ = currentRoutine_.GetCurrentLevel(gameCount_);
    if (CurrentTestParameters.Enabled) return RaffleTestPrizes();
    for (const Card* card : GetCards()) TryToInsertAnyPrize(*card);
}

void RaffleManager::RaffleTestPrizes() {
    const std::vector<bool>& wanted = CurrentTestParameters.PrizesEnabled;
    // A switch list shorter or longer than the prize list is harmless, as only indexes present in
    // both are read.
    for (std::size_t index = 0; index < std::min(wanted.size(), GetPrizes().size()); ++index) {
        if (!wanted[index] || GetCards().empty()) continue;
        const Prize& prize = *GetPrizes()[index];
        InsertRemainderPrizeNumbers(*outcome::GetRandom(GetCards(), random_), prize, true);
        UpdateRaffledPrizes();
        if (&prize == &bingoPrize_) MarkAccumulatedRaffled();
    }
}

// The jackpot goes first; a card gets a level prize only if no jackpot was placed on it. This runs
// once per card, so the cards after a jackpot still have their turn.
void RaffleManager::TryToInsertAnyPrize(const Card& card) {
    if (!TryToInsertAccumulated(card)) TryToInsertLevelPrizes(card);
}

// AccumulatedAvailable alone decides here: once it agrees, the numbers stay, and there is no step
// that takes them back as in TryToInsertPrize.
bool RaffleManager::TryToInsertAccumulated(const Card& card) {
    if (!AccumulatedAvailable()) return false;
    InsertRemainderPrizeNumbers(card, bingoPrize_, true);
    MarkAccumulatedRaffled();
    ResetBalances();
    maxPrizeController_.Dequeue();
    UpdateRaffledPrizes();
    DebugPrint("--------- ACUMULADO ---------");
    return true;
}

void RaffleManager::MarkAccumulatedRaffled() {
    accumulatedRaffled_ = true;
    // The product is worked out in 64 bits, and the difference is then brought into int range.
    // With a jackpot of 50,000, a bingo reward of 1,000 and a bet of 10, the result is 50,000 -
    // 10,000 = 40,000.
    accumulatedRewardBingoDiff_ = Saturate(store_->GetJackpot() - std::int64_t{bingoReward_} * rewardMultiplier_);
}

void RaffleManager::TryToInsertLevelPrizes(const Card& card) {
    const Prize* choice = currentLevel_.SelectPrizeToGain(random_);
    if (!choice) return;
    // At the top level the major prizes are tried in their order, and the first that fits replaces
    // the pick. A pick that is itself a major prize skips this and is tried directly.
    if (currentLevel_.level == &MaxLevel() && !Contains(level4MajorPrizes_, choice)) {
        for (const Prize* major : level4MajorPrizes_) {
            if (TryToInsertPrize(*major, card)) return;
        }
    }
    TryToInsertPrize(*choice, card);
}

// Places the prize first and judges the result afterwards, because the gain rate and the
// prohibited prizes depend on what the numbers complete together with those already drawn. On
// refusal the numbers are taken out again, so a false return leaves the draw as it was.
bool RaffleManager::TryToInsertPrize(const Prize& prize, const Card& card) {
    if (!levelLimiter_.CanGain(GetLevelOfPrize(prize))) return false;
    // Not registered yet: the counters may only move once the prize has passed the tests below.
    const std::vector<int> placed = InsertRemainderPrizeNumbers(card, prize, false);
    const outcome::MaxRate* cap = currentLevel_.level->MaxRate;
    const bool overCap = cap && InstantGainRate() > cap->Value();
    // The start count may be reached but not passed. With 30 start balls and 28 placed, a prize
    // lacking two numbers fits, and one lacking three would make 31 and is undone. A level without
    // a cap skips the rate test.
    if (overCap || std::ssize(draw_.RaffledNumbers()) > startNumbersAmount_ || ProhibitedPrizeWasRaffled()) {
        for (const int number : placed) RemoveNumber(number, FlagChangeTo::True);
        return false;
    }
    UpdateRaffledPrizes();
    RegisterPrizeGained();
    return true;
}

std::vector<int> RaffleManager::InsertRemainderPrizeNumbers(const Card& card, const Prize& prize, bool addPrizeGained) {
    // Only the numbers the card still lacks are listed, so an undo doesn't touch those an earlier
    // prize placed.
    std::vector<int> placed = card.GetRemainderNumbers(prize);
    for (const int number : placed) InsertNumber(number, FlagChangeTo::True);
    if (addPrizeGained) RegisterPrizeGained();
    return placed;
}

// Counts against the level of the running game. Extra balls count against the completed prize's
// own level instead, in TryToCompleteWithExtra.
void RaffleManager::RegisterPrizeGained() {
    currentLevel_.AddPrizeGained();
    levelLimiter_.AddPrizeGained(currentLevel_.level);
}

void RaffleManager::HandleExtraOpenerPrizes() {
    if (currentRoutine_.ExtrasRemainder <= 0) return;
    // A near miss that is already there counts too, and then nothing more is placed. If neither
    // way succeeds, the quota stays for a later game of the routine.
    if (HasExtraEnablerPrize() || TryToInsertExtraEnablerPrize()) --currentRoutine_.ExtrasRemainder;
}

// Goes through cards and opener prizes in random order without repeats, so four cards and three
// openers give at most twelve tries.
bool RaffleManager::TryToInsertExtraEnablerPrize() {
    for (std::vector<const Card*> cards = GetCards(); !cards.empty();) {
        const Card* card = outcome::TakeRandom(cards, random_);
        for (Prizes prizes = extraOpenerPrizes_; !prizes.empty();) {
            if (TryToLeaveOneShort(*outcome::TakeRandom(prizes, random_), *card)) return true;
        }
    }
    return false;
}

// Places all but one of the prize's missing numbers, if some choice of that one completes no prize at all.
bool RaffleManager::TryToLeaveOneShort(const Prize& prize, const Card& card) {
    const CellSet missing = card.Remainder(prize);
    // A prize that is already complete has no missing cells, so the loop doesn't run and the
    // answer is false. With four missing, each in turn is a candidate to be left out while the
    // other three are placed.
    for (std::vector<int> candidates = missing.ToVector(); !candidates.empty();) {
        const CellSet cells = missing - CellSet{outcome::TakeRandom(candidates, random_)};
        if (draw_.WouldCompleteAPrize(card, cells)) continue;
        // These cells complete no prize, so the recount mark is left as it stands.
        for (const int cell : cells) InsertNumber(card.numbers[cell], FlagChangeTo::NotChange);
        return true;
    }
    return false;
}

void RaffleManager::CompleteStartNumbersWithNeutral() {
    while (std::ssize(draw_.RaffledNumbers()) < startNumbersAmount_ && !draw_.AvailableNumbers().empty()) {
        InsertNeutralOrLowerGainNumber();
    }
}

// Extra balls

int RaffleManager::RaffleExtra(int bid) {
    inRaffleExtra_ = true;
    // Booked before the ball is chosen, so that the decision already counts the coins paid for it.
    AddSpent(bid);
    ++numbersRaffled_;
    return InsertNumberInRaffleExtra();
}

int RaffleManager::InsertNumberInRaffleExtra() {
    // StartRaffle may have set the full card to the jackpot; on an extra ball it is worth the
    // ordinary bingo reward.
    bingoPrize_.FixedReward = false;
    bingoPrize_.Reward = bingoReward_;

    const bool bingoAvailable = BingoAvailable();
    // At the cap, no prize is tried unless a bingo may come.
    if (!bingoAvailable && InstantGainRate() >= MaxRateValue()) return InsertNeutralOrLowerGainNumber();

    std::vector<PrizeInCard> near = draw_.GetAlmostPrizes();
    // An available bingo that lacks one number is completed at once, ahead of the chance, cap and
    // limiter tests that other prizes must pass.
    if (const auto bingo = std::ranges::find(near, &bingoPrize_, &PrizeInCard::prize);
        bingoAvailable && bingo != near.end()) {
        const int number = bingo->card->MissingNumber(bingoPrize_);
        InsertNumber(number, FlagChangeTo::True);
        UpdateRaffledPrizes();
        ResetBalances();
        maxPrizeController_.Dequeue();
        return number;
    }

    std::erase_if(near, [&](const PrizeInCard& entry) {
        return Contains(prohibitedPrizes_, entry.prize) || draw_.IsWonOnSomeCard(*entry.prize) ||
               !levelLimiter_.CanGain(GetLevelOfPrize(*entry.prize));
    });
    // Taken before any trial, so that TryToCompleteWithExtra can tell new prizes from those
    // already won.
    const std::vector<PrizeInCard> oldPrizes = draw_.GetRaffledPrizes(true);
    while (!near.empty()) {
        // Two entries that lack the same number give it two tries, each with its own random value.
        const PrizeInCard entry = outcome::TakeRandom(near, random_);
        const int number = entry.card->MissingNumber(*entry.prize);
        if (TryToCompleteWithExtra(number, oldPrizes)) return number;
    }
    const int fallback = InsertFallbackNumberInRaffleExtra();
    return fallback != kNoNumber ? fallback : InsertNeutralOrLowerGainNumber();
}

// One number can complete several prizes: the rarest of them gives the chance, and the most generous cap holds.
bool RaffleManager::TryToCompleteWithExtra(int number, const std::vector<PrizeInCard>& oldPrizes) {
    InsertNumber(number, FlagChangeTo::True);
    std::vector<PrizeInCard> newPrizes = draw_.GetRaffledPrizes(true);
    std::erase_if(newPrizes, [&](const PrizeInCard& entry) { return Contains(oldPrizes, entry); });

    bool blocked = false;
    float chance = 1;
    const outcome::MaxRate* cap = nullptr;
    // For new prizes with chances 0.5 and 0.2 and caps 0.6 and 0.8, the chance is 0.2 and the cap
    // 0.8. If no new prize has a capped level, MaxRateValue() applies.
    for (const PrizeInCard& entry : newPrizes) {
        const Level* level = GetLevelOfPrize(*entry.prize);
        blocked = blocked || !levelLimiter_.CanGain(level);
        chance = std::min(chance, entry.prize->ProbabilityInRaffleExtra);
        if (level && level->MaxRate && (!cap || level->MaxRate->Value() > cap->Value())) cap = level->MaxRate;
    }
    const float drawn = outcome::RandomValue(random_);
    if (blocked || drawn > chance || InstantGainRate() > (cap ? cap->Value() : MaxRateValue()) ||
        ProhibitedPrizeWasRaffled()) {
        RemoveNumber(number, FlagChangeTo::True);
        return false;
    }
    UpdateRaffledPrizes();
    for (const PrizeInCard& entry : newPrizes) levelLimiter_.AddPrizeGained(GetLevelOfPrize(*entry.prize));
    return true;
}

std::vector<int> RaffleManager::GetAllRaffledNumbers() {
    // The padding counts towards the size, so it must go before the shortfall is worked out: with
    // 90 numbers in all and 33 real balls, 57 are added.
    draw_.RemoveZeros();
    InsertRandomNumbers(TotalNumbers() - static_cast<int>(draw_.RaffledNumbers().size()));
    return draw_.RaffledNumbers();
}

// Numbers

int RaffleManager::InsertNeutralOrLowerGainNumber() {
    // A number that completes nothing is preferred; failing that, the one that costs least.
    int number = draw_.GetNeutralNumber(prohibitedPrizes_, random_);
    if (number == kNoNumber) number = GetLowerGainNumber();
    InsertNumber(number, FlagChangeTo::True);
    return number;
}

int RaffleManager::GetLowerGainNumber() {
    int best = kNoNumber;
    float lowestRate = std::numeric_limits<float>::infinity();
    // Held apart from the draw, because each trial below inserts a number and removes it again. Of
    // equal rates the first found wins, and with no candidates the result is kNoNumber.
    const outcome::Draw::SmallNumbers candidates = draw_.AvailableNumbers();
    for (const int number : candidates) {
        InsertNumber(number, FlagChangeTo::True);
        const float rate = InstantGainRate();
        RemoveNumber(number, FlagChangeTo::True);
        if (rate < lowestRate) {
            lowestRate = rate;
            best = number;
        }
    }
    return best;
}

void RaffleManager::InsertRandomNumbers(int amount) {
    for (; amount > 0 && !draw_.AvailableNumbers().empty(); --amount) {
        InsertNumber(outcome::GetRandom(draw_.AvailableNumbers(), random_), FlagChangeTo::NotChange);
    }
}

bool RaffleManager::InsertNumber(int number, FlagChangeTo flag) {
    if (!draw_.Insert(number)) return false;
    ApplyFlag(flag);
    return true;
}

bool RaffleManager::RemoveNumber(int number, FlagChangeTo flag) {
    if (!draw_.Remove(number)) return false;
    ApplyFlag(flag);
    return true;
}

void RaffleManager::ApplyFlag(FlagChangeTo flag) {
    // NotChange keeps a recount that is already pending, so a neutral insert can't cancel one that
    // a prize asked for.
    if (flag != FlagChangeTo::NotChange) needToUpdateInstantTotalGain_ = flag == FlagChangeTo::True;
}

bool RaffleManager::ProhibitedPrizeWasRaffled() const {
    return std::ranges::any_of(prohibitedPrizes_, [&](const Prize* prize) { return draw_.IsWonOnSomeCard(*prize); });
}

bool RaffleManager::HasExtraEnablerPrize() const {
    return std::ranges::any_of(extraOpenerPrizes_,
                               [&](const Prize* prize) { return draw_.LacksOneOnSomeCard(*prize); });
}

}  // namespace vorandel
