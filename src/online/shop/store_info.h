// The coin packs, in the order of the shop. Their prices are the store's.
#pragma once

#include <string>
#include <vector>

#include "foundation/config_data.h"

namespace vorandel {

struct StoreItem {
    std::string id;  // the store's product
    int rewardCoins = 0;

    void Fields(JsonFields& json) {
        json("id", id);
        json("rewardCoins", rewardCoins);
    }
};

struct StoreInfo : ConfigData<StoreInfo> {
    static constexpr std::string_view kName = "StoreInfo";

    std::vector<StoreItem> items;

    // The first pack of that product, if any.
    const StoreItem* Find(std::string_view id) const {
        for (const StoreItem& item : items) {
            if (item.id == id) return &item;
        }
        return nullptr;
    }

    void Fields(JsonFields& json) { json("items", items); }

    // Nobody may pay for a pack that gives nothing.
    bool Validate() {
        std::erase_if(items, [](const StoreItem& item) { return item.rewardCoins <= 0; });
        return true;
    }
};

}  // namespace vorandel
