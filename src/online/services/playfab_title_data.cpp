/*
 * Keeps the title's configuration as one map of texts in the app's state and parses a value anew
 * at each read. Most typed readers only name a parser and share Read, which decides between value,
 * silent default and logged default. RetrieveTitleData replaces the map, and titleData() lets
 * other code do so too. A read before either has happened gives the caller's default.
 */
#include "online/services/playfab_title_data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/collections.h"
#include "foundation/dictionary_reader.h"
#include "foundation/strings.h"
#include "platform/backend/backend_client.h"

namespace vorandel {
namespace {

struct Title {
    TextMap data;
};

// Logs the default in a form that suits its type and returns it, so that a reader can end in one
// expression. A bool counts as arithmetic. A type that is neither a date nor a number is taken for
// a list, so another kind of T needs a branch of its own.
template <class T>
T ReportUnparsed(const char* reader, const std::string& key, const T& defaultValue) {
    std::string text;
    if constexpr (std::is_same_v<T, DateTime>) {
        text = DateTimeExtensions::ToStringParsed(defaultValue);
    } else if constexpr (std::is_arithmetic_v<T>) {
        text = ToInvariant(defaultValue);
    } else {
        text = ListExtensions::ToStringValues(defaultValue);
    }
    DebugPrint(fmt::format("{} Failed to parse key={} defaultValue={}", reader, key, text));
    return defaultValue;
}

// The parser and the default must agree on T. For ReadInt with default 5, a stored "12" gives 12,
// "abc" gives 5 and a log line, and an absent key gives 5 silently.
template <class T>
T Read(const char* reader, std::optional<T> (*parse)(std::string_view), const std::string& key, const T& defaultValue) {
    const TextMap& data = PlayFabTitleData::titleData();
    if (!data.contains(key)) return defaultValue;
    const std::optional<T> value = parse(data.at(key));
    return value ? *value : ReportUnparsed(reader, key, defaultValue);
}

}  // namespace

TextMap& PlayFabTitleData::titleData() { return AppState<Title>().data; }

std::string PlayFabTitleData::ReadString(const std::string& key, const std::string& defaultValue) {
    // Any text is a valid string, so there is no parser and nothing to report.
    return DictionaryReader::Read(titleData(), key, defaultValue);
}

int PlayFabTitleData::ReadInt(const std::string& key, int defaultValue) {
    return Read("ReadInt", ParseInt, key, defaultValue);
}

float PlayFabTitleData::ReadFloat(const std::string& key, float defaultValue) {
    return Read("ReadFloat", ParseFloat, key, defaultValue);
}

bool PlayFabTitleData::ReadBool(const std::string& key, bool defaultValue) {
    return Read("ReadBool", ParseBool, key, defaultValue);
}

DateTime PlayFabTitleData::ReadDateTime(const std::string& key, DateTime defaultValue) {
    return Read("ReadDateTime", DateTimeExtensions::ToDateTime, key, defaultValue);
}

std::vector<int> PlayFabTitleData::ReadIntArray(const std::string& key, const std::vector<int>& defaultValue) {
    return Read("ReadIntArray", ArrayExtensions::ToArrayInt, key, defaultValue);
}

std::vector<int> PlayFabTitleData::ReadIntArray(const std::string& key, const std::string& defaultText) {
    // The default is written like a stored list: "[5,10]" stands for 5 and 10. One that doesn't
    // parse becomes an empty list, without a log line.
    return ReadIntArray(key, ArrayExtensions::ToArrayInt(defaultText).value_or(std::vector<int>{}));
}

std::vector<std::string> PlayFabTitleData::ReadStringArray(const std::string& key, const std::string& defaultText) {
    // The default takes the place of the stored text before the split, so both are divided at
    // commas in the same way.
    return ArrayExtensions::ToArrayString(ReadString(key, defaultText), ',');
}

bool PlayFabTitleData::ReadBoolAt(const std::string& path, bool defaultValue) {
    const std::vector<std::string> keys = Split(path, '/');
    // A path without a slash gives the default unlogged. Keys after the second are ignored:
    // "a/b/c" reads the same flag as "a/b".
    return keys.size() < 2 ? defaultValue : ReadBoolAt(keys[0], keys[1], defaultValue);
}

bool PlayFabTitleData::ReadBoolAt(const std::string& outerKey, const std::string& innerKey, bool defaultValue) {
    // Keeps an absent outer key silent; an empty text would go on to the parser and be logged.
    if (!titleData().contains(outerKey)) return defaultValue;
    // A named local, so that the parsed object outlives the view made over it.
    const Json outer = ParseJson(ReadString(outerKey));
    const JsonView member = JsonView(outer)[innerKey];
    // Accepts a flag written as text or as a bare JSON value: "true" is used as it is, and true is
    // first dumped to the same four letters.
    const std::optional<bool> flag = ParseBool(member.IsText() ? member.Text() : member.Dump());
    // The log names the inner key if its value is at fault, and the outer one if the member isn't
    // there at all.
    return flag ? *flag : ReportUnparsed("ReadBoolAt", member.Exists() ? innerKey : outerKey, defaultValue);
}

void PlayFabTitleData::RetrieveTitleData(std::function<void(const TextMap&)> onsucceed, Action onfailed) {
    Service<BackendClient>().Call(
        "GetTitleData", Json::object(),
        [onsucceed](JsonView answer) {
            // Replaces the whole map, so keys that the backend has dropped go back to their
            // defaults. The action receives the live map and not a copy.
            titleData() = answer["Data"].Texts();
            DebugPrint(fmt::format("GetTitleDataAll succeed total={}", titleData().size()));
            Notify(onsucceed, titleData());
        },
        [onfailed](const BackendError& error) {
            // The map stays as it was, so readers go on with the earlier configuration.
            DebugPrint("GetTitleDataAll failed error=" + error.Report());
            Notify(onfailed);
        });
}

}  // namespace vorandel
