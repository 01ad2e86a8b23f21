// The facts that set one bingo machine's round apart from another's: one row per machine, read by the round, the
// machine's controller, the catalog, the lab, the soak and the benchmarks alike.
#pragma once

#include <memory>
#include <string_view>

#include "bingo/outcome/raffle_manager.h"
#include "bingo/rules/card_rules.h"
#include "bingo/rules/round_rules.h"
#include "foundation/cards/cartela_type.h"

namespace vorandel {

// How a machine gives extra balls away.
enum class FreeBalls {
    None,
    EachPurchase,   // after each purchase, chance may make the next ball free
    ChosenAtOffer,  // when the offer opens, chance picks the free balls among all of them
    OneAtOffer,     // when the offer opens, chance may make one of the first eight free
};

// Which extra balls are uncovered bit by bit ("filar") before they are shown.
enum class Peek {
    None,
    OneMoreBall,          // a card one short of a top prize earns one more ball, which is uncovered
    WhenFilar,            // once a card is one short of its full card, every extra ball is
    AfterASkip,           // the same, but only in a game whose draw was skipped
    WhenFilarAndTheLast,  // as WhenFilar, and the last ball always
};

struct MachineRow {
    std::string_view name;  // the scene's
    CartelaType cardType;
    std::unique_ptr<CardRules> (*makeCard)();
    DealRules deal;
    int balls;          // in the main draw
    int extras;         // on sale in one game, without the one more ball of Peek::OneMoreBall
    int offerBall;      // the offer is decided after this ball of the draw, from 1
    int jackpotBalls;   // a full card can win the jackpot up to this ball; the card may have a limit of its own
    int maxBolas = 43;  // the balls that a game can show, unbought ones included
    FreeBalls freeBalls = FreeBalls::None;
    // A free ball chosen when the offer opens also makes the next price that is worked out 0.
    bool freeAtOfferFreesNextPrice = false;
    // After an extra ball, the next price is worked out at once, before the cards' second look and before a free
    // ball is decided; otherwise after both.
    bool pricesAtOnce = true;
    Peek peek = Peek::None;
    // A perimeter on a card that isn't full leads to the perimeter game, and a double triangle to the oysters or the
    // wheel, once a game each.
    bool bonusGames = false;
    // The letters of the letter game, made in turn, one at a time; none on a machine without one.
    int letters = 0;
    std::unique_ptr<RaffleManager> (*makeEngine)(RaffleSources);

    int MostExtras() const { return extras + (peek == Peek::OneMoreBall ? 1 : 0); }
};

}  // namespace vorandel
