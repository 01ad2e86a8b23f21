/*
 * Copies what a login has fetched from LoginData into Prefs, section by section. Values come from
 * the session's text map, statistics and currency, and some are then replaced or corrected by what
 * PlayFabDataManager still holds unsent. A missing name, picture or avatar is settled here and
 * uploaded. The controller must have stored the login mode beforehand, since SocialProfile and
 * FixCustomAvatar choose by it.
 */
#include "online/login/login_handler.h"

#include <cmath>

#include "foundation/cards/json_data_bridge.h"
#include "foundation/dictionary_reader.h"
#include "foundation/logg.h"
#include "foundation/prefs.h"
#include "foundation/time_manager.h"
#include "lobby/profile/avatar_selector.h"
#include "online/accounts/facebook_manager.h"
#include "online/accounts/google_manager.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_leaderboard.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"
#include "online/services/playfab_title_data.h"

namespace vorandel {
namespace {

using namespace DictionaryReader;

constexpr float kDefaultVolume = 0.5f;
constexpr int kNoWeekSeen = -1;
constexpr int kNoPlace = -1;

void Log(const std::string& message) { Logg::Log(LoginHandler::Tag, message); }

// What the batch still holds for the key, logged under `what`.
std::optional<double> Unsent(const std::string& key, const std::string& what) {
    const StoreValue* entry = PlayFabDataManager::GetStoreValue(key);
    // No entry means that nothing is waiting, which callers must tell apart from an entry whose
    // value is 0.
    if (!entry) return std::nullopt;
    Log(what + " PlayFabDataManager not flushed fixCacheValue=" + ToInvariant(entry->value));
    return entry->value;
}

// Of the provider that the player has logged in with.
std::optional<UserData> SocialProfile() {
    const LoginMode mode = Prefs::CurrentLoginMode();
    if (mode == LoginMode::Facebook) return FacebookManager::userData();
    if (mode == LoginMode::Google) return GoogleManager::instance().userData;
    // Guest and Game Center logins have no profile here, so the callers go on with what Prefs
    // already holds.
    return std::nullopt;
}

}  // namespace

void LoginHandler::RetrieveDataFromLogin() {
    ReadGameplayData();
    ReadLoginData();
    ReadSettingsData();
    ReadDiaria();
    ReadCurrencyData();
    ReadRankingData();
    ReadRemoteSettings();
    ReadVideoRewadData();
}

void LoginHandler::ReadGameplayData() {
    TextMap& data = loginData.userData;
    Prefs::SetLetra(ReadInt(data, "Letra"));
    Prefs::SetStatisticsBingoMath(Read(data, kStatisticsBingoMathKey, GetDefaultJsonDataBridge()));

    // Experience and jackpot are held as whole values, so an unsent one replaces the backend's.
    // Coins and score, further down, are held as changes and are added to it.
    const auto experience = Unsent(kExperienceKey, "RetrieveDataFromLogin experience");
    Prefs::SetExperience(experience ? static_cast<float>(*experience) : ReadFloat(data, kExperienceKey));
    const auto jackpot = Unsent(kJackpotKey, "RetrieveDataFromLogin Jackpot");
    Prefs::SetJackpot(jackpot ? Truncate(*jackpot) : ReadInt(data, kJackpotKey));

    // A time that is already there is kept by emplace. Only an account without the key gets the
    // present time, and only then is it uploaded.
    const auto [unlocked, isNew] =
        data.emplace("GameUnlockedTime", DateTimeExtensions::ToStringParsed(TimeManager::GetTime()));
    if (isNew) PlayFabPrefs::UploadPrefs(unlocked->first, unlocked->second);
}

void LoginHandler::ReadLoginData() {
    if (loginData.nickname.empty()) {
        FixNickname();
    } else {
        Prefs::SetNickname(loginData.nickname);
        Log("nickname=" + loginData.nickname);
    }

    if (loginData.url.empty()) {
        FixAvatarURL();
    } else {
        Prefs::SetAvatarUrl(loginData.url);
        Log("GetAvatarUrl=" + loginData.url);
    }

    if (Has(loginData.userData, "customAvatar")) {
        Prefs::SetCustomAvatar(ReadInt(loginData.userData, "customAvatar"));
    } else {
        FixCustomAvatar();
    }
}

void LoginHandler::FixNickname() {
    // A linked account takes the provider's name. Any other keeps the name on the device, and a
    // random one is made only when there is none.
    if (loginData.linked) {
        if (const auto profile = SocialProfile()) Prefs::SetNickname(profile->nickname);
    } else if (Prefs::GetNickname().empty()) {
        Prefs::SetNickname(Prefs::GenerateRandomNickname());
        Log("FixNickname nickname empty -> generating new");
    }
    // While no name is stored, every read makes up another: keep the one that the backend is given.
    loginData.nickname = Prefs::GetNickname();
    Prefs::SetNickname(loginData.nickname);
    PlayFabManager::UploadUserNickname(loginData.nickname);
    Log("FixNickname nickname empty -> sending new=" + loginData.nickname);
}

void LoginHandler::FixAvatarURL() {
    // An account that isn't linked keeps the address stored on the device, and nothing is
    // uploaded.
    if (!loginData.linked) return;
    if (const auto profile = SocialProfile()) Prefs::SetAvatarUrl(profile->url);
    PlayFabManager::UploadUserAvatar(Prefs::GetAvatarUrl());
    Log("FixAvatarURL avatarURL undefined -> sending new=" + Prefs::GetAvatarUrl());
}

void LoginHandler::FixCustomAvatar() {
    // Only a guest is given a random avatar. A social account may go without one, and the upload
    // below runs for it as well.
    if (Prefs::GetCustomAvatar() == Prefs::kNoCustomAvatar && Prefs::CurrentLoginMode() == LoginMode::Guest) {
        AvatarSelector::SetCustomAvatarRandom();
        Log("FixCustomAvatar customAvatar local value is -1 but must be defined in GuestMode -> defining");
    }
    PlayFabPrefs::UploadMyCustomAvatar();
    Log("FixCustomAvatar customAvatar empty -> sending new");
}

void LoginHandler::ReadSettingsData() {
    const TextMap& data = loginData.userData;
    // A missing key gives the fallback, so a new account starts with sound, music and turbo on and
    // the volume at half.
    Prefs::SetSoundOn(ReadBool(data, "snd_on", true));
    Prefs::SetMusicOn(ReadBool(data, "music_on", true));
    Prefs::SetVolume(ReadFloat(data, "musicvol", kDefaultVolume));
    Prefs::SetTurbo(ReadBool(data, "turbo_on", true));
}

void LoginHandler::ReadDiaria() {
    const TextMap& data = loginData.userData;
    Prefs::SetDia(ReadInt(data, "dia"));
    Prefs::SetDiaria(Read(data, "diaria"));
    Prefs::SetTotalDiaria(ReadInt(data, "TotalDiaria"));
    Prefs::SetRoletaLastTime(Read(data, "LastTimeRoleta"));
}

void LoginHandler::ReadCurrencyData() {
    // Stored first as the plain backend figure; FixCreditsStoreValue may overwrite it, and the log
    // line then shows the corrected credits.
    Prefs::SetCreditos(loginData.currency);
    FixCreditsStoreValue();
    Log("ReadCurrencyData RetrieveCurrency=" + std::to_string(Prefs::GetCreditos()));
    Prefs::SetTotalBought(ReadInt(loginData.userData, "TotalBought"));
}

void LoginHandler::FixCreditsStoreValue() {
    // From the backend's own figure, which is below 0 when a loss has reached it ahead of the win that paid for it.
    if (const auto change = Unsent(kCoinsKey, "HandleCredits ")) {
        // The fraction of the change is dropped before the sum. A currency of 100 with 25.7 unsent
        // gives 125, and a currency of -30 with 50 unsent gives 20.
        Prefs::SetCreditos(Truncate(loginData.currency + std::trunc(*change)));
    }
}

void LoginHandler::ReadRankingData() {
    const int score = Read(loginData.statsData, kScoreKey);
    // The backend's score has to be stored before FixRankStoreValue adds to it. With 40 fetched
    // and 5 unsent, the stored score becomes 45, while the log line still shows 40.
    Prefs::SetScore(score);
    FixRankStoreValue();
    Log("ReadRankingData key=" + kScoreKey + " score=" + std::to_string(score));
    // The fallback of -1 keeps an account without the key apart from one that has seen version 0.
    Prefs::SetRankingLastVersion(ReadInt(loginData.userData, kLastVersionKey, kNoWeekSeen));
    // A place that couldn't be looked up is none; 0 would be the first.
    PlayFabLeaderboard::RetrieveMyRank(Prefs::SetRank, [](const std::string&) { Prefs::SetRank(kNoPlace); });
    PlayFabLeaderboard::RetrieveRankingData();
}

void LoginHandler::FixRankStoreValue() {
    if (const auto change = Unsent(kScoreKey, "RetrieveDataFromLogin score")) Prefs::AddScore(Truncate(*change));
}

void LoginHandler::ReadRemoteSettings() { PlayFabTitleData::titleData() = loginData.titleData; }

void LoginHandler::ReadVideoRewadData() {
    // Without a stored time the present one is used, as if a video had just been watched.
    Prefs::SetLastTimeWatchedVideo(ReadDateTime(loginData.userData, "lastTimeWatchedVideo", TimeManager::GetTime()));
}

}  // namespace vorandel
