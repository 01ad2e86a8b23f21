// A 3x5 card that plays by a `CardTable`. It feeds the balls to the rules and keeps the machine informed; a machine's
// own card derives from it and only shows what happens.
#pragma once

#include "bingo/cartela.h"
#include "bingo/rules/table_rules.h"

namespace vorandel {

class PatternCard : public Cartela {
public:
    explicit PatternCard(const CardTable& table);

    void check(int ball) override;
    void Reset() override;
    bool IsFilar() const override { return rules_.IsFilar(); }

    void setAposta(int bet) override { rules_.aposta = bet; }
    void setJackpot(int amount) override { rules_.acumulado = amount; }
    void ativaAcumulado() override { rules_.isAcumulado = true; }
    void desativaAcumulado() override { rules_.isAcumulado = false; }

    const TableRules& Rules() const { return rules_; }
    // The last ball marked a new cell, after the card had checked as many as the draw has.
    bool e_match() const { return match_e_; }

protected:
    // It is fixed when a ball hits, so a change of bet after the game doesn't change it.
    int getPremio() const override { return premio_; }

    // What one ball can bring, in this order. Near misses come again a frame later, from small to big.
    virtual void marca(int cell) = 0;
    virtual void OnMade(const PatternRule& rule, CellSet cells) = 0;
    virtual void OnNearMiss(const PatternRule& rule, int cell, int value) = 0;
    // Hit or miss; not once the card is full.
    virtual void OnChecked() = 0;

private:
    void Show(const CardReport& report);
    void CopyNearMisses();
    Routine Rec();

    TableRules rules_;
    int premio_ = 0;
    bool match_e_ = false;
};

}  // namespace vorandel
