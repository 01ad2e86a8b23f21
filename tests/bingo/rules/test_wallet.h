// A wallet for the round's tests: a balance, a pending win and the stored game under way, in memory.
#pragma once

#include <string>

#include "bingo/rules/round.h"
#include "foundation/json_fields.h"

namespace vorandel {

class TestWallet final : public Wallet {
public:
    int Balance() const override { return balance; }
    void Debit(int amount) override { balance -= amount; }
    void Credit(int amount) override { balance += amount; }
    int PendingWin() const override { return pendingWin; }
    void SetPendingWin(int amount) override { pendingWin = amount; }
    void AddJackpotShare(int share) override { jackpot += share; }
    void KeepUnderWay(const GameUnderWay* game) override { stored = game ? ToJson(*game) : ""; }

    int balance = 100'000;
    int pendingWin = 0;
    int jackpot = 0;
    std::string stored;  // the game under way, as the preferences hold it
};

}  // namespace vorandel
