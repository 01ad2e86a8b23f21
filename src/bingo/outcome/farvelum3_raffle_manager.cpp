/*
 * Sets up the prizes of four levels and swaps the current letter's prize in and out of level 3.
 * While the last letter is current, stakes and wins feed a stored balance, from which the planned
 * wins of the running game are also taken. Once that balance covers the bid, the last letter is
 * put into the draw on purpose, either among the starting numbers or as an extra one, and bingo
 * and the accumulated prize are held back until then. FinalizeGame replaces the planned wins with
 * the real ones.
 */
#include "bingo/outcome/farvelum3_raffle_manager.h"

#include <algorithm>

#include "engine/core/debug_log.h"
#include "foundation/cards/patterns.h"
#include "foundation/numbers.h"

namespace vorandel {
namespace {

using namespace rect5x5;

constexpr char PRIZE_LETTER_TAG[] = "Letter";
constexpr int kLetterLevel = 3;
// These indices count from 0 along FARVELUM, as letters_ and SetLetter do.
constexpr int kLetterU = 6;
constexpr int kLetterM = 7;
constexpr int kTotalNumbers = 75;

}  // namespace

Farvelum3RaffleManager::Farvelum3RaffleManager(RaffleSources sources)
    : FourLevelRaffleManager(std::move(sources), "Farvelum3RaffleManager",
                             {.startNumbersAmount = 44,
                              .extraNumbersAmount = 10,
                              .bingoReward = Rewards::BINGO,
                              .freeCells = {kFreeCentre}}) {
    // By now the members hold their defaults and virtual calls reach this class's overrides. From
    // a base constructor they would not.
    Initialize();
}

void Farvelum3RaffleManager::Configure() {
    static constexpr RoutineTable kRoutines = {{
        {1, 2, 1, 3, 1, 4, 2, 3, 2, 4},
        {3, 1, 4, 2, 1, 2, 3, 4, 1, 2},
        {2, 1, 4, 3, 1, 3, 2, 4, 2, 1},
    }};
    const StatsParameters& parameters = StatsParameters::Instance();
    // Weights go by position: 0 for four rows, 1 for Perímetro, 2 for Almost. A shorter list makes
    // at() throw std::out_of_range.
    const std::vector<int>& weights = parameters.FarvelumPrizesProbabilities.Weights;
    const auto perimetroInExtras = static_cast<float>(parameters.FarvelumPrizesProbabilities.RaffleExtra.at(0));
    BuildLevels(parameters.Farvelum3Limits, kRoutines);

    AddPrize(1, {"4 Cantos", kCantos, Rewards::CANTOS_4}, Offer::No);
    AddRowPrizes(1, 2, {.Name = "Linha Dupla ", .Reward = Rewards::LINHA_DUPLA}, Offer::No);
    AddPrize(2, {"Cruz", kCruz, Rewards::CRUZ}, Offer::Opens);
    AddPrize(2, {"Quadrado", kQuadrado, Rewards::QUADRADO}, Offer::Opens);
    AddPrize(2, {"Xadrez", kXadrez, Rewards::XADREZ}, Offer::Opens);
    AddPrize(3, {"Velha", kVelha, Rewards::VELHA}, Offer::Opens);
    AddRowPrizes(3, 3, {.Name = "Linha Tripla ", .Reward = Rewards::LINHA_TRIPLA}, Offer::Opens);
    AddPrize(4, {"Perímetro", kPerimetro, Rewards::PERIMETRO, weights.at(1), perimetroInExtras}, Offer::Opens);
    AddMajorPrize(AddPrize(4, {"Almost", kAlmost, Rewards::ALMOST, weights.at(2)}, Offer::Opens));
    const Prize fourRows = {.Name = "Linha Quádrupla ", .Reward = Rewards::LINHA_QUADRUPLA, .Weight = weights.at(0)};
    for (const Prize* prize : AddRowPrizes(4, 4, fourRows, Offer::Opens)) AddMajorPrize(*prize);
    SetBingoPrize(kFull);

    for (const rect5x5::Letter& letter : kLetters) {
        letters_.push_back(
            &KeepPrize({.Name = std::string("Letra ") + letter.name,
                        .Pattern = letter.cells,
                        .Reward = std::ssize(letters_) == kLetterM ? Rewards::LAST_LETTER : Rewards::LETTER,
                        .Tag = PRIZE_LETTER_TAG}));
    }
    balance_ = Store().GetLetterBalance();
    OnRaffledPrizesUpdate.Connect(this, &Farvelum3RaffleManager::CountPlannedGain);
    // Comes last, because it indexes letters_, which must be filled by then.
    SetLetter(Store().GetLetra());
}

// One copy of `model` for every choice of that many rows, in rising order: "Linha Tripla 123", "Linha Tripla 124"...
RaffleManager::Prizes Farvelum3RaffleManager::AddRowPrizes(int level, int rows, const Prize& model, Offer offer) {
    Prizes added;
    std::array<bool, kLinhas.size()> chosen{};
    std::fill_n(chosen.begin(), rows, true);
    // The flags start with the trues in front, the highest order, so prev_permutation visits each
    // choice once and then stops. With five rows and three chosen, 11100, 11010 and 11001 give
    // 123, 124 and 125.
    do {
        Prize prize = model;
        for (std::size_t row = 0; row < chosen.size(); ++row) {
            if (!chosen[row]) continue;
            prize.Name += std::to_string(row + 1);
            prize.Pattern |= kLinhas[row];
        }
        added.push_back(&AddPrize(level, std::move(prize), offer));
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return added;
}

void Farvelum3RaffleManager::SetLetter(int letter) {
    // The order matters: the new letter is read while its prize is configured, and the old prize
    // is removed by tag, which would take out the new one too if that were added first.
    letter_ = letter;
    RemoveCurrentLetterPrizes();
    ConfigureCurrentLetterPrize();
    UpdatePrizes();
}

void Farvelum3RaffleManager::RemoveCurrentLetterPrizes() {
    Level& level = *GetLevel(kLetterLevel);
    for (const Prize* prize : level.GetPrizesByTag(PRIZE_LETTER_TAG)) {
        level.RemovePrize(*prize);
        RemoveExtraOpenerPrize(*prize);
    }
}

void Farvelum3RaffleManager::ConfigureCurrentLetterPrize() {
    DebugPrint("ConfigureCurrentLetterPrize=" + std::to_string(letter_));
    // Set ahead of the range test, so that leaving the last letter lifts the ban even when the new
    // value names no letter.
    SetProhibited(*letters_[kLetterM], IsLetterM());
    if (letter_ < 0 || letter_ >= std::ssize(letters_)) return;
    GetLevel(kLetterLevel)->AddPrize(*letters_[letter_]);
    if (!IsLetterM()) AddExtraOpenerPrize(*letters_[letter_]);
}

bool Farvelum3RaffleManager::IsLetterM() const { return letter_ == kLetterM; }

bool Farvelum3RaffleManager::CanRaffleLetterM() const {
    return IsLetterM() && !letterMRaffled_ &&
           CoversPerBid(Balance(), StatsParameters::Instance().MinBalanceForFarvelumLetterMPerBid);
}

std::int64_t Farvelum3RaffleManager::Balance() const {
    // Positive while the player is losing: 900 spent, 250 gained and 50 planned in this game leave
    // 600. The sum is done in 64 bits, as the difference of two ints may not fit in one.
    return std::int64_t{balance_.totalSpent} - balance_.totalGained - totalGainedInCurrentGame_;
}

int Farvelum3RaffleManager::TotalNumbers() const { return kTotalNumbers; }

bool Farvelum3RaffleManager::BingoAvailable() { return !CanRaffleLetterM() && RaffleManager::BingoAvailable(); }

bool Farvelum3RaffleManager::AccumulatedAvailable() {
    return !CanRaffleLetterM() && RaffleManager::AccumulatedAvailable();
}

void Farvelum3RaffleManager::CountPlannedGain(const std::vector<PrizeInCard>& raffledPrizes) {
    if (!IsLetterM()) return;
    // Starts afresh on each call, because the whole list is counted again and a prize would
    // otherwise add up with every update.
    totalGainedInCurrentGame_ = 0;
    for (const PrizeInCard& won : raffledPrizes) {
        if (won.prize != &BingoPrize()) totalGainedInCurrentGame_ += won.prize->GetCurrentReward(RewardMultiplier());
    }
}

void Farvelum3RaffleManager::AddSpent(int spent) {
    RaffleManager::AddSpent(spent);
    if (!IsLetterM()) return;
    balance_.totalSpent = SaturatingAdd(balance_.totalSpent, spent);
    // Stored at once, so the stake is kept even if the game is not finalized.
    Store().SetLetterBalance(balance_);
}

void Farvelum3RaffleManager::TryToInsertAnyPrize(const Card& card) {
    if (CanRaffleLetterM()) {
        InsertRemainderPrizeNumbers(card, *letters_[kLetterM], true);
        UpdateRaffledPrizes();
        // From here on CanRaffleLetterM is false, so the base class alone decides again whether
        // bingo and the accumulated prize are available.
        letterMRaffled_ = true;
    }
    RaffleManager::TryToInsertAnyPrize(card);
}

int Farvelum3RaffleManager::InsertNumberInRaffleExtra() {
    const Prize& letterM = *letters_[kLetterM];
    // The first card that lacks a single number of the last letter gets it. Without such a card,
    // or while the letter isn't due, the base class chooses the number.
    const auto card = std::ranges::find_if(GetCards(), [&](const Card* each) { return each->LacksOne(letterM); });
    if (!CanRaffleLetterM() || card == GetCards().end()) return RaffleManager::InsertNumberInRaffleExtra();

    const int number = (*card)->MissingNumber(letterM);
    InsertNumber(number, FlagChangeTo::True);
    UpdateRaffledPrizes();
    letterMRaffled_ = true;
    return number;
}

void Farvelum3RaffleManager::FinalizeGame(int gain) {
    // Read first, so that nothing the base call does to the list can change the answer.
    const bool madeLetterU = std::ranges::count(RaffledPrizes(), letters_[kLetterU], &PrizeInCard::prize) > 0;
    RaffleManager::FinalizeGame(gain);
    // The letter before the last was won, so the losses that must pay for the last one are counted
    // from zero.
    if (madeLetterU) balance_ = {};
    if (IsLetterM()) {
        // The real gain takes the place of the planned one. Keeping both would subtract a win of
        // 300 from Balance twice.
        totalGainedInCurrentGame_ = 0;
        balance_.totalGained = SaturatingAdd(balance_.totalGained, gain);
    }
    if (madeLetterU || IsLetterM()) Store().SetLetterBalance(balance_);
}

}  // namespace vorandel
