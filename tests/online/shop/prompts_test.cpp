// The review prompt, the forced update, the connectivity watch and promotions.
#include "engine/audio/audio_source.h"
#include "foundation/popups/message_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/lobby_fixture.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/login_manager.h"
#include "online/shop/check_internet_manager.h"
#include "online/shop/force_version_manager.h"
#include "online/shop/promo_manager.h"
#include "online/shop/review_app_manager.h"
#include "platform/downloads/simulated_downloads.h"

namespace vorandel {
namespace {

class Prompts : public LobbyFixture {
protected:
    // Gives the routine 0.4 seconds and returns its handle: if it still runs, the question is open
    // and waiting; if it has ended, nothing was asked.
    RoutineHandle AskForReviewAt(int level) {
        SetLevel(level);
        const RoutineHandle prompt = ReviewAppManager::instance().StartRoutine(ReviewAppManager::ShowingReviewApp());
        driver.Wait(0.4);
        return prompt;
    }
};

TEST_F(Prompts, TheReviewQuestionComesAtItsLevelOnlyAndClosingItIsANo) {
    EXPECT_FALSE(AskForReviewAt(4).IsRunning());
    EXPECT_FALSE(AskForReviewAt(6).IsRunning());
    const RoutineHandle prompt = AskForReviewAt(5);
    Play("press close\nwait 0.4\nsees Envie-nos um email");
    EXPECT_EQ(Sent("\"answer\":false"), 1);
    EXPECT_FALSE(prompt.IsRunning());
}

TEST_F(Prompts, TheReviewPromptEndsUnansweredWhenAnotherQuestionTakesItsPlace) {
    const RoutineHandle prompt = AskForReviewAt(5);
    // The exit question takes over the shared yes/no menu. The "no" below answers that question,
    // so no review answer may be sent, and the review routine must end by itself instead of
    // waiting for ever.
    TopHUD::ConfirmExitGame();
    Play("press no\nwait 0.4");
    EXPECT_FALSE(prompt.IsRunning());
    EXPECT_FALSE(YesNoMenu::IsOpen());
    EXPECT_EQ(Sent("on_level_up_answer_like_game"), 0);
}

TEST_F(Prompts, AReviewClientThatFailsOrStaysSilentGivesTheGameBack) {
    // A failure is over within a second. Silence takes a wait that has to run out first, hence 16
    // seconds.
    for (const auto& [fault, seconds] : {std::pair{"review", 1}, {"review-silence", 16}}) {
        Play(std::string("provider-fault ") + fault);
        ReviewAppManager::instance().DoLaunchReview();
        EXPECT_TRUE(LoadSpinManager::IsOpen());
        driver.Wait(seconds);
        EXPECT_TRUE(driver.CanPress("ranking")) << fault;
    }
}

TEST(ForcedUpdate, VersionsAreComparedPartByPart) {
    // Parts compare as numbers: 1.9.200 is older than 1.10 because 9 is less than 10, though text
    // order says the opposite. A missing part counts as zero, so 1.5 is not older than 1.5.0. A
    // forced version that is empty, has one part or four, or holds a negative, blank, non-numeric
    // or oversized part forces nothing.
    const struct {
        const char *version, *forced;
        bool older;
    } kCases[] = {
        {"1.4.9", "1.5", true},     {"1.5", "1.5.1", true},
        {"1.9.200", "1.10", true},  {"1.10.1", "2.0.0", true},
        {"2.0.0", "1.10.1", false}, {"1.5.3", "1.5", false},
        {"1.5", "1.5.0", false},    {"1.0", "", false},
        {"1.0", "9", false},        {"1.0", "9.x", false},
        {"1.0", "9.0.0.0", false},  {"1.0", "9.-1", false},
        {"1.0", "9..1", false},     {"1.0", "99999999999.0", false},
    };
    for (const auto& [version, forced, older] : kCases) {
        EXPECT_EQ(ForceVersionManager::IsOlder(version, forced), older) << version << " against " << forced;
    }
}

TEST_F(Prompts, AForcedUpdateStopsTheChainAndTheGameAndOutlastsOtherMessages) {
    Play("restart\ntitle BingoConfig {\"ForceVersion\": \"99.0\"}\nuntil NOVA VERSAO\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AudioListener::Volume(), 0);
    // An ordinary message would be replaced here. The update notice must still be on screen 20
    // seconds later, or the player could get round it.
    MessageManager::instance().Show("Something else");
    Play("wait 20\nsees NOVA VERSAO DISPONIVEL 99.0");
    // No login event shows that the start-up chain stopped before the login.
    EXPECT_EQ(Sent("\"EventName\":\"login\""), 0);
}

TEST_F(Prompts, TheWatchGivesTimeAndTheStoredVolumeBackHoweverItsMessageGoes) {
    CheckInternetManager::instance().StartInternetCheck();
    for (const bool replaced : {true, false}) {
        Play("enter Lampora\nwait 3\nfault offline\nuntil Sem conexao\nwait 3");
        // Time runs on while the connection is away and stops only once it is back and the message
        // waits for the player.
        EXPECT_EQ(Time::Scale(), 1);
        Play("fault clear\nwait 1");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(AudioListener::Volume(), 0);
        // Another message takes the place of the watch's own. Closing it must still restore time
        // and volume, but the player stays in Lampora; closing the watch's own message leads to
        // the Menu.
        if (replaced) MessageManager::instance().Show("Something else");
        Play("press continueButton\nwait 0.5");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(AudioListener::Volume(), Prefs::GetVolume());
        driver.Wait(1);
        EXPECT_EQ(Scene(), replaced ? "Lampora" : "Menu");
    }
}

TEST_F(Prompts, TheWatchStopsTheGameOnlyOnceItsMessageCanBeReached) {
    // The plus turns both lambdas into plain function pointers. Without it their types differ and
    // the braced list does not compile.
    for (const std::function<void()> cover : {+[] { LoadingPanel::instance().LoadScene("Lampora", {}, false); },
                                              +[] { ReviewAppManager::instance().DoLaunchReview(); }}) {
        Play("provider-fault review-silence\nwait 3\nfault offline\nuntil Sem conexao");
        // A loading panel or a waiting review now covers the message. Were time stopped at once,
        // the player would face a frozen game with no button to press.
        cover();
        Play("fault clear\nawait continueButton\nwait 0.1");
        EXPECT_EQ(Time::Scale(), 0);
        Play("press continueButton\nwait 2\nawait ranking");
    }
}

TEST_F(Prompts, ClosingTheWatchsMessageOnTheTitleScreenDoesNotCutALoginShort) {
    LoginManager::LogOut();
    // The message is closed before the guest login starts, so anything its closing sets off late
    // would fall into that login.
    Play("await guest\nfault offline\nawait continueButton\npress continueButton\nfault clear");
    Play("wait 0.7\npress guest\nawait ranking");
    EXPECT_EQ(Sent("\"EventName\":\"login\""), 1);
}

TEST_F(Prompts, ALaterLoginAddsNoSecondWatch) {
    // The fixture's login has already started the watch, so a second start must leave the number
    // of routines as it was.
    const std::size_t routines = World::Current().RoutineCount();
    CheckInternetManager::instance().StartInternetCheck();
    EXPECT_EQ(World::Current().RoutineCount(), routines);
}

TEST_F(Prompts, APromotionsPictureIsWaitedForFifteenSecondsAndItsLinkMustBeHttps) {
    Play(
        "restart\ntitle PromoConfig "
        R"({"promos": [{"name": "a", "image": "https://vorandel.example/a.png", "link": "https://vorandel.example"},)"
        R"({"name": "b", "image": "builtin:shop/promo_gems", "link": "mailto:someone@vorandel.example"}]})");
    driver.WaitFor([this] { return !driver.downloads().requested.empty(); }, "the download");
    // The first picture's download never ends. Nothing shows after 14 seconds; by 17 the panel has
    // opened with the second promotion alone, so there is one marker and no way to turn right.
    // Pressing its picture opens nothing, because the link is a mailto.
    driver.downloads().DropPending();
    Play("wait 14\nlacks Novidades\nwait 3\npress promoImage");
    EXPECT_EQ(PromoManager::instance().minimap->ChildCount(), 1);
    EXPECT_FALSE(driver.CanPress("right"));
    EXPECT_EQ(Sent("promo_show"), 1);
    EXPECT_THAT(driver.device().openedUrls, testing::IsEmpty());
}

}  // namespace
}  // namespace vorandel
