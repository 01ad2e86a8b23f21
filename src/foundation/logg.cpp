/*
 * Writes tagged lines to the debug output, filtered by the settings that the shared Logg reads
 * from its JSON asset when it is created.
 */
#include "foundation/logg.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/debug_log.h"
#include "foundation/json_fields.h"

namespace vorandel {

void LoggSettings::Fields(JsonFields& json) {
    json("logLevel", logLevel);
    json("tagsExclude", tagsExclude);
}

Logg& Logg::instance() { return AppState<Logg>(); }

std::optional<LoggSettings> Logg::FindSettings() {
    return FromJson<LoggSettings>(AppState<Assets>().ReadText("config/LoggSettings.json").value_or(""));
}

void Logg::Log(std::string_view tag, std::string_view message, LogLevel logLevel) {
    if (const auto& settings = instance().settings) {
        // With logLevel Warn (2), an Info line (1) is dropped here; the tag below must equal an
        // excluded one exactly, case included.
        if (logLevel < settings->logLevel) return;
        if (std::ranges::find(settings->tagsExclude, tag) != settings->tagsExclude.end()) return;
    }
    DebugPrint(std::string(tag).append(" ").append(message));
}

}  // namespace vorandel
