/*
 * Passes each step of a game on to the round and keeps a ledger beside it, begun at the charge and
 * handed to `onGameOver` at the clear. `recording_` marks a game that the ledger still has to
 * close; without it no bonus game is decided, nothing is booked on leaving and a clear reports
 * nothing. Steps that sell, close or reprice call `Look` first, so a caller that skipped it gets
 * the same order of events. `PlayHeadless` runs the whole sequence once.
 */
#include "bingo/rules/round_driver.h"

#include "bingo/rules/ondessa_bonus_rules.h"
#include "engine/core/random.h"

namespace vorandel {

bool RoundDriver::Begin() {
    if (round_.Phase() != GamePhase::Clear) Clear();
    // Read after the clear, which grants the free plays that the last game won, and before the
    // charge, which may use one up.
    const bool freePlay = round_.FreePlays() > 0;
    const int stake = round_.Stake();
    if (!round_.Charge()) return false;
    ledger_ = {.stake = freePlay ? 0 : stake, .freePlay = freePlay};
    recording_ = true;
    bonusDecided_ = false;
    bonusOwed_.clear();
    ledger_.balls = round_.Draw();
    // The draw comes with room for the extra balls behind it. Cut to the row's count, the list
    // holds an extra ball only once `Buy` appends it.
    ledger_.balls.resize(static_cast<std::size_t>(round_.Row().balls));
    return true;
}

bool RoundDriver::BallsLeft() const {
    return round_.Phase() == GamePhase::Drawing && round_.BallsChecked() < round_.Row().balls;
}

RoundDriver::BallStep RoundDriver::NextBall() {
    BallStep step;
    if (!BallsLeft()) return step;
    step.look = Look();
    step.check = round_.CheckBall(round_.BallsChecked());
    // Asked after the check, which has moved the count on: with 30 balls, checking index 29 makes
    // this true.
    const bool last = !BallsLeft();
    const bool awardsLater = round_.Rules(0).AwardsAfterTheDraw();
    if (last && awardsLater) step.evaluation = round_.Evaluate();
    // Cards that award after the draw open it once they have shown what they made.
    step.opensOffer = awardsLater ? last && round_.OfferDecided() : OfferOpensAfter(round_.BallsChecked() - 1);
    return step;
}

bool RoundDriver::OfferOpensAfter(int ball) const {
    // `ball` counts from 0 and `offerBall` from 1: an `offerBall` of 27 matches index 26. Card 0
    // answers for the whole machine.
    return ball + 1 == round_.Row().offerBall && round_.OfferDecided() && !round_.Rules(0).AwardsAfterTheDraw();
}

Round::Reports RoundDriver::Look() { return round_.RefreshNearMisses(); }

Round::Reports RoundDriver::OpenOffer() {
    Round::Reports look = Look();
    round_.OpenOffer();
    return look;
}

void RoundDriver::EndDraw() {
    Look();
    round_.EndDraw();
    if (round_.Phase() != GamePhase::Offer) return;
    ledger_.offered = true;
    // Only a price already on show is renewed here; otherwise none appears until the caller asks
    // for `ShowPrice`.
    if (round_.PriceOnShow()) round_.ShowPrice();
}

void RoundDriver::ShowPrice() { round_.ShowPrice(); }

int RoundDriver::Buy() {
    Look();
    // Read before the sale but recorded after it, so a refused purchase, which throws, leaves the
    // ledger as it was.
    const int price = round_.PriceOnShow().value_or(0);
    const int number = round_.Buy();
    ledger_.balls.push_back(number);
    ledger_.prices.push_back(price);
    ledger_.freeBalls += price == 0;
    return number;
}

Round::Reports RoundDriver::CheckExtra() { return round_.CheckExtra(); }

bool RoundDriver::SettlePrice() {
    Look();
    if (round_.Phase() != GamePhase::Offer || round_.BallOutstanding()) return false;
    round_.SettlePrice();
    round_.ShowPrice();
    return round_.AnyCardWantsExtra() && round_.HasBallLeft();
}

void RoundDriver::Close() {
    Look();
    round_.Close();
}

void RoundDriver::EndGame() {
    Look();
    round_.EndGame();
}

const std::vector<BingoBonus>& RoundDriver::BonusGamesOwed() {
    // A call during the game returns an empty list without using up the decision, so a later call
    // can still make it.
    if (bonusDecided_ || !recording_ || round_.IsInPlay()) return bonusOwed_;
    // Set before anything is decided, so that a repeated call neither adds a game twice nor
    // consults `rules_` again.
    bonusDecided_ = true;
    if (!round_.Row().bonusGames) return bonusOwed_;
    bool perimeter = false;
    bool doubleTriangle = false;
    for (int card = 0; card < round_.CardCount(); ++card) {
        if (!round_.WasPlaying(card)) continue;
        perimeter |= round_.Rules(card).Earned(CardBonus::Perimeter);
        doubleTriangle |= round_.Rules(card).Earned(CardBonus::DoubleTriangle);
    }
    if (perimeter) bonusOwed_.push_back(BingoBonus::Perimeter);
    if (doubleTriangle) {
        bonusOwed_.push_back(ondessa_bonus::OystersFollowDoubleTriangle(rules_) ? BingoBonus::Oysters
                                                                                : BingoBonus::Wheel);
    }
    return bonusOwed_;
}

Random RoundDriver::BonusDeal() { return rules_.Fork(); }

void RoundDriver::AddBonus(BingoBonus game, int coins) {
    round_.AddBonus(coins);
    if (!recording_) return;
    ledger_.bonusGames.push_back(game);
    ledger_.bonusCoins.push_back(coins);
}

void RoundDriver::PayOut(int amount) {
    // Early advances are left to `Clear`: payments of 20 and 10 with 5 advanced make 35 in the
    // ledger.
    const int paid = amount == 0 ? round_.Win() : amount;
    round_.PayOut(amount);
    ledger_.paid += paid;
}

void RoundDriver::Clear() {
    if (recording_) {
        recording_ = false;
        ledger_.paid += round_.Advanced();
        ledger_.cardsPrize = round_.CardsPrize();
        for (int card = 0; card < round_.CardCount(); ++card) {
            // Goes by the cards charged, since the open ones can be changed once the game is over.
            if (!round_.WasPlaying(card)) continue;
            ledger_.fullCards += round_.Rules(card).IsFull();
            ledger_.jackpots += round_.Rules(card).WonJackpot();
        }
        if (onGameOver) onGameOver(ledger_);
    }
    // Comes last, because it resets the cards that the ledger has just been filled from.
    round_.Clear();
}

void RoundDriver::SettleDraw() {
    while (BallsLeft()) NextBall();
    // A ball sold and not yet shown was paid for.
    CheckExtra();
}

void RoundDriver::Leave() {
    SettleDraw();
    // `recording_` stays set, so a later `Clear` still reports this game.
    if (recording_) round_.Book();
}

bool RoundDriver::Finish(const GameUnderWay& game) {
    if (round_.Phase() != GamePhase::Clear || !round_.Resume(game)) return false;
    // Without this, `Leave` would skip the booking.
    recording_ = true;
    Leave();
    return true;
}

bool PlayHeadless(RoundDriver& driver, const HeadlessPlayer& player) {
    if (!driver.Begin()) return false;
    while (driver.BallsLeft()) {
        const RoundDriver::BallStep step = driver.NextBall();
        driver.Look();
        if (step.opensOffer) driver.OpenOffer();
    }
    driver.EndDraw();
    // Without a price on show the round sells nothing, and the loop below would close the offer at
    // once.
    driver.ShowPrice();

    Round& round = driver.round();
    // The player closes the offer when no more is to be bought, and it closes by itself when it is sold out; it
    // lapses, unclosed, once no card lacks a number.
    for (int bought = 0; round.Phase() == GamePhase::Offer; ++bought) {
        // With `extras` at 2, two balls are bought and the third pass closes the offer, sooner if
        // the coins run short.
        if (bought >= player.extras || !round.CanBuy()) {
            driver.Close();
            break;
        }
        driver.Buy();
        driver.CheckExtra();
        driver.Look();
        driver.SettlePrice();
        if (!round.HasBallLeft()) driver.Close();
        if (!round.AnyCardWantsExtra()) break;
    }
    driver.EndGame();

    for (const BingoBonus game : std::vector(driver.BonusGamesOwed())) {
        // Taken even when no `playBonus` is set, so that `rules_` is drawn from alike either way.
        Random deal = driver.BonusDeal();
        driver.AddBonus(game, player.playBonus ? player.playBonus(game, deal) : 0);
    }
    // Follows the bonus games, whose coins are part of the win.
    if (round.Win() > 0) driver.PayOut();
    driver.Clear();
    return true;
}

}  // namespace vorandel
