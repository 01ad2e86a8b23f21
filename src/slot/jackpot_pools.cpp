/*
 * Reads and writes each pool through a pair of Prefs functions chosen by the jackpot. Nothing is
 * cached here, so the stored values are the only state.
 */
#include "slot/jackpot_pools.h"

#include "foundation/prefs.h"
#include "online/services/analytics_manager.h"
#include "online/services/coins.h"

namespace vorandel::SlotPools {
namespace {

struct StoredPool {
    int (*get)();
    void (*set)(int);
};

const StoredPool& PoolOf(SlotJackpot jackpot) {
    // Indexed by the enumerator's value, so the rows must keep the order of SlotJackpot.
    static constexpr StoredPool kPools[] = {
        {Prefs::GetAcumuladoMin, Prefs::SetAcumuladoMin},
        {Prefs::GetAcumuladoMed, Prefs::SetAcumuladoMed},
        {Prefs::GetAcumuladoMax, Prefs::SetAcumuladoMax},
    };
    return kPools[static_cast<int>(jackpot)];
}

}  // namespace

int Value(SlotJackpot jackpot) { return PoolOf(jackpot).get(); }

void CreateMissing() {
    for (const SlotJackpot jackpot : kSlotJackpots) {
        // A stored 0 counts as a pool that doesn't exist yet.
        if (Value(jackpot) == 0) PoolOf(jackpot).set(InitialPool(jackpot));
    }
}

SlotJackpot Feed(JackpotFeeder& feeder, int loss) {
    const SlotJackpot jackpot = feeder.Turn();
    const StoredPool& pool = PoolOf(jackpot);
    pool.set(pool.get() + feeder.Feed(pool.get(), loss));
    return jackpot;
}

int Pay(SlotJackpot jackpot) {
    const StoredPool& pool = PoolOf(jackpot);
    // Prize and balance are read before the credit and the reset, which change them both.
    const int prize = pool.get();
    const int balanceBefore = Prefs::GetCreditos();
    Coins::CreditAtOnce(prize);
    AnalyticsManager::CheckOnReachCoins(balanceBefore, prize);
    pool.set(InitialPool(jackpot));
    return prize;
}

}  // namespace vorandel::SlotPools
