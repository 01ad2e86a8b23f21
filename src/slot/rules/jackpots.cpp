/*
 * The feeder remembers only whose turn it is, while the caller holds the pools. Turn must be read
 * before Feed, which moves it on.
 */
#include "slot/rules/jackpots.h"

#include <algorithm>

#include "slot/rules/pay_table.h"

namespace vorandel {
namespace {

struct Pool {
    int initial;
    int limit;  // fed only while below it, so one feed may carry the pool past it
};

// Indexed by the value of SlotJackpot, so the rows must follow the order of that enum.
constexpr Pool kPools[] = {{250, 50'000}, {500, 100'000}, {700, 150'000}};
constexpr std::array kFeedOrder = {SlotJackpot::Med, SlotJackpot::Max, SlotJackpot::Min};
constexpr int kCoinsLostPerCoinFed = 100;
constexpr int kLargestFeed = 99'999;

}  // namespace

bool AreSlotJackpotsLive(int betPerLine, int lines) { return lines == kSlotLines && betPerLine >= kSlotJackpotMinBet; }

int InitialPool(SlotJackpot jackpot) { return kPools[static_cast<int>(jackpot)].initial; }

SlotJackpot JackpotFeeder::Turn() const { return kFeedOrder[acuVez_]; }

int JackpotFeeder::Feed(int pool, int loss) {
    const int limit = kPools[static_cast<int>(Turn())].limit;
    acuVez_ = (acuVez_ + 1) % static_cast<int>(kFeedOrder.size());
    // A loss of 250 feeds 2 coins, and one below 100 still feeds 1.
    return pool < limit ? std::clamp(loss / kCoinsLostPerCoinFed, 1, kLargestFeed) : 0;
}

}  // namespace vorandel
