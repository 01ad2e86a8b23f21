/*
 * Maps the words of a script to what they do. AllCommands builds the table, in which an entry has
 * a name, a usage text and a handler. A handler takes its arguments from the ScriptLine from left
 * to right, so the order in which it reads them is the command's syntax, and then acts on the
 * line's driver, the preference store or the world. The checks defined here are silent when they
 * pass and throw std::runtime_error with what they found when they fail. The handlers for the
 * backend, accounts, shop, machines and soak come from the other lab headers.
 */
#include "lab/commands.h"

#include <fmt/core.h>

#include <ostream>

#include "bingo/bingo.h"
#include "engine/core/build_info.h"
#include "engine/core/random.h"
#include "engine/draw/bitmap.h"
#include "engine/scene/world.h"
#include "foundation/numbers.h"
#include "lab/account_commands.h"
#include "lab/backend_commands.h"
#include "lab/prize_commands.h"
#include "lab/shop_commands.h"
#include "lab/slot_commands.h"
#include "lab/soak/soak_commands.h"
#include "platform/preference_store.h"

namespace vorandel::lab {
namespace {

// A whole number, a decimal, or else a text; quotes make a text of anything.
PreferenceStore::Value ParseValue(const std::string& text) {
    // The quotes keep "12" a text instead of a number. A lone quote mark is too short to be a pair
    // and stays a text as it is.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    // Whole numbers are tried first, because 12 would pass as a decimal too and be stored with the
    // wrong type.
    if (const auto whole = ParseInt(text)) return *whole;
    if (const auto decimal = ParseFloat(text)) return *decimal;
    return text;
}

// The type is lost here: the number 5 and the text 5 both come out as 5.
std::string Shown(const PreferenceStore::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void AwaitScene(ScriptLine& line) {
    const std::string name(line.Word());
    // The name is captured by reference, which holds because WaitFor returns or throws before this
    // function ends.
    line.driver.WaitFor([&] { return World::Current().ActiveSceneName() == name; }, "the scene " + name);
}

void SetPreference(ScriptLine& line) {
    // The key is read into a variable first, since Rest takes what remains of the line, spaces
    // included.
    const std::string key = line.Word();
    PreferenceStore& store = Service<PreferenceStore>();
    store.Set(key, ParseValue(line.Rest()));
    // Committed line by line, so that a `restart` right after this one finds the value.
    store.Commit();
}

void ExpectPreference(ScriptLine& line) {
    const std::string key = line.Word();
    const PreferenceStore::Value* stored = Service<PreferenceStore>().Find(key);
    // A missing key reads as "absent", so `expect KEY absent` passes when nothing is stored. A
    // stored text of that very word passes as well.
    const std::string found = stored ? Shown(*stored) : "absent";
    // Both sides go through Shown and are compared as texts. The expected one is parsed first, so
    // that quotes and the spelling of a number are treated as `set` treats them.
    if (found != Shown(ParseValue(line.Rest()))) throw std::runtime_error(key + " is " + found);
}

void ExpectText(ScriptLine& line, bool wanted) {
    // Looks once, at the screen as it is now; `until` is the command that waits.
    if (line.driver.Sees(line.Rest()) == wanted) return;
    throw std::runtime_error((wanted ? "it isn't on screen\n" : "it is on screen\n") + line.driver.State());
}

void Drag(ScriptLine& line) {
    // Declarators are evaluated in order, so the start is read before the end. As two arguments of
    // a single call they could be read either way round.
    const Vec2 from = line.Point(), to = line.Point();
    line.driver.Drag(from, to);
}

void Wheel(ScriptLine& line) {
    const Vec2 at = line.Point();
    // The notches are vertical, with nothing sideways.
    line.driver.Wheel(at, {0, static_cast<float>(line.Number())});
}

void Tap(ScriptLine& line) {
    // Read before the call for the sake of order: the point comes before the optional seconds on
    // the line, but C++ doesn't fix the order in which arguments are evaluated.
    const Vec2 point = line.Point();
    // Without SECONDS the hold is 0, and the press still lasts the one step that Driver::Tap takes
    // between down and up.
    line.driver.Tap(point, line.AtEnd() ? 0 : line.Number());
}

void Refocus(ScriptLine& line) {
    // Both signals go out with no step between them, so the game gets no step while it is paused;
    // the step after them shows it resumed.
    for (const bool paused : {true, false}) World::Current().onPause.Emit(paused);
    line.driver.Step();
}

}  // namespace

std::vector<Command> AllCommands() {
    using Line = ScriptLine&;
    // A usage text starts with the arguments, then a colon and the explanation. A command without
    // arguments therefore starts with the colon.
    return {
        {"press", "NAME: a real press on the control with that name or text", [](Line l) { l.driver.Press(l.Rest()); }},
        {"tap", "X Y [SECONDS]: a press at a point, from the centre with y up", Tap},
        {"drag", "X1 Y1 X2 Y2: a drag between two points", Drag},
        {"key", "NAME: a key, such as escape", [](Line l) { l.driver.Key(l.Word()); }},
        {"wheel", "X Y NOTCHES: turns the wheel over a point, up where positive", Wheel},
        {"type", "TEXT: types into the field in focus", [](Line l) { l.driver.Type(l.Rest()); }},
        {"wait", "SECONDS: lets time pass", [](Line l) { l.driver.Wait(l.Number()); }},
        {"until", "TEXT: waits for that text on screen", [](Line l) { l.driver.Until(l.Rest()); }},
        {"await", "NAME: waits until that control can be pressed", [](Line l) { l.driver.UntilPressable(l.Rest()); }},
        {"sees", "TEXT: checks that it is on screen", [](Line l) { ExpectText(l, true); }},
        {"lacks", "TEXT: checks that it isn't", [](Line l) { ExpectText(l, false); }},
        {"enter", "SCENE: logs in, answers the pop-ups and opens it", [](Line l) { l.driver.Enter(l.Word()); }},
        {"scene", "NAME: waits until that scene is the active one", AwaitScene},
        {"set", "KEY VALUE: writes a stored preference", SetPreference},
        {"expect", "KEY VALUE: checks a stored preference, or that it is absent", ExpectPreference},
        {"seed",
         "N: starts the game's luck afresh, and the rules' of the machine on show, so that what follows doesn't "
         "depend on the draws before it",
         [](Line l) {
             // The line's number is read once, and both generators below start from the same seed.
             const auto seed = static_cast<std::uint64_t>(Truncate(l.Number()));
             SharedRandom() = Random(seed);
             // The rules draw from a generator of their own, which exists only while a bingo
             // machine is open. A machine opened after this line isn't reached by it, so a script
             // that needs fixed draws seeds once the machine is on show.
             if (Bingo::HasInstance()) Bingo::instance().SeedRules(seed);
         }},
        {"development",
         ": acts as a development build until a restart; its overlay comes with the next load of the lobby",
         [](Line) { AppState<BuildInfo>().development = true; }},
        {"state", ": prints what is on screen as JSON", [](Line l) { l.out << l.driver.State() << std::endl; }},
        {"shot", "FILE: saves the picture as PNG", [](Line l) { l.driver.Picture().SavePng(l.Rest()); }},
        {"refocus", ": sends the game to the background and brings it back", Refocus},
        {"restart", ": drops the application as a crash would, and starts it again",
         [](Line l) { l.driver.Restart(); }},

        // Backend
        {"fault",
         "fail|silence|lost-answer CALL [TIMES], delay|slow-answer CALL SECONDS [TIMES], offline or clear: trouble "
         "with the backend, until cleared or restarted; * is every call",
         AddFault},
        {"clock", "both|backend|device HOURS: moves those clocks on, or back, without a step", MoveClock},
        {"title", "KEY JSON: sets title data for the next login, until a restart", SetTitleData},
        {"coins", "N: sets the balance, on the backend too", SetCoins},
        {"agree", ": checks that the backend's coins and those not yet confirmed make the balance", ExpectCoinsAgree},

        // Accounts
        {"other", "LINE: runs the line on a second device, which shares the backend", RunOnOtherDevice},
        {"score", "N: earns N points in this week's ranking", EarnScore},
        {"sign-in-fault", "refuse|silence start|sign-in|profile, or clear: trouble with the sign-in providers",
         AddSignInFault},

        // Shop
        {"provider-fault", "store|payment|interstitial|video|review|review-silence|clear: until cleared or restarted",
         AddProviderFault},
        {"receipt", "genuine|forged|altered|replayed PRODUCT [SIGNED-FOR]: the store reports a payment unasked",
         DeliverReceipt},
        {"pending", "N: checks how many payments the store still holds", ExpectPendingPurchases},
        {"opened", "LINK: checks that the last link opened starts like this", ExpectLinkOpened},

        // Bingo
        {"prize", "NAME|any: puts that prize in every game of the open bingo machine", ForcePrize},
        {"celebration", "starts|ends: waits for that on a bingo card", AwaitCelebration},

        // Slot
        {"reels", "TOP/MIDDLE/BOTTOM: the symbols that the slot's next spin ends on", ForceReels},

        // Soak
        {"audit", ": from the first login on, checks every step's coins against books of its own", StartAudit},
        {"prove",
         "play|leave|settled: under the audit, that a game can be started, that the lobby can be reached with nothing "
         "leaked, or that the backend has every coin",
         Prove},
        {"load", "SCENE: opens it as its tile would, whatever the level", LoadScene},
        {"take-over", ": the account moves to another device", TakeAccountOver},
        {"plant", "double-payment, dead-button NAME or leak [objects|routines|memory]: a defect for the soak to find",
         Plant},
    };
}

}  // namespace vorandel::lab
