#include "online/services/store_data.h"

#include <algorithm>
#include <cmath>

#include "foundation/json_fields.h"

namespace vorandel {

void StoreValue::Fields(JsonFields& json) {
    json("key", key);
    json("value", value);
    json("myUploadType", myUploadType);
}

StoreData StoreData::Parse(std::string_view text) {
    const StoreData read = FromJson<StoreData>(text).value_or(StoreData{});
    StoreData usable;
    for (const StoreValue& entry : read.storeValueList) {
        const bool knownType = entry.myUploadType >= UploadType::Prefs && entry.myUploadType <= UploadType::Currency;
        const bool inRange = std::abs(entry.value) <= std::numeric_limits<float>::max();
        if (knownType && inRange && !entry.key.empty() && !usable.Find(entry.key))
            usable.storeValueList.push_back(entry);
    }
    return usable;
}

StoreValue* StoreData::Find(std::string_view key) {
    const auto entry = std::ranges::find(storeValueList, key, &StoreValue::key);
    return entry == storeValueList.end() ? nullptr : &*entry;
}

void StoreData::Fields(JsonFields& json) { json("storeValueList", storeValueList); }

}  // namespace vorandel
