/*
 * Builds one fixed list of bingo patterns for three card types and answers questions about it by
 * name, prize value, overlap and play count. ListEntries lays out the raw entries, BuildCatalogue
 * fills in the joined ones through Prize::Initialize, and Prize::patterns keeps the result for the
 * life of the program. GetPrize hands out pointers into that list, so it must not change once
 * built. The counts live apart from it, in the preference store, under keys made from the cells
 * alone.
 */
#include "foundation/legacy/prize.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "foundation/cards/patterns.h"
#include "foundation/collections.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

using enum PrizeGroup;
using enum CartelaType;

constexpr std::string_view kTotalCountKey = "HighestPatternCount";

// Neither name nor card type goes into the key, so entries with the same cells in the same order
// share one count, as "almost" and "duplotriangulo" on the 3x5 card do. Reordering an entry's
// cells cuts it off from the count stored for it.
std::string CountKey(const std::vector<int>& pattern) { return ListExtensions::ToStringValues(pattern, " "); }

// The card type has to match too, because names repeat: "bingo" and "l1" exist on all three cards.
// The pointer leads into `catalogue` and holds only while that vector keeps its elements in place.
const Prize* Find(const std::vector<Prize>& catalogue, std::string_view name, CartelaType tabela) {
    const auto entry = std::ranges::find_if(
        catalogue, [&](const Prize& prize) { return prize.name == name && prize.tabela == tabela; });
    return entry == catalogue.end() ? nullptr : &*entry;
}

// Joined entries are listed without cells.
std::vector<Prize> ListEntries() {
    std::vector<Prize> entries;
    CartelaType tabela = Rect3x5;
    // Holds `tabela` by reference, so each assignment to it below moves the entries that follow to
    // another card.
    const auto add = [&](std::string name, PrizeGroup group, std::vector<int> cells) {
        entries.push_back({std::move(name), group, tabela, std::move(cells)});
    };
    const auto join = [&](PrizeGroup group, std::initializer_list<const char*> names) {
        for (const char* name : names) add(name, group, {});
    };

    // Cells are numbered down the columns: here cell = 3 * column + row, so the middle row "l2" is
    // 1, 4, 7, 10, 13.
    add("bingo", Bingo, {0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14});
    add("perimetro", A, {0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 1, 13});
    add("almost", A, {0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 4, 10});
    add("mira", A, {0, 1, 2, 4, 6, 8, 10, 12, 13, 14});
    add("duplotriangulo", A, {0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 4, 10});
    add("grade", B, {0, 2, 4, 6, 8, 10, 12, 14});
    add("quadrado", B, {3, 4, 5, 6, 8, 9, 10, 11});
    add("cruz", B, {6, 1, 4, 7, 10, 13, 8});
    add("w", B, {0, 1, 2, 4, 6, 10, 12, 13, 14});
    add("m", B, {0, 1, 2, 4, 8, 10, 12, 13, 14});
    // The parts may stand further down, as "l1" does here, since joins are resolved once the whole
    // list exists.
    join(B, {"l1_l2", "l1_l3", "l2_l3"});
    add("v", C, {0, 4, 8, 10, 12});
    add("piramide", C, {2, 5, 8, 11, 14, 10, 6, 4});
    add("triangulo", C, {0, 3, 6, 9, 12, 4, 8, 10});
    add("v2", C, {2, 4, 6, 10, 14});
    add("l1", D, {0, 3, 6, 9, 12});
    add("l2", D, {1, 4, 7, 10, 13});
    add("l3", D, {2, 5, 8, 11, 14});

    tabela = Rect5x5;
    add("bingo", A, {0, 5, 10, 15, 20, 1, 6, 16, 21, 2, 22, 3, 8, 18, 23, 4, 9, 14, 19, 24});
    add("full", Bingo, {0, 5, 10, 15, 20, 1, 6, 11, 16, 21, 2, 7, 12, 17, 22, 3, 8, 13, 18, 23, 4, 9, 14, 19, 24});
    add("velha", A, {1, 6, 11, 16, 21, 3, 8, 13, 18, 23, 5, 7, 9, 15, 17, 19});
    add("perimetro", A, {0, 5, 10, 15, 20, 1, 21, 2, 22, 3, 23, 4, 9, 14, 19, 24});
    add("xadrez", A, {0, 2, 4, 6, 8, 10, 14, 16, 18, 20, 22, 24});
    join(B, {"l1_l2", "l1_l3", "l1_l4", "l1_l5", "l2_l3", "l2_l4", "l2_l5", "l3_l4", "l3_l5", "l4_l5"});
    join(B, {"l1_l2_l3", "l1_l3_l4", "l1_l4_l5", "l1_l3_l5", "l2_l3_l4", "l2_l4_l5", "l3_l4_l5"});
    join(A, {"l1_l2_l3_l4", "l1_l2_l3_l5", "l1_l2_l4_l5", "l1_l3_l4_l5", "l2_l3_l4_l5"});
    for (const rect5x5::Letter& letter : rect5x5::kLetters) {
        std::vector<int> cells = letter.cells.ToVector();
        // The key of "a" was stored in this order, with cell 17 twice.
        if (letter.name == 'A') cells = {0, 5, 10, 15, 16, 17, 18, 19, 1, 2, 3, 4, 7, 17};
        add(std::string(1, static_cast<char>(letter.name - 'A' + 'a')), B, std::move(cells));
    }
    add("quadrado", C, {6, 11, 16, 7, 17, 8, 13, 18});
    add("cruz", C, {10, 11, 2, 7, 17, 22, 13, 14});
    add("cantos", D, {0, 4, 20, 24});
    for (int row = 0; row < 5; ++row)
        add("l" + std::to_string(row + 1), D, {row, row + 5, row + 10, row + 15, row + 20});

    tabela = Piramide;
    add("bingo", Bingo, {0, 1, 3, 6, 10, 11, 12, 13, 14, 9, 5, 2});
    add("l1", D, {0, 1, 3, 6, 10});
    add("l2", D, {0, 2, 5, 9, 14});
    add("l3", D, {10, 11, 12, 13, 14});
    join(B, {"l1_l2", "l1_l3", "l2_l3"});
    join(A, {"l1_l2_l3"});
    return entries;
}

std::vector<Prize> BuildCatalogue() {
    std::vector<Prize> catalogue = ListEntries();
    // Changes the list while reading from it. That works because Initialize alters only entries
    // with a '_' in their name and copies only from entries without one, and because nothing is
    // added, so no element moves. The list is passed in since patterns() is still being
    // initialised here and must not be entered again.
    for (Prize& prize : catalogue) prize.Initialize(catalogue);
    return catalogue;
}

}  // namespace

void Prize::Initialize(const std::vector<Prize>& catalogue) {
    if (name.find('_') == std::string::npos) return;
    std::vector<int> joined;
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '_');) {
        const Prize* entry = Find(catalogue, part, tabela);
        if (!entry) continue;
        for (const int cell : entry->pattern) {
            // The Piramide rows "l1" and "l2" share cell 0, so "l1_l2" becomes 0 1 3 6 10 2 5 9
            // 14: nine cells, not ten.
            if (std::ranges::count(joined, cell) == 0) joined.push_back(cell);
        }
    }
    pattern = std::move(joined);
}

const std::vector<Prize>& Prize::patterns() {
    static const std::vector<Prize> kCatalogue = BuildCatalogue();
    return kCatalogue;
}

const Prize* Prize::GetPrize(std::string_view name, CartelaType tabela) { return Find(patterns(), name, tabela); }

std::vector<const Prize*> Prize::Get(const std::vector<std::string>& names, CartelaType tabela) {
    std::vector<const Prize*> prizes;
    // One result per name, in the same order; an unknown name leaves a null in its place.
    for (const std::string& name : names) prizes.push_back(GetPrize(name, tabela));
    return prizes;
}

int Prize::GetPrizeValue(PrizeGroup group, std::string_view machine, int aposta) {
    using Multiples = std::array<int, 6>;  // by PrizeGroup
    constexpr Multiples kUsual = {0, 6, 15, 100, 750, 1500};
    constexpr std::pair<std::string_view, Multiples> kByMachine[] = {
        {"Corimba", {0, 16, 15, 400, 4000, 4000}},
        {"Tessaron", {0, 16, 15, 400, 4000, 4000}},
        {"Senquet", {0, 3, 15, 200, 1000, 1000}},
        {"Farvelum3", {0, 10, 20, 200, 1500, 3000}},
    };
    const auto row = std::ranges::find_if(kByMachine, [&](const auto& each) { return each.first == machine; });
    // The group's numeric value is the index, so the order of PrizeGroup and of the columns must
    // agree. B is 3: with `aposta` 10 it pays 100 * 10 = 1000 on a machine without its own row,
    // and 200 * 10 = 2000 on "Farvelum3".
    return (row == std::end(kByMachine) ? kUsual : row->second)[static_cast<std::size_t>(group)] * aposta;
}

bool Prize::IsThereHighPattern(const Prize& first, const Prize& second) {
    // One and the same prize has to pass all three tests; two prizes that each match one side
    // don't count.
    return std::ranges::any_of(patterns(), [&](const Prize& prize) {
        return prize.IsHighPrize() && ArrayExtensions::HasIntersection(prize.pattern, first.pattern) &&
               ArrayExtensions::HasIntersection(prize.pattern, second.pattern);
    });
}

bool Prize::IsSubgroup(const Prize& other) const {
    return other.pattern.size() >= pattern.size() && ArrayExtensions::HasIntersection(other.pattern, pattern);
}

std::vector<std::string> PatternCountKeys() {
    std::vector<std::string> keys;
    for (const Prize& prize : Prize::patterns()) keys.push_back(CountKey(prize.pattern));
    return keys;
}

namespace FrequencyPrizes {

int GetPatternCount(const std::vector<int>& pattern) { return Service<PreferenceStore>().GetInt(CountKey(pattern), 0); }

void SetPatternCount(const std::vector<int>& pattern, int count) {
    Service<PreferenceStore>().SetInt(CountKey(pattern), count);
}

void AddPatternCount(const std::vector<int>& pattern) {
    // GetPatternPercentage divides by this total, so a caller of the two-argument form has to keep
    // the total up itself.
    AddPatternTotalCount(1);
    AddPatternCount(pattern, 1);
}

void AddPatternCount(const std::vector<int>& pattern, int amount) {
    SetPatternCount(pattern, SaturatingAdd(GetPatternCount(pattern), amount));
}

int GetPatternTotalCount() { return Service<PreferenceStore>().GetInt(kTotalCountKey, 0); }

void SetPatternTotalCount(int amount) { Service<PreferenceStore>().SetInt(kTotalCountKey, amount); }

void AddPatternTotalCount(int amount) { SetPatternTotalCount(SaturatingAdd(GetPatternTotalCount(), amount)); }

float GetPatternPercentage(const std::vector<int>& pattern) {
    const int total = GetPatternTotalCount();
    // Without a cast this would be a division of ints and give 0 for a count below the total; 3 of
    // 12 has to give 0.25.
    return total == 0 ? 0 : static_cast<float>(GetPatternCount(pattern)) / static_cast<float>(total);
}

}  // namespace FrequencyPrizes
}  // namespace vorandel
