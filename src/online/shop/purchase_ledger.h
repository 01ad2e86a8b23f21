// What this device knows of one receipt, kept in the preferences.
//
// The backend accepts a receipt once. When that answer is lost, the next attempt is told "already used", just as a
// replayed receipt is. The ledger tells the two apart: coins are still owed only for a purchase that was ordered here,
// was sent from here before without a verdict, and isn't credited yet.
#pragma once

#include <string>

namespace vorandel {

struct PayloadData;

class PurchaseLedger {
public:
    // An order stands from the opening of the payment sheet until its receipt arrives or the payment fails.
    static void OpenOrder(const std::string& productId, const std::string& playerId);
    static void DropOrder(const std::string& productId);

    explicit PurchaseLedger(const PayloadData& receipt);

    // Gives a receipt that is new here the order that stands for its product, if there is one.
    void ClaimOrder();
    // The player who ordered it; empty when nobody did, and once it is settled.
    std::string Owner() const;
    bool IsCredited() const;

    void CountAttempt();
    // Whether it may be this player's own attempt that has spent the receipt.
    bool IsRetryOf(const std::string& playerId) const;

    // Call it in the step that pays, so that the two are saved together.
    void MarkCredited();
    // Nothing more is owed.
    void MarkSettled();

private:
    std::string productId_;
    std::string ownerKey_;
    std::string attemptsKey_;
    std::string creditedKey_;
};

}  // namespace vorandel
