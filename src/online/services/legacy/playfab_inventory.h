// Buys catalogue items with virtual currency, and keeps a copy of the player's inventory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/actions.h"

namespace vorandel {

struct ItemInstance {
    std::string ItemId;
    // None for an item that isn't used up.
    std::optional<int> RemainingUses;

    bool operator==(const ItemInstance&) const = default;
};

class PlayFabInventory {
public:
    static constexpr const char* CatalogName = "Catalog";

    static std::vector<ItemInstance>& inventory();

    static void PurchaseItem(const std::string& itemId, int price, const std::string& currency, Action onsucceed = {},
                             Action onfailed = {});
    static void RetrieveInventory(Action onsucceed = {}, Action onfailed = {});
    // A currency that the account doesn't have gets no answer.
    static void RetrieveCurrency(const std::string& currency, IntAction onsucceed, Action onfailed = {});
};

}  // namespace vorandel
