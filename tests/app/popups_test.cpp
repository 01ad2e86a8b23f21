/*
 * Opens the question, message and coin pop-ups through their shared instances and answers them
 * with a lab driver, by button name or back key. Actions made by Note write to one string when a
 * pop-up runs them, so that string shows which ones ran and in what order. The other checks cover
 * a choice kept over a restart, texts, coin grouping and muted sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/game_popup.h"
#include "foundation/popups/message_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "lab/driver.h"

namespace vorandel {
namespace {

class PopUps : public testing::Test {
protected:
    Action Note(std::string word) {
        return [this, word] { calls += word + " "; };
    }

    // After the pop-up has sprung open.
    void Press(std::string_view name) {
        driver.Wait(0.4);
        driver.Press(name);
    }

    // Declared before driver, so it is destroyed after it.
    std::string calls;
    lab::Driver driver;
};

TEST_F(PopUps, EachAnswerClosesTheQuestionAndRunsOnlyItsOwnAction) {
    for (const char* answer : {"yes", "no", "close"}) {
        YesNoMenu::instance().Show("", "Sair?", Note("yes"), Note("no"), Note("close"));
        Press(answer);
        EXPECT_FALSE(YesNoMenu::IsOpen());
    }
    // The rounds share one record, so an extra, missing or misplaced action in any of them shows
    // here.
    EXPECT_EQ(calls, "yes no close ");
}

// The back key answers as the cross does, or as a message's one button, but never for a message that it keeps up.
TEST_F(PopUps, TheBackKeyAnswersAsTheCrossOrTheOnlyButtonDoes) {
    const auto back = [this] {
        driver.Wait(0.4);
        driver.Key("back");
    };
    YesNoMenu::instance().Show("", "Sair?", Note("yes"), Note("no"), Note("close"));
    back();
    EXPECT_FALSE(YesNoMenu::IsOpen());
    MessageManager::instance().Show("Saved", Note("message"));
    back();
    EXPECT_FALSE(MessageManager::IsOpen());
    GamePopup::instance().Show(200);
    back();
    EXPECT_FALSE(GamePopup::IsOpen());
    MessageManager::instance().Show("Too old", Note("update"), false, /*dontCloseOnContinue=*/true, "Upgrade");
    back();
    EXPECT_TRUE(MessageManager::IsOpen());
    // No "update" here: the back key neither closes that last message nor runs its action.
    EXPECT_EQ(calls, "close message ");
}

TEST_F(PopUps, AQuestionAskedByAnAnswerKeepsNothingOfTheOneBefore) {
    auto& menu = YesNoMenu::instance();
    // Forty characters outgrow the short-string buffer of the usual standard libraries, so mark
    // lives on the heap. It is read after Show has replaced the menu's actions, which works only
    // if the running action outlives that replacement.
    const auto askAgain = [&, mark = std::string(40, '+')] {
        menu.Show("", "", {}, {}, {}, /*hideClose=*/true);
        calls += mark;
    };
    menu.Show("First title", "First text", askAgain, Note("no"));
    Press("yes");
    ASSERT_TRUE(menu.IsShowing());
    EXPECT_FALSE(driver.Sees("First"));
    EXPECT_TRUE(driver.Sees(Localized("Uma pergunta")));
    EXPECT_FALSE(driver.CanPress("close"));
    Press("no");
    EXPECT_EQ(calls, std::string(40, '+'));
}

TEST_F(PopUps, AMessageCanStayUpAndTheNextOneHasTheUsualCaptionAgain) {
    auto& message = MessageManager::instance();
    message.Show("Too old", Note("first"), false, /*dontCloseOnContinue=*/true, "Upgrade");
    Press("Upgrade");
    EXPECT_TRUE(message.IsShowing());
    EXPECT_FALSE(driver.CanPress("dontShowAgainToggle"));

    message.Show("Hello", Note("second"));
    Press("OK");
    EXPECT_FALSE(message.IsShowing());
    message.Hide();
    EXPECT_EQ(calls, "second second ");
}

TEST_F(PopUps, DontShowAgainSilencesThatMessageAloneAndForGood) {
    MessageManager::instance().Show("Kept", {}, true);
    Press("continueButton");
    MessageManager::instance().Show("Silenced", {}, true);
    Press("dontShowAgainToggle");
    // Nobody has pressed the message's button, so the toggle's choice must last without it.
    driver.Restart();

    // A silenced message doesn't run its action either: calls stays empty.
    MessageManager::instance().Show("Silenced", Note("closed"), true);
    EXPECT_FALSE(MessageManager::IsOpen());
    EXPECT_EQ(calls, "");
    MessageManager::instance().Show("Kept", {}, true);
    EXPECT_TRUE(MessageManager::IsOpen());
}

TEST_F(PopUps, TextsFitInEveryLanguageAndCoinsAreGrouped) {
    for (const Language language : {Language::Portuguese, Language::English, Language::Spanish}) {
        LocalizationManager::SwitchLanguage(language);
        GamePopup::instance().Show(2'000'000'000);
        MessageManager::instance().Show("Hello", {}, true);
        YesNoMenu::instance().Show("", "", {});
        // The pop-ups are answered in the reverse of the order they opened in: question, message,
        // then coins below. The question got no actions, so "no" must work without one.
        for (const char* button : {"no", "continueButton"}) {
            driver.CheckTexts();
            Press(button);
        }
        EXPECT_TRUE(driver.Sees("2.000.000.000"));
        driver.CheckTexts();
        Press("close");
        EXPECT_FALSE(GamePopup::IsOpen());
    }
}

TEST_F(PopUps, OpenSilentlyWhileSoundIsOff) {
    Prefs::SetSoundOn(false);
    GamePopup::instance().Show(1);
    const auto* fanfare = GamePopup::instance().node().GetInChildren<AudioSource>();
    // Muting sets the volume to 0 and still starts the source, so IsPlaying alone doesn't tell
    // whether anything is heard.
    EXPECT_TRUE(fanfare->IsPlaying());
    EXPECT_EQ(fanfare->volume, 0);
}

}  // namespace
}  // namespace vorandel
