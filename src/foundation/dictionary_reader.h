// Typed reads from the maps of names to texts (or numbers) that the backend returns. An absent key quietly gives the
// fallback; a text of the wrong type gives it with a log line.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/debug_log.h"
#include "foundation/date_time_extensions.h"
#include "foundation/numbers.h"

namespace vorandel::DictionaryReader {

template <class Map>
bool Has(const Map& map, const std::string& key) {
    return map.contains(key);
}

template <class Map>
typename Map::mapped_type Read(const Map& map, const std::string& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

namespace detail {

template <class Map, class T>
T ReadParsed(const Map& map, const std::string& key, T fallback, std::optional<T> (*parse)(std::string_view),
             const char* operation) {
    const auto found = map.find(key);
    if (found == map.end()) return fallback;
    const std::optional<T> value = parse(found->second);
    if (!value) DebugPrint(operation + (" failed parse key=" + key) + " value=" + found->second);
    return value.value_or(fallback);
}

}  // namespace detail

template <class Map>
int ReadInt(const Map& map, const std::string& key, int fallback = 0) {
    return detail::ReadParsed(map, key, fallback, ParseInt, "ReadInt");
}

template <class Map>
float ReadFloat(const Map& map, const std::string& key, float fallback = 0) {
    return detail::ReadParsed(map, key, fallback, ParseFloat, "ReadFloat");
}

template <class Map>
bool ReadBool(const Map& map, const std::string& key, bool fallback = false) {
    return detail::ReadParsed(map, key, fallback, ParseBool, "ReadBool");
}

// An unreadable date is not logged.
template <class Map>
DateTime ReadDateTime(const Map& map, const std::string& key, DateTime fallback = kZeroDate) {
    return DateTimeExtensions::ToDateTime(Read(map, key)).value_or(fallback);
}

}  // namespace vorandel::DictionaryReader
