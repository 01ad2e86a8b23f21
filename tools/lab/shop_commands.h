// The script lines that play the store, the advert service and whoever sets the remote configuration.
#pragma once

#include "lab/script.h"

namespace vorandel::lab {

void AddProviderFault(ScriptLine& line);
void DeliverReceipt(ScriptLine& line);
void ExpectPendingPurchases(ScriptLine& line);
void ExpectLinkOpened(ScriptLine& line);

}  // namespace vorandel::lab
