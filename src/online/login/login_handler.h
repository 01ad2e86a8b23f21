// Makes one state of what a login has fetched and what the device holds. The backend's values replace the device's,
// except for those that the device has yet to send; and what a new account lacks is filled in.
#pragma once

namespace vorandel {

struct LoginData;

class LoginHandler {
public:
    static constexpr const char* Tag = "LoginHandler";

    explicit LoginHandler(LoginData& session) : loginData(session) {}

    // The uploads and the ranking fetches that it starts end later.
    void RetrieveDataFromLogin();

private:
    void ReadGameplayData();
    void ReadLoginData();
    void ReadSettingsData();
    void ReadDiaria();
    void ReadCurrencyData();
    void ReadRankingData();
    void ReadRemoteSettings();
    void ReadVideoRewadData();

    void FixNickname();
    void FixAvatarURL();
    void FixCustomAvatar();
    void FixCreditsStoreValue();
    void FixRankStoreValue();

    LoginData& loginData;
};

}  // namespace vorandel
