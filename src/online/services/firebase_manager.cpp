/*
 * Configures the analytics provider after its dependency check reports that it is available, and
 * turns event bodies into the provider's parameter map. Setup finishes in a callback, so
 * IsInitialized can still be false after Initialize has returned.
 */
#include "online/services/firebase_manager.h"

#include "engine/core/services.h"
#include "foundation/numbers.h"
#include "platform/providers/analytics.h"

namespace vorandel {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

struct Firebase {
    bool initialized = false;
};

// The provider has no booleans.
struct ToParameter {
    using Parameter = Analytics::Parameters::mapped_type;

    // An exact match that isn't a template wins overload resolution, so a bool lands here while
    // the other variant alternatives pass through unchanged below.
    Parameter operator()(bool flag) const { return ToInvariant(flag); }
    Parameter operator()(const auto& value) const { return value; }
};

}  // namespace

void FirebaseManager::Initialize(const std::string& userId) {
    // The id is captured by value, because the callback may outlive the caller's string.
    Service<Analytics>().CheckDependencies([userId](Analytics::DependencyStatus status) {
        if (status != Analytics::DependencyStatus::Available) return;
        Analytics& analytics = Service<Analytics>();
        analytics.SetCollectionEnabled(true);
        analytics.SetUserProperty(Analytics::kSignUpMethod, "Google");
        analytics.SetUserId(userId);
        analytics.SetSessionTimeout(kSessionTimeout);
        // Set last, so a true flag means the user id and the timeout have been handed over.
        AppState<Firebase>().initialized = true;
    });
}

bool FirebaseManager::IsInitialized() { return AppState<Firebase>().initialized; }

void FirebaseManager::Raise(const std::string& eventName, const EventBody& body) {
    Analytics::Parameters parameters;
    for (const auto& [name, parameter] : body) parameters[name] = std::visit(ToParameter{}, parameter.value);
    Service<Analytics>().LogEvent(eventName, parameters);
}

}  // namespace vorandel
