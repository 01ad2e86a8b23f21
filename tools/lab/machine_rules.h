// The machines whose rules the lab can run without a scene, for its `pay` and `sim` commands.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorandel::lab {

struct PayRequest {
    int bet = 1;
    std::optional<int> lines;
    std::vector<std::string> marks;  // a card's cells in order, or the slot's TOP/MIDDLE/BOTTOM
    std::optional<int> letter;       // the letter game's, for a card that has one
    std::optional<int> jackpot;      // the jackpot is live at this amount, and
    std::optional<int> ball;         // the card's last cell is marked by this ball, an extra one past the draw
};

struct SimRequest {
    std::int64_t games = 0;
    int bet = 1;
    std::optional<int> cards;
    int extras = 0;
    std::optional<int> lines;
    std::optional<std::int64_t> visit;  // games after which the player leaves the machine and comes back
    int balance = 10000;
    std::uint64_t seed = 1;
    std::string tuningFile;
    std::optional<int> jackpot;  // the stored jackpot at the start, by default the least that it can be
};

// Both operations run with a fresh `Services` current, and throw `std::invalid_argument` on a bad request.
struct MachineRules {
    std::string_view name;
    std::function<std::int64_t(const PayRequest&)> pay;
    std::function<std::string(const SimRequest&)> sim;  // one line of JSON
};

// Throws `std::invalid_argument`, naming the machines that there are.
const MachineRules& FindMachineRules(std::string_view name);

// Throws `std::invalid_argument` for a bet that leaves no room for the largest win: eight cards, or every line.
void CheckBet(int bet);

}  // namespace vorandel::lab
