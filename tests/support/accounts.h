// The running game, for tests of logging in and of what follows it.
#pragma once

#include <gmock/gmock.h>

#include "foundation/prefs.h"
#include "lab/script.h"
#include "online/login/login_manager.h"
#include "online/services/playfab_manager.h"

namespace vorandel {

struct Player {
    void Play(const std::string& script) { lab::RunScript(driver, script); }

    // Answers the sign-in sheet.
    void SignInAs(const std::string& name) {
        Play("until Login simulado\ntype " + name + "\nawait signIn\npress signIn");
    }

    // The seconds that pass until the words are on screen.
    double SecondsUntil(const std::string& words) {
        const TimeSpan start = driver.device().uptime;
        driver.Until(words);
        return TotalSeconds(driver.device().uptime - start);
    }

    // Entering the lobby collects the daily bonus, which these tests leave out of account.
    static int Coins() { return Prefs::GetCreditos() - Prefs::GetTotalDiaria(); }

    lab::Driver driver;
};

}  // namespace vorandel
