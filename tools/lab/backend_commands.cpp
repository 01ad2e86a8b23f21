/*
 * Carries out script lines that disturb, set or check the backend, and writes its exchanges to a
 * file. Arguments are read from the line in order and checked by small helpers, which throw on a
 * bad word. Clock shifts of one side, title data and the comparison of coins need the embedded
 * backend. Coins live in two places, the device's balance and the backend's, and the last two
 * commands keep or prove them equal.
 */
#include "lab/backend_commands.h"

#include <fmt/core.h>

#include <fstream>

#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "lab/soak/audit.h"
#include "online/services/coins.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/faults.h"

namespace vorandel::lab {
namespace {

constexpr double kLongestDelaySeconds = 24 * 3600;
constexpr double kFarthestShiftHours = 100 * 365 * 24;

EmbeddedBackend& Embedded() {
    if (auto* backend = Services::Current().Find<EmbeddedBackend>()) return *backend;
    throw std::runtime_error("this needs the embedded backend");
}

// Both limits are allowed, so a delay of 0 or of exactly 86400 seconds passes.
double NumberWithin(ScriptLine& line, double lowest, double highest) {
    const double number = line.Number();
    if (number < lowest || number > highest) throw std::runtime_error(fmt::format("{} is out of range", number));
    return number;
}

int Count(ScriptLine& line) {
    const std::string word = line.Word();
    // A word that doesn't parse becomes -1 and so shares the error of a negative number; zero is a
    // valid count.
    const int count = ParseInt(word).value_or(-1);
    if (count < 0) throw std::runtime_error(word + " is not a count");
    return count;
}

}  // namespace

Action TraceTo(const std::string& path) {
    // Opened once, here, and shared by every run of the action: a relaunch goes on writing to the
    // same stream instead of emptying the file again.
    const auto file = std::make_shared<std::ofstream>(path);
    if (!*file) throw std::invalid_argument("can't write " + path);
    return [file, path] {
        Service<BackendClient>().onTrace.Connect([file, path](const std::string& exchange) {
            // `std::endl` flushes each exchange, so the trace is complete up to the last one even
            // if the lab then crashes.
            if (!(*file << exchange << std::endl)) throw std::runtime_error("can't write " + path);
        });
    };
}

void AddFault(ScriptLine& line) {
    const std::map<std::string, FaultKind> kinds = {
        {"fail", FaultKind::Fail},   {"silence", FaultKind::Silence},        {"lost-answer", FaultKind::LostAnswer},
        {"delay", FaultKind::Delay}, {"slow-answer", FaultKind::SlowAnswer},
    };
    BackendFaults& faults = Service<BackendFaults>();
    const std::string name = line.Word();
    // `offline` and `clear` concern the backend as a whole, so they return before a call's name is
    // read.
    if (name == "offline") return faults.SetOffline(true);
    if (name == "clear") return faults.Clear();
    if (!kinds.contains(name)) throw std::runtime_error("no such fault: " + name);

    Fault fault{.kind = kinds.at(name), .call = line.Word()};
    if (fault.call != Fault::kEveryCall && !EmbeddedBackend::Serves(fault.call)) {
        throw std::runtime_error("no such call: " + fault.call);
    }
    // Only these two kinds take seconds, which come before the optional count: after the call's
    // name, `2.5 3` means 2.5 seconds, three times. For the other kinds the next word is already
    // the count.
    if (fault.kind == FaultKind::Delay || fault.kind == FaultKind::SlowAnswer) {
        fault.seconds = NumberWithin(line, 0, kLongestDelaySeconds);
    }
    if (!line.AtEnd()) fault.times = Count(line);
    faults.Add(fault);
}

void MoveClock(ScriptLine& line) {
    const std::string which = line.Word();
    const double hours = NumberWithin(line, -kFarthestShiftHours, kFarthestShiftHours);
    // An hour is 3600 seconds, so 1.5 hours become a shift of 5400 seconds.
    const TimeSpan shift = FromSeconds(hours * TotalSeconds(std::chrono::hours{1}));
    if (which == "both") {
        if (hours < 0) throw std::runtime_error("time itself can't go back");
        line.driver.device().Advance(shift);
    } else if (which == "backend") {
        Embedded().MoveClock(shift);
    } else if (which == "device") {
        // The embedded backend follows the device's clock, so it is held back by as much.
        line.driver.device().now += shift;
        Embedded().MoveClock(-shift);
    } else {
        throw std::runtime_error("no such clock: " + which);
    }
}

void SetTitleData(ScriptLine& line) {
    const std::string key = line.Word();
    Embedded().SetTitleData(key, line.Rest());
}

// Device and backend in one step. While the device owes the backend a change of coins, whose answer would undo a
// balance set over it, the difference goes the way of any change instead, and counts once all the same.
void SetCoins(ScriptLine& line) {
    const int balance = Count(line);
    if (line.driver.audit) line.driver.audit->Grant(balance);
    // The login check comes first because the other branch needs the login data for the player's
    // id.
    if (!PlayFabManager::IsLoggedIn() || !PlayFabDataManager::OwesNoCoins()) {
        Coins::Set(balance);
    } else {
        // Device, backend and data manager must all hear of the new balance before the step below
        // runs the application on.
        Prefs::SetCreditos(balance);
        Embedded().SetCoins(PlayFabManager::loginData()->playfabId, balance);
        PlayFabDataManager::OnBackendCoinsSet(balance);
    }
    line.driver.Step();
}

void ExpectCoinsAgree(ScriptLine&) {
    if (!PlayFabManager::IsLoggedIn()) throw std::runtime_error("nobody is logged in");
    const int confirmed = Embedded().CoinsOf(PlayFabManager::loginData()->playfabId);
    const StoreValue* entry = PlayFabDataManager::GetStoreValue(kCoinsKey);
    // No entry means that nothing waits to be confirmed. With 500 confirmed and an entry of -20,
    // the device must show 480.
    const double unconfirmed = entry ? entry->value : 0;
    if (confirmed + unconfirmed != Prefs::GetCreditos()) {
        throw std::runtime_error(fmt::format("the balance is {}, but the backend has {} and {} are unconfirmed",
                                             Prefs::GetCreditos(), confirmed, unconfirmed));
    }
}

}  // namespace vorandel::lab
