// The values that the backend hasn't confirmed yet, as they are stored on the device.
#pragma once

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

struct StoreData {
    // In the order of creation, at most one for each key.
    std::vector<StoreValue> storeValueList;

    // Keeps the entries that are whole; a text that can't be read has none.
    static StoreData Parse(std::string_view text);

    StoreValue* Find(std::string_view key);
    void Fields(JsonFields& json);
};

}  // namespace vorandel
