// Local stand-ins for the three sign-in providers. A player signs in by giving a name on a sheet; the same name is the
// same identity, on any device and in any run. Reached with `Service<SimulatedSignIn>()`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/providers/sign_in.h"

namespace vorandel {

class Device;
class PreferenceStore;
class Services;

enum class SignInStage { Start, SignIn, Profile };

enum class SignInFault {
    Refuse,
    Silence,  // the answer is held back until the faults are cleared
};

class SimulatedSignIn {
public:
    static constexpr const char* kRefusal = "Simulated Sign-In Failure";

    // Offers the three providers to `services`.
    SimulatedSignIn(Services& services, PreferenceStore& store, const LocalIssuer& issuer, const Device& device);

    // Asks for the sheet, with the name last given to that provider. `AnswerPrompt` ends it.
    Signal<IdentityProvider, const std::string&> onPrompt;
    // No name cancels.
    void AnswerPrompt(const std::optional<std::string>& name);

    // Trouble on demand, for tests and the lab.
    void AddFault(SignInStage stage, SignInFault fault) { faults_[stage] = fault; }
    void ClearFaults();

private:
    class Account;
    class Facebook;
    class PlayGames;
    class GameCenter;

    // Runs `answer` now, with whether the stage is refused, unless it is silenced.
    void Serve(SignInStage stage, std::function<void(bool refused)> answer);

    PreferenceStore& store_;
    const LocalIssuer& issuer_;
    const Device& device_;
    std::function<void(const std::optional<std::string>&)> onPromptAnswer_;
    std::map<SignInStage, SignInFault> faults_;
    std::vector<std::function<void(bool)>> heldAnswers_;
};

}  // namespace vorandel
