/*
 * Sends purchases and inventory queries to the backend and keeps the items in a list in the
 * application state. RetrieveInventory replaces that list, PurchaseItem merges the bought items
 * into it, and RetrieveCurrency reads a balance from the same backend call without touching the
 * list.
 */
#include "online/services/legacy/playfab_inventory.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "platform/backend/backend_client.h"

namespace vorandel {
namespace {

struct CachedInventory {
    std::vector<ItemInstance> items;
};

std::vector<ItemInstance> ReadItems(JsonView list) {
    std::vector<ItemInstance> items;
    // RemainingUses stays an empty optional when the answer has no count, which keeps an item
    // without uses apart from one with 0 left.
    for (const JsonView item : list.Items()) items.push_back({item["ItemId"].Text(), item["RemainingUses"].Int()});
    return items;
}

}  // namespace

// Hands out the stored list itself, so a caller's change is a change to the cache.
std::vector<ItemInstance>& PlayFabInventory::inventory() { return AppState<CachedInventory>().items; }

void PlayFabInventory::PurchaseItem(const std::string& itemId, int price, const std::string& currency, Action onsucceed,
                                    Action onfailed) {
    const auto purchased = [itemId, onsucceed](JsonView answer) {
        Notify(onsucceed);
        for (const ItemInstance& item : ReadItems(answer["Items"])) {
            const auto cached = std::ranges::find(inventory(), itemId, &ItemInstance::ItemId);
            if (cached == inventory().end()) {
                inventory().push_back(item);
            } else {
                // The answer's count replaces the cached one and isn't added to it: 3 cached and 5
                // answered leaves 5.
                cached->RemainingUses = item.RemainingUses;
            }
        }
    };
    const Json request = {
        {"CatalogVersion", CatalogName}, {"ItemId", itemId}, {"VirtualCurrency", currency}, {"Price", price}};
    Service<BackendClient>().Call("PurchaseItem", request, purchased, Running(onfailed));
}

void PlayFabInventory::RetrieveInventory(Action onsucceed, Action onfailed) {
    const auto keep = [onsucceed](JsonView answer) {
        // Replaces the whole list, so items that the backend no longer reports disappear from the
        // copy.
        inventory() = ReadItems(answer["Inventory"]);
        Notify(onsucceed);
    };
    Service<BackendClient>().Call("GetUserInventory", Json::object(), keep, Running(onfailed));
}

void PlayFabInventory::RetrieveCurrency(const std::string& currency, IntAction onsucceed, Action onfailed) {
    const auto read = [currency, onsucceed](JsonView answer) {
        if (const auto balance = answer["VirtualCurrency"][currency].Int()) Notify(onsucceed, *balance);
    };
    Service<BackendClient>().Call("GetUserInventory", Json::object(), read, Running(onfailed));
}

}  // namespace vorandel
