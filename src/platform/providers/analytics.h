// The analytics provider, reached with `Service<Analytics>()`, and a stand-in that sends nothing anywhere.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace vorandel {

// Implementations supply every operation; callers need only this interface, whichever provider
// stands behind it.
class Analytics {
public:
    enum class DependencyStatus { Available, Unavailable };
    using Parameters = std::map<std::string, std::variant<std::int64_t, double, std::string>>;

    static constexpr const char* kSignUpMethod = "sign_up_method";

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~Analytics() = default;

    // Answers on the game thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    // Never throws: telemetry is not worth a game.
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Remembers what it was last told.
struct LocalAnalytics : Analytics {
    // Answers before the call returns, so the caller must be ready for it by then. An empty
    // function would throw `std::bad_function_call`.
    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override { onAnswer(dependencies); }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    // A second value for the same name replaces the first; other names are kept.
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetSessionTimeout(std::chrono::minutes timeout) override { sessionTimeout = timeout; }
    // Holds one event, so each call overwrites the one before. It records whether or not
    // `collecting` is set.
    void LogEvent(const std::string& name, const Parameters& parameters) override { lastEvent = {name, parameters}; }

    // Set it to `Unavailable` before `CheckDependencies` is called to take the caller down that
    // path.
    DependencyStatus dependencies = DependencyStatus::Available;
    bool collecting = false;
    std::map<std::string, std::string> userProperties;
    std::string userId;
    // Zero until a timeout is set.
    std::chrono::minutes sessionTimeout{};
    std::pair<std::string, Parameters> lastEvent;
};

}  // namespace vorandel
