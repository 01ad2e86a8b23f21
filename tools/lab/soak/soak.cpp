/*
 * Plays the application at random from one seed until the asked game time or number of games is
 * reached, or until something throws, and sums the run up. Soak builds a Director, whose Run
 * starts the audit, plays the set-up lines and then alternates between stretches in machines and
 * in the lobby. The player and the troubles are built on the same Session, and the Director gives
 * its orders to the game as script lines through Session::Do. That is why a failed run can hand
 * back a script to replay.
 */
#include "lab/soak/soak.h"

#include <malloc.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bingo/outcome/raffle_manager.h"
#include "engine/scene/catalog.h"
#include "foundation/bingo_config.h"
#include "foundation/prefs.h"
#include "lab/soak/audit.h"
#include "lab/soak/player.h"
#include "lab/soak/session.h"
#include "lab/soak/troubles.h"
#include "lobby/loading/loading_panel.h"
#include "online/services/playfab_manager.h"
#include "slot/grimsel_game.h"

namespace vorandel::lab {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr float kLongestStretchSeconds = 150;
constexpr int kSecondsToSettle = 2;
constexpr int kKeptHeapBytes = 16 << 20;

// Repeats are the weights of the draw: Keen holds three of the eight places, Greedy two, and the
// others one each.
constexpr Mood kMachineMoods[] = {Mood::Keen,   Mood::Keen, Mood::Keen,    Mood::Greedy,
                                  Mood::Greedy, Mood::Idle, Mood::Curious, Mood::Frantic};
constexpr Mood kLobbyMoods[] = {Mood::Curious, Mood::Curious, Mood::Curious, Mood::Frantic};
// Keep these in rising order: LoadTheDice also reads them by index, taking 300 as the mark of a
// poor player and 3,000 as the top of a small random grant. The last one still fits a 32-bit int,
// with some 147 million to spare.
constexpr int kBalances[] = {30, 300, 3'000, 30'000, 30'000, 300'000, 300'000, 2'000'000'000};
// Between them they win every bonus game and jackpot.
constexpr std::string_view kRareSpins[] = {"21941/21941/21941", "99999/99999/99999", "66666/66666/77777",
                                           "44443/44412/44350", "01234/66366/23401"};

// Comments for the end of the script, where they are read first.
std::string Epilogue(const SoakReport& report) {
    std::string epilogue;
    // A violation may run over several lines, and each needs its own mark or the script would no
    // longer parse: "a\nb" becomes "# a" and "# b".
    std::istringstream lines(report.violation);
    for (std::string line; std::getline(lines, line);) epilogue += "# " + line + '\n';
    return epilogue + fmt::format("# Replay this with: vorandel-lab drive --seed {} FILE\n", report.seed);
}

// Takes the player from one stretch of play to the next, proves between them that the game isn't stuck, and steers
// toward what would otherwise be rare: an empty purse, a new level, a big prize.
class Director {
public:
    // An empty list of machines is accepted for the menu alone, and PlayAWhile then stays in the
    // lobby.
    explicit Director(const SoakRequest& request) : request_(request), session_(request.seed) {
        for (const std::string_view game : kGames) {
            const bool isWanted = request.scene.empty() || request.scene == game;
            if (isWanted && AppState<Catalog>().HasScene(game)) machines_.push_back(game);
        }
        if (machines_.empty() && request.scene != LoadingPanel::kMenuScene) {
            throw std::invalid_argument("--scene is Menu or a machine, not " + request.scene);
        }
    }

    SoakReport Run() {
        SoakReport report{.seed = request_.seed};
        const auto start = std::chrono::steady_clock::now();
        session_.Do("audit");
        // These lines run outside the try, so an error in the set-up reaches the caller as an
        // exception and isn't reported as a violation of the game.
        for (const std::string& line : request_.setUp) session_.Do("{}", line);
        try {
            while (!IsOver()) PlayAWhile();
            // A calm run gets its settled check only here, since PlayAWhile skips it for such
            // runs.
            LogInQuietly();
        } catch (const std::exception& error) {
            report.violation = error.what();
            report.script = session_.Script() + Epilogue(report);
        }
        // Reached after a violation too, so a failed run also reports its time, speed and tallies.
        report.hours = session_.Seconds() / kSecondsPerHour;
        report.speed =
            session_.Seconds() / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        report.restarts = troubles_.restarts();
        report.faults = troubles_.faults();
        report.covered = audit().tally();
        // Has to follow the assignment above, which replaces the whole tally.
        report.covered["longest wait for a control, s"] = std::lround(player_.longestWait());
        report.presses = player_.presses();
        return report;
    }

private:
    // There is no audit to refer to until the "audit" line has run, hence its place at the head of
    // Run.
    Audit& audit() const { return *session_.driver.audit; }

    bool IsOver() const {
        return session_.Seconds() >= request_.hours * kSecondsPerHour ||
               (request_.games && audit().games() >= *request_.games);
    }

    static bool IsInMachine() { return LoadingPanel::IsCurrentSceneGame() && PlayFabManager::IsLoggedIn(); }

    void PlayAWhile() {
        // A machine named in the request is visited every time; otherwise about six rounds in ten
        // go to a machine and the rest to the lobby.
        if (!machines_.empty() && session_.Chance(request_.scene.empty() ? 0.6f : 1)) {
            VisitMachine(session_.OneOf(machines_));
        } else {
            Stretch(session_.OneOf(kLobbyMoods), [] { return true; });
        }
        if (!request_.calm && session_.Chance(0.1f)) LogInQuietly();
    }

    void VisitMachine(std::string_view scene) {
        Leave();
        if (session_.Chance(0.4f)) ComeNearALevel();
        // A fault may have logged the player out on the way.
        if (audit().CanGrant() && session_.Chance(0.3f)) session_.Do("coins {}", session_.OneOf(kBalances));
        // Enough for the podium, on top of what is played for.
        if (session_.Chance(0.03f)) session_.Do("score 2000000");
        // The load may end without the scene, for instance under a fault. IsInMachine is then
        // false, so the stretch below ends at once and the loop with it.
        session_.Do("load {}", scene);
        do {
            Stretch(session_.OneOf(kMachineMoods), IsInMachine);
            if (IsInMachine() && session_.Chance(0.5f)) {
                // Faults are lifted before the proof, so that a game held up by one isn't taken
                // for a stuck one.
                troubles_.Relent();
                session_.Do("prove play");
            }
        } while (IsInMachine() && !IsOver() && session_.Chance(0.7f));
    }

    void Stretch(Mood mood, bool (*goesOn)()) {
        const double end = session_.Seconds() + session_.random.Range(0.0f, kLongestStretchSeconds);
        while (session_.Seconds() < end && goesOn() && !IsOver()) {
            if (IsInMachine()) LoadTheDice();
            // Read after the dice are loaded, so that coins granted there don't pass for coins
            // moved by the player's act.
            const int balance = Prefs::GetCreditos();
            player_.Act(mood);
            if (World::Current().quitRequested()) troubles_.Restart();
            if (!request_.calm) troubles_.Strike(Prefs::GetCreditos() != balance);
            player_.Pause(mood);
        }
    }

    void ComeNearALevel() {
        const std::vector<int>& unlocks = BingoConfig::Instance().LevelsToUnlockGames;
        const int level = session_.Chance(0.6f) ? session_.OneOf(unlocks) : session_.random.Range(2, 15);
        // Level 5 begins after four levels' worth of experience. The player is put 0.1 to 5 short
        // of that, and never below zero, which level 1 would otherwise give.
        const float threshold = static_cast<float>(level - 1) * Prefs::kExperiencePerLevel;
        session_.Do("set percent {:.2f}", std::max(0.0f, threshold - session_.random.Range(0.1f, 5.0f)));
    }

    // Once for each game.
    void LoadTheDice() {
        // The exchange returns the count seen at the last call. If that was 7 and is still 7, no
        // game has ended since, and only one call in a hundred goes on; at 8 the call goes on. At
        // most one order follows.
        if (std::exchange(gamesSeen_, audit().games()) == audit().games() && !session_.Chance(0.01f)) return;
        if (!audit().CanGrant()) return;
        if (Prefs::GetCreditos() < kBalances[1] && session_.Chance(0.3f)) {
            session_.Do("coins {}", session_.OneOf(kBalances));
        } else if (session_.Chance(0.02f)) {
            session_.Do("coins {}", session_.random.Range(0, kBalances[2]));
        } else if (GrimselGame::IsGrimsel()) {
            if (session_.Chance(0.08f)) session_.Do("reels {}", session_.OneOf(kRareSpins));
        } else if (const RaffleManager* engine = RaffleManager::Instance()) {
            // A quarter of the draws take the last prize of the list outright; the others pick
            // from the whole list, the last included.
            const outcome::Prize* prize =
                session_.Chance(0.25f) ? engine->GetPrizes().back() : session_.OneOf(engine->GetPrizes());
            session_.Do("prize {}", session_.Chance(0.2f) ? prize->Name : "any");
        }
    }

    void Leave() {
        troubles_.Relent();
        session_.Do("prove leave");
    }

    // The restart drops the faults, and every request that they have struck.
    void LogInQuietly() {
        // Restart may make the next fault due at once, but faults fall only in Strike, which isn't
        // called before the checks below are done.
        troubles_.Restart();
        Leave();
        session_.Do("wait {}", kSecondsToSettle);
        session_.Do("prove settled");
    }

    const SoakRequest& request_;
    // Declared ahead of the player and the troubles, because members are built in this order and
    // both are built from it.
    Session session_;
    Player player_{session_};
    Troubles troubles_{session_};
    std::vector<std::string_view> machines_;
    std::int64_t gamesSeen_ = 0;
};

}  // namespace

// Hours keep two decimals, so 1.2345 is written as 1.23. Violations are 0 or 1, as the run stops
// at the first.
std::string SoakReport::Json() const {
    const auto games = covered.find("games");
    return nlohmann::ordered_json{{"seed", seed},
                                  {"hours", std::round(hours * 100) / 100},
                                  {"games", games == covered.end() ? 0 : games->second},
                                  {"restarts", restarts},
                                  {"faults", faults},
                                  {"violations", violation.empty() ? 0 : 1},
                                  {"speed", std::lround(speed)},
                                  {"covered", covered},
                                  {"presses", presses}}
        .dump();
}

SoakReport Soak(const SoakRequest& request) {
    // Handing memory back to the system after every look at the screen took a quarter of the time.
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
    // Without this, a large block could get a mapping of its own, which goes back to the system as
    // soon as it is freed, whatever the trim threshold.
    mallopt(M_MMAP_THRESHOLD, kKeptHeapBytes);
    return Director(request).Run();
}

}  // namespace vorandel::lab
