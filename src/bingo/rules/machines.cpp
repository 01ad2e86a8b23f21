/*
 * Holds the constant table of bingo machines and finds a row in it by name. Besides its numbers,
 * each row carries two plain function pointers, one that makes a card and one that makes the
 * raffle engine, so a caller can set up a machine without knowing its concrete types. The small
 * factories ahead of the table exist to give those pointers one common signature.
 */
#include "bingo/rules/machines.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "bingo/outcome/farvelum3_raffle_manager.h"
#include "bingo/outcome/machine_raffle_managers.h"
#include "bingo/rules/lines_rules.h"
#include "bingo/rules/rect5x5_rules.h"
#include "bingo/rules/table_rules.h"
#include "bingo/rules/triangle_rules.h"

namespace vorandel {
namespace {

using enum CartelaType;

// Returns the base type whatever the Engine, which lets its address go into makeEngine; the
// address of make_unique wouldn't fit, as it returns a pointer to the derived type.
template <class Engine>
std::unique_ptr<RaffleManager> Make(RaffleSources sources) {
    // The sources come by value and are moved on, so one call uses up its argument.
    return std::make_unique<Engine>(std::move(sources));
}

template <const CardTable& table>
std::unique_ptr<CardRules> Table() {
    return std::make_unique<TableRules>(table);
}

// Tessaron and Corimba share these rules, so a change to LinesRules changes both machines.
std::unique_ptr<CardRules> Lines() { return std::make_unique<LinesRules>(); }
std::unique_ptr<CardRules> Triangle() { return std::make_unique<TriangleRules>(); }
std::unique_ptr<CardRules> FreeCentre() { return std::make_unique<Rect5x5Rules>(); }

// Every member of DealRules at its default; the rows that deal differently name a constant of
// their own.
constexpr DealRules kFourCards = {};

// A field that a row leaves out takes its default from MachineRow, such as maxBolas 43 or no free
// balls, and the fields must follow the order in which the struct declares them. maxBolas has to
// cover the draw and the extras: Tessaron has 33 + 8 = 41, Farvelum3 44 + 10 = 54, and Lampora 30
// + 10 and the one more ball of its peek, 41, within the default 43. Tessaron's offerBall of 30
// comes three balls before its draw ends; on the other rows the two numbers are equal.
const std::array kRows = {
    MachineRow{.name = "Lampora",
               .cardType = Rect3x5,
               .makeCard = Table<kLamporaCard>,
               .deal = kFourCards,
               .balls = 30,
               .extras = 10,
               .offerBall = 30,
               .jackpotBalls = 30,
               .peek = Peek::OneMoreBall,
               .makeEngine = Make<LamporaRaffleManager>},
    MachineRow{.name = "Tessaron",
               .cardType = Rect3x5,
               .makeCard = Lines,
               .deal = kFourCards,
               .balls = 33,
               .extras = 8,
               .offerBall = 30,
               .jackpotBalls = 30,
               .maxBolas = 41,
               .freeBalls = FreeBalls::EachPurchase,
               .makeEngine = Make<TessaronRaffleManager>},
    MachineRow{.name = "Corimba",
               .cardType = Rect3x5,
               .makeCard = Lines,
               .deal = kFourCards,
               .balls = 33,
               .extras = 9,
               .offerBall = 33,
               .jackpotBalls = 30,
               .freeBalls = FreeBalls::EachPurchase,
               .pricesAtOnce = false,
               .makeEngine = Make<CorimbaRaffleManager>},
    MachineRow{.name = "Farvelum2",
               .cardType = Rect3x5,
               .makeCard = Table<kFarvelum2Card>,
               .deal = kFourCards,
               .balls = 30,
               .extras = 10,
               .offerBall = 30,
               .jackpotBalls = 30,
               .freeBalls = FreeBalls::ChosenAtOffer,
               .freeAtOfferFreesNextPrice = true,
               .makeEngine = Make<Farvelum2RaffleManager>},
    MachineRow{.name = "Senquet",
               .cardType = Piramide,
               .makeCard = Triangle,
               .deal = kFourCards,
               .balls = 33,
               .extras = 9,
               .offerBall = 33,
               .jackpotBalls = 30,
               .freeBalls = FreeBalls::OneAtOffer,
               .freeAtOfferFreesNextPrice = true,
               .makeEngine = Make<SenquetRaffleManager>},
    MachineRow{.name = "Farvelum3",
               .cardType = Rect5x5,
               .makeCard = FreeCentre,
               .deal = kFarvelum3Deal,
               .balls = 44,
               .extras = 10,
               .offerBall = 44,
               .jackpotBalls = 44,
               .maxBolas = 54,
               .freeBalls = FreeBalls::ChosenAtOffer,
               .pricesAtOnce = false,
               .peek = Peek::AfterASkip,
               .letters = static_cast<int>(rect5x5::kLetters.size()),
               .makeEngine = Make<Farvelum3RaffleManager>},
    MachineRow{.name = "Zelvar",
               .cardType = Rect3x5,
               .makeCard = Table<kZelvarCard>,
               .deal = kFourCards,
               .balls = 33,
               .extras = 10,
               .offerBall = 33,
               .jackpotBalls = 30,
               .freeBalls = FreeBalls::ChosenAtOffer,
               .pricesAtOnce = false,
               .peek = Peek::WhenFilarAndTheLast,
               .makeEngine = Make<ZelvarRaffleManager>},
    MachineRow{.name = "LamporaMobile",
               .cardType = Rect3x5,
               .makeCard = Table<kLamporaMobileCard>,
               .deal = kLamporaMobileDeal,
               .balls = 30,
               .extras = 10,
               .offerBall = 30,
               .jackpotBalls = 30,
               .maxBolas = 41,
               .peek = Peek::WhenFilar,
               .makeEngine = Make<LamporaMobileRaffleManager>},
    MachineRow{.name = "Ondessa",
               .cardType = Rect3x5,
               .makeCard = Table<kOndessaCard>,
               .deal = kFourCards,
               .balls = 33,
               .extras = 10,
               .offerBall = 33,
               .jackpotBalls = 30,
               .pricesAtOnce = false,
               .peek = Peek::WhenFilar,
               .bonusGames = true,
               .makeEngine = Make<OndessaRaffleManager>},
};

}  // namespace

// The span views the table itself, so it stays valid for as long as the program runs, and its
// order is the order of the rows above.
std::span<const MachineRow> MachineRows() { return kRows; }

// Gives a reference into the table, which a caller may keep. The name must match in full and in
// case: "Lampora" doesn't find LamporaMobile, and an empty name throws like any unknown one.
const MachineRow& FindMachineRow(std::string_view name) {
    // Stops at the first match, so a second row with the same name would never be found.
    const auto row = std::ranges::find(kRows, name, &MachineRow::name);
    if (row != kRows.end()) return *row;
    std::string known;
    // Each name brings its own leading space, so the list follows the colon of the message
    // directly. The string_view is turned into a string first because the two aren't joined by +
    // as they stand.
    for (const MachineRow& each : kRows) known += ' ' + std::string(each.name);
    throw std::invalid_argument("no bingo machine is called " + std::string(name) + "; there are:" + known);
}

}  // namespace vorandel
