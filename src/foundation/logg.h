// The tagged log. A line is the tag (by convention the caller's class), a blank and the message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

class JsonFields;

enum class LogLevel { Verbose = 0, Info = 1, Warn = 2, Error = 3 };

// Read from assets/config/LoggSettings.json.
struct LoggSettings {
    LogLevel logLevel = LogLevel::Verbose;  // the lowest level written
    std::vector<std::string> tagsExclude;

    void Fields(JsonFields& json);
};

class Logg {
public:
    static void Log(std::string_view tag, std::string_view message, LogLevel logLevel = LogLevel::Info);
    static void LogVerbose(std::string_view tag, std::string_view message) { Log(tag, message, LogLevel::Verbose); }
    static void LogInfo(std::string_view tag, std::string_view message) { Log(tag, message, LogLevel::Info); }
    static void LogWarn(std::string_view tag, std::string_view message) { Log(tag, message, LogLevel::Warn); }
    static void LogError(std::string_view tag, std::string_view message) { Log(tag, message, LogLevel::Error); }

    static Logg& instance();
    static std::optional<LoggSettings> FindSettings();

    // Without settings nothing is dropped.
    std::optional<LoggSettings> settings = FindSettings();
};

}  // namespace vorandel
