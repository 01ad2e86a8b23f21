// A 3x5 card that plays by a `CardTable`: it shows what its `TableRules` report, ball by ball. A machine's own card
// derives from it and only shows what happens.
#pragma once

#include "bingo/cartela.h"
#include "bingo/rules/table_rules.h"

namespace vorandel {

class PatternCard : public Cartela {
public:
    explicit PatternCard(const CardTable& table) : table_(table) {}

    // Throws std::logic_error for rules that don't play this card's table.
    void BindRules(CardRules& rules) override;
    void check(const CardReport& report) override;
    void ShowRefresh(const CardReport& report) override;
    bool IsFilar() const override { return HasRules() && Rules().IsFilar(); }

    const CardTable& Table() const { return table_; }
    const TableRules& Rules() const { return static_cast<const TableRules&>(Cartela::Rules()); }
    // The last ball marked a new cell, after the card had checked as many as the draw has.
    bool e_match() const { return match_e_; }

protected:
    // What one ball can bring, in this order. Near misses come again a step later, from small to big.
    virtual void marca(int cell) = 0;
    virtual void OnMade(const PatternRule& rule, CellSet cells) = 0;
    virtual void OnNearMiss(const PatternRule& rule, int cell, int value) = 0;
    // Hit or miss; not once the card is full.
    virtual void OnChecked() = 0;

private:
    void Show(const CardReport& report);

    const CardTable& table_;
    bool match_e_ = false;
};

}  // namespace vorandel
