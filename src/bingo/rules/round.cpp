/*
 * Runs a bingo game from the stake to the payout, between the engine that draws, the wallet and
 * the cards' rules. Charge takes the stake and arms the cards, Draw fetches the balls, CheckBall
 * passes them to the cards in turn, and EndDraw opens the offer or ends the game. In the offer,
 * ShowPrice, Buy and CheckExtra follow one another for each extra ball. StoreWin updates the
 * wallet's pending win after the checks, and Clear returns to the phase that Charge needs. From
 * the draw until it is booked, the game is also kept in the wallet, so that Resume can replay it.
 */
#include "bingo/rules/round.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/bingo_config.h"
#include "foundation/cards/patterns.h"
#include "foundation/numbers.h"

namespace vorandel {
namespace {

constexpr int kNumberRange = 128;       // card numbers lie below this
constexpr int kSlotsOfOneFreeBall = 8;  // a single free ball is one of the first eight

}  // namespace

Round::Round(const MachineRow& row, RaffleManager& engine, Wallet& wallet, Random& random)
    : row_(row), engine_(engine), wallet_(wallet), random_(random) {
    for (int card = 0; card < row.deal.cards; ++card) cards_.push_back(row.makeCard());
    numbers_.assign(cards_.size(), std::vector<int>(static_cast<std::size_t>(row.deal.cardSize)));
    cellOfNumber_.assign(cards_.size(), std::vector<int>(kNumberRange, CardRules::kNoCell));
    open_.assign(cards_.size(), true);
    playing_ = open_;
    owesRefresh_.assign(cards_.size(), 0);
    if (row.letters > 0) SetLetter(engine.Letter());
}

// Setting up

void Round::Deal(Random& random) {
    if (IsInPlay()) return;
    // The free plays won are read from the cards, so they are counted before the Reset below.
    if (phase_ != GamePhase::Clear) GrantFreePlays();
    numbers_ = DealCards(row_.deal, random);
    for (std::vector<int>& card : numbers_) {
        // A free cell holds no number.
        for (const int cell : engine_.FreeCells()) card.at(static_cast<std::size_t>(cell)) = 0;
    }
    for (std::size_t card = 0; card < numbers_.size(); ++card) {
        std::ranges::fill(cellOfNumber_[card], CardRules::kNoCell);
        // The first cell that holds a number is the one that a ball marks.
        for (int cell = static_cast<int>(numbers_[card].size()) - 1; cell >= 0; --cell) {
            const int number = numbers_[card][static_cast<std::size_t>(cell)];
            if (number > 0 && number < kNumberRange) cellOfNumber_[card][static_cast<std::size_t>(number)] = cell;
        }
        cards_[card]->Reset();
    }
    engine_.SetCards(numbers_);
}

void Round::SetOpen(int card, bool open) {
    if (!IsInPlay()) open_.at(card) = open;
}

void Round::SetBet(int bet) {
    if (!IsInPlay()) bet_ = bet;
}

void Round::SetJackpot(int amount) {
    if (!IsInPlay()) jackpot_ = amount;
}

void Round::SetNumber(int card, int cell, int number) {
    int& old = numbers_.at(card).at(cell);
    std::vector<int>& cells = cellOfNumber_[static_cast<std::size_t>(card)];
    // The entry is removed only if it points to this cell, since the same number may be marked
    // through another.
    if (old > 0 && old < kNumberRange && cells[static_cast<std::size_t>(old)] == cell) {
        cells[static_cast<std::size_t>(old)] = CardRules::kNoCell;
    }
    old = number;
    if (number > 0 && number < kNumberRange) cells[static_cast<std::size_t>(number)] = cell;
    Keep();
}

void Round::SetLetter(int letter) {
    letter_ = letter;
    for (const auto& card : cards_) card->letter = letter;
    engine_.SetLetter(letter);
}

int Round::OpenCount() const { return static_cast<int>(std::ranges::count(open_, true)); }

bool Round::JackpotLive() const { return IsJackpotLive(open_, bet_); }

// The game

bool Round::Charge() {
    if (phase_ != GamePhase::Clear || !CanAfford()) return false;
    // The jackpot's share is added on a free play too, where the stake itself isn't debited.
    wallet_.AddJackpotShare(JackpotShare(BingoConfig::Instance().JackpotMultiplier, Stake()));
    freePlay_ = freePlays_ > 0;
    if (freePlay_) {
        --freePlays_;
    } else {
        wallet_.Debit(Stake());
    }

    // A copy for this game: the checks and prizes read playing_, not open_.
    playing_ = open_;
    engine_.SetAccumulatedActive(JackpotLive());
    ArmCards();
    StartAfresh(GamePhase::Drawing);
    return true;
}

void Round::ArmCards() {
    const bool live = JackpotLive();
    for (const auto& card : cards_) {
        card->aposta = bet_;
        card->acumulado = jackpot_;
        card->isAcumulado = live;
    }
}

// Clears what belongs to one game. freePlays_ is left alone, so that plays won in one game pay for
// later ones.
void Round::StartAfresh(GamePhase phase) {
    phase_ = phase;
    balls_.clear();
    ballsChecked_ = extrasDrawn_ = advanced_ = freeBallsGiven_ = bonus_ = 0;
    offerDecided_ = outstanding_ = announcedFree_ = letterMade_ = false;
    priceOnShow_.reset();
    unbought_.clear();
    freeSlots_.clear();
    oneFreeSlot_.reset();
    std::ranges::fill(owesRefresh_, 0);
}

const std::vector<int>& Round::Draw() {
    if (phase_ != GamePhase::Drawing || !balls_.empty()) throw std::logic_error("a game's balls are drawn once");
    balls_ = engine_.StartRaffle(bet_, OpenCount());
    // Padded with zeros so that Buy can write each extra ball into its place: with 30 balls and 10
    // extras the list is 40 long.
    if (std::ssize(balls_) < row_.balls + row_.MostExtras()) balls_.resize(row_.balls + row_.MostExtras(), 0);
    underWay_ = true;
    Keep();
    return balls_;
}

CardReport Round::CheckCard(int card, int number) {
    CardRules& rules = *cards_[static_cast<std::size_t>(card)];
    // Read before Check, since the ball that fills the card still counts and only those after it
    // don't.
    const bool counts = !rules.IsFull();
    CardReport report = rules.Check(CellOf(card, number));
    report.counted = counts;
    return report;
}

int Round::CellOf(int card, int number) const {
    // A zero or a number outside the table marks no cell, but the card's Check still runs.
    if (number <= 0 || number >= kNumberRange) return CardRules::kNoCell;
    return cellOfNumber_[static_cast<std::size_t>(card)][static_cast<std::size_t>(number)];
}

Round::Reports Round::CheckBall(int index) {
    Reports reports(cards_.size());
    // A ball already checked gives empty reports, and one ahead of its turn throws: after balls 0
    // to 2, index 3 is next, 2 is ignored and 4 is an error.
    if (phase_ != GamePhase::Drawing || balls_.empty() || index < ballsChecked_) return reports;
    if (index > ballsChecked_ || index >= row_.balls) throw std::logic_error("the balls of a draw are checked in turn");

    const int number = balls_[static_cast<std::size_t>(index)];
    bool flagged = false;
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (!playing_[card]) continue;
        reports[card] = CheckCard(static_cast<int>(card), number);
        owesRefresh_[card] |= static_cast<char>(reports[card].hit);
        flagged |= reports[card].Flagged();
    }
    ++ballsChecked_;
    // The cards have already seen this ball with the jackpot live, so a card that it fills can
    // still win it.
    if (ballsChecked_ == row_.jackpotBalls) {
        for (std::size_t card = 0; card < cards_.size(); ++card) {
            if (playing_[card]) cards_[card]->isAcumulado = false;
        }
    }
    if (flagged) CalculateExtraPrice();
    StoreWin();
    const bool awardsLater = cards_.front()->AwardsAfterTheDraw();
    if (ballsChecked_ == row_.offerBall && !awardsLater) DecideOffer();
    return reports;
}

Round::Reports Round::RefreshNearMisses() {
    Reports reports(cards_.size());
    bool flagged = false;
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        // The debt is cleared as it is read, so a second call does nothing for a card until its
        // next hit or evaluation.
        if (!playing_[card] || !std::exchange(owesRefresh_[card], 0)) continue;
        reports[card] = cards_[card]->RefreshNearMisses();
        flagged |= reports[card].Flagged();
    }
    if (flagged && IsInPlay()) CalculateExtraPrice();
    return reports;
}

Round::Reports Round::Evaluate() {
    Reports reports(cards_.size());
    if (!IsInPlay()) return reports;
    bool flagged = false;
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (!playing_[card] || !cards_[card]->AwardsAfterTheDraw()) continue;
        reports[card] = cards_[card]->Evaluate();
        owesRefresh_[card] = 1;
        flagged |= reports[card].Flagged();
    }
    if (flagged) CalculateExtraPrice();
    StoreWin();
    if (phase_ == GamePhase::Drawing && ballsChecked_ >= row_.offerBall) DecideOffer();
    return reports;
}

void Round::DecideOffer() {
    // A free play still to come keeps the offer shut.
    offerDecided_ = AnyCardWantsExtra() && freePlays_ == 0;
}

void Round::EndDraw() {
    if (phase_ != GamePhase::Drawing) return;
    if (offerDecided_) {
        phase_ = GamePhase::Offer;
        OpenOffer();
    } else {
        phase_ = GamePhase::Over;
    }
}

void Round::OpenOffer() {
    // Slots already assigned mean that the offer was opened before, so a second call neither draws
    // the chances again nor changes the price.
    if (!offerDecided_ || !freeSlots_.empty()) return;
    CalculateExtraPrice();
    const auto chanceSays = [this] { return GetExtraGratis(); };
    freeSlots_.assign(static_cast<std::size_t>(row_.MostExtras()), false);
    if (row_.freeBalls == FreeBalls::ChosenAtOffer) {
        int count = 0;
        for (int slot = 0; slot < row_.MostExtras(); ++slot) count += chanceSays() ? 1 : 0;
        std::vector<int> slots(freeSlots_.size());
        std::iota(slots.begin(), slots.end(), 0);
        // The chances above settle how many balls are free, and this picks which. A slot drawn
        // leaves the list, so two successes give two different slots.
        for (; count > 0 && !slots.empty(); --count) {
            const int pick = random_.Range(0, static_cast<int>(slots.size()));
            freeSlots_[static_cast<std::size_t>(slots[static_cast<std::size_t>(pick)])] = true;
            slots.erase(slots.begin() + pick);
        }
        // DecideFreeBall looks only at the ball after the one just checked, so the first must be
        // announced here.
        if (freeSlots_.front()) {
            if (row_.freeAtOfferFreesNextPrice) freeNextPrice_ = true;
            Announce();
        }
    } else if (row_.freeBalls == FreeBalls::OneAtOffer) {
        const bool granted = chanceSays();
        // Drawn even when the chance failed, so that both outcomes use up the same random numbers.
        const int slot = random_.Range(0, kSlotsOfOneFreeBall);
        if (granted) {
            oneFreeSlot_ = slot;
            // The slot indexes the list directly, so a row with this rule needs at least
            // kSlotsOfOneFreeBall extras.
            freeSlots_[static_cast<std::size_t>(slot)] = true;
            if (row_.freeAtOfferFreesNextPrice) freeNextPrice_ = true;
            if (slot == 0) Announce();
        }
    }
}

// The offer

int Round::CalculateExtraPrice() {
    // The flag is good for one calculation: it is spent here, and the next call gives a normal
    // price unless it is set again.
    if (std::exchange(freeNextPrice_, false)) return extraPrice_ = 0;
    int price = 0;
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (playing_[card]) price += CardExtraPrice(cards_[card]->NearMissSum(), extrasDrawn_);
    }
    return extraPrice_ = std::max(price, 1);
}

void Round::ShowPrice() {
    if (phase_ == GamePhase::Clear) return;
    // Buy charges this copy, so a later calculation doesn't change a price already shown. An
    // announced free ball shows 0 whatever extraPrice_ has become.
    priceOnShow_ = announcedFree_ ? 0 : extraPrice_;
}

int Round::ExtrasOnSale() const { return row_.extras + (row_.peek == Peek::OneMoreBall && IsFilar() ? 1 : 0); }

bool Round::IsFilar() const {
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (playing_[card] && cards_[card]->IsFilar()) return true;
    }
    return false;
}

bool Round::AnyCardWantsExtra() const {
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (playing_[card] && cards_[card]->WantsExtra()) return true;
    }
    return false;
}

bool Round::CanBuy() const {
    // An empty priceOnShow_ means that no price is shown and blocks the sale; a price of 0 is a
    // shown one, which an empty balance can meet.
    return phase_ == GamePhase::Offer && priceOnShow_ && !outstanding_ && HasBallLeft() &&
           wallet_.Balance() >= *priceOnShow_;
}

int Round::Buy() {
    if (!CanBuy()) throw std::logic_error("no extra ball is on sale");
    const int price = *priceOnShow_;
    const int number = engine_.RaffleExtra(price);
    wallet_.Debit(price);
    // With 30 balls and two extras checked, the new one goes to index 32. extrasDrawn_ moves on
    // only in CheckExtra, which reads the same place.
    balls_.at(static_cast<std::size_t>(row_.balls + extrasDrawn_)) = number;
    outstanding_ = true;
    announcedFree_ = false;
    priceOnShow_.reset();
    // Kept after the debit and with outstanding_ set, so that the kept game includes the ball just
    // paid for.
    Keep();
    return number;
}

Round::Reports Round::CheckExtra() {
    Reports reports(cards_.size());
    if (!outstanding_) return reports;
    const int number = balls_[static_cast<std::size_t>(row_.balls + extrasDrawn_)];
    bool flagged = false;
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (!playing_[card]) continue;
        CardReport& report = reports[card] = CheckCard(static_cast<int>(card), number);
        owesRefresh_[card] |= static_cast<char>(report.hit);
        if (cards_[card]->AwardsAfterTheDraw()) {
            CardReport awarded = cards_[card]->Evaluate();
            report.events.insert(report.events.end(), awarded.events.begin(), awarded.events.end());
            owesRefresh_[card] = 1;
        }
        flagged |= report.Flagged();
    }
    outstanding_ = false;
    if (flagged) CalculateExtraPrice();
    StoreWin();
    if (row_.pricesAtOnce) CalculateExtraPrice();
    // Comes after the price calculations, because Announce sets extraPrice_ to 0 and they could
    // replace it, and before the increment, because it takes the next ball as extrasDrawn_ + 1.
    DecideFreeBall();
    ++extrasDrawn_;
    return reports;
}

void Round::DecideFreeBall() {
    const int next = extrasDrawn_ + 1;
    switch (row_.freeBalls) {
        case FreeBalls::None: return;
        case FreeBalls::EachPurchase:
            // Chance is asked even when no ball would be left to give.
            if (!GetExtraGratis() || next >= row_.MostExtras()) return;
            break;
        case FreeBalls::ChosenAtOffer:
            if (next >= std::ssize(freeSlots_) || !freeSlots_[static_cast<std::size_t>(next)]) return;
            break;
        case FreeBalls::OneAtOffer:
            // An empty optional compares unequal to any number, so without a grant this returns.
            if (oneFreeSlot_ != next) return;
            Announce();
            return;
    }
    // Makes the next calculation give 0 too, so that SettlePrice doesn't undo the announcement.
    freeNextPrice_ = true;
    Announce();
}

bool Round::GetExtraGratis() {
    const BingoConfig& config = BingoConfig::Instance();
    // The random value is drawn before the limit is looked at, so reaching the limit doesn't
    // change how many random numbers are used.
    const bool free = config.chanceBolaGratis > random_.Value() && freeBallsGiven_ < config.maxBolaGratis;
    if (free) ++freeBallsGiven_;
    return free;
}

void Round::Announce() {
    announcedFree_ = true;
    extraPrice_ = 0;
}

void Round::SettlePrice() {
    if (!row_.pricesAtOnce && phase_ == GamePhase::Offer) CalculateExtraPrice();
}

void Round::Close() {
    if (phase_ != GamePhase::Offer || outstanding_) return;
    phase_ = GamePhase::Closing;
    // The engine draws them now, so that a game whose unbought balls are never shown draws the same.
    unbought_ = engine_.GetAllRaffledNumbers();
}

void Round::EndGame() {
    if (phase_ != GamePhase::Clear) phase_ = GamePhase::Over;
}

// The payout

int Round::CardsPrize() const {
    int prize = 0;
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (playing_[card]) prize = SaturatingAdd(prize, cards_[card]->Prize());
    }
    return prize;
}

void Round::AddBonus(int coins) {
    if (coins <= 0) return;
    bonus_ = SaturatingAdd(bonus_, coins);
    Keep();
}

// What is still owed: 500 on the cards and a 100 bonus with 450 advanced leave 150. The floor of 0
// applies when more was advanced than the cards and the bonus now come to.
int Round::Win() const { return std::max(0, SaturatingAdd(CardsPrize(), bonus_) - advanced_); }

int Round::NextLetter() const { return row_.letters > 0 ? (letter_ + 1) % row_.letters : 0; }

void Round::StoreWin() {
    wallet_.SetPendingWin(Win());
    // letterMade_ stays set for the rest of the game, so onLetterMade is called once at most; the
    // letter itself moves on in Clear.
    if (letterMade_ || !IsInPlay()) return;
    for (std::size_t card = 0; card < cards_.size(); ++card)
        letterMade_ |= playing_[card] && cards_[card]->MadeLetter();
    if (letterMade_ && onLetterMade) onLetterMade(NextLetter());
}

void Round::Advance() {
    const int win = wallet_.PendingWin();
    if (win <= 0) return;
    // Win() subtracts what was advanced, so the coins credited here aren't paid a second time.
    advanced_ = SaturatingAdd(advanced_, win);
    wallet_.Credit(win);
    wallet_.SetPendingWin(0);
    Keep();
}

void Round::PayOut(int amount) {
    if (amount == 0) amount = wallet_.PendingWin();
    // The game is booked with the advance included, but only the rest is credited, since Advance
    // has credited its part already.
    engine_.FinishGame(SaturatingAdd(amount, advanced_));
    wallet_.Credit(amount);
    wallet_.SetPendingWin(0);
    Release();
}

void Round::Book() {
    engine_.FinishGame(SaturatingAdd(Win(), advanced_));
    Release();
}

void Round::GrantFreePlays() {
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (!playing_[card]) continue;
        freePlays_ += cards_[card]->FreePlaysWon();
    }
}

void Round::Clear() {
    // A paid game was booked when it was paid, and only the first call counts.
    engine_.FinishGame(advanced_);
    Release();
    if (phase_ != GamePhase::Clear) {
        // The free plays and letterMade_ must be read before the cards' Reset and StartAfresh
        // below.
        GrantFreePlays();
        if (letterMade_) SetLetter(NextLetter());
    }
    for (const auto& card : cards_) card->Reset();
    StartAfresh(GamePhase::Clear);
    wallet_.SetPendingWin(0);
}

// A game under way

GameUnderWay Round::UnderWay() const {
    // A ball sold but not yet checked counts as bought, as its price has been debited.
    const int bought = extrasDrawn_ + (outstanding_ ? 1 : 0);
    GameUnderWay game{.machine = std::string(row_.name),
                      .bet = bet_,
                      .jackpot = jackpot_,
                      .letter = letter_,
                      .numbers = numbers_,
                      .balls = balls_,
                      .advanced = advanced_,
                      .bonus = bonus_,
                      .booksOffset = engine_.BooksOffset()};
    game.playing.assign(playing_.begin(), playing_.end());
    // Cuts off the padding, so the length alone tells how many extras were sold: 33 entries with
    // 30 balls in the draw means three.
    game.balls.resize(std::min(balls_.size(), static_cast<std::size_t>(row_.balls + bought)));
    return game;
}

void Round::Keep() {
    if (!underWay_) return;
    const GameUnderWay game = UnderWay();
    wallet_.KeepUnderWay(&game);
}

void Round::Release() {
    // Only the first call after a draw reaches the wallet, so Clear after PayOut releases nothing
    // more.
    if (std::exchange(underWay_, false)) wallet_.KeepUnderWay(nullptr);
}

bool Round::Fits(const GameUnderWay& game) const {
    const auto cards = static_cast<std::size_t>(CardCount());
    const bool cardsFit = game.playing.size() == cards && game.numbers.size() == cards &&
                          std::ranges::all_of(game.numbers, [this](const std::vector<int>& numbers) {
                              return std::ssize(numbers) == row_.deal.cardSize;
                          });
    const bool ballsFit =
        std::ssize(game.balls) >= row_.balls && std::ssize(game.balls) <= row_.balls + row_.MostExtras();
    const bool letterFits = row_.letters > 0 ? game.letter >= 0 && game.letter < row_.letters : game.letter == 0;
    return game.machine == row_.name && cardsFit && ballsFit && letterFits && game.bet > 0 && game.jackpot >= 0 &&
           game.advanced >= 0 && game.bonus >= 0 && std::ranges::count(game.playing, 1) > 0 &&
           std::ranges::all_of(game.playing, [](int open) { return open == 0 || open == 1; });
}

bool Round::Resume(const GameUnderWay& game) {
    // Checked before anything changes, so a refused game leaves the round as it was.
    if (phase_ != GamePhase::Clear || !Fits(game)) return false;
    bet_ = game.bet;
    jackpot_ = game.jackpot;
    if (row_.letters > 0) SetLetter(game.letter);
    for (int card = 0; card < CardCount(); ++card) {
        for (int cell = 0; cell < row_.deal.cardSize; ++cell) SetNumber(card, cell, game.numbers.at(card).at(cell));
        open_[static_cast<std::size_t>(card)] = game.playing[static_cast<std::size_t>(card)] == 1;
        cards_[static_cast<std::size_t>(card)]->Reset();
    }
    playing_ = open_;
    engine_.ResumeGame(bet_, game.booksOffset);
    engine_.SetAccumulatedActive(JackpotLive());
    ArmCards();
    StartAfresh(GamePhase::Drawing);
    balls_ = game.balls;
    balls_.resize(static_cast<std::size_t>(row_.balls + row_.MostExtras()), 0);
    // Restored after StartAfresh, which sets both to 0, and before the replay, whose StoreWin
    // calls subtract the advance.
    advanced_ = game.advanced;
    bonus_ = game.bonus;
    underWay_ = true;

    // The replay brings back marks, prizes and near misses from the stored balls; nothing in it
    // debits the wallet.
    for (int ball = 0; ball < row_.balls; ++ball) CheckBall(ball);
    Evaluate();
    // The balls that were sold, each as it was: the one at hand may not have been checked yet.
    phase_ = GamePhase::Offer;
    for (int extra = row_.balls; extra < std::ssize(game.balls); ++extra) {
        // CheckExtra ignores a ball that isn't outstanding, and moves extrasDrawn_ on to the next
        // one itself.
        outstanding_ = true;
        CheckExtra();
    }
    // No price is shown and the phase becomes Over, so a resumed game sells no more balls.
    priceOnShow_.reset();
    phase_ = GamePhase::Over;
    StoreWin();
    return true;
}

}  // namespace vorandel
