#include "online/services/store_data.h"

#include <algorithm>
#include <cmath>

#include "foundation/json_fields.h"

namespace vorandel {
namespace {

// No single request changes more than a balance can hold.
constexpr double kLargestChange = 4294967295.0;

}  // namespace

void StoreValue::Fields(JsonFields& json) {
    json("key", key);
    json("value", value);
    json("myUploadType", myUploadType);
}

void SentChange::Fields(JsonFields& json) {
    json("key", key);
    json("id", id);
    json("amount", amount);
    json("knowsAfter", knowsAfter);
    json("after", after);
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
    for (SentChange change : read.sent) {
        const StoreValue* entry = usable.Find(change.key);
        const bool ofAChange = entry && entry->myUploadType != UploadType::Prefs;
        if (!ofAChange || change.id.empty() || usable.FindSent(change.key) || std::abs(change.amount) > kLargestChange)
            continue;
        // Nothing records its verdict: it was sent, or was about to be, when the game stopped.
        change.uncertain = true;
        usable.sent.push_back(change);
    }
    return usable;
}

StoreValue* StoreData::Find(std::string_view key) {
    const auto entry = std::ranges::find(storeValueList, key, &StoreValue::key);
    return entry == storeValueList.end() ? nullptr : &*entry;
}

SentChange* StoreData::FindSent(std::string_view key) {
    const auto change = std::ranges::find(sent, key, &SentChange::key);
    return change == sent.end() ? nullptr : &*change;
}

void StoreData::Fields(JsonFields& json) {
    json("storeValueList", storeValueList);
    // Left out while empty, so that the stored form is the old one whenever nothing is under way.
    if (!json.IsWriting() || !sent.empty()) json("sent", sent);
}

}  // namespace vorandel
