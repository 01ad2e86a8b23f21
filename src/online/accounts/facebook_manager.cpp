#include "online/accounts/facebook_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/logg.h"
#include "foundation/prefs.h"
#include "platform/backend/json_view.h"
#include "platform/providers/sign_in.h"

namespace vorandel {
namespace {

const std::string getUserPicName = "me?fields=id,name,picture.height(128)";
const std::vector<std::string> loginPermissions = {"public_profile"};

struct FacebookProfile {
    std::optional<UserData> userData;
};

FacebookSignIn& Provider() { return Service<FacebookSignIn>(); }

UserData ParseProfile(const std::string& text) {
    const Json json = ParseJson(text);
    const JsonView profile(json);
    for (const std::string field : {"name", "picture"}) {
        if (!profile[field].Exists()) {
            Logg::LogError(FacebookManager::Tag, "Error: FB Login dont have " + field + " field!");
        }
    }
    const std::string url = profile["picture"]["data"]["url"].Text();
    if (profile["picture"].Exists()) Logg::Log(FacebookManager::Tag, " set avatar url=" + url);
    return {.nickname = profile["name"].Text(), .url = url};
}

}  // namespace

bool FacebookManager::IsSupported() { return Provider().IsSupported(); }
bool FacebookManager::IsInitialized() { return Provider().IsInitialized(); }
bool FacebookManager::IsLoggedIn() { return Provider().IsLoggedIn(); }
std::string FacebookManager::GetAccessToken() { return Provider().AccessToken(); }
const std::optional<UserData>& FacebookManager::userData() { return AppState<FacebookProfile>().userData; }

void FacebookManager::Init(Action callback) {
    const auto onComplete = [callback] {
        if (IsInitialized()) Provider().ActivateApp();
        Notify(callback);
    };
    IsInitialized() ? onComplete() : Provider().Initialize(onComplete);
}

void FacebookManager::LogIn(Action onsucceed, TextAction onfail) {
    if (Prefs::CurrentLoginMode() != LoginMode::Facebook) return LogInPrompt(onsucceed, onfail);
    Logg::Log(Tag, "LogIn: LoginMode=Facebook -> exppress login");
    const auto resumed = [onsucceed] {
        Logg::Log(Tag, "LogIn: express login succeed");
        Notify(onsucceed);
    };
    RetrieveLoginStatus(resumed, [onsucceed, onfail](const std::string&) { LogInPrompt(onsucceed, onfail); });
}

void FacebookManager::LogInPrompt(Action onsucceed, TextAction onfail) {
    if (IsLoggedIn()) {
        Logg::LogWarn(Tag, "LogInPrompt already logged in");
        return Notify(onsucceed);
    }
    Provider().LogIn(loginPermissions, [onsucceed, onfail](const SignInAnswer& answer) {
        if (!answer.error.empty() || !IsLoggedIn()) {
            Logg::Log(Tag, "LogInPrompt onfail Error=" + answer.error);
            return Notify(onfail, answer.error);
        }
        Logg::Log(Tag, "LogInPrompt succeed");
        Notify(onsucceed);
    });
}

void FacebookManager::RetrieveLoginStatus(Action onsucceed, TextAction onfail) {
    Provider().RetrieveLoginStatus([onsucceed, onfail](const SignInAnswer& answer) {
        if (!answer.error.empty()) {
            Logg::LogError(Tag, "RetrieveLoginStatus failed with an error=" + answer.error);
            Notify(onfail, answer.error);
        } else if (!answer.succeeded) {
            Logg::Log(Tag, "RetrieveLoginStatus failed");
            Notify(onfail, "Access Token could not be retrieved");
        } else {
            Logg::Log(Tag, "RetrieveLoginStatus succeed userid=" + Provider().UserId());
            Notify(onsucceed);
        }
    });
}

void FacebookManager::RetrieveData(Action onsucceed, TextAction onfail) {
    Provider().Query(getUserPicName, [onsucceed, onfail](const SignInAnswer& answer, const std::string& json) {
        if (!answer.succeeded) {
            Logg::LogError(Tag, "RetrieveData failed result=" + answer.error);
            return Notify(onfail, answer.error);
        }
        Logg::Log(Tag, "RetrieveData succeed");
        AppState<FacebookProfile>().userData = ParseProfile(json);
        Notify(onsucceed);
    });
}

void FacebookManager::LogOut() {
    if (IsInitialized() && IsLoggedIn()) Provider().LogOut();
}

}  // namespace vorandel
