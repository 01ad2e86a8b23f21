// What the audit writes down, apart from the game: where an account's coins must be, and what has been seen.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/numbers.h"

namespace vorandel::lab {

// Throws when the game has broken a promise.
template <class... Arguments>
void Require(bool condition, fmt::format_string<Arguments...> complaint, Arguments&&... arguments) {
    if (!condition) throw std::runtime_error(fmt::format(complaint, std::forward<Arguments>(arguments)...));
}

// The number among a label's words: "1.500" is 1500, "x3" is 3, and "GRÁTIS" is 0.
inline int AmountIn(std::string label) {
    std::erase_if(label, [](char letter) { return letter < '0' || letter > '9'; });
    return ParseInt(label).value_or(0);
}

// How often each thing has happened, by its name in the report.
using Tally = std::map<std::string, std::int64_t>;

// One account's coins.
struct Purse {
    int balance = 0;
    int pendingWin = 0;
    // Earned and not yet entered: a payment may come through in the very step of a charge that it pays for, and it is
    // entered after the machine's.
    int owed = 0;

    void Charge(int coins) {
        Require(coins <= SaturatingAdd(balance, owed), "{} coins were charged to a balance of {}", coins, balance);
        balance -= coins;
    }
    void Credit(int coins) { balance = SaturatingAdd(balance, coins); }
    void Collect() { Credit(std::exchange(pendingWin, 0)); }
};

// A press that a button has acted on.
struct Click {
    std::string screen;  // the pop-up, or else the scene
    std::string control;

    bool Is(std::string_view onScreen, std::string_view name) const { return screen == onScreen && control == name; }
};

// The books of one visit to a machine.
class MachineAudit {
public:
    virtual ~MachineAudit() = default;

    // Enters in the purse what this step's play must have cost and won.
    virtual void Follow(Purse& purse, const Click& click) = 0;
    // Coins owed that come straight to the balance, the first first. The audit finds them in it, since a late payment
    // may come in the same step.
    virtual std::deque<int>* PrizesDue() { return nullptr; }
    // Once all that this step has paid is entered.
    virtual void Check() const {}
    // The machine's scene went at the end of this step, which may have settled what it owed.
    virtual void Leave(Purse&) {}

    // What the next start must settle if the application dies after this step: it enters that in the purse, and adds
    // the prizes that come straight to the balance, which reach it only with the next login. Empty when nothing is
    // under way. It holds copies, since the machine is gone when it is called.
    using Unsettled = std::function<void(Purse& purse, std::vector<int>& prizesOwed)>;
    virtual Unsettled UnderWay() const { return {}; }
};

}  // namespace vorandel::lab
