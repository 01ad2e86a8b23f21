// Opens the bonus games that a spin has made due, one at a time and each as a scene over the reels, and takes the slot
// back from them. It also opens the double-or-nothing. The games only ever change the pending win, never the balance.
#pragma once

#include "engine/scene/component.h"
#include "slot/rules/bonus_games.h"

namespace vorandel {

class GrimselGame;

class BonusController final : public Component {
public:
    explicit BonusController(GrimselGame& game) : game_(game) {}

    bool bonusShow = false;  // a game is open or about to be
    bool temBonus = false;   // games are due or running

    // What the lines have counted for a game. It multiplies the strawberries' and the cauldrons' prizes; one wheel or
    // dice game settles any count.
    int Due(SlotBonus bonus) const { return bonusToCall_[static_cast<int>(bonus)]; }
    void AddDue(SlotBonus bonus, int count) { bonusToCall_[static_cast<int>(bonus)] += count; }
    void ResetBonusToCall() { bonusToCall_ = {}; }

    // Opens the first game that is due after a moment, or notes that there is none.
    void CheckBonus() { StartRoutine(CheckingBonus()); }
    // Straight to the cauldron game's second stage.
    void ShowAbobora();
    // Does nothing unless the spin is over, no game is due and there is something to double.
    void ShowDobra();

    // A game calls its exit once, after setting the reels in front again.
    void ExitMorango() { Exit(SlotBonus::Strawberry, Due(SlotBonus::Strawberry)); }
    void ExitCaldeirao();
    void ExitRoleta() { Exit(SlotBonus::Wheel, Due(SlotBonus::Wheel)); }
    void ExitDados() { Exit(SlotBonus::Dice, Due(SlotBonus::Dice)); }
    void ExitDobra();

private:
    Routine CheckingBonus();
    void Announce();
    void CallBonus(SlotBonus bonus);
    Routine ShowingCalderao();
    void TakeCauldronCount();
    void Exit(SlotBonus bonus, int countSettled);

    GrimselGame& game_;
    std::array<int, kSlotBonuses.size()> bonusToCall_{};
    int cauldronsInPlay_ = 0;  // those that later lines add stay due
};

}  // namespace vorandel
