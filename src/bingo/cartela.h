// The base of every bingo card ("cartela"): its numbers, its near misses ("melado"), and the two queues with which it
// holds the draw while a prize is celebrated. Its rules, which the round plays, decide what it pays; a derived card
// decides how that looks.
#pragma once

#include <deque>
#include <vector>

#include "bingo/rules/card_rules.h"
#include "engine/scene/component.h"
#include "foundation/cards/cartela_type.h"
#include "foundation/cards/cell_set.h"

namespace vorandel {

class Cartela : public Component {
public:
    explicit Cartela(CartelaType type = CartelaType::Rect3x5);

    bool temExtra = false;  // it lacks one number for a prize, and asks for the extra-ball offer

    // The rules that the machine's round plays on this card. Bound once, by the machine.
    virtual void BindRules(CardRules& rules) { rules_ = &rules; }
    bool HasRules() const { return rules_ != nullptr; }
    CardRules& Rules() const;

    virtual void setNum(int index, int number) { numeros.at(index) = number; }
    // Shows what a ball did, as the card's rules reported it. A full card is given no more balls.
    virtual void check(const CardReport& report) = 0;
    // Shows the second look that the rules took at the near misses, a step after a ball.
    virtual void ShowRefresh(const CardReport& report) = 0;
    // Clears the card for a new game. An override calls this first: it ends whatever the last game left running, its
    // banner included.
    virtual void Reset();
    int GetPremio() const { return getPremio(); }
    // It has earned an extra ball that is uncovered slowly.
    virtual bool IsFilar() const { return melada; }

    // Shows the bet; the round gives it to the rules when a game is charged.
    virtual void setAposta(int) {}
    // Acumulado: the jackpot, which a full card pays between these two calls.
    void setJackpot(int amount) { Rules().acumulado = amount; }
    void ativaAcumulado() { Rules().isAcumulado = true; }
    void desativaAcumulado() { Rules().isAcumulado = false; }

    const std::vector<int>& GetNumbers() const { return numeros; }
    std::vector<int> GetPatternNumbers(CellSet pattern) const;
    int GetAllMelado() const;
    // This card's share of the price of an extra ball.
    int extraPrice(int extrasDrawn) const;

    // Pauses hold the draw, one after another.
    bool inPause() const { return !pausas_.empty(); }
    void AddPause(float seconds);
    void UnPause();

    virtual bool IsPlayingPremioAnimation() const;
    virtual void StopPremioAnimation();
    // The celebration on show, where the card shows it with objects of its own.
    const Node* celebration() const { return Premio.get(); }
    // Takes `banner` as the celebration on show. One that was still on show is destroyed: two never run at once.
    void ShowBanner(Node& banner);

protected:
    // The card's prize so far, in coins.
    virtual int getPremio() const { return HasRules() ? Rules().Prize() : 0; }
    // Takes the near misses, the wish for extra balls and the heart from the rules.
    void CopyFromRules();

    // Shows a big prize. Asked while the card is paused, it should pass the prize to `QueuePremio`.
    virtual void ShowPremio(int) {}
    // `ShowPremio` gets the prize again at the first check, one every `period` seconds, that finds the card free.
    void QueuePremio(int prize, float period);

    std::vector<int> numeros;      // by cell
    std::vector<int> ValorMelado;  // by cell: what its number would win
    bool melada = false;           // one number short of the full card
    Handle<Node> Premio;           // the celebration on show

private:
    void removePausa();
    void verificaLista();

    CardRules* rules_ = nullptr;
    std::deque<float> pausas_;  // the first one is running
    std::deque<int> filaPremios_;
};

}  // namespace vorandel
