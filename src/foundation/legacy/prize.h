// The catalogue of prize patterns from which balls were chosen before there was an outcome engine. The game needs it
// for one thing only: the logout wipe deletes the count that old versions stored for each pattern.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/cards/cartela_type.h"

namespace vorandel {

enum class PrizeGroup { None, D, C, B, A, Bingo };

struct Prize {
    std::string name;  // "l1_l2" joins the entries "l1" and "l2"
    PrizeGroup group = PrizeGroup::None;
    CartelaType tabela = CartelaType::Rect3x5;
    std::vector<int> pattern;  // the order of the cells is part of the stored key

    static const std::vector<Prize>& patterns();
    // Null for a name that the card type lacks.
    static const Prize* GetPrize(std::string_view name, CartelaType tabela);
    static std::vector<const Prize*> Get(const std::vector<std::string>& names, CartelaType tabela);

    // In coins, on the machine of that scene.
    static int GetPrizeValue(PrizeGroup group, std::string_view machine, int aposta);
    // Whether some high prize, of any card type, contains both.
    static bool IsThereHighPattern(const Prize& first, const Prize& second);

    // A joined entry takes the cells of its parts from the catalogue, each once, in the order they come.
    void Initialize(const std::vector<Prize>& catalogue);

    int GetValue(std::string_view machine, int aposta) const { return GetPrizeValue(group, machine, aposta); }
    bool IsHighPrize() const { return group >= PrizeGroup::B; }
    bool IsSubgroup(const Prize& other) const;
};

struct BingoPrizes {
    std::string name;
    std::vector<const Prize*> prizes;
};

// The stored key of every entry of the catalogue, in its order.
std::vector<std::string> PatternCountKeys();

// How often each pattern has come out.
namespace FrequencyPrizes {

int GetPatternCount(const std::vector<int>& pattern);
void SetPatternCount(const std::vector<int>& pattern, int count);
void AddPatternCount(const std::vector<int>& pattern);              // counts in the total too
void AddPatternCount(const std::vector<int>& pattern, int amount);  // doesn't
int GetPatternTotalCount();
void SetPatternTotalCount(int amount);
void AddPatternTotalCount(int amount);
float GetPatternPercentage(const std::vector<int>& pattern);  // a fraction of 1; 0 while there is no total

}  // namespace FrequencyPrizes
}  // namespace vorandel
