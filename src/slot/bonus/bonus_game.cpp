/*
 * Holds what the bonus games share: covering the slot while they run, moving winnings into its
 * pending win, effects, and the way back. `OnCreate` hides and mutes the slot; `OnDestroy` shows
 * it again and stores any win still owed. `HandBack` unloads the scene and calls the slot's exit
 * only once that is complete.
 */
#include "slot/bonus/bonus_game.h"

#include <algorithm>
#include <utility>

#include "engine/draw/canvas.h"
#include "engine/motion/tween.h"
#include "engine/ui/input.h"
#include "foundation/counting_step.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/params.h"
#include "slot/prize_checker.h"

namespace vorandel {
namespace {

constexpr std::array<std::string_view, 5> kPickKeys = {"y", "j", "h", "m", "n"};
constexpr float kVeilSeconds = 0.35f;
constexpr float kCoinFlightSeconds = 0.45f;
constexpr float kJoltSeconds = 0.7f;
constexpr int kSparksOfACheer = 16;
constexpr Color kShade = Rgb(0x8884a8);

// Softens a change of scene: the new one comes up out of the dark.
void LiftVeil(Node& scene) {
    Node& veil = AddImage(scene, Sprite::Solid(), {}, kPictureSize, kit::kNight).node();
    // One above the game's own canvas, so that the veil covers it.
    veil.Add<Canvas>(BonusGame::kCanvasOrder + 1);
    tween::FadeTo(veil, 0, {.time = kVeilSeconds, .ease = Ease::InQuad, .realTime = true, .onComplete = [&veil] {
                                veil.Destroy();
                            }});
}

// A covered slot goes on running, but is neither drawn nor heard over the game's own music.
void CoverSlot(GrimselGame& slot, bool covered) {
    slot.node().parent()->GetOrAdd<CanvasGroup>().alpha = covered ? 0 : 1;
    covered ? GrimselSounds::instance().music->Stop() : GrimselSounds::PlayMusic();
}

}  // namespace

void BonusGame::OnCreate() {
    // Without a slot, the game stays only if it is the active scene itself, as when it was started
    // alone.
    if (GrimselGame* slot = GrimselGame::Game()) {
        CoverSlot(*slot, true);
    } else if (World::Current().ActiveSceneName() != identity().scene) {
        // The slot was left in the very step that asked for this game, which would now lie over the lobby.
        World::Current().UnloadScene(identity().scene);
    }
    SoundManager::RegisterMusic(*music);
    SoundManager::ConfigAudios(node());
    LiftVeil(node());
}

// A win whose count was cut short isn't lost: the part not yet paid goes to the stored win.
void BonusGame::OnDestroy() {
    if (GrimselGame* slot = GrimselGame::Game()) CoverSlot(*slot, false);
    // The slot may be gone already, and the stored win is the slot's pending win.
    if (owed_ > 0) Prefs::SetGanhoCache(SaturatingAdd(Prefs::GetGanhoCache(), std::exchange(owed_, 0)));
}

// None means that there is no slot, as distinct from a win of 0; `drawTexts` shows both as 0.
std::optional<int> BonusGame::PendingWin() {
    const GrimselGame* slot = GrimselGame::Game();
    return slot ? std::optional(slot->prizeChecker->premio()) : std::nullopt;
}

void BonusGame::AddToPendingWin(int amount) {
    if (GrimselGame* slot = GrimselGame::Game()) slot->prizeChecker->AddPremio(amount);
}

// Registers a win before it is counted out, so that leaving early can't lose it. With 100 owed and
// 30 handed over by `PayOwed`, `OnDestroy` stores the other 70.
void BonusGame::Owe(int amount) { owed_ = SaturatingAdd(owed_, amount); }

void BonusGame::PayOwed(int amount) {
    owed_ = std::max(owed_ - amount, 0);
    AddToPendingWin(amount);
}

// Gives the key's place in `kPickKeys`, so "h" is 2. If several go down together, the first in
// that list wins.
std::optional<int> BonusGame::PickedByKey() {
    const auto key = std::ranges::find_if(kPickKeys, Input::KeyDown);
    return key == kPickKeys.end() ? std::nullopt : std::optional<int>(key - kPickKeys.begin());
}

void BonusGame::OnTouch(const std::vector<Button*>& buttons, std::function<void(int)> handler) {
    // Each connection keeps its own copy of `handler` and `i`, since the clicks come long after
    // this call has returned.
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->onClick.Connect(*this, [handler, i] { handler(i); });
}

void BonusGame::ShowAmount(Text& label, int amount) { label.text = FormatterUtils::ToStringNumber(amount); }

void BonusGame::drawTexts() {
    ShowAmount(*txtPremio, PendingWin().value_or(0));
    ShowAmount(*txtCredito, Prefs::GetCreditos());
}

void BonusGame::SetHint(std::string key) { kit::SetKey(*txtHint, std::move(key)); }

void BonusGame::Cheer(const Node& at) {
    sparks->node().SetWorldPosition(at.WorldPosition());
    sparks->Emit(kSparksOfACheer);
}

void BonusGame::Celebrate(const Node& at) {
    Cheer(at);
    coins->node().SetWorldPosition(at.WorldPosition());
    coins->Play();
    confetti->Play();
}

void BonusGame::Jolt(Node& node) { tween::PunchScale(node, Uniform(0.5f), {.time = kJoltSeconds}); }

void BonusGame::Spotlight(const std::vector<Button*>& buttons, const Node& chosen) {
    for (Button* button : buttons) {
        if (&button->node() == &chosen) continue;
        const auto shade = [image = button->image](float t) { image->color = Lerp(kWhite, kShade, t); };
        tween::Run(button->node(), shade, {.time = kVeilSeconds});
    }
}

// Pays nothing itself: `take` gets each step and what is left after it, and the steps add up to
// `amount`. An amount of 0 or less ends without a call.
Routine BonusGame::CountOut(int amount, CountingPace pace, Node* source, std::function<void(int, int)> take) {
    for (int rest = amount, steps = 0; rest > 0; ++steps) {
        const int step = CountingStep(rest, pace.largestStep);
        rest -= step;
        take(step, rest);
        // Read anew at each step, so `source` has to live until the count ends.
        FlyCoin(source->WorldPosition(), steps);
        // With chimes, the routine waits once more after the last step, so that its coin is heard
        // too.
        if (rest == 0 && !pace.chimes) break;
        co_await Seconds(pace.secondsEach);
        if (pace.chimes) GrimselSounds::PlayCoin();
    }
}

void BonusGame::FlyCoin(Vec2 from, int number) {
    constexpr float kBows[] = {0.22f, 0.1f, 0.3f, 0.16f};  // of the distance, so that the coins don't fly in file
    const Vec2 to = txtPremio->node().WorldPosition();
    // The perpendicular turns over when the flight goes left instead of right; the sign undoes
    // that, so the coins bow to the same vertical side either way.
    const Vec2 bow = -(to - from).Perpendicular() * kBows[number % std::size(kBows)] * (to.x < from.x ? -1 : 1);
    Node& coin = AddImage(node(), "kit/coin", from, Uniform(44)).node();
    const auto fly = [&coin, from, to, bow](float t) {
        // 0 at both ends and 1 halfway; at t = 0.25 it is 4 * 0.25 * 0.75 = 0.75. It shapes both
        // the bow and the size, so a coin grows out of nothing and shrinks away at the label.
        const float arc = 4 * t * (1 - t);
        coin.position = Lerp(from, to, t) + bow * arc;
        coin.scale = Uniform(std::sqrt(arc));
    };
    // Sets the size to 0 right away, before the tween's first step, so that the coin doesn't show
    // at full size.
    fly(0);
    tween::Run(coin, fly, {.time = kCoinFlightSeconds, .onComplete = [&coin] { coin.Destroy(); }});
}

void BonusGame::HandBack() {
    // A second call does nothing, since the exit settles the due count and must run once per game.
    if (std::exchange(left_, true)) return;
    World& world = World::Current();
    const auto unloading = world.UnloadScene(identity().scene);
    GrimselGame* slot = GrimselGame::Game();
    if (!slot) {
        Params::Get().curScene = SlotOverlay::mainScene;
        if (identity().opensSlotWhenAlone) world.LoadScene("Grimsel");
        return;
    }
    // This game and its routines are gone by then, so the call belongs to the slot.
    unloading->onCompleted.Connect(*slot, [slot, exit = identity().exit] {
        // Reset before the exit, which looks for the next game due; opening that one sets
        // `curScene` anew.
        Params::Get().curScene = SlotOverlay::mainScene;
        // Not `->*`, which g++ 12 miscompiles under the sanitizers when the object is reached through another.
        std::invoke(exit, *slot->bonusController);
        LiftVeil(World::Current().ActiveScene());
    });
}

Routine BonusGame::Sai() {
    co_await Seconds(kRestBeforeLeaving);
    HandBack();
}

// Starts the game afresh without calling the slot's exit, so for the slot the same bonus is still
// running and its count stays due.
void BonusGame::Reload() {
    World::Current().UnloadScene(identity().scene);
    World::Current().LoadScene(identity().scene, LoadMode::Additive);
}

}  // namespace vorandel
