// The values that the backend hasn't confirmed yet, as they are stored on the device.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

class JsonFields;

// The numbers are stored, so they never change.
enum class UploadType { Prefs = 0, Statistic = 1, Currency = 2 };

struct StoreValue {
    std::string key;
    // For Prefs the value itself. Otherwise the whole change not yet confirmed, whether or not some of it is on its
    // way; a double, so that it counts every coin of any balance.
    double value = std::numeric_limits<double>::quiet_NaN();
    UploadType myUploadType{-1};

    void Fields(JsonFields& json);
};

// A change that was stored before it was sent, and stays until its fate is known. A retry after an unanswered send
// first finds out whether the backend applied it: by its identifier where the backend remembers those, or else by
// whether the backend's value is the one that it would have made.
struct SentChange {
    std::string key;
    std::string id;
    double amount = 0;
    // The backend's value once the change is applied, when it was known.
    bool knowsAfter = false;
    std::int64_t after = 0;
    // Sent in an earlier attempt that got no verdict, which may have been applied.
    bool uncertain = false;

    void Fields(JsonFields& json);
};

struct StoreData {
    // In the order of creation, at most one for each key.
    std::vector<StoreValue> storeValueList;
    // At most one for each key of a change; its amount is part of the entry's value.
    std::vector<SentChange> sent;

    // Keeps the entries that are whole; a text that can't be read has none.
    static StoreData Parse(std::string_view text);

    StoreValue* Find(std::string_view key);
    SentChange* FindSent(std::string_view key);
    void Fields(JsonFields& json);
};

}  // namespace vorandel
