/*
 * Changes the local balance first, then passes on the difference, either to the open visit or as a
 * currency request.
 */
#include "online/services/coins.h"

#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "online/services/playfab_currency.h"
#include "online/services/playfab_data_manager.h"

namespace vorandel::Coins {
namespace {

// Returns what the balance really changed by.
int Store(int balance) {
    const int before = Prefs::GetCreditos();
    Prefs::SetCreditos(balance);
    return Prefs::GetCreditos() - before;
}

// During a visit the change is only added to the visit's data, with no request of its own.
void SetWithVisit(int balance) {
    if (!PlayFabDataManager::IsVisitOpen()) return Set(balance);
    PlayFabDataManager::AddValue(kCoinsKey, Store(balance));
}

}  // namespace

void Credit(int amount) { SetWithVisit(SaturatingAdd(Prefs::GetCreditos(), amount)); }
void Debit(int amount) { SetWithVisit(SaturatingSubtract(Prefs::GetCreditos(), amount)); }
void CreditAtOnce(int amount) { Set(SaturatingAdd(Prefs::GetCreditos(), amount)); }

void Set(int balance) {
    // Going from 100 to 30 gives -70 and subtracts 70; an unchanged balance sends nothing.
    const int change = Store(balance);
    if (change > 0) PlayFabCurrency::AddCurrency(change, kCoinsKey);
    if (change < 0) PlayFabCurrency::SubtractCurrency(-change, kCoinsKey);
}

}  // namespace vorandel::Coins
