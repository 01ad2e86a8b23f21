/*
 * Carries out script lines that act on a second device, the score and simulated sign-in. Each
 * command takes its words from the line in order and acts through the driver or a service.
 * Commands that change a device's state end with a step of the line's own driver.
 */
#include "lab/account_commands.h"

#include <map>
#include <ostream>

#include "engine/core/services.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "online/services/playfab_leaderboard.h"
#include "platform/providers/simulated_sign_in.h"

namespace vorandel::lab {
namespace {

template <class T>
T Choose(const std::string& word, const std::map<std::string, T>& choices) {
    // `at` alone would throw too, but without naming the mistyped word.
    if (!choices.contains(word)) throw std::runtime_error("unknown word: " + word);
    return choices.at(word);
}

}  // namespace

// A step makes a device's application the current one.
void RunOnOtherDevice(ScriptLine& line) {
    Driver& other = line.driver.OtherDevice();
    other.Step();
    line.out << RunScript(other, line.Rest());
    // Without this step the other device's application would stay current for the lines that
    // follow.
    line.driver.Step();
}

void EarnScore(ScriptLine& line) {
    const int points = Truncate(line.Number());
    Prefs::AddScore(points);
    PlayFabLeaderboard::UploadScoreRank(points);
    line.driver.Step();
}

void AddSignInFault(ScriptLine& line) {
    using enum SignInStage;
    auto& providers = Service<SimulatedSignIn>();
    const std::string kind = line.Word();
    if (kind == "clear") return providers.ClearFaults();
    // The kind is settled before the stage is read: `refuse profile` adds a refusal at the profile
    // stage.
    const auto fault = Choose<SignInFault>(kind, {{"refuse", SignInFault::Refuse}, {"silence", SignInFault::Silence}});
    providers.AddFault(Choose<SignInStage>(line.Word(), {{"start", Start}, {"sign-in", SignIn}, {"profile", Profile}}),
                       fault);
}

}  // namespace vorandel::lab
