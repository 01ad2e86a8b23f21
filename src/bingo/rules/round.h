// The money flow of one bingo game on one machine, without any show: the charge (or a free play), the balls, each
// counted once, whether the offer opens, the price of each extra ball, the purchase, the close and the payout. The
// machine's scene drives it through its show, and the lab, the soak and the benchmarks run the same class.
//
//   Clear --Charge--> Drawing --EndDraw--> Offer --Close--> Closing --EndGame--> Over --Clear--> Clear
//                                 |                 | no card wants a ball any more
//                                 +-----------------+--> Over
//
// It keeps these promises, whoever drives it:
// - From the charge to the end of the game, the bet, the open cards and their numbers can't change.
// - Each ball reaches each open card once, however often it is asked for, and counts once towards a jackpot limit.
// - An extra ball is sold only while the offer stands with a price on show, a ball is left, no paid ball is
//   outstanding and the coins cover the price; it costs the price on show, and a ball announced free costs nothing.
// - The pending win is stored after every ball, from the cards' final prizes, and cleared in the step that pays it.
// - From the draw until the engine books the game, what it needs to be finished without its machine is stored with the
//   step that changes it, so that a crash loses none of it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bingo/rules/game_under_way.h"
#include "bingo/rules/machine_row.h"

namespace vorandel {

class Random;

// Where a game's coins come from and go to: the player's balance and pending win, as the machine keeps them.
class Wallet {
public:
    virtual ~Wallet() = default;
    virtual int Balance() const = 0;
    virtual void Debit(int amount) = 0;
    virtual void Credit(int amount) = 0;
    virtual int PendingWin() const = 0;
    virtual void SetPendingWin(int amount) = 0;
    // Every game raises the stored jackpot by its share of the stake.
    virtual void AddJackpotShare(int share) = 0;
    // Stores the game under way, or deletes it for none, in the step that calls it.
    virtual void KeepUnderWay(const GameUnderWay* game) = 0;
};

// Where a game stands.
enum class GamePhase {
    Clear,    // the table is clean
    Drawing,  // from the charge to the end of the draw
    Offer,    // extra balls are on sale
    Closing,  // the offer is over, and its unbought balls are on show
    Over,     // no more balls can come; the table waits to be paid or cleared
};

class Round {
public:
    // One report a card, closed ones included.
    using Reports = std::vector<CardReport>;

    // Chance decides free balls from `random`.
    Round(const MachineRow& row, RaffleManager& engine, Wallet& wallet, Random& random);

    const MachineRow& Row() const { return row_; }
    RaffleManager& Engine() const { return engine_; }
    GamePhase Phase() const { return phase_; }
    // From the charge until no more balls can come.
    bool IsInPlay() const { return phase_ != GamePhase::Clear && phase_ != GamePhase::Over; }

    // Setting a game up. These are refused (they do nothing) while a game is in play.

    // New numbers for every card, each in cell order, and the engine told them. The free plays that a finished game's
    // cards won are granted first, since the cards forget them.
    void Deal(Random& random);
    void SetOpen(int card, bool open);
    void SetBet(int bet);
    // What a full card pays while the jackpot is live; a machine reads it once, when it opens.
    void SetJackpot(int amount);
    // Gives one cell another number, as a test does to choose what a game makes, also in a game under way. The engine
    // isn't told.
    void SetNumber(int card, int cell, int number);
    // The letter game's current letter, for the cards and the engine of a machine that has one.
    void SetLetter(int letter);
    int Letter() const { return letter_; }
    // The letter moves on for the cards and the engine when the table is cleared after a game in which a card made it.
    // The machine is told the next letter at once, in the step that stores the win that made it, so that it can store
    // both together: a player who leaves before the payout can't make the same letter again.
    std::function<void(int next)> onLetterMade;

    int CardCount() const { return static_cast<int>(cards_.size()); }
    const std::vector<int>& Numbers(int card) const { return numbers_.at(card); }
    CardRules& Rules(int card) const { return *cards_.at(card); }
    bool IsOpen(int card) const { return open_.at(card); }
    // The card was open when the game in play, or the last one, was charged.
    bool WasPlaying(int card) const { return playing_.at(card); }
    int OpenCount() const;
    int Bet() const { return bet_; }
    int Stake() const { return bet_ * OpenCount(); }
    int Jackpot() const { return jackpot_; }
    bool JackpotLive() const;
    int FreePlays() const { return freePlays_; }
    bool CanAfford() const { return freePlays_ > 0 || wallet_.Balance() >= Stake(); }

    // The game

    // Takes the jackpot's share and the stake, or a free play, and sets the cards up for this game. False, and nothing
    // done, unless the table is clear and the game is affordable.
    bool Charge();
    // The engine's numbers for the game: the draw, then room for the extra balls. Once, after the charge.
    const std::vector<int>& Draw();
    const std::vector<int>& Balls() const { return balls_; }
    int BallsChecked() const { return ballsChecked_; }
    // The open cards check a ball of the draw, and the pending win is stored. A ball already checked, or any ball
    // once the draw has ended, is not checked again; a ball ahead of the next is refused with std::logic_error.
    Reports CheckBall(int index);
    // The cards' second look at their near misses, a step after a ball.
    Reports RefreshNearMisses();
    // Cards that award after the draw do so, and the pending win is stored. For the end of the draw and after each
    // extra ball.
    Reports Evaluate();
    // The offer will open at the end of the draw.
    bool OfferDecided() const { return offerDecided_; }
    // Opens the offer that was decided: chance chooses its free balls, and its first price is worked out. The end of
    // the draw does it, unless the machine has done it before.
    void OpenOffer();
    // Ends the draw: the offer opens, or the game is over.
    void EndDraw();

    // The offer

    // Works out the price of the next ball from the open cards' near misses: nothing, once, after a free ball was
    // announced. The cards ask for this at every near miss that they flag, so the round does it after each ball.
    int CalculateExtraPrice();
    int ExtraPrice() const { return extraPrice_; }
    // Puts the price worked out last on show, which is then what the next ball costs.
    void ShowPrice();
    std::optional<int> PriceOnShow() const { return priceOnShow_; }
    int ExtrasDrawn() const { return extrasDrawn_; }
    int ExtrasOnSale() const;
    bool HasBallLeft() const { return extrasDrawn_ < ExtrasOnSale(); }
    // The ball at hand was announced free.
    bool NextIsFree() const { return announcedFree_; }
    // The extra balls, by their place in the offer, that chance made free when it opened.
    const std::vector<bool>& FreeSlots() const { return freeSlots_; }
    // Whether chance gives a free extra ball, of which a game has a few at most.
    bool GetExtraGratis();
    // Some card is one short of its full card.
    bool IsFilar() const;
    bool AnyCardWantsExtra() const;
    bool CanBuy() const;
    // Charges the price on show and draws the ball. Throws std::logic_error unless CanBuy.
    int Buy();
    bool BallOutstanding() const { return outstanding_; }
    // The open cards check the ball bought; the next price is worked out and the next ball may be made free. When no
    // card wants a ball any more, or none is left, the offer lapses and the game is over.
    Reports CheckExtra();
    // What the cards' second look left behind, before the next price goes on show.
    void SettlePrice();
    // The player closes the offer; its unbought balls go on show.
    void Close();
    // The numbers of the game's balls, then those that the unbought extra balls would have had: drawn at the close.
    const std::vector<int>& Unbought() const { return unbought_; }
    // No more balls can come.
    void EndGame();

    // The payout

    // What the cards open in this game have won, and that less what was moved to the balance early.
    int CardsPrize() const;
    // Coins that a bonus game of this game has won, whatever the bet. They are paid with the cards' prizes.
    void AddBonus(int coins);
    int Bonus() const { return bonus_; }
    // Of this game's win, what was moved to the balance early.
    int Advanced() const { return advanced_; }
    int Win() const;
    // The pending win is what the cards have won so far. The round stores it after every ball.
    void StoreWin();
    // Moves the pending win to the balance in the middle of the game, so that more balls can be bought.
    void Advance();
    // Pays that much, or the pending win for 0; the engine books the game's whole win.
    void PayOut(int amount = 0);
    // The engine books the game's whole win, which stays in the pending win, as for a machine that goes.
    void Book();
    // Clears the table for the next game: the engine books a game that wasn't paid, the free plays that the game won
    // are granted, and the cards are cleared.
    void Clear();

    // A game under way

    // What finishing the game in play would take, as it is stored.
    GameUnderWay UnderWay() const;
    // Finishes a game that an earlier run of the application left under way, on a clear table: the cards are set as
    // they were, every ball that it drew or sold is checked, and the pending win is stored; the game is then over and
    // waits to be booked. False, and nothing done, for a record that isn't this machine's or doesn't hold together.
    bool Resume(const GameUnderWay& game);

private:
    // The state of a game, as none has been played yet.
    void StartAfresh(GamePhase phase);
    // Sets the cards up for the game just charged or resumed.
    void ArmCards();
    bool Fits(const GameUnderWay& game) const;
    // Stores the game under way, once it has its balls.
    void Keep();
    // The game is booked: nothing of it is under way any more.
    void Release();
    void DecideOffer();
    int NextLetter() const;
    // Grants the free plays that the cards of the game won. The cards are reset after it, so that none counts twice.
    void GrantFreePlays();
    void DecideFreeBall();
    void Announce();
    CardReport CheckCard(int card, int number);
    int CellOf(int card, int number) const;

    const MachineRow& row_;
    RaffleManager& engine_;
    Wallet& wallet_;
    Random& random_;

    std::vector<std::unique_ptr<CardRules>> cards_;
    std::vector<std::vector<int>> numbers_;
    std::vector<std::vector<int>> cellOfNumber_;
    std::vector<bool> open_;
    int bet_ = 1;
    int jackpot_ = CardRules::kDefaultJackpot;
    int freePlays_ = 0;
    int letter_ = 0;
    bool letterMade_ = false;  // in this game, by some card

    GamePhase phase_ = GamePhase::Clear;
    std::vector<bool> playing_;  // the cards open at the charge
    bool freePlay_ = false;      // this game is one
    std::vector<int> balls_;
    std::vector<int> unbought_;
    int ballsChecked_ = 0;
    bool offerDecided_ = false;

    int extrasDrawn_ = 0;
    int extraPrice_ = 0;
    std::optional<int> priceOnShow_;
    bool outstanding_ = false;
    bool freeNextPrice_ = true;  // the next price worked out is 0, which first happens in a visit's first game
    bool announcedFree_ = false;
    int freeBallsGiven_ = 0;
    std::vector<bool> freeSlots_;
    std::optional<int> oneFreeSlot_;

    std::vector<char> owesRefresh_;  // by card: a ball hit it since its last second look
    int advanced_ = 0;               // of this game's win, moved to the balance early
    int bonus_ = 0;                  // won by this game's bonus games
    bool underWay_ = false;          // stored, from the draw until the engine books the game
};

}  // namespace vorandel
