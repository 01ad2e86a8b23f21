// The title screen, and the way from it to the lobby. It comes with the lobby's scene, so it starts at launch and again
// at every return: with a session it enters the lobby at once, with a stored login mode it logs in unasked, and
// otherwise its buttons wait.
#pragma once

#include <string>

#include "foundation/login_mode.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class AudioSource;
class LoginFirstScreen;

class LoginManager final : public GameScreen<LoginManager> {
public:
    static constexpr const char* Tag = "LoginManager";

    LoginFirstScreen* loginFirstScreen = nullptr;
    AudioSource* music = nullptr;

    bool IsPopUp() const override { return false; }
    // Enters the lobby. The screen counts as showing until it has faded away.
    void Hide() override { StartRoutine(Hiding()); }

    // Does nothing once a login has begun.
    void StartLogging(LoginMode loginMode);
    void LoginGuest() { StartLogging(LoginMode::Guest); }
    void LoginFacebook() { StartLogging(LoginMode::Facebook); }
    void LoginGoogle() { StartLogging(LoginMode::Google); }
    void LoginGameCenter() { StartLogging(LoginMode::GameCenter); }

    // From the start of a login until the lobby is on show.
    static bool IsLoggingIn() { return IsOpen() && Existing()->loginBegun_; }
    // From anywhere: ends the session, wipes the player's keys and goes back to the title screen.
    static void LogOut();

private:
    void OnStart() override;
    void OnApplicationPause(bool paused);
    void AutoLogin();
    Routine Logging(LoginMode loginMode);
    void OnSucceedLogin();
    void OnFailedLogin(const std::string& errorMessage);
    Routine LoggingAfter();
    Routine Hiding();
    void OnShowMenuScreen();

    bool loginBegun_ = false;
};

void BuildLoginManager(Node& root);

}  // namespace vorandel
