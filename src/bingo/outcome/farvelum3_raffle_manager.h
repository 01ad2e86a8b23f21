// Farvelum3's outcome engine, for 5x5 cards whose free centre counts as drawn from the deal, so that no number is ever
// drawn for it. It also runs the letter game: the cards spell FARVELUM one letter at a time, and the last letter comes
// only once the player's losses since reaching it have paid for it.
#pragma once

#include "bingo/outcome/machine_raffle_managers.h"

namespace vorandel {

class Farvelum3RaffleManager final : public FourLevelRaffleManager {
public:
    // Times the bet per card.
    struct Rewards {
        static constexpr int CANTOS_4 = 2;
        static constexpr int LINHA_DUPLA = 8;
        static constexpr int CRUZ = 10;
        static constexpr int QUADRADO = 10;
        static constexpr int XADREZ = 25;
        static constexpr int LINHA_TRIPLA = 50;
        static constexpr int LETTER = 100;
        static constexpr int LAST_LETTER = 1000;
        static constexpr int VELHA = 150;
        static constexpr int PERIMETRO = 250;
        static constexpr int LINHA_QUADRUPLA = 500;
        static constexpr int ALMOST = 1500;
        static constexpr int BINGO = 3000;
    };

    explicit Farvelum3RaffleManager(RaffleSources sources = {});

    // An index into rect5x5::kLetters. Any other value leaves the game without a letter prize.
    int Letter() const override { return letter_; }
    void SetLetter(int letter) override;
    bool IsLetterM() const;
    bool CanRaffleLetterM() const;
    std::int64_t Balance() const;

    int TotalNumbers() const override;
    bool BingoAvailable() override;
    bool AccumulatedAvailable() override;

private:
    void Configure() override;
    Prizes AddRowPrizes(int level, int rows, const Prize& model, Offer offer);
    void RemoveCurrentLetterPrizes();
    void ConfigureCurrentLetterPrize();
    void CountPlannedGain(const std::vector<PrizeInCard>& raffledPrizes);

    void AddSpent(int spent) override;
    void TryToInsertAnyPrize(const Card& card) override;
    int InsertNumberInRaffleExtra() override;
    void FinalizeGame(int gain) override;

    Prizes letters_;
    int letter_ = -1;
    bool letterMRaffled_ = false;  // at most once in a visit to the machine
    LetterBalance balance_;
    std::int64_t totalGainedInCurrentGame_ = 0;
};

}  // namespace vorandel
