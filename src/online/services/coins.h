// The one way to change the player's coins. Each call changes the stored balance and owes the backend the same change
// in one step, so the two can't drift apart. It refreshes nothing on screen.
#pragma once

namespace vorandel::Coins {

// In a machine the backend hears of these when the visit ends, elsewhere at once. The balance stops at 0 and at the
// largest int.
void Credit(int amount);
void Debit(int amount);

// These tell the backend at once, in a machine too.
void CreditAtOnce(int amount);
void Set(int balance);

}  // namespace vorandel::Coins
