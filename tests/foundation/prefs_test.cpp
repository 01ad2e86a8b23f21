/*
 * Exercises the stored preferences, the clock and the cache built on both, by writing through one
 * side and reading through the other. Values go in through the typed functions and are checked in
 * the raw store, or are planted raw in the store and read back typed, which separates clamping on
 * write from clamping on read. The clock tests move the device's time by hand, and the cache
 * measures age by that same clock.
 */
#include "foundation/prefs.h"

#include <gmock/gmock.h>

#include <climits>

#include "foundation/prefs_cache.h"
#include "foundation/time_manager.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public testing::Test, protected BareServices {};

TEST_F(PrefsTest, CoinsStayBetweenZeroAndTheLargestNumber) {
    Prefs::SetCreditos(2'000'000'000);
    // The true sum, 4,000,000,000, does not fit an int and has to stop at INT_MAX instead of
    // wrapping.
    Prefs::AddCreditos(2'000'000'000);
    EXPECT_EQ(Prefs::GetCreditos(), INT_MAX);
    // INT_MIN has no positive counterpart in an int, so turning the subtraction into an addition
    // by negating it would overflow.
    Prefs::SubtractCreditos(INT_MIN);
    EXPECT_EQ(Prefs::GetCreditos(), INT_MAX);

    Prefs::SetCreditos(10);
    Prefs::SubtractCreditos(11);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(store.GetInt("creditos", -1), 0);
    // A negative balance counts as zero before the addition, so the result is 3 and not -4.
    store.SetInt("creditos", -7);
    Prefs::AddCreditos(3);
    EXPECT_EQ(Prefs::GetCreditos(), 3);
}

TEST_F(PrefsTest, EveryTotalSaturatesUnderItsOwnKey) {
    // The keys are pinned as they are spelled, "acumualado" included: a corrected spelling would
    // no longer find values saved under the old one.
    const std::pair<void (*)(int), const char*> totals[] = {{Prefs::AddScore, "score"},
                                                            {Prefs::AddTotalDiaria, "TotalDiaria"},
                                                            {Prefs::AddTotalRoleta, "TotalRoleta"},
                                                            {Prefs::AddTotalVideo, "TotalVideo"},
                                                            {Prefs::AddTotalBought, "TotalBought"},
                                                            {Prefs::AddAcumuladoMin, "acumualadoMin"},
                                                            {Prefs::AddAcumuladoMed, "acumualadoMed"},
                                                            {Prefs::AddAcumuladoMax, "acumualadoMax"}};
    for (const auto& [add, key] : totals) {
        add(5);
        EXPECT_EQ(store.GetInt(key), 5) << key;
        add(INT_MAX);
        EXPECT_EQ(store.GetInt(key), INT_MAX) << key;
    }
}

TEST_F(PrefsTest, ValuesAreClampedWhenStoredAndWhenRead) {
    // With nothing stored, the jackpot starts at its lower bound of 100,000; the upper bound is
    // 300,000.
    EXPECT_EQ(Prefs::GetJackpot(), 100'000);
    Prefs::AddJackpot(INT_MAX);
    EXPECT_EQ(store.GetInt("Jackpot"), 300'000);
    store.SetInt("Jackpot", 50);
    EXPECT_EQ(Prefs::GetJackpot(), 100'000);

    EXPECT_EQ(Prefs::GetVolume(), 0.5f);
    Prefs::SetVolume(-0.2f);
    // Here the write clamps -0.2 to 0; further down, the read clamps a planted 1.7 to 1.
    EXPECT_EQ(store.GetFloat("musicvol", 1), 0);
    store.SetFloat("musicvol", 1.7f);
    EXPECT_EQ(Prefs::GetVolume(), 1);

    // Days stop at 4. INT_MAX checks that advancing does not overflow before the limit is applied.
    for (const auto& [day, next] : {std::pair{0, 1}, {3, 4}, {4, 4}, {INT_MAX, 4}}) {
        Prefs::SetDia(day);
        Prefs::AdvanceDia();
        EXPECT_EQ(Prefs::GetDia(), next);
    }
    // A level takes 100 points and counting starts at 1, so 250 gives 3. 1e30 is outside the range
    // of int, where a plain conversion would be undefined behaviour.
    for (const auto& [experience, level] : {std::pair{99.9f, 1}, {100.0f, 2}, {250.0f, 3}, {1e30f, INT_MAX}}) {
        Prefs::SetExperience(experience);
        EXPECT_EQ(Prefs::GetLevel(), level);
    }
    // Only 0 to 7 are kept; a value outside reads as 0 and is not pulled to the nearest bound.
    for (const auto& [stored, letter] : {std::pair{0, 0}, {7, 7}, {8, 0}, {-1, 0}, {INT_MAX, 0}}) {
        store.SetInt("letra", stored);
        EXPECT_EQ(Prefs::GetLetra(), letter) << stored;
    }
}

TEST_F(PrefsTest, AbsentOrUnreadableValuesGiveTheirDefaults) {
    device.language = "Spanish";
    // The stored name is matched without regard to case, and an unknown one falls back to the
    // device's language.
    store.SetString("language", "english");
    EXPECT_EQ(Prefs::GetLanguage(), Language::English);
    store.SetString("language", "Elvish");
    EXPECT_EQ(Prefs::GetLanguage(), Language::Spanish);

    EXPECT_TRUE(Prefs::GetSoundOn());
    // An absent switch means on, yet a stored 2 reads as off, so this is not a test for nonzero.
    store.SetInt("snd_on", 2);
    EXPECT_FALSE(Prefs::GetSoundOn());
    store.SetInt("LOGIN_TYPE", 9);
    EXPECT_EQ(Prefs::CurrentLoginMode(), LoginMode::None);
    store.SetString("LastTimeWatchedVideo", "yesterday");
    // An unreadable date gives the caller's own fallback.
    EXPECT_EQ(Prefs::GetLastTimeWatchedVideo(device.now), device.now);

    EXPECT_THAT(Prefs::GetNickname(), testing::MatchesRegex("Jogador[0-9]{1,3}"));
    EXPECT_THAT(Prefs::GenerateRandomNickname(), testing::MatchesRegex("Jugador[0-9]{1,7}"));
    // Reading the default nickname must not store it.
    EXPECT_FALSE(store.HasKey("nickname"));
}

TEST_F(PrefsTest, ThreeTotalsAreReportedAndOnlyTheVideoOneForZero) {
    std::vector<std::string> reports;
    Prefs::TotalChanged().Connect([&](const std::string& key, const std::string& event, int amount, int total) {
        reports.push_back(key + ' ' + event + ' ' + std::to_string(amount) + ' ' + std::to_string(total));
    });
    // Setting a total directly reports nothing, although the 100 shows up in the 105 of the first
    // report.
    Prefs::SetTotalDiaria(100);
    // Adding zero is reported for the video total alone, and the bought total is not reported for
    // either amount.
    for (const auto add : {Prefs::AddTotalDiaria, Prefs::AddTotalRoleta, Prefs::AddTotalVideo, Prefs::AddTotalBought}) {
        add(0);
        add(5);
    }
    EXPECT_THAT(reports,
                ElementsAre("TotalDiaria on_change_diaria_total 5 105", "TotalRoleta on_change_roleta_total 5 5",
                            "TotalVideo on_change_video_total 0 0", "TotalVideo on_change_video_total 5 5"));
}

TEST_F(PrefsTest, TheLogoutWipeTakesTheAccountAndLeavesTheRest) {
    for (const char* key :
         {"LOGIN_TYPE", "password", "avatarUrl", "customAvatar", "nickname", "LAST_TIME",   "percent",
          "score",      "rank",     "creditos",  "dia",          "diaria",   "JogoEmCurso", "GiroEmCurso",
          "GanhoCache", "Jackpot",  "StoreData", "TotalVideo",   "language", "letra"}) {
        store.SetInt(key, 1);
    }
    Prefs::DeleteAll();
    // The whole list of remaining keys is compared, so a key that wrongly survives fails the test
    // as well as one wrongly removed.
    EXPECT_THAT(store.KeysStartingWith(""), ElementsAre("GanhoCache", "GiroEmCurso", "Jackpot", "JogoEmCurso",
                                                        "StoreData", "TotalVideo", "language", "letra"));
}

TEST_F(PrefsTest, TheClockStandsUntilLoginThenFollowsTheBackendAndRealTime) {
    const DateTime launch = device.now;
    TimeManager::Init();
    device.Advance(5min);
    EXPECT_EQ(TimeManager::GetTime(), launch);

    TimeManager::TimeReceiver answer;
    // The fetch hands over a receiver, which the test keeps so that it can decide when the backend
    // answers.
    TimeManager::OnLoggedIn([&](TimeManager::TimeReceiver receiver) { answer = receiver; });
    device.Advance(2s);
    // The clock starts at login from the launch time; the five minutes before it are not added.
    EXPECT_EQ(TimeManager::GetTime(), launch + 2s);
    EXPECT_THAT(log, ElementsAre("TimeManager  start"));

    answer(launch - 48h);
    EXPECT_THAT(log, Contains(HasSubstr("succeed fetch remote serverTime=01/13/2025 12:00:00")));
    device.Advance(9h);
    // Moves the device's calendar clock without any time really passing, as a user changing the
    // date would. The expected time has only the 9 hours in it: -48 + 9 = -39.
    device.now += 1000h;
    TimeManager::OnLoggedIn([](auto) { FAIL() << "the time is fetched once a launch"; });
    EXPECT_EQ(TimeManager::GetTime(), launch - 39h);
    // The half hour ended at launch - 39.5h, and time overdue comes back as a negative value, not
    // as zero.
    EXPECT_EQ(TimeManager::GetTimeLeftToCompleteDuration(launch - 40h, 30min), -30min);
}

TEST_F(PrefsTest, CachedValuesExpireOnTheServerClock) {
    // Starts the clock, which stands still before a login. The fetch never answers, so time simply
    // runs on from the launch.
    TimeManager::OnLoggedIn([](auto) {});
    PrefsCache::DoSetString("text", "fresh");
    device.Advance(24h);
    // The default lifetime is 24 hours and its last instant still counts as fresh; one second
    // later the value is gone.
    EXPECT_EQ(PrefsCache::RetrieveString("text"), "fresh");
    EXPECT_EQ(PrefsCache::RetrieveString("text", 30min, "stale"), "stale");
    device.Advance(1s);
    EXPECT_EQ(PrefsCache::RetrieveString("text"), "");

    store.SetInt("number", 4);
    // A value without a recorded time counts as expired, and so does one whose time cannot be
    // read.
    EXPECT_EQ(PrefsCache::RetrieveInt("number", 1h, -1), -1);
    store.SetString("LastTimenumber", "unreadable");
    EXPECT_EQ(PrefsCache::RetrieveInt("number", 1h, -1), -1);
    // Reading without a lifetime ignores the age, and shows that the expired reads did not delete
    // the value.
    EXPECT_EQ(PrefsCache::GetInt("number"), 4);

    // The first call starts the timer. At exactly 30 minutes it has not expired, at 31 it has, and
    // that call restarts it, so asking again at once gives false.
    for (const auto& [wait, expired] : {std::pair{0min, false}, {30min, false}, {1min, true}, {0min, false}}) {
        device.Advance(wait);
        EXPECT_EQ(PrefsCache::CheckExpireAndReset("timer", 30), expired);
    }
}

}  // namespace
}  // namespace vorandel
