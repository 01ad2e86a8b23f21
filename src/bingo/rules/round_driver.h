// The order of one bingo game's steps, written once: the charge (or a free play), each ball with the cards' second
// look at it, when the offer is decided and opened (its first price, then its free balls), each purchase and the next
// price, the close, the bonus games owed and their order, the payout and the clear. A machine's scene calls these
// steps between its waits and animations; `PlayHeadless` calls them back to back for the lab's simulation, the
// benchmarks and the tests. Whatever the waits, a step first takes the second look that an earlier ball still owes, so
// one seed and the same choices make the same game in the scene and without it.
#pragma once

#include <functional>
#include <vector>

#include "bingo/rules/round.h"

namespace vorandel {

class Random;

// The bonus games that a game can earn, in the order in which they are played.
enum class BingoBonus { Perimeter, Oysters, Wheel };

// What one game did, as the driver saw it: enough to tell two plays of one game apart.
struct GameLedger {
    int stake = 0;  // 0 for a free play
    bool freePlay = false;
    bool offered = false;
    std::vector<int> balls;   // the draw, then the extra balls bought, in turn
    std::vector<int> prices;  // of each extra ball bought; 0 for a free one
    int freeBalls = 0;
    int cardsPrize = 0;  // what the open cards won
    int fullCards = 0;
    int jackpots = 0;
    std::vector<BingoBonus> bonusGames;
    std::vector<int> bonusCoins;  // by bonus game played
    int paid = 0;                 // credited at the payout, early advances included

    bool operator==(const GameLedger&) const = default;
};

class RoundDriver {
public:
    // The round's free balls and the bonus games owed are decided from `rules`, which nothing of the show draws from.
    RoundDriver(Round& round, Random& rules) : round_(round), rules_(rules) {}

    Round& round() const { return round_; }

    // The charge, or a free play, and the draw. False, and nothing done, unless the table is clear and the game is
    // affordable.
    bool Begin();

    struct BallStep {
        Round::Reports look;        // what the ball before still owed of its second look
        Round::Reports check;       // this ball's
        Round::Reports evaluation;  // on cards that award after the draw, at its last ball
        bool opensOffer = false;    // the offer is to be opened now, or once the evaluation has been shown
    };
    // Balls of the main draw are still to come.
    bool BallsLeft() const;
    // The next ball of the main draw.
    BallStep NextBall();
    // The cards' second look at what the last ball did to their near misses: a step later in the scene, at once
    // without it. Taken once; every later step takes it first if it hasn't been.
    Round::Reports Look();
    // The offer is decided and opens with ball `ball` of the draw, from 0, on cards that award as the balls come.
    bool OfferOpensAfter(int ball) const;
    // Opens the offer that `NextBall` announced: its first price, then its free balls, as the machine's row says.
    // Returns the second look taken first.
    Round::Reports OpenOffer();
    // The draw is over: the offer opens, or the game is over. A price already on show is brought up to date.
    void EndDraw();
    // The price worked out last goes on show, which is then what the next ball costs: once the offer is lit up.
    void ShowPrice();

    // The offer

    // Charges the price on show and draws the ball. Throws std::logic_error unless the round can sell it.
    int Buy();
    // The open cards check the ball bought.
    Round::Reports CheckExtra();
    // After the ball's second look: the next price goes on show. True while the offer goes on: a card still lacks a
    // number and a ball is left.
    bool SettlePrice();
    // The player closes the offer.
    void Close();
    // No more balls can come.
    void EndGame();

    // The payout

    // The bonus games that this game's cards earned, each once, the perimeter's first; decided once a game, when the
    // game is over.
    const std::vector<BingoBonus>& BonusGamesOwed();
    // A generator of its own for dealing one bonus game, drawn from the rules in the same step in every play.
    Random BonusDeal();
    // A bonus game has been played and won so many coins.
    void AddBonus(BingoBonus game, int coins);
    // Pays that much, or the pending win for 0.
    void PayOut(int amount = 0);
    // Clears the table. A game that was played is recorded first.
    void Clear();
    // The rest of the draw, checked at once, for a machine that goes before it has shown it.
    void SettleDraw();
    // The machine goes, whatever the game is doing: the rest of its draw and a ball sold and not yet shown are
    // checked, and the engine books its whole win, which the pending win then holds for the lobby to pay. Nothing is
    // booked twice.
    void Leave();
    // A game that an earlier run of the application left under way, finished on a clear table as if its machine had
    // gone: every ball that it drew or sold counts, and the engine books the whole win. Its bonus games were played
    // before it was stored, or are lost with the run that owed them. False for a record that the round refuses.
    bool Finish(const GameUnderWay& game);

    // The game in play, or the one last cleared.
    const GameLedger& Ledger() const { return ledger_; }
    // Each game, as it is cleared.
    std::function<void(const GameLedger&)> onGameOver;

private:
    void Record(const Round::Reports& reports);

    Round& round_;
    Random& rules_;
    GameLedger ledger_;
    bool recording_ = false;
    bool bonusDecided_ = false;
    std::vector<BingoBonus> bonusOwed_;
};

// A player without a screen: the extra balls bought whenever the offer is open, and how a bonus game is played.
struct HeadlessPlayer {
    int extras = 0;
    // The coins that one bonus game wins, dealt from `deal`.
    std::function<int(BingoBonus game, Random& deal)> playBonus;
};

// One whole game, its steps back to back. False when it couldn't be charged.
bool PlayHeadless(RoundDriver& driver, const HeadlessPlayer& player);

}  // namespace vorandel
