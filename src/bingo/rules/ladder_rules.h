// The rules of a card whose prizes replace one another as it climbs: one line or side, then a pair of them, on up to
// the full card. The three-line card and the triangle play by them, each trying its patterns in its own order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "bingo/rules/card_rules.h"

namespace vorandel {

template <typename Pattern>
class LadderRules : public CardRules {
public:
    using Patterns = BitSet<Pattern, std::uint8_t>;
    using Pair = std::pair<Pattern, Pattern>;

    struct Rule {
        Pattern id{};
        CellSet cells;  // for the pair, an example for a pay table: the card lights the lines or sides it holds
        int tier = 0;   // the row of the pay table
        int pays = 0;   // times the bet per card
        // It is neither made, paid nor flagged as a near miss while one of these is made.
        Patterns voidedBy;
    };

    // What a card climbs: its rules indexed by Pattern, the lines or sides (a card holds one at most, as a second makes
    // the pair), the pair, and the full card.
    struct Ladder {
        std::span<const Rule> rules;
        std::span<const Pattern> singles;
        Pattern pair{};
        Pattern full{};
    };

    // The show of the full card is the jackpot's up to this ball, whatever it pays.
    static constexpr int kJackpotShowBalls = 29;

    void Reset() override {
        CardRules::Reset();
        made_ = {};
        premio_ = 0;
        celebratesJackpot_ = false;
        report_ = {};
    }

    CardReport Check(int cell) override {
        report_ = {};
        const bool newCell = cell != kNoCell && !marked_.Contains(cell);
        report_.counted = CountAndMark(cell);
        if (report_.counted && cell != kNoCell) {
            report_.hit = newCell;
            CheckPremio();
        }
        return TakeReport();
    }

    int Prize() const override { return premio_; }

    const Rule& RuleOf(Pattern id) const { return ladder_.rules[static_cast<std::size_t>(id)]; }
    bool IsMade(Pattern id) const { return made_.Contains(id); }
    bool IsPayable(Pattern id) const { return !made_.ContainsAny(RuleOf(id).voidedBy); }
    // The full card came within kJackpotShowBalls with the jackpot live, so it is shown as the jackpot.
    bool CelebratesJackpot() const { return celebratesJackpot_; }

protected:
    LadderRules(int cells, Ladder ladder) : CardRules(cells), ladder_(ladder) {}

    // The tests that a ball which hits runs, in the card's order.
    virtual void CheckPremio() = 0;

    // Whether the pattern is complete. When one cell alone is missing and the pattern could still be made, flags it
    // with the pattern's value, or with the pair's when it is a second line or side.
    bool Test(Pattern id) {
        const CellSet missing = RuleOf(id).cells - marked_;
        if (missing.IsSingle() && IsPayable(id)) {
            const bool second = IsSingle(id) && SinglesMade() > 0;
            FlagNearMiss(second ? ladder_.pair : id, missing.First());
            if (id == ladder_.full) filar_ = true;
        }
        return missing.Empty();
    }

    // Tries the pairs in their order, each stopping at its first incomplete single; the index of the one made, or -1.
    int TryToMakePair(std::span<const Pair> pairs) {
        if (IsMade(ladder_.pair) || !IsPayable(ladder_.pair)) return -1;
        for (std::size_t index = 0; index < pairs.size(); ++index) {
            if (Test(pairs[index].first) && Test(pairs[index].second)) {
                CellSet cells;
                for (const Pattern single : ladder_.singles) {
                    if ((RuleOf(single).cells - marked_).Empty()) cells |= RuleOf(single).cells;
                }
                Make(ladder_.pair, cells);
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    // Each line or side in turn: tested while it isn't made, and made when complete and nothing bigger is.
    void TryToMakeSingles() {
        for (const Pattern single : ladder_.singles) {
            if (!IsMade(single) && Test(single) && IsPayable(single)) Make(single, RuleOf(single).cells);
        }
    }

    // With one line or side made, the others' near misses are worth the pair now.
    void TestOtherSingles() {
        if (SinglesMade() != 1) return;
        for (const Pattern single : ladder_.singles) {
            if (!IsMade(single)) Test(single);
        }
    }

    void FillCard() {
        full_ = true;
        wantsExtra_ = false;
        wonJackpot_ = isAcumulado;
        celebratesJackpot_ = isAcumulado && ballsChecked_ <= kJackpotShowBalls;
        Make(ladder_.full, RuleOf(ladder_.full).cells);
        CalculaPremio();
    }

    void Make(Pattern id, CellSet cells) {
        made_.Add(id);
        ClearNearMisses(cells);
        report_.events.push_back(
            {.kind = CardEvent::Kind::Made, .pattern = static_cast<int>(id), .tier = RuleOf(id).tier, .cells = cells});
    }

    // The prize of what is made and not voided; the full card pays the jackpot instead when it won it.
    void CalculaPremio() {
        if (IsMade(ladder_.full) && WonJackpot()) {
            premio_ = acumulado;
            return;
        }
        int bets = 0;
        for (const Rule& rule : ladder_.rules) {
            if (IsMade(rule.id) && IsPayable(rule.id)) bets += rule.pays;
        }
        premio_ = bets * aposta;
    }

    // Hands over what has happened since the last call.
    CardReport TakeReport() { return std::exchange(report_, {}); }

private:
    bool IsSingle(Pattern id) const { return std::ranges::find(ladder_.singles, id) != ladder_.singles.end(); }
    int SinglesMade() const {
        return static_cast<int>(std::ranges::count_if(ladder_.singles, [this](Pattern id) { return IsMade(id); }));
    }

    void FlagNearMiss(Pattern worth, int cell) {
        const int value = RuleOf(worth).pays * aposta;
        SetNearMiss(cell, value);
        wantsExtra_ = true;
        report_.events.push_back({.kind = CardEvent::Kind::NearMiss,
                                  .pattern = static_cast<int>(worth),
                                  .tier = RuleOf(worth).tier,
                                  .cell = cell,
                                  .value = value});
    }

    Ladder ladder_;
    Patterns made_;
    int premio_ = 0;
    bool celebratesJackpot_ = false;
    CardReport report_;
};

}  // namespace vorandel
