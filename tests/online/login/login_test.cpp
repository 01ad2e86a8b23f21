/*
 * Runs the game through scripted commands and checks what the player sees, which preferences are
 * set and whether a session exists. Several tests plant a backend fault, such as a failure, a
 * silence or a slow answer, ahead of the step that it has to hit, so the order of the commands in
 * a script matters. SecondsUntil measures how long a text takes to show, which pins the time
 * limits. The nickname rule is tested by direct calls, without a script.
 */
#include "engine/ui/input_field.h"
#include "foundation/localization_manager.h"
#include "lobby/profile/avatar_selector.h"
#include "online/login/login_handler.h"
#include "online/login/sign_up_manager.h"
#include "online/login/username_helper.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_title_data.h"
#include "support/accounts.h"

namespace vorandel {
namespace {

using testing::HasSubstr;

class Login : public testing::Test, public Player {};

TEST_F(Login, AFailureIsShownAndBringsTheButtonsBack) {
    Play("enter Menu\nrestart\nfault fail LoginWithAndroidDeviceID 1\nuntil Error: \nexpect LOGIN_TYPE absent");
    Play("await continueButton\npress continueButton\nawait guest");
}

// The fault refuses only the call that adds coins, so the drop from 5000 to 300 can arrive while
// the rise to 5000 can't. After the restart the balance must be the last one, 300, with the rise
// still undeliverable.
TEST_F(Login, ALossThatReachedTheBackendAheadOfItsWinGivesNoCoinsAway) {
    Play("enter Menu\ncoins 100\nfault fail AddUserVirtualCurrency\ncoins 5000\nwait 1\ncoins 300\nwait 1");
    Play("restart\nfault fail AddUserVirtualCurrency\nenter Menu\nexpect creditos 300\nagree");
}

TEST_F(Login, ALateAnswerDoesNotReviveALoginThatTimedOut) {
    Play("fault slow-answer LoginWithAndroidDeviceID 20\nawait guest\npress guest");
    EXPECT_NEAR(SecondsUntil("Error: Time Out Log In Playfab"), 15.5, 0.2);
    // The message comes at about 15.5 s, and 10 s more take the clock past the 20 s at which the
    // held answer arrives.
    Play("wait 10\nexpect LOGIN_TYPE absent");
    EXPECT_FALSE(PlayFabManager::IsLoggedIn());
}

TEST_F(Login, ABackendThatFallsSilentAfterTheLoginStillLetsThePlayerIn) {
    // A bet that the backend never heard of waits to be flushed.
    Play("enter Menu\ncoins 3333\nenter Lampora\nfault fail *\npress btJoga\nwait 0.5\nclock both 1\nrestart");
    // The second fault names the login call alone, with no delay, so that call is still answered
    // while the others stay silent.
    Play("fault silence *\nfault delay LoginWithAndroidDeviceID 0");
    EXPECT_NEAR(SecondsUntil("Ranking"), 31, 1) << "15 s for the flush, and 15 for the ranking";
    Play("agree\nawait ranking\npress ranking\nsees Competidor 1\nlacks Tempo Restante");
}

TEST_F(Login, UnsentValuesReplaceOrAddToTheFetchedOnes) {
    Play("enter Menu");
    LoginData fetched{.nickname = "Ana",
                      .currency = 1000,
                      .userData = {{"percent", "200"},
                                   {"Jackpot", "150000"},
                                   {"Letra", "5"},
                                   {"dia", "x"},
                                   {"snd_on", "False"},
                                   {"musicvol", "0.25"},
                                   {"LastTimeRoleta", "then"}},
                      .titleData = {{"motto", "luck"}},
                      .statsData = {{kScoreKey, 40}}};
    LoginHandler(fetched).RetrieveDataFromLogin();
    Play(
        "expect percent 200\nexpect Jackpot 150000\nexpect creditos 1000\nexpect score 40\nexpect letra 5\n"
        "expect dia 0\nexpect snd_on 0\nexpect music_on 1\nexpect musicvol 0.25\nexpect LAST_TIME then\n"
        "expect RankingLastVersion -1");
    EXPECT_EQ(PlayFabTitleData::ReadString("motto"), "luck");

    // An unsent preference replaces the fetched value, while unsent coins and score are added to
    // it: 1000 - 300 = 700 and 40 + 15 = 55. The unsent jackpot of 90 comes out as 100000, neither
    // 90 nor the fetched 150000.
    PlayFabDataManager::CreateStoreValue(kExperienceKey, 250.5, UploadType::Prefs);
    PlayFabDataManager::CreateStoreValue(kJackpotKey, 90, UploadType::Prefs);
    PlayFabDataManager::CreateStoreValue(kCoinsKey, -300, UploadType::Currency);
    PlayFabDataManager::CreateStoreValue(kScoreKey, 15, UploadType::Statistic);
    LoginHandler(fetched).RetrieveDataFromLogin();
    Play("expect percent 250.5\nexpect Jackpot 100000\nexpect creditos 700\nexpect score 55");
}

TEST_F(Login, ANewAccountKeepsTheNameAndAvatarThatItWasGiven) {
    Play("await guest\npress guest\nawait confirm");
    const std::string nickname = Prefs::GetNickname();
    const int avatar = Prefs::GetCustomAvatar();
    EXPECT_NE(AvatarSelector::GetAvatar(avatar), AvatarSelector::defaultAvatar());

    Play("restart\nawait confirm");
    const LoginData& fetched = *PlayFabManager::loginData();
    EXPECT_EQ(fetched.nickname, nickname);
    EXPECT_EQ(fetched.userData.at("customAvatar"), std::to_string(avatar));
    EXPECT_TRUE(fetched.userData.contains("GameUnlockedTime"));
}

TEST_F(Login, ASignUpThatGetsNoAnswerCanBeTriedAgain) {
    Play("await guest\npress guest\nawait avatar\npress avatar\nawait close\npress close");
    Play("fault slow-answer UpdateUserTitleDisplayName 20 1\npress confirm");
    EXPECT_NEAR(SecondsUntil("Nome não disponível!"), 15.6, 0.2);
    // The one slow answer is due at 20 s, so it arrives during this wait, after the sign-up has
    // given up on it, and must not close the window.
    Play("wait 10");
    ASSERT_TRUE(SignUpManager::IsOpen());
    const std::string offered = SignUpManager::instance().nicknameInputField->text();
    Play("enter Menu\nexpect nickname " + offered);
}

TEST_F(Login, NicknameRule) {
    // Two letters are too few and three are enough. The characters are judged ahead of the length:
    // "a_" is as short as "ab" but is refused for its underscore.
    const std::pair<const char*, const char*> refused[] = {{"", "vazios"},     {"ab", "mínimo"},
                                                           {"a b", "só pode"}, {"João", "só pode"},
                                                           {"a_", "só pode"},  {"abc\n", "só pode"}};
    for (const auto& [name, reason] : refused) EXPECT_THAT(UsernameHelper::ValidateNickname(name), HasSubstr(reason));
    EXPECT_EQ(UsernameHelper::ValidateNickname("a0Z"), "");

    // Comes last, since the reasons above are matched against Portuguese texts.
    for (const Language language : {Language::Portuguese, Language::English, Language::Spanish}) {
        LocalizationManager::SwitchLanguage(language);
        EXPECT_EQ(UsernameHelper::ValidateNickname(Prefs::GenerateRandomNickname()), "");
    }
}

}  // namespace
}  // namespace vorandel
