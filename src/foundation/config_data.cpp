/*
 * Supplies ConfigData with record texts, from an installed reader or from the bundled assets, and
 * logs the records and fields it rejects. An empty text stands for a missing record, which lets
 * Instance fall back to the built-in one.
 */
#include "foundation/config_data.h"

#include "engine/core/assets.h"
#include "engine/core/debug_log.h"
#include "foundation/logg.h"

namespace vorandel::ConfigSource {
namespace {

constexpr std::string_view kTag = "ConfigData";

struct RemoteReader {
    std::function<std::string(const std::string&)> read;
};

}  // namespace

void SetRemote(std::function<std::string(const std::string& name)> read) {
    AppState<RemoteReader>().read = std::move(read);
}

// Instance calls this at every read until it has kept a remote record, so the reader runs often
// and should answer quickly.
std::string Remote(std::string_view name) {
    const auto& read = AppState<RemoteReader>().read;
    // Before SetRemote has run there is no reader, and calling an empty std::function would throw.
    return read ? read(std::string(name)) : std::string();
}

std::string BuiltIn(std::string_view name) {
    const auto text = AppState<Assets>().ReadText("config/" + std::string(name) + ".json");
    if (!text) DebugPrint("ConfigData.GetResourceJson failed key=" + std::string(name));
    return text.value_or("");
}

void ReportRefused(std::string_view name) {
    Logg::LogError(kTag, "Refused an unusable record key=" + std::string(name));
}

void ReportDefaulted(std::string_view name, std::string_view field) {
    Logg::LogWarn(kTag,
                  "Took the default for an unusable field key=" + std::string(name) + " field=" + std::string(field));
}

}  // namespace vorandel::ConfigSource
