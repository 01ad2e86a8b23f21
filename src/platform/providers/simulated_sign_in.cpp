/*
 * Plays three sign-in providers on top of one shared account logic. Each provider forwards to its
 * own `Account`, which keeps a name and a remembered mark in the preference store and the
 * signed-in state in memory. Sign-ins, Facebook's start and its profile queries pass through
 * `Serve`, where a fault can refuse or hold them. Asking the player parks a callback in
 * `onPromptAnswer_` and emits `onPrompt`; `AnswerPrompt` then completes it.
 */
#include "platform/providers/simulated_sign_in.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/services.h"
#include "platform/backend/protocol.h"
#include "platform/device.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

// A profile's photograph is one of the game's own, so that no network is needed.
std::string PictureUrl(const std::string& name) {
    constexpr const char* kPhotos[] = {"beach", "mountains", "sunflower", "night"};
    // The same name gets the same picture in every run. For "Al" the sum is 65 + 108 = 173, and
    // 173 % 4 = 1 picks "mountains"; an empty name sums to 0 and picks "beach".
    const unsigned pick = std::accumulate(name.begin(), name.end(), 0u);
    return std::string("builtin:accounts/photo_") + kPhotos[pick % std::size(kPhotos)];
}

const SignInAnswer kSucceeded{.succeeded = true, .error = ""};
const SignInAnswer kRefused{.succeeded = false, .error = SimulatedSignIn::kRefusal};

}  // namespace

// The player's standing with one provider. The name outlasts the run; being signed in doesn't.
class SimulatedSignIn::Account {
public:
    Account(SimulatedSignIn& owner, IdentityProvider provider, const std::string& providerName)
        : owner_(owner),
          provider_(provider),
          nameKey_("SimulatedSignIn" + providerName),
          rememberedKey_(nameKey_ + "Remembered") {}

    std::string Name() const { return owner_.store_.GetString(nameKey_); }
    bool IsSignedIn() const { return signedIn_; }
    std::string Token() const { return signedIn_ ? owner_.issuer_.IssueToken(provider_, Name()) : ""; }

    // Signs in again as in the last run, unless the player has signed out since.
    void Resume(OnSignInAnswer onAnswer) {
        // Not being remembered is no error: the answer is then unsuccessful with an empty text,
        // while a refusal carries `kRefusal`. A refusal leaves the remembered mark in place, so a
        // later attempt can still succeed.
        owner_.Serve(SignInStage::SignIn, [this, onAnswer](bool refused) {
            signedIn_ = !refused && IsRemembered();
            onAnswer(refused ? kRefused : SignInAnswer{.succeeded = signedIn_, .error = ""});
        });
    }

    void Ask(OnSignInAnswer onAnswer) {
        owner_.Serve(SignInStage::SignIn, [this, onAnswer](bool refused) {
            if (refused) return onAnswer(kRefused);
            // The callback must be in place before the prompt is emitted, because a handler may
            // call `AnswerPrompt` from inside `Emit`. A cancelled sheet leaves the signed-in state
            // and the stored keys as they were.
            owner_.onPromptAnswer_ = [this, onAnswer](const std::optional<std::string>& name) {
                if (name) SignIn(*name);
                onAnswer(name ? kSucceeded : SignInAnswer());
            };
            owner_.onPrompt.Emit(provider_, Name());
        });
    }

    // A remembered player sees no sheet, even when the attempt is refused: the refusal goes
    // straight to the caller.
    void ResumeOrAsk(OnSignInAnswer onAnswer) { IsRemembered() ? Resume(onAnswer) : Ask(onAnswer); }

    // Only the mark is deleted. The name stays, so the next sheet can offer it again, but `Resume`
    // no longer signs the player in.
    void SignOut() {
        signedIn_ = false;
        owner_.store_.DeleteKey(rememberedKey_);
    }

private:
    bool IsRemembered() const { return owner_.store_.HasKey(rememberedKey_); }

    void SignIn(const std::string& name) {
        signedIn_ = true;
        owner_.store_.SetString(nameKey_, name);
        owner_.store_.SetInt(rememberedKey_, 1);
    }

    SimulatedSignIn& owner_;
    IdentityProvider provider_;
    // Must stay declared above `rememberedKey_`, whose initial value is built from it. For
    // Facebook the two keys are "SimulatedSignInFacebook" and "SimulatedSignInFacebookRemembered".
    std::string nameKey_;
    std::string rememberedKey_;
    bool signedIn_ = false;
};

class SimulatedSignIn::Facebook : public FacebookSignIn {
public:
    explicit Facebook(SimulatedSignIn& owner)
        : owner_(owner), account_(owner, IdentityProvider::Facebook, "Facebook") {}

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized_; }

    void Initialize(Action onComplete) override {
        owner_.Serve(SignInStage::Start, [this, onComplete](bool refused) {
            // `onComplete` runs after a refusal too, so callers learn the outcome from
            // `IsInitialized`.
            initialized_ = !refused;
            onComplete();
        });
    }

    void LogIn(const std::vector<std::string>&, OnSignInAnswer onAnswer) override { account_.Ask(onAnswer); }
    void RetrieveLoginStatus(OnSignInAnswer onAnswer) override { account_.Resume(onAnswer); }
    void LogOut() override { account_.SignOut(); }
    bool IsLoggedIn() const override { return account_.IsSignedIn(); }
    std::string UserId() const override { return LocalIssuer::UserId(IdentityProvider::Facebook, account_.Name()); }
    std::string AccessToken() const override { return account_.Token(); }

    // Every query is taken to ask for the player's own profile.
    void Query(const std::string&, OnQueryAnswer onAnswer) override {
        owner_.Serve(SignInStage::Profile, [this, onAnswer](bool refused) {
            // The sign-in state is read when the answer is served, not when the query was made. A
            // held query therefore reports whoever is signed in at its release, and is refused if
            // nobody is.
            if (refused || !IsLoggedIn()) return onAnswer(kRefused, "");
            const std::string name = account_.Name();
            Json profile = {{"id", UserId()}, {"name", name}};
            profile["picture"]["data"]["url"] = PictureUrl(name);
            onAnswer(kSucceeded, JsonText(profile));
        });
    }

private:
    SimulatedSignIn& owner_;
    Account account_;
    bool initialized_ = false;
};

class SimulatedSignIn::PlayGames : public PlayGamesSignIn {
public:
    explicit PlayGames(SimulatedSignIn& owner) : account_(owner, IdentityProvider::GooglePlayGames, "PlayGames") {}

    void Authenticate(OnSignInAnswer onAnswer) override { account_.ResumeOrAsk(onAnswer); }
    bool IsAuthenticated() const override { return account_.IsSignedIn(); }
    std::string UserName() const override { return account_.Name(); }
    std::string UserImageUrl() const override { return PictureUrl(account_.Name()); }
    // Doesn't pass through `Serve`, so no fault delays or refuses it. A signed-out player gets an
    // empty code.
    void RequestServerSideAccess(std::function<void(const std::string&)> onCode) override { onCode(account_.Token()); }

private:
    Account account_;
};

class SimulatedSignIn::GameCenter : public GameCenterSignIn {
public:
    explicit GameCenter(SimulatedSignIn& owner)
        : owner_(owner), account_(owner, IdentityProvider::GameCenter, "GameCenter") {}

    void Authenticate(OnSignInAnswer onAnswer) override { account_.ResumeOrAsk(onAnswer); }
    bool IsAskingPlayer() const override { return owner_.onPromptAnswer_ != nullptr; }
    bool IsAuthenticated() const override { return account_.IsSignedIn(); }
    std::string UserName() const override { return account_.Name(); }

    GameCenterProof IdentityProof() const override {
        // A signed-out player gets a default-constructed proof. Otherwise the proof is issued for
        // the stored name at the device's current time, so a simulated clock governs it.
        if (!IsAuthenticated()) return {};
        return owner_.issuer_.IssueGameCenterProof(account_.Name(), owner_.device_.UtcNow());
    }

private:
    SimulatedSignIn& owner_;
    Account account_;
};

SimulatedSignIn::SimulatedSignIn(Services& services, PreferenceStore& store, const LocalIssuer& issuer,
                                 const Device& device)
    : store_(store), issuer_(issuer), device_(device) {
    // The providers keep a reference to this object, so it must stay at its address and outlive
    // their use.
    services.Emplace<FacebookSignIn, Facebook>(*this);
    services.Emplace<PlayGamesSignIn, PlayGames>(*this);
    services.Emplace<GameCenterSignIn, GameCenter>(*this);
}

void SimulatedSignIn::AnswerPrompt(const std::optional<std::string>& name) {
    // The slot is emptied before the call, so the callback can open another sheet without having
    // its new callback wiped. An answer when nothing is being asked does nothing.
    if (const auto onAnswer = std::exchange(onPromptAnswer_, nullptr)) onAnswer(name);
}

void SimulatedSignIn::ClearFaults() {
    faults_.clear();
    // The faults are gone before the first held answer runs, so follow-up requests made by an
    // answer go through. The list is swapped out first, because an answer could otherwise add to
    // it during the loop. Held requests are released in the order they came, as not refused.
    for (const auto& answer : std::exchange(heldAnswers_, {})) answer(false);
}

void SimulatedSignIn::Serve(SignInStage stage, std::function<void(bool)> answer) {
    const auto fault = faults_.find(stage);
    // A stage has at most one fault. `Silence` stores the answer, `Refuse` calls it with true, and
    // no fault calls it with false before this method returns.
    if (fault != faults_.end() && fault->second == SignInFault::Silence) {
        heldAnswers_.push_back(std::move(answer));
    } else {
        answer(fault != faults_.end());
    }
}

}  // namespace vorandel
